// Backup and restore (commands 32860 and 32861): one screen in two modes. A backup copies
// the data files into a new time-stamped set folder inside the backup folder, keeping
// the newest sets there; a restore copies a set back into the data directory and
// reloads the document.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "store/amb_doc.h"

namespace ambon {

class BackupDialog : public ScreenModel {
public:
    enum class Mode { Backup, Restore };

    enum Ctl : int {
        SizeGroup = 1161,
        Size = 1152,
        Maps = 1153,
        WhereGroup = 1162,
        Floppy = 1158,
        Folder = 1159,
        Browse = 1151,
        SetsGroup = 1163,
        Sets = 1160,
        Status = 1155,
        Ok = 1,
        Cancel = 2,
    };

    // Old sets left in the backup folder before a new one is added.
    static constexpr std::size_t kKeptSets = 3;

    struct View {
        std::string caption;
        ControlView sizeGroup;  // group 1161
        ControlView size;       // label 1152
        ControlView maps;       // check box 1153
        ControlView whereGroup;
        ControlView floppy;  // never offered: there is no floppy drive A:
        ControlView folder;  // radio 1159, its caption the folder
        ControlView browse;
        ControlView setsGroup;
        ListView sets;
        ControlView status;
        ControlView ok, cancel;
    };

    BackupDialog(CAmbDoc& doc, Platform& platform, Mode mode);

    View view() const;

    // "Inclusief kaarten".
    void setIncludeMaps(bool include);
    // The folder radio (the only one offered).
    void chooseFolder();
    // "Blader".
    void pressBrowse();
    // A set of the list (restore).
    void selectSet(int row);
    void ok();
    void cancel();

    // Called with label 1155's text while files are copied, so that a screen can show it
    // before the copy ends.
    void setProgress(std::function<void(const std::string&)> progress) {
        progress_ = std::move(progress);
    }

    Mode mode() const { return mode_; }
    // The backup folder or (restore) the chosen set, always ending in "/".
    const std::string& folder() const { return folder_; }
    std::uint64_t totalSize() const { return totalSize_; }
    // A backup ran to its end; the next OK closes the screen.
    bool backupDone() const { return done_; }

    // The name of the set folder made at that time, e.g. "Amb_24343_1530_08Dec24".
    static std::string setFolderName(const LocalDateTime& time);
    // Whether a folder name has the whole form of a set name; the time it tells.
    static bool isSetName(const std::string& name);
    static std::optional<LocalDateTime> setNameTime(const std::string& name);
    // A set folder: its name has the form of a set name and it holds at least one of the
    // data files of a set. Only such a folder is offered for a restore or removed to make
    // room.
    static bool isSetFolder(const std::filesystem::path& folder);
    // The twelve files of a set, in the order they are copied.
    static std::vector<std::string> setFiles();
    // The set folders inside a folder, sorted by name (and so by the time they were made).
    static std::vector<std::string> listSets(const std::filesystem::path& folder);
    // The map pictures named by the congregations, each once.
    static std::vector<std::string> mapFiles(const CAmbDoc& doc);
    // Deletes the files a set holds and then the folder; anything else the user put there
    // keeps the folder. The reason when the folder could not be removed.
    static std::error_code removeSetFolder(const std::filesystem::path& set,
                                           const std::string& languageCode);

private:
    // The folder's last name component (of a folder ending in "/").
    static std::string lastComponent(const std::string& folder);
    static std::string withSeparator(std::string folder);
    bool folderIsSet() const { return isSetFolder(folder_); }
    void computeSize();
    void listSetsOf(const std::string& folder);
    void refreshStatus();
    void showProgress(std::string text);

    // When a set was made, from its name ("8 december 2024 om 15:30").
    std::string setTimeText(const std::string& name) const;
    void runBackup();
    void removeSet(const std::filesystem::path& set) const;
    void runRestore();

    CAmbDoc& doc_;
    Platform& platform_;
    Mode mode_;
    std::string folder_;
    bool includeMaps_ = false;
    std::uint64_t totalSize_ = 0;
    std::vector<std::string> sets_;
    bool setsShown_ = false;
    int selectedSet_ = -1;
    std::string status_;
    bool done_ = false;
    std::function<void(const std::string&)> progress_;
};

}  // namespace ambon
