// Window places, Qt's translations and the user guide's place.
#include "ui/desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#ifndef AMBON_DOCS_DIR
// Empty when the build names no docs folder, and then the source tree is not among the guide
// candidates.
#define AMBON_DOCS_DIR ""
#endif

namespace ambon::ui {

namespace {

enum class Store { Off, User, File };
// Shared by every function below. It starts Off, so nothing is read or written until one of the
// use functions is called.
Store store = Store::Off;
// Read only while store is File.
QString storeFile;

}  // namespace

void useUserDesktopSettings() {
    store = Store::User;
}

void useDesktopSettingsFile(const QString& path) {
    store = Store::File;
    storeFile = path;
}

void stopDesktopSettings() {
    store = Store::Off;
}

// Each call opens a new QSettings. QSettings writes its changes back when destroyed, so
// setDesktopValue's change is stored when the temporary goes away.
std::unique_ptr<QSettings> desktopSettings() {
    switch (store) {
        case Store::Off:
            return nullptr;
        case Store::User:
            // ~/.config/ambon/desktop.ini (XDG_CONFIG_HOME is honoured).
            return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                               QStringLiteral("ambon"), QStringLiteral("desktop"));
        case Store::File:
            return std::make_unique<QSettings>(storeFile, QSettings::IniFormat);
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

QVariant desktopValue(const QString& key) {
    auto settings = desktopSettings();
    // While settings are off this gives an invalid QVariant, which toByteArray turns into an empty
    // array.
    return settings ? settings->value(key) : QVariant();
}

void setDesktopValue(const QString& key, const QVariant& value) {
    if (auto settings = desktopSettings()) settings->setValue(key, value);
}

void restoreWindowGeometry(QWidget* window, const QString& name) {
    // The key is "windows/" plus the name, e.g. "windows/main" for the name "main".
    const QByteArray kept = desktopValue(QStringLiteral("windows/%1").arg(name)).toByteArray();
    if (kept.isEmpty()) return;
    // restoreGeometry itself brings a window that would lie off every screen back onto
    // the nearest one.
    window->restoreGeometry(kept);
}

void saveWindowGeometry(const QWidget* window, const QString& name) {
    setDesktopValue(QStringLiteral("windows/%1").arg(name), window->saveGeometry());
}

bool loadQtTranslations(QCoreApplication& app) {
    // Parented to the application so a loaded translator lives as long as the application does.
    auto* translator = new QTranslator(&app);
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // QTranslator::load tries the locale's file names from most to least specific (qtbase_nl_NL,
    // then qtbase_nl). On failure the translator is deleted and Qt's texts stay in English.
    if (!translator->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                          QStringLiteral("_"), dir)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QStringList userGuideCandidates() {
    const QDir bin(QCoreApplication::applicationDirPath());
    // Paths are relative to the folder of the program file.
    QStringList candidates{
        bin.filePath(QStringLiteral("../share/doc/ambon/index.html")),
        bin.filePath(QStringLiteral("../share/ambon/docs/index.html")),
        bin.filePath(QStringLiteral("docs/index.html")),
    };
    const QString source = QStringLiteral(AMBON_DOCS_DIR);
    if (!source.isEmpty()) candidates << QDir(source).filePath(QStringLiteral("index.html"));
    // cleanPath folds "bin/../share" into "share", so the paths are shown without the ".." steps.
    for (QString& c : candidates) c = QDir::cleanPath(c);
    return candidates;
}

QString findUserGuide() {
    // Returns the first candidate that is an existing file, in candidate order.
    for (const QString& candidate : userGuideCandidates())
        if (QFileInfo(candidate).isFile()) return candidate;
    return {};
}

}  // namespace ambon::ui
