// Backup and restore of the data set.
#include "exchange/backup_dialog.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <system_error>

#include "calendar/text_services.h"
#include "resources/string_table.h"

namespace ambon {

namespace fs = std::filesystem;

namespace {

// "%b" of the C locale: set folder names read the same whatever the user's language.
constexpr std::array<const char*, 12> kMonthAbbrev = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string text(int id) {
    return std::string(stringText(id));
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int dayOfYear(int year, int month, int day) {
    static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int m = std::clamp(month, 1, 12);
    return kBefore[m - 1] + day + (m > 2 && isLeapYear(year) ? 1 : 0);
}

bool endsWithJpg(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".jpg";
}

// The "*.jpg" files of a folder; nothing when it cannot be read.
std::optional<std::vector<std::string>> jpgFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return std::nullopt;
        std::error_code ignored;
        std::string name = it->path().filename().string();
        // A picture that is no plain file counts too, so that it shows as unreadable.
        if (endsWithJpg(name) && !it->is_directory(ignored)) names.push_back(name);
    }
    if (ec) return std::nullopt;
    std::sort(names.begin(), names.end());
    return names;
}

// A name that stands for a file in the data directory itself, not somewhere else.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Whether the folder holds an entry of that name, whatever it is.
bool present(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(folder / name, ec));
}

std::string joinLines(const std::vector<std::string>& names) {
    std::string all;
    for (const auto& n : names) all += (all.empty() ? "" : "\n") + n;
    return all;
}

ControlView control(std::string caption, bool visible = true) {
    ControlView c;
    c.text = std::move(caption);
    c.visible = visible;
    return c;
}

}  // namespace

std::string BackupDialog::setFolderName(const LocalDateTime& t) {
    const int month = std::clamp(t.month, 1, 12);
    char name[48];
    std::snprintf(name, sizeof name, "Amb_%02d%03d_%02d%02d_%02d%s%02d", t.year % 100,
                  dayOfYear(t.year, t.month, t.day), t.hour, t.minute, t.day,
                  kMonthAbbrev[static_cast<std::size_t>(month - 1)], t.year % 100);
    return name;
}

std::optional<LocalDateTime> BackupDialog::setNameTime(const std::string& name) {
    // "Amb_" yy ddd "_" HHMM "_" dd <month> yy, as setFolderName writes it. The month is
    // taken as any short run of letters: a set made under another language may name it
    // in that language.
    auto digits = [&](std::size_t at, std::size_t count) -> int {
        if (at + count > name.size()) return -1;
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (name[i] < '0' || name[i] > '9') return -1;
            value = value * 10 + (name[i] - '0');
        }
        return value;
    };
    if (!name.starts_with("Amb_") || name.size() < 22 || name[9] != '_' || name[14] != '_')
        return std::nullopt;
    const int year = digits(4, 2), yearDay = digits(6, 3);
    const int hour = digits(10, 2), minute = digits(12, 2), day = digits(15, 2);
    const std::size_t monthEnd = name.size() - 2;
    const int endYear = digits(monthEnd, 2);
    if (year < 0 || yearDay < 1 || yearDay > 366 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || day < 1 || day > 31 || endYear != year)
        return std::nullopt;
    const std::size_t monthLength = monthEnd - 17;
    if (monthLength < 3 || monthLength > 8) return std::nullopt;
    for (std::size_t i = 17; i < monthEnd; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
        if (!letter && c != '.') return std::nullopt;
    }
    // The year and the day of the year give the date; the day of the month must agree.
    LocalDateTime t;
    t.year = 2000 + year;
    int month = 1;
    while (month < 12 && dayOfYear(t.year, month + 1, 1) <= yearDay) ++month;
    t.month = month;
    t.day = yearDay - dayOfYear(t.year, month, 1) + 1;
    t.hour = hour;
    t.minute = minute;
    if (t.day != day) return std::nullopt;
    return t;
}

std::string BackupDialog::setTimeText(const std::string& name) const {
    auto t = setNameTime(name);
    if (!t) return name;
    // Two digits of the year: a set cannot come from the future.
    if (t->year > platform_.clock.now().year) t->year -= 100;
    std::string month = text(2 + t->month);
    if (!month.empty() && month[0] >= 'A' && month[0] <= 'Z')
        month[0] = static_cast<char>(month[0] - 'A' + 'a');
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", t->hour, t->minute);
    return std::to_string(t->day) + " " + month + " " + std::to_string(t->year) + " om " + clock;
}

bool BackupDialog::isSetName(const std::string& name) {
    return setNameTime(name).has_value();
}

bool BackupDialog::isSetFolder(const fs::path& folder) {
    std::error_code ec;
    const auto status = fs::symlink_status(folder, ec);
    if (ec || !fs::is_directory(status)) return false;
    if (!isSetName(lastComponent(withSeparator(folder.string())))) return false;
    // A folder that only looks like a set by its name (the user's own "Amb_..." folder of
    // photos) holds none of the data files.
    std::vector<std::string> names = setFiles();
    names.push_back(files::oldExtra());
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) {
        std::error_code ignored;
        return fs::is_regular_file(fs::symlink_status(folder / n, ignored));
    });
}

std::vector<std::string> BackupDialog::setFiles() {
    return {files::speakers(), files::congs(),    files::circuits(), files::hosts(),
            files::topics(),   files::history(),  files::blackout(), files::specials(),
            files::talks(),    files::wishlist(), files::extra(),    files::settings()};
}

std::string BackupDialog::withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string BackupDialog::lastComponent(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    auto slash = f.rfind('/');
    return slash == std::string::npos ? f : f.substr(slash + 1);
}

BackupDialog::BackupDialog(CAmbDoc& doc, Platform& platform, Mode mode)
    : doc_(doc), platform_(platform), mode_(mode) {
    const std::string dataFolder = withSeparator(doc_.dataDir().path().string());
    const auto& ini = doc_.settingsFile().ini();
    std::string stored = ini.getString(text(1228), text(1229), dataFolder);
    // The floppy setting is read only to keep the settings file as it was: there is no
    // floppy drive to choose.
    (void)ini.getInt(text(1228), text(1230), 0);
    std::error_code ec;
    folder_ = withSeparator(!stored.empty() && fs::is_directory(stored, ec) ? stored : dataFolder);
    if (mode_ == Mode::Backup)
        computeSize();
    else
        listSetsOf(folder_);
    refreshStatus();
    setFocus(Ok);
}

std::vector<std::string> BackupDialog::mapFiles(const CAmbDoc& doc) {
    std::vector<std::string> names;
    const auto& congs = doc.congregations();
    for (std::size_t i = 0; i < congs.count(); ++i) {
        CongregationRecord record;
        if (congs.readCongregation(i, record) == 0) continue;
        if (!isPlainFileName(record.mapFile)) continue;
        if (std::find(names.begin(), names.end(), record.mapFile) == names.end())
            names.push_back(record.mapFile);
    }
    return names;
}

void BackupDialog::computeSize() {
    totalSize_ = 0;
    for (const auto& name : setFiles()) totalSize_ += doc_.dataDir().fileSize(name);
    if (includeMaps_)
        for (const auto& name : mapFiles(doc_)) totalSize_ += doc_.dataDir().fileSize(name);
}

std::vector<std::string> BackupDialog::listSets(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code ignored;
        std::string name = it->path().filename().string();
        if (!it->is_symlink(ignored) && isSetFolder(it->path())) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void BackupDialog::listSetsOf(const std::string& folder) {
    sets_ = listSets(folder);
    selectedSet_ = -1;
    setsShown_ = !sets_.empty() && !isSetFolder(folder);
}

void BackupDialog::refreshStatus() {
    if (mode_ == Mode::Backup)
        status_ = fillText(text(1245), folder_);
    else
        status_ = folderIsSet() ? fillText(text(1247), folder_) : std::string();
}

void BackupDialog::showProgress(std::string line) {
    status_ = std::move(line);
    if (progress_) progress_(status_);
}

BackupDialog::View BackupDialog::view() const {
    const bool backup = mode_ == Mode::Backup;
    View v;
    v.caption = backup ? "Backup" : text(1249);
    v.sizeGroup = control(" De Backupbestanden vragen zoveel ruimte \n", backup);
    v.size = control(text(1200) + ": " + std::to_string(totalSize_) + " bytes", backup);
    v.maps = control("Inclusief kaarten", backup);
    v.maps.checked = includeMaps_;
    v.maps.enabled = !done_;
    v.whereGroup = control(text(backup ? 1238 : 1239));
    v.floppy = control("Diskette In A:", false);
    v.folder = control(folder_);
    v.folder.checked = true;
    v.folder.enabled = !done_;
    v.browse = control("Blader");
    v.browse.enabled = !done_;
    v.setsGroup = control(" Selecteer Het Backupbestand Om Te Herstellen ", !backup && setsShown_);
    v.sets.rows = sets_;
    if (selectedSet_ >= 0) v.sets.selected = {selectedSet_};
    v.sets.visible = !backup && setsShown_;
    v.status = control(status_);
    v.ok = control("OK", backup || folderIsSet());
    v.cancel = control(done_ ? text(1131) : "Annuleren");
    return v;
}

void BackupDialog::setIncludeMaps(bool include) {
    if (mode_ != Mode::Backup || done_) return;
    includeMaps_ = include;
    computeSize();
}

void BackupDialog::chooseFolder() {
    if (done_) return;
    refreshStatus();
}

void BackupDialog::pressBrowse() {
    if (done_) return;
    auto chosen = platform_.folders.chooseFolder("Select folder", folder_);
    if (!chosen || chosen->empty()) return;
    std::string folder = withSeparator(*chosen);
    if (mode_ == Mode::Backup) {
        const std::string last = lastComponent(folder);
        if (isSetFolder(folder)) {
            platform_.messages.ok(fillText(text(1237), last));
            folder = withSeparator(fs::path(folder).parent_path().parent_path().string());
        }
    } else {
        listSetsOf(folder);
    }
    folder_ = folder;
    refreshStatus();
}

void BackupDialog::selectSet(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= sets_.size()) return;
    selectedSet_ = row;
    std::string base = folder_;
    if (folderIsSet()) base = withSeparator(fs::path(folder_).parent_path().parent_path().string());
    folder_ = base + sets_[static_cast<std::size_t>(row)] + "/";
    refreshStatus();
}

void BackupDialog::cancel() {
    closeCancel();
}

void BackupDialog::ok() {
    if (mode_ == Mode::Backup)
        runBackup();
    else
        runRestore();
}

std::error_code BackupDialog::removeSetFolder(const fs::path& set,
                                              const std::string& languageCode) {
    // Only the files a set holds; anything else the user put there keeps the folder.
    std::vector<std::string> names = {files::oldExtra()};
    for (auto& n : setFiles()) names.push_back(std::move(n));
    if (languageCode == "HT") {
        for (auto& n : olderHaitianFileNames()) names.push_back(std::move(n));
        names.emplace_back("Diskou.dat");
    }
    if (auto jpgs = jpgFiles(set))
        for (auto& n : *jpgs) names.push_back(std::move(n));
    for (const auto& name : names) {
        std::error_code ignored;
        if (!fs::is_directory(fs::symlink_status(set / name, ignored)))
            fs::remove(set / name, ignored);
    }
    std::error_code ec;
    fs::remove(set, ec);
    return ec;
}

void BackupDialog::removeSet(const fs::path& set) const {
    if (const std::error_code ec = removeSetFolder(set, doc_.languageCode())) {
        std::string why = ec.message();
        platform_.messages.ok("De oude backupset " + set.string() + " kan niet worden verwijderd." +
                                  (why.empty() ? "" : "\n") + why,
                              MsgIcon::Error);
    }
}

void BackupDialog::runBackup() {
    if (done_) {
        closeOk();
        return;
    }
    const fs::path base(folder_);
    const fs::path target = base / setFolderName(platform_.clock.now());
    std::error_code ec;
    // A set of this minute is already there: nothing to clean up for a set not made.
    if (fs::exists(fs::symlink_status(target, ec))) {
        status_ = text(1235);
        return;
    }
    const auto sets = listSets(base);
    if (sets.size() > kKeptSets)
        for (std::size_t i = 0; i + kKeptSets < sets.size(); ++i) removeSet(base / sets[i]);
    if (!fs::create_directory(target, ec) || ec) {
        status_ = text(1235);
        return;
    }

    std::vector<std::string> names = setFiles();
    if (includeMaps_)
        for (auto& n : mapFiles(doc_)) names.push_back(std::move(n));
    const DataDir& data = doc_.dataDir();
    const DataDir set(target);
    std::vector<std::string> failed;
    for (const auto& name : names) {
        // A data file that was never made (no wishlist yet) is simply not in the set;
        // restoring the set then keeps the one the data directory has.
        if (!data.present(name)) continue;
        showProgress(fillText(text(1232), name));
        auto bytes = data.readAll(name);
        if (!bytes || !set.writeWhole(name, *bytes)) failed.push_back(name);
    }
    if (!failed.empty()) {
        // An incomplete set must not be offered for a restore later.
        fs::remove_all(target, ec);
        status_ = "De backup is niet gelukt.";
        platform_.messages.ok(
            "De backup is niet gelukt: deze bestanden konden niet worden gekopieerd:\n" +
                joinLines(failed) + "\n\nDe onvolledige backupset " + target.string() +
                " is verwijderd.",
            MsgIcon::Error);
        return;
    }
    done_ = true;
    status_ = text(1233);
    if (!data.readOnly()) {
        auto& ini = doc_.settingsFile().ini();
        ini.setString(text(1228), text(1229), folder_);
        ini.setInt(text(1228), text(1230), 0);
        doc_.settingsFile().save();
    }
}

void BackupDialog::runRestore() {
    if (!folderIsSet()) return;
    const fs::path source(folder_);
    const DataDir set(source);
    const DataDir& data = doc_.dataDir();

    // Everything is read before anything is replaced: a set that cannot be read whole
    // leaves the data directory as it is.
    struct Item {
        std::string name;
        Bytes bytes;
    };
    std::vector<Item> items;
    std::vector<std::string> unreadable;
    for (const auto& name : setFiles()) {
        if (!present(source, name)) continue;  // the current file stays
        auto bytes = set.readAll(name);
        if (bytes)
            items.push_back({name, std::move(*bytes)});
        else
            unreadable.push_back(name);
    }
    const std::size_t setFileCount = items.size() + unreadable.size();
    auto jpgs = jpgFiles(source);
    if (!jpgs) unreadable.push_back(folder_);
    for (const auto& name : jpgs.value_or(std::vector<std::string>{})) {
        auto bytes = set.readAll(name);
        if (bytes)
            items.push_back({name, std::move(*bytes)});
        else
            unreadable.push_back(name);
    }
    if (!unreadable.empty()) {
        platform_.messages.ok(
            "Het herstel is niet uitgevoerd: deze bestanden van de backupset kunnen niet "
            "worden gelezen:\n" +
                joinLines(unreadable) + "\n\nEr is niets vervangen.",
            MsgIcon::Error);
        return;
    }
    if (setFileCount == 0) {
        platform_.messages.ok(folder_ + " bevat geen backupbestanden voor Ambon.", MsgIcon::Error);
        return;
    }
    // Every data file is about to be replaced: whatever was entered since the set was
    // made is lost.
    const std::string setName = lastComponent(folder_);
    const std::string madeAt = setTimeText(setName);
    if (!platform_.messages.yesNo(
            fillText("Herstellen vervangt al je gegevens door die van de backupset %1, gemaakt "
                     "op %2.\n\nWat je daarna hebt ingevoerd of gewijzigd, gaat verloren. Wil "
                     "je deze backupset terugzetten?",
                     setName, &madeAt),
            false, MsgIcon::Warning))
        return;

    // Every new file is written beside the one it replaces before the first is replaced.
    for (std::size_t i = 0; i < items.size(); ++i) {
        showProgress(fillText(text(1250), items[i].name));
        if (data.stageWhole(items[i].name, items[i].bytes)) continue;
        for (std::size_t j = 0; j < i; ++j) data.dropStaged(items[j].name);
        status_ = fillText(text(1247), folder_);
        platform_.messages.ok("Het herstel is niet uitgevoerd: " + data.fullPath(items[i].name) +
                                  " kan niet worden geschreven.\n\nEr is niets vervangen.",
                              MsgIcon::Error);
        return;
    }
    // The renames: should one fail, the files already replaced get their old bytes back.
    std::vector<std::optional<Bytes>> before;
    for (const auto& item : items) before.push_back(data.readAll(item.name));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (data.commitStaged(items[i].name)) continue;
        for (std::size_t j = i + 1; j < items.size(); ++j) data.dropStaged(items[j].name);
        bool rolledBack = true;
        for (std::size_t j = 0; j < i; ++j) {
            if (before[j])
                rolledBack = data.writeWhole(items[j].name, *before[j]) && rolledBack;
            else
                rolledBack = data.remove(items[j].name) && rolledBack;
        }
        status_ = fillText(text(1247), folder_);
        platform_.messages.ok("Het herstel is niet uitgevoerd: " + data.fullPath(items[i].name) +
                                  " kan niet worden vervangen." +
                                  (rolledBack ? "\n\nEr is niets vervangen." : ""),
                              MsgIcon::Error);
        // What is on disk is what the document must show.
        if (!rolledBack) doc_.reloadAll();
        return;
    }
    doc_.reloadAll();
    // The fonts live in the settings file that came back with the set.
    doc_.loadFonts(false);
    platform_.messages.ok(
        fillText("Het herstel is klaar: de gegevens van de backupset %1 zijn teruggezet.", setName),
        MsgIcon::Information);
    closeOk();
}

}  // namespace ambon
