// The automatic backup: when the program closes after the data changed, one backup set a
// day in a folder of the user's choice, the newest sets kept. Whether it runs and where
// it goes belong to the user, not to the data set, so they live in a small settings file
// in the user's configuration folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "store/amb_doc.h"

namespace ambon {

// Where the user's own files are: the program's configuration folder (for example
// ~/.config/ambon) and the home folder. Filled in by the executable.
struct UserPaths {
    std::filesystem::path configFolder;
    std::filesystem::path homeFolder;
};

struct AutoBackupSettings {
    bool enabled = true;
    // The backup folder; empty for the default.
    std::string folder;
    bool operator==(const AutoBackupSettings&) const = default;
};

// The user's settings file, "voorkeuren.ini" in the configuration folder.
std::filesystem::path userSettingsFile(const UserPaths& paths);
// "Ambon backups" in the home folder.
std::filesystem::path defaultBackupFolder(const UserPaths& paths);
// The settings as stored; the defaults (on, the default folder) where nothing is stored.
AutoBackupSettings readAutoBackupSettings(const UserPaths& paths);
// Stores them, creating the configuration folder; the reason when that failed.
std::string writeAutoBackupSettings(const UserPaths& paths, const AutoBackupSettings& settings);
// The folder the sets go to.
std::filesystem::path autoBackupFolder(const UserPaths& paths, const AutoBackupSettings& settings);

// Sets kept in a folder of daily sets.
inline constexpr std::size_t kKeptDailySets = 30;

struct DailyBackup {
    // The set written (its folder name); empty when none was.
    std::string setName;
    // Why no set was written.
    std::string error;
    // Old sets that could not be removed, each with the reason.
    std::vector<std::string> problems;
};

// Why a folder cannot take backup sets (the data folder itself, or a set); empty when it can.
std::string backupTargetProblem(const CAmbDoc& doc, const std::filesystem::path& folder);

// Writes one backup set of the data set (the twelve files and the congregations' maps)
// into target, named after now. It replaces the sets made earlier on the same day and
// keeps the newest kKeptDailySets sets; only real sets are ever removed. The new set is
// made complete under a temporary name before any old set goes.
DailyBackup writeDailyBackup(const CAmbDoc& doc, const std::filesystem::path& target,
                             const LocalDateTime& now);

}  // namespace ambon
