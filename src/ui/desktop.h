// What the program keeps of the desktop it runs on, apart from the data: the user's own
// window places and sizes (in the user's configuration folder, so a backup or a copied
// data folder carries none), Qt's Dutch translations, and where the user guide lives.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QCoreApplication;
class QWidget;

namespace ambon::ui {

// Window places are kept only once a program switches them on: the executable does, for
// the user's configuration folder; a test does for a file of its own. Until then nothing
// is read or written, so library code in tests never touches the user's settings.
void useUserDesktopSettings();
void useDesktopSettingsFile(const QString& path);
void stopDesktopSettings();
// The settings, or nullptr while they are off.
std::unique_ptr<QSettings> desktopSettings();

QVariant desktopValue(const QString& key);
void setDesktopValue(const QString& key, const QVariant& value);

// A top-level window's place and size under a name: restored before it is shown (when
// one was kept and the screen still shows it), kept when it closes.
void restoreWindowGeometry(QWidget* window, const QString& name);
void saveWindowGeometry(const QWidget* window, const QString& name);

// Qt's own texts (file chooser, print dialog, context menus) in Dutch; a missing
// translation file leaves them in English and is no error. True when loaded.
bool loadQtTranslations(QCoreApplication& app);

// Where the user guide (index.html) may be, in the order looked at: beside an installed
// program (share/doc/ambon, share/ambon/docs), beside the program file, then the source
// tree the program was built from.
QStringList userGuideCandidates();
// The first of them that exists, empty when none does.
QString findUserGuide();

}  // namespace ambon::ui
