// Start-up, reload and the operations of the document that span several tables.
#include "store/amb_doc.h"

#include <algorithm>
#include <new>

#include "calendar/text_services.h"
#include "calendar/week_calendar.h"
#include "resources/string_table.h"
#include "store/cp1252.h"

namespace ambon {

namespace {

struct LanguageBehaviour {
    const char* code;
    const char* locale;  // nullptr: the C locale stays
};

// Languages that apply a locale; every other code (Dutch included) keeps the C locale.
constexpr LanguageBehaviour kLanguages[] = {
    {"esp", "esp"},   {"rus", "rus"}, {"polish", "polish"},   {"hrvatski", "croatian"},
    {"cze", "czech"}, {"rom", "rom"}, {"turkish", "turkish"}, {"greek", "greek"},
};

// Older Haitian file names, in Windows-1252 as the old program wrote them.
struct HaitianName {
    int standardId;
    const char* older;
};
constexpr HaitianName kHaitianNames[] = {
    {1244, "Orat\xE8.dat"}, {1296, "Kong.dat"},     {1186, "Sikonskripsyon.dat"},
    {1190, "Ospital.dat"},  {1188, "Sij\xE8.dat"},  {1189, "Istwa.dat"},
    {1185, "Nou vle.dat"},  {1116, "espesyal.dat"},
};

}  // namespace

// Each older name is listed as stored, followed by its UTF-8 form only when the conversion changes
// it, so a name that converts unchanged appears once.
std::vector<std::string> olderHaitianFileNames() {
    std::vector<std::string> names;
    for (const auto& h : kHaitianNames) {
        names.emplace_back(h.older);
        std::string utf8 = cp1252ToUtf8(h.older);
        if (utf8 != names.back()) names.push_back(std::move(utf8));
    }
    return names;
}

// Gives empty text when dataFolderError reports no error; otherwise the message names the folder
// path and the error's system message.
std::string dataFolderProblem(const std::filesystem::path& dir) {
    const std::error_code error = dataFolderError(dir, true);
    if (!error) return {};
    const std::string reason = error.message();
    return fillText("De gegevensmap %1 kan niet worden gebruikt: %2.\n\nAmbon stopt.", dir.string(),
                    &reason);
}

// io_ and settingsFile_ hold dataDir_, and the tables hold io_ and nameOrder_, all declared before
// them. dataDir_ gets its real folder only in startUp.
CAmbDoc::CAmbDoc(const Clock& clock, Messages& messages)
    : clock_(clock),
      messages_(messages),
      io_(dataDir_, messages),
      settingsFile_(dataDir_),
      brothers_(io_, nameOrder_),
      congregations_(io_, nameOrder_),
      circuits_(io_, nameOrder_, &files::circuits),
      hosts_(io_, nameOrder_, &files::hosts),
      talks_(io_),
      topics_(io_, nameOrder_),
      weeks_(io_),
      unavailability_(io_),
      specials_(io_),
      wishList_(io_) {}

// The settings are read here, before loadAll, because loadAll only rereads them on a reload and
// rebuilding the local brothers needs the home congregation id.
bool CAmbDoc::startUp(const std::filesystem::path& dataDir, const StartOptions& options) {
    dataChanged_ = false;
    LocalDateTime now = clock_.now();
    firstWeek_ = 0;
    // Years before 2010 leave firstWeek_ at 0; otherwise it grows by 52 a year. For example, 2024
    // gives 124 * 52 - 5668 = 780, and 2010 gives 52.
    if (now.year >= 2010) firstWeek_ = static_cast<std::int16_t>((now.year - 1900) * 52 - 5668);
    dataDir_ = DataDir(dataDir, options.readOnly);
    const std::string problems = examineFiles();
    languageCode_ = options.languageCode ? *options.languageCode : std::string(stringText(1198));
    readSettings();
    nameOrderFlag_ = languageCode_ == "ptg";
    todayWeek_ = weekOfDate(todayCode(clock_));
    sheetWeek_ = todayWeek_;
    applyLanguage();
    // A failed allocation has already been reported to the user and ends the start before any
    // table is loaded.
    if (!allocateTables()) return true;
    loadAll(true);
    tellStartProblems(problems);
    return true;
}

// Untouched marks from an earlier pass are cleared first, so each pass decides afresh which files
// to leave alone.
std::string CAmbDoc::examineFiles() {
    dataDir_.clearUntouched();
    std::string unreadable;
    std::string clashes;
    for (const std::string& name : files::readAtStart()) {
        const std::vector<std::string> names = dataDir_.namesLike(name);
        if (names.size() > 1) {
            std::string list;
            for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
            const std::string used = dataDir_.file(name).filename().string();
            clashes += "\n\nEr zijn meerdere bestanden voor " + name + ": " + list +
                       ".\nAmbon gebruikt " + used + " en laat de andere ongemoeid.";
        }
        const FileProbe probe = dataDir_.probe(name);
        // Readable or absent files pass on; only non-regular or unreadable ones are listed and
        // left untouched.
        if (probe.state != FileProbe::State::NotRegular &&
            probe.state != FileProbe::State::Unreadable)
            continue;
        dataDir_.leaveUntouched(name);
        unreadable += "\n" + dataDir_.fullPath(name) + ": " +
                      (probe.state == FileProbe::State::NotRegular ? "geen gewoon bestand"
                                                                   : probe.error.message());
    }
    std::string problems;
    if (!unreadable.empty())
        problems = "Deze bestanden kunnen niet worden gelezen:" + unreadable +
                   "\n\nAmbon laat ze ongemoeid; wijzigingen in hun gegevens worden niet "
                   "opgeslagen.";
    // Each clash text starts with a blank line. When no unreadable list comes before it, substr(2)
    // drops the two leading newlines.
    if (!clashes.empty()) problems += problems.empty() ? clashes.substr(2) : clashes;
    return problems;
}

void CAmbDoc::tellStartProblems(const std::string& problems) const {
    if (dataDir_.readOnly()) return;
    std::string text = problems;
    // A nonzero refused size means the settings file was too big to read. Its notice joins the
    // others after a blank line, so the user sees one message box.
    if (const std::uint64_t size = settingsFile_.refusedSize(); size != 0) {
        if (!text.empty()) text += "\n\n";
        text += fillText(
            "Het instellingenbestand %1 is groter dan 1 MB en wordt niet gelezen.\n"
            "Ambon werkt met de standaardinstellingen en laat het bestand "
            "ongemoeid.",
            dataDir_.fullPath(files::settings()));
    }
    if (!text.empty()) messages_.ok(text, MsgIcon::Warning);
}

// The codes in kLanguages are distinct, so at most one matches; any other code leaves localeName_
// empty.
void CAmbDoc::applyLanguage() {
    localeName_.clear();
    for (const auto& l : kLanguages)
        if (languageCode_ == l.code) localeName_ = l.locale;
    // With a locale the name order folds the accented letters of the code page too.
    nameOrder_.setLatinFold(!localeName_.empty());
    brothers_.setFirstNameOrder(nameOrderFlag_);
}

// The first week is set before the week window is allocated. Only std::bad_alloc is caught, and it
// becomes an error message and a false result.
bool CAmbDoc::allocateTables() {
    // The tables grow as needed, so nothing here limits them; what is sized up front is
    // the week window, and a failure to get memory for it is reported as always.
    try {
        weeks_.setFirstWeek(firstWeek_);
        weeks_.allocate();
        localBrothers_.reserve(100);
        return true;
    } catch (const std::bad_alloc&) {
        messages_.ok("Couldn't allocate memory", MsgIcon::Error);
        return false;
    }
}

// Empties the tables that hold entries. The weeks, talks and wish list are not cleared here;
// loadAll loads them again.
void CAmbDoc::freeTables() {
    brothers_.clear();
    congregations_.clear();
    circuits_.clear();
    hosts_.clear();
    topics_.clear();
    unavailability_.clear();
    specials_.clear();
    localBrothers_.clear();
}

// A false result means allocation failed after every table had already been cleared.
bool CAmbDoc::reloadAll() {
    freeTables();
    if (!allocateTables()) return false;
    // The files may have been replaced: what could not be read before may be fine now.
    const std::string problems = examineFiles();
    loadAll(false);
    tellStartProblems(problems);
    return true;
}

// The order carries dependencies. Haitian files are renamed before anything is read, and the old
// extra file is converted before the brothers count the extra file. Congregations load before
// rebuildLocalBrothers, and on a reload the settings are reread before it, so a changed home
// congregation counts.
void CAmbDoc::loadAll(bool startUp) {
    migrateHaitianFiles();
    if (startUp) brothers_.convertOldExtraFile();
    loadBrothers();
    loadCongregations();
    circuits_.load();
    hosts_.load();
    talks_.load();
    topics_.load();
    if (!startUp) readSettings();
    rebuildLocalBrothers();
    weeks_.load();
    unavailability_.load(todayWeek_);
    wishList_.load();
    specials_.load();
}

std::uint64_t CAmbDoc::fileSize(int stringId) const {
    return dataDir_.fileSize(std::string(stringText(stringId)));
}

std::string CAmbDoc::dataFileName(int stringId) const {
    return std::string(stringText(stringId));
}

// Runs only for language code "HT" and a writable folder. A standard name that already exists is
// never overwritten, and the stored spelling is tried before its UTF-8 form.
void CAmbDoc::migrateHaitianFiles() const {
    if (languageCode_ != "HT" || dataDir_.readOnly()) return;
    for (const auto& h : kHaitianNames) {
        std::string standard(stringText(h.standardId));
        if (dataDir_.exists(standard)) continue;
        // A data set copied from another machine may carry the old name in either encoding.
        std::string older = h.older;
        std::string olderUtf8 = cp1252ToUtf8(older);
        if (dataDir_.exists(older))
            dataDir_.rename(older, standard);
        else if (olderUtf8 != older && dataDir_.exists(olderUtf8))
            dataDir_.rename(olderUtf8, standard);
    }
}

void CAmbDoc::readSettings() {
    settingsFile_.reload();
    ::ambon::readSettings(settingsFile_.ini(), settings_);
}

void CAmbDoc::writeSettings() {
    if (dataDir_.readOnly()) return;
    ::ambon::writeSettings(settingsFile_.ini(), settings_);
    settingsFile_.save();
}

// settings_ takes the new id even in read-only mode, so the local brothers are rebuilt from it
// although the file stays unchanged.
void CAmbDoc::writeHomeCongregation(int congId) {
    settings_.homeCongId = congId;
    if (!dataDir_.readOnly()) {
        ::ambon::writeHomeCongregation(settingsFile_.ini(), congId);
        settingsFile_.save();
    }
    rebuildLocalBrothers();
}

void CAmbDoc::loadFonts(bool reset) {
    fonts_.loadFonts(settingsFile_.ini(), charSet(), reset);
}

void CAmbDoc::saveFonts() {
    if (dataDir_.readOnly()) return;
    fonts_.saveFonts(settingsFile_.ini());
    settingsFile_.save();
}

void CAmbDoc::loadBrothers() {
    // An Italian data set may still carry its brothers under the older name.
    if (languageCode_ == "italian" && !dataDir_.readOnly()) {
        // The older file wins only when it is larger than the current speakers file; that file is
        // removed first and the older one is then renamed to its name.
        const std::string older = "oratori.dat";
        if (dataDir_.exists(older) &&
            dataDir_.fileSize(older) > dataDir_.fileSize(files::speakers())) {
            dataDir_.remove(files::speakers());
            dataDir_.rename(older, files::speakers());
        }
    }
    brothers_.load();
}

// Converts the stored day numbers of the home entry into the weekday indexes that dateContext
// passes on.
void CAmbDoc::setHomeMeetingDays(const CongregationEntry& entry) {
    homeMeetingDayOdd_ = weekdayIndexOfStored(entry.meetingDayOdd);
    homeMeetingDayEven_ = weekdayIndexOfStored(entry.meetingDayEven);
}

void CAmbDoc::loadCongregations() {
    congregations_.load();
    // findCongregation gives a 1-based position, or 0 when absent, hence the -1. If the home
    // congregation is not found, the meeting days keep their previous values.
    std::size_t home = congregations_.findCongregation(static_cast<std::int16_t>(homeCongId()));
    if (home != 0) setHomeMeetingDays(congregations_.entry(home - 1));
}

void CAmbDoc::refreshCongregationEntry(std::size_t index, std::uint16_t slot,
                                       const CongregationRecord& record) {
    congregations_.refreshCongregationEntry(index, slot, record);
    // Only a change to the home congregation, with a nonzero id, updates the home meeting days.
    if (record.congId != 0 && record.congId == homeCongId())
        setHomeMeetingDays(congregations_.entry(index));
}

// An out-of-range index is ignored. The key and slot are read before the entry is removed, because
// the brothers, the weeks and the slot write all need them.
void CAmbDoc::deleteCongregation(std::size_t index) {
    if (index >= congregations_.count()) return;
    const std::int16_t key = congregations_.entry(index).congId;
    const std::uint16_t slot = congregations_.entry(index).slot;
    // Each of its brothers is written back: a file that refuses them says so once.
    const StoreIo::Batch batch(io_);
    for (std::size_t b = 0; b < brothers_.count(); ++b) {
        if (brothers_.entry(b).congId != key) continue;
        BrotherRecord record;
        std::uint16_t brotherSlot = brothers_.readBrother(b, record);
        // A brother whose block cannot be read or no longer matches keeps his stored congId in the
        // file, but his entry is still cleared.
        if (brotherSlot != 0) {
            record.congId = 0;
            brothers_.writeBrotherSlot(brotherSlot, record);
        }
        brothers_.setEntryCongId(b, 0);
    }
    // Every week forgets it, the oldest of the table too: the freed id is handed to the
    // next congregation added, which must not inherit a week.
    weeks_.forgetCongregation(key);
    weeks_.save();
    congregations_.writeCongregationSlot(slot, CongregationRecord{});
    congregations_.removeEntry(index);
}

void CAmbDoc::rebuildLocalBrothers() {
    // Without a home congregation, or when it is not found, both meeting days fall back to 6,
    // Sunday.
    homeMeetingDayOdd_ = 6;
    homeMeetingDayEven_ = 6;
    const auto home = static_cast<std::int16_t>(homeCongId());
    if (home != 0) {
        std::size_t found = congregations_.findCongregation(home);
        if (found != 0) setHomeMeetingDays(congregations_.entry(found - 1));
    }
    localBrothers_.clear();
    for (std::size_t i = 0; i < brothers_.count(); ++i)
        if (brothers_.entry(i).congId == home)
            localBrothers_.push_back({brothers_.entry(i).brotherId, i, 0});
    if (localBrothers_.empty()) return;
    // Only the roles byte of each block, through one open of the file.
    std::vector<std::uint64_t> offsets;
    offsets.reserve(localBrothers_.size());
    for (const auto& local : localBrothers_)
        offsets.push_back(std::uint64_t{brothers_.entry(local.index).slot} * BrotherRecord::kSize +
                          201);
    auto roles = dataDir_.readAtEach(files::speakers(), offsets, 1);
    // If the file cannot be read, every brother keeps roles 0; an empty read for one brother
    // leaves only his roles at 0.
    if (!roles) return;
    for (std::size_t i = 0; i < localBrothers_.size(); ++i)
        if (!(*roles)[i].empty())
            localBrothers_[i].roles = static_cast<std::int8_t>((*roles)[i][0]);
}

// Rewrites each local brother's block with his current roles, skipping any whose block cannot be
// read or matched.
void CAmbDoc::saveLocalRoles() {
    // One list, one file: a file that refuses the roles says so once, not per brother.
    const StoreIo::Batch batch(io_);
    for (const auto& local : localBrothers_) {
        BrotherRecord record;
        std::uint16_t slot = brothers_.readBrother(local.index, record);
        if (slot == 0) continue;
        record.roles = static_cast<std::uint8_t>(local.roles & 0xFF);
        brothers_.writeBrotherSlot(slot, record);
    }
}

// Built anew on every call, so date texts follow the current settings and home meeting days.
DateContext CAmbDoc::dateContext() const {
    DateContext ctx;
    ctx.languageCode = languageCode_;
    ctx.alternativeFormat = settings_.alternativeDateFormat != 0;
    ctx.serviceYear = settings_.serviceYear != 0;
    ctx.homeMeetingDayOdd = homeMeetingDayOdd_;
    ctx.homeMeetingDayEven = homeMeetingDayEven_;
    return ctx;
}

std::string CAmbDoc::dateText(int weekNumber, int flags, int weekday) const {
    return ::ambon::dateText(dateContext(), weekNumber, flags, weekday);
}

int CAmbDoc::yearParity(int weekIndex) const {
    return ::ambon::yearParity(dateContext(), weekIndex);
}

int CAmbDoc::meetingYear(int weekIndex) const {
    return ::ambon::meetingYear(dateContext(), weekIndex);
}

// A yearParity of 1 picks the odd-year time and any other value the even one; an unknown
// congregation gives empty text.
std::string CAmbDoc::meetingTime(std::int16_t congId, int weekIndex) const {
    std::size_t found = congregations_.findCongregation(congId);
    if (found == 0) return {};
    const CongregationEntry& e = congregations_.entry(found - 1);
    return yearParity(weekIndex) == 1 ? e.meetingTimeOdd : e.meetingTimeEven;
}

int CAmbDoc::meetingDay(std::size_t congIndex, int weekIndex) const {
    if (congIndex >= congregations_.count()) return 0;
    const CongregationEntry& e = congregations_.entry(congIndex);
    return yearParity(weekIndex) == 1 ? e.meetingDayOdd : e.meetingDayEven;
}

}  // namespace ambon
