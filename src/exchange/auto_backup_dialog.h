// "Automatische backup": whether a backup set is made when the program closes after a
// change, and in which folder. The choice belongs to the user and is kept outside the data.
#pragma once

#include <string>

#include "exchange/auto_backup.h"
#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "store/amb_doc.h"

namespace ambon {

class AutoBackupDialog : public ScreenModel {
public:
    enum Ctl : int {
        Enabled = 1,
        Folder = 2,
        Browse = 3,
        Ok = 4,
        Cancel = 5,
    };

    struct View {
        std::string caption;
        ControlView enabled;  // check box
        std::string folderLabel;
        ControlView folder;  // the folder's path
        ControlView browse;
        std::string explanation;
        ControlView ok, cancel;
    };

    AutoBackupDialog(const CAmbDoc& doc, Platform& platform, UserPaths paths);

    View view() const;
    void setEnabled(bool on);
    // "Blader": a folder chooser; the data folder itself and a set are refused.
    void pressBrowse();
    // Stores the choice; a failure is told and the screen stays open.
    void ok();
    void cancel();

    const AutoBackupSettings& settings() const { return settings_; }

private:
    const CAmbDoc& doc_;
    Platform& platform_;
    UserPaths paths_;
    AutoBackupSettings settings_;
};

}  // namespace ambon
