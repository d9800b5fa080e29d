// The daily backup set and the user's settings for it.
#include "exchange/auto_backup.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "calendar/text_services.h"
#include "exchange/backup_dialog.h"
#include "exchange/output_file.h"

namespace ambon {

namespace fs = std::filesystem;

namespace {

// Reads and writes the user's automatic-backup settings as a file with one INI section, and writes
// one dated backup set into a chosen folder. writeDailyBackup first checks the target with
// backupTargetProblem. It then copies the set files and the map files into a work folder and
// renames that folder to the name setFolderName gives. An existing set of the same name is moved
// aside first and deleted only after the rename succeeds. Afterwards it prunes the other sets of
// that day and the oldest sets beyond kKeptDailySets, using the sorted names that listSets
// returns.
constexpr const char* kSection = "[Automatische backup]";
constexpr const char* kEnabledKey = "aan";
constexpr const char* kFolderKey = "map";

std::string folded(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool sameDay(const LocalDateTime& a, const LocalDateTime& b) {
    // Set names hold two digits of the year.
    return a.year % 100 == b.year % 100 && a.month == b.month && a.day == b.day;
}

// A folder name of our own beside the sets: never mistaken for a set.
std::string workName(const char* what) {
    // The process id keeps two running instances that write into the same folder from sharing one
    // work folder; without the "Amb_" prefix, setNameTime never accepts the name.
    return ".ambon-" + std::string(what) + "-" + std::to_string(::getpid());
}

}  // namespace

fs::path userSettingsFile(const UserPaths& paths) {
    return paths.configFolder / "voorkeuren.ini";
}

fs::path defaultBackupFolder(const UserPaths& paths) {
    return paths.homeFolder / "Ambon backups";
}

AutoBackupSettings readAutoBackupSettings(const UserPaths& paths) {
    AutoBackupSettings settings;
    // A missing or unreadable file leaves the stream failed, so the loop never runs and the
    // defaults come back.
    std::ifstream in(userSettingsFile(paths), std::ios::binary);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = trimmed(line);
        if (t.starts_with("[")) {
            // Any other header ends the section, so keys in later sections are ignored, and so are
            // lines before the first header.
            inSection = folded(t) == folded(kSection);
            continue;
        }
        const auto eq = t.find('=');
        if (!inSection || eq == std::string::npos) continue;
        // Folding the key lets the "Aan" and "Map" that writeAutoBackupSettings writes match the
        // lower-case constants; a key repeated in the section takes its last value.
        const std::string key = folded(trimmed(t.substr(0, eq)));
        const std::string value = trimmed(t.substr(eq + 1));
        // Only the exact value "0" turns the backup off; an empty or any other value leaves it on.
        if (key == kEnabledKey) settings.enabled = value != "0";
        if (key == kFolderKey) settings.folder = value;
    }
    return settings;
}

std::string writeAutoBackupSettings(const UserPaths& paths, const AutoBackupSettings& settings) {
    std::error_code ec;
    fs::create_directories(paths.configFolder, ec);
    if (ec) return ec.message();
    std::string folder = settings.folder;
    // A line break in the path would split the Map line and could add a key on the next read, so
    // it becomes a space.
    for (char& c : folder)
        if (c == '\n' || c == '\r') c = ' ';
    // The whole file is rewritten with this one section, so any other lines in it are dropped.
    const std::string text = std::string(kSection) + "\nAan=" + (settings.enabled ? "1" : "0") +
                             "\nMap=" + folder + "\n";
    return writeOutputFile(userSettingsFile(paths), text);
}

fs::path autoBackupFolder(const UserPaths& paths, const AutoBackupSettings& settings) {
    return settings.folder.empty() ? defaultBackupFolder(paths) : fs::path(settings.folder);
}

std::string backupTargetProblem(const CAmbDoc& doc, const fs::path& folder) {
    if (folder.empty()) return "er is geen backupmap gekozen";
    if (isDataFolder(doc, folder))
        return "de backupmap " + folder.string() + " is de gegevensmap zelf";
    if (BackupDialog::isSetFolder(folder))
        return "de backupmap " + folder.string() + " is zelf een backupset";
    return {};
}

DailyBackup writeDailyBackup(const CAmbDoc& doc, const fs::path& target, const LocalDateTime& now) {
    DailyBackup result;
    if (std::string problem = backupTargetProblem(doc, target); !problem.empty()) {
        result.error = std::move(problem);
        return result;
    }
    std::error_code ec;
    fs::create_directories(target, ec);
    // Both must hold: no error, and the path is a real folder rather than, say, an existing file.
    if (ec || !fs::is_directory(target, ec)) {
        result.error = "de backupmap " + target.string() + " kan niet worden gemaakt" +
                       (ec ? ": " + ec.message() : std::string());
        return result;
    }

    // The new set is made whole under a name of our own first.
    const fs::path work = target / workName("nieuw");
    // Clears what a failed earlier run with the same process id left, so that create_directory
    // below can succeed.
    fs::remove_all(work, ec);
    if (!fs::create_directory(work, ec) || ec) {
        result.error = "in de backupmap " + target.string() + " kan niets worden geschreven" +
                       (ec ? ": " + ec.message() : std::string());
        return result;
    }
    std::vector<std::string> names = BackupDialog::setFiles();
    for (auto& n : BackupDialog::mapFiles(doc)) names.push_back(std::move(n));
    const DataDir& data = doc.dataDir();
    const DataDir set(work);
    std::vector<std::string> failed;
    for (const auto& name : names) {
        if (!data.present(name)) continue;  // never made: a restore keeps what is there
        auto bytes = data.readAll(name);
        if (!bytes || !set.writeWhole(name, *bytes)) failed.push_back(name);
    }
    // No old set has been touched yet, so removing the incomplete work folder leaves the target as
    // it was.
    if (!failed.empty()) {
        fs::remove_all(work, ec);
        std::string list;
        for (const auto& n : failed) list += (list.empty() ? "" : ", ") + n;
        result.error = "deze bestanden konden niet in de backup worden gezet: " + list;
        return result;
    }

    // A set of the same minute is replaced: the old one steps aside until the new one
    // has its name.
    const std::string name = BackupDialog::setFolderName(now);
    const fs::path finalPath = target / name;
    fs::path replaced;
    // symlink_status looks at the link itself, so an existing link of that name counts as present
    // and is not followed.
    if (fs::exists(fs::symlink_status(finalPath, ec))) {
        // An entry of that name that is not a set is never renamed or removed; the new set is
        // dropped instead.
        if (!BackupDialog::isSetFolder(finalPath)) {
            fs::remove_all(work, ec);
            result.error = finalPath.string() + " bestaat al en is geen backupset";
            return result;
        }
        replaced = target / workName("oud");
        fs::rename(finalPath, replaced, ec);
        if (ec) {
            fs::remove_all(work, ec);
            result.error = finalPath.string() + " kan niet worden vervangen";
            return result;
        }
    }
    fs::rename(work, finalPath, ec);
    if (ec) {
        const std::string why = ec.message();
        fs::remove_all(work, ec);
        // The set moved aside gets its name back, so a failed rename loses no set.
        if (!replaced.empty()) fs::rename(replaced, finalPath, ec);
        result.error = finalPath.string() + " kan niet worden gemaakt: " + why;
        return result;
    }
    result.setName = name;
    // The new set is in place by now, so failing to delete the old one goes to problems and is not
    // an error.
    if (!replaced.empty())
        if (const std::error_code why = BackupDialog::removeSetFolder(replaced, doc.languageCode()))
            result.problems.push_back(replaced.string() + ": " + why.message());

    // The day's earlier sets go; then the oldest beyond the number kept.
    std::vector<std::string> sets = BackupDialog::listSets(target);
    // listSets returns only folders that setNameTime parses, so made is set for each of them; the
    // new set itself is skipped.
    std::vector<std::string> doomed;
    for (const auto& s : sets) {
        if (s == name) continue;
        const auto made = BackupDialog::setNameTime(s);
        if (made && sameDay(*made, now)) doomed.push_back(s);
    }
    std::vector<std::string> kept;
    for (const auto& s : sets)
        if (std::find(doomed.begin(), doomed.end(), s) == doomed.end()) kept.push_back(s);
    // The names start with yy, day of the year and HHMM, so within a century the sorted order runs
    // oldest first. With 33 kept, i runs 0..2 and the three oldest go.
    for (std::size_t i = 0; i + kKeptDailySets < kept.size(); ++i) {
        // Never the set just made, even when the clock was set back.
        if (kept[i] != name) doomed.push_back(kept[i]);
    }
    // removeSetFolder deletes only set files and pictures, so a set holding other files of the
    // user's stays, and its error is listed.
    for (const auto& s : doomed)
        if (const std::error_code why =
                BackupDialog::removeSetFolder(target / s, doc.languageCode()))
            result.problems.push_back((target / s).string() + ": " + why.message());
    return result;
}

}  // namespace ambon
