// The automatic backup screen.
#include "exchange/auto_backup_dialog.h"

namespace ambon {

namespace {

// Keeps an in-memory copy of the stored settings, which setEnabled and pressBrowse change and view
// shows. Only ok writes the copy back; cancel closes without storing it. pressBrowse does nothing
// while the backup is off. It keeps the current folder when the chooser gives nothing, and when
// backupTargetProblem refuses the choice, after showing a warning. A failed write in ok shows a
// warning and leaves the screen open.
ControlView control(std::string caption, bool enabled = true) {
    ControlView c;
    c.text = std::move(caption);
    c.enabled = enabled;
    return c;
}

}  // namespace

// settings_ is read through paths_ rather than the moved-from parameter; this works because paths_
// is declared before settings_.
AutoBackupDialog::AutoBackupDialog(const CAmbDoc& doc, Platform& platform, UserPaths paths)
    : doc_(doc),
      platform_(platform),
      paths_(std::move(paths)),
      settings_(readAutoBackupSettings(paths_)) {
    setFocus(Enabled);
}

AutoBackupDialog::View AutoBackupDialog::view() const {
    View v;
    v.caption = "Automatische backup";
    v.enabled = control("Maak een backup bij het afsluiten");
    v.enabled.checked = settings_.enabled;
    v.folderLabel = "Backupmap:";
    // An empty folder setting shows the resolved default folder; the folder and Blader are greyed
    // while the backup is off.
    v.folder = control(autoBackupFolder(paths_, settings_).string(), settings_.enabled);
    v.browse = control("Blader", settings_.enabled);
    v.explanation =
        "Sluit je het programma af nadat er iets is gewijzigd, dan komt er een backupset in "
        "deze map: één per dag (een latere afsluiting op dezelfde dag vervangt de set van die "
        "dag). De nieuwste " +
        std::to_string(kKeptDailySets) +
        " sets blijven bewaard; andere mappen in de backupmap blijven onaangeroerd. Herstellen "
        "gaat met Bestand, Backup and Herstel, Herstel.";
    v.ok = control("OK");
    v.cancel = control("Annuleren");
    return v;
}

void AutoBackupDialog::setEnabled(bool on) {
    settings_.enabled = on;
}

void AutoBackupDialog::pressBrowse() {
    if (!settings_.enabled) return;
    const auto chosen = platform_.folders.chooseFolder(
        "Select folder", autoBackupFolder(paths_, settings_).string());
    if (!chosen || chosen->empty()) return;
    if (const std::string problem = backupTargetProblem(doc_, *chosen); !problem.empty()) {
        platform_.messages.ok(
            "Deze map kan niet als backupmap dienen: " + problem + ".\n\nKies een andere map.",
            MsgIcon::Warning);
        return;
    }
    // Stored as chosen, so the setting is no longer empty even when the chosen folder is the
    // default one.
    settings_.folder = *chosen;
}

void AutoBackupDialog::ok() {
    const std::string failure = writeAutoBackupSettings(paths_, settings_);
    if (!failure.empty()) {
        platform_.messages.ok("De instelling kan niet worden bewaard in " +
                                  userSettingsFile(paths_).string() + ":\n" + failure + ".",
                              MsgIcon::Warning);
        return;
    }
    closeOk();
}

void AutoBackupDialog::cancel() {
    closeCancel();
}

}  // namespace ambon
