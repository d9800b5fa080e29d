// The executable: `ambon [DIR]` starts the planner on a data directory (the working
// directory when none is named); the modes of the command line (`ambon --help`) run
// without a window and never write into the data directory.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "app/export_modes.h"
#include "exchange/auto_backup.h"
#include "platform/system_clock.h"
#include "store/data_check.h"

#ifndef AMBON_NO_UI
#include <QApplication>
#include <QGuiApplication>

#include "store/amb_doc.h"
#include "ui/desktop.h"
#include "ui/print/document_output.h"
#include "ui/qt_platform.h"
#include "ui/qt_screens.h"
#include "ui/shell/main_frame_widget.h"
#include "ui/shell/toolbar_icons.h"
#endif

namespace {

// The user's folders as the system names them: the configuration folder of the freedesktop
// rules (XDG_CONFIG_HOME, else ~/.config) with "ambon" in it, and the home folder.
ambon::UserPaths userPaths() {
    ambon::UserPaths paths;
    const char* home = std::getenv("HOME");
    paths.homeFolder = home != nullptr && *home != '\0' ? std::filesystem::path(home)
                                                        : std::filesystem::current_path();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path base = config != nullptr && *config == '/'
                                           ? std::filesystem::path(config)
                                           : paths.homeFolder / ".config";
    paths.configFolder = base / "ambon";
    return paths;
}

// The check runs without any window: it must work on a machine with no display.
int runCheck(const ambon::cli::Options& options) {
    std::filesystem::path dir = options.dataDir;
    if (dir.empty()) {
        std::error_code ec;
        dir = std::filesystem::current_path(ec);
        if (ec) {
            std::cerr << "ambon --check: cannot read the data directory .: " << ec.message()
                      << '\n';
            return ambon::cli::kUnreadableData;
        }
    }
    ambon::SystemClock clock;
    return ambon::runDataCheck(dir, clock, std::cout, std::cerr);
}

#ifndef AMBON_NO_UI
// Qt's own notes (about the platform, fonts or runtime folders) are no errors of the
// command; the command's errors are its own single lines.
void quietQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

int runPdf(const ambon::cli::Options& options, int argc, char** argv) {
    // No display is needed, and none is used even where there is one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    QGuiApplication app(argc, argv);
    ambon::SystemClock clock;
    ambon::ui::QtPictureDecoder pictures;
    return ambon::cli::runPdf(
        options, clock, std::cerr,
        [](ambon::PrintDocument& document, const std::string& path) {
            QString error;
            if (ambon::ui::writePdf(document, QString::fromStdString(path), 96, 96, &error))
                return std::string();
            return error.toStdString();
        },
        &pictures);
}

int runWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambon"));
    QApplication::setWindowIcon(ambon::ui::applicationIcon());
    // The desktop matches the window to ambon.desktop (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("ambon"));
    ambon::ui::loadQtTranslations(app);
    // Window places and sizes are the user's, kept in the user's configuration folder.
    ambon::ui::useUserDesktopSettings();

    std::filesystem::path dataDir = std::filesystem::current_path();
    QStringList args = QApplication::arguments();
    if (args.size() > 1) dataDir = std::filesystem::absolute(args[1].toStdString());

    ambon::SystemClock clock;
    ambon::ui::QtMessages messages;
    ambon::ui::QtScreens screens;
    ambon::ui::QtFileChooser files;
    ambon::ui::QtFolderChooser folders;
    ambon::ui::QtColourChooser colours;
    ambon::ui::QtClipboard clipboard;
    ambon::ui::QtPrinters printers;
    ambon::ui::QtPictureDecoder pictures;
    ambon::ui::QtFontChooser fonts;
    ambon::Platform platform{messages, screens,   clock,    files,    folders,
                             colours,  clipboard, printers, pictures, fonts};

    // A planner on a folder it cannot read or write would fail every save; say why instead.
    if (const std::string problem = ambon::dataFolderProblem(dataDir); !problem.empty()) {
        messages.ok(problem, ambon::MsgIcon::Error);
        return 1;
    }
    ambon::CAmbDoc doc(clock, messages);
    if (!doc.startUp(dataDir)) return 1;
    doc.loadFonts(false);

    ambon::ui::CMainFrameWidget window(doc, platform);
    window.frame().setUserPaths(userPaths());
    window.show();
    int result = app.exec();
    doc.saveFonts();
    return result;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ambon::cli::Parsed parsed = ambon::cli::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "ambon: " << parsed.error << '\n';
        return ambon::cli::kBadArguments;
    }
    switch (parsed.options.mode) {
        case ambon::cli::Mode::Help:
            std::cout << ambon::cli::helpText();
            return ambon::cli::kDone;
        case ambon::cli::Mode::Check:
            return runCheck(parsed.options);
        case ambon::cli::Mode::Pdf:
#ifdef AMBON_NO_UI
            std::cerr << "ambon: built without its user interface; --pdf is not available\n";
            return ambon::cli::kBadArguments;
#else
            return runPdf(parsed.options, argc, argv);
#endif
        case ambon::cli::Mode::Ics:
        case ambon::cli::Mode::Backup:
        case ambon::cli::Mode::ExportSchedule: {
            ambon::SystemClock clock;
            return ambon::cli::runExportMode(parsed.options, clock, std::cerr);
        }
        case ambon::cli::Mode::Gui:
            break;
    }
#ifdef AMBON_NO_UI
    std::cerr << "ambon: built without its user interface; only the command-line modes work\n";
    return 1;
#else
    return runWindow(argc, argv);
#endif
}
