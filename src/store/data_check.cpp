// The data directory check: a read-only start-up followed by a walk over the tables and
// the raw files, looking for what a normal start silently papers over.
#include "store/data_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "calendar/text_services.h"
#include "store/amb_doc.h"

namespace ambon {

namespace {

// The store reports through message boxes; a command-line run has no user to press OK,
// so each box becomes a line on the error stream and takes its default answer.
class StreamMessages : public Messages {
public:
    explicit StreamMessages(std::ostream& err) : err_(err) {}
    // Title, buttons and icon are dropped; only the text reaches the stream, one line per box.
    MsgResult show(const std::string& text, const std::string&, MsgButtons, MsgIcon,
                   MsgResult defaultButton) override {
        err_ << "ambon --check: " << text << '\n';
        // Each box's own default answer is returned at once, so the start-up goes down that path
        // without waiting for anyone.
        return defaultButton;
    }

private:
    std::ostream& err_;
};

// Walks the tables of a started document together with the raw files and appends one line per
// finding to a vector the caller owns; run is the only entry point and fixes the order of the
// checks.
class Checker {
public:
    // The document and the vector are held by reference and must outlive the checker; dir_ is
    // taken from the document, so every probe and read goes to the directory the start-up used.
    Checker(const CAmbDoc& doc, std::vector<std::string>& lines)
        : doc_(doc), dir_(doc.dataDir()), lines_(lines) {}

    void run();

private:
    // The file's bytes when it can be read, after reporting a file that is there but
    // cannot be read (the loaders took it for missing).
    std::optional<Bytes> read(const std::string& name);
    void checkSize(const std::string& name, const std::optional<Bytes>& bytes,
                   std::size_t recordSize);
    void checkHeader(const std::string& name, const std::optional<Bytes>& bytes);
    void checkNames();
    void checkIdRange(const std::string& name, const char* what, const std::optional<Bytes>& bytes,
                      std::size_t idOffset);
    void checkSlotIds(const std::string& name, const char* what,
                      const std::vector<std::pair<std::uint16_t, std::int16_t>>& slotIds);
    void checkUniqueIds(const std::string& name, const char* what,
                        const std::vector<std::uint16_t>& ids);

    void checkBrothers();
    void checkExtra();
    void checkCongregations();
    void checkNamedIds(const std::string& name, const NamedIdTable& table, const char* what);
    void checkTalks();
    void checkTopics();
    void checkWeeks();
    void checkBlackout();
    void checkSpecials();
    void checkWishList();
    void checkSettings();

    // Names come from the files and may hold line breaks or other control bytes; each
    // finding must stay on its one line.
    static std::string oneLine(std::string text) {
        // Bytes below 0x20 and DEL become '?'; bytes from 0x80 up are left alone, so multi-byte
        // UTF-8 in a name passes through whole.
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        return text;
    }
    // The prefix is all that tells an anomaly from a note; both are kept as finished lines and
    // printed by the caller after the counts.
    void anomaly(const std::string& file, const std::string& text) {
        lines_.push_back("anomaly: " + file + ": " + oneLine(text));
    }
    void note(const std::string& file, const std::string& text) {
        lines_.push_back("note: " + file + ": " + oneLine(text));
    }

    // Existence is asked of the tables the start-up loaded, not of the raw files.
    bool brotherExists(std::int16_t id) const {
        return doc_.brothers().findBrother(id) != kNoBrother;
    }
    // findCongregation signals not found with 0, where the brother table uses kNoBrother.
    bool congregationExists(std::int16_t id) const {
        return doc_.congregations().findCongregation(id) != 0;
    }
    std::string brotherText(std::size_t index) const;
    std::string congregationText(std::size_t index) const;

    const CAmbDoc& doc_;
    const DataDir& dir_;
    std::vector<std::string>& lines_;
    std::optional<Bytes> extraBytes_;
};

// Gives "brother <id> (<name>)" with the name trimmed; when the trimmed name is empty the
// parentheses are left out, e.g. id 12 with a blank name gives just "brother 12".
std::string Checker::brotherText(std::size_t index) const {
    const BrotherEntry& e = doc_.brothers().entry(index);
    std::string name = trimmed(doc_.brothers().brotherName(index, false));
    std::string text = "brother " + std::to_string(e.brotherId);
    if (!name.empty()) text += " (" + name + ")";
    return text;
}

// Same form as brotherText, but the congregation name is used untrimmed.
std::string Checker::congregationText(std::size_t index) const {
    const CongregationEntry& e = doc_.congregations().entry(index);
    std::string text = "congregation " + std::to_string(e.congId);
    if (!e.name.empty()) text += " (" + e.name + ")";
    return text;
}

// A missing file yields nullopt with no finding; a file that is there but unusable is reported
// first and then also yields nullopt.
std::optional<Bytes> Checker::read(const std::string& name) {
    const FileProbe probe = dir_.probe(name);
    switch (probe.state) {
        case FileProbe::State::Missing:
            return std::nullopt;
        case FileProbe::State::NotRegular:
            anomaly(name, "is not a regular file; it was taken as missing");
            return std::nullopt;
        case FileProbe::State::Unreadable:
            anomaly(name,
                    "cannot be read (" + probe.error.message() + "); it was taken as missing");
            return std::nullopt;
        case FileProbe::State::Readable:
            break;
    }
    // readAll may still fail if the file changes after the probe; the caller then sees nullopt, as
    // for a missing file.
    return dir_.readAll(name);
}

void Checker::checkNames() {
    // A data set from a system that ignores the case of file names may spell them in any
    // case; the start finds them all the same, and picks one where several answer.
    for (const std::string& name : files::readAtStart()) {
        // namesLike lists every directory entry equal to name but for ASCII case, sorted by byte
        // value.
        const std::vector<std::string> names = dir_.namesLike(name);
        if (names.empty()) continue;
        // file returns the name as spelt when that exists, else the first of the sorted matches;
        // so with "X.DAT" and "x.dat" present and name "x.Dat", "X.DAT" is used, since 'X' sorts
        // before 'x'.
        const std::string used = dir_.file(name).filename().string();
        // Several matches give an anomaly; a single match spelt differently gives only a note.
        if (names.size() > 1) {
            std::string list;
            for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
            anomaly(name, "several files answer to this name (" + list + "); " + used +
                              " was read and is written");
        } else if (used != name) {
            note(name, "read from " + used + ", which is also where it is written");
        }
    }
}

void Checker::checkIdRange(const std::string& name, const char* what,
                           const std::optional<Bytes>& bytes, std::size_t idOffset) {
    // Ids are slot numbers in a signed 16-bit field: a record beyond block 32767 has an
    // id that no reference can hold.
    if (!bytes) return;
    constexpr std::size_t kBlock = 256;
    // Blocks are 256 bytes and scanning starts just past the highest valid id; a block is looked
    // at only when both bytes of its id fit, e.g. with idOffset 204 block k needs at least
    // k*256+206 bytes.
    for (std::size_t k = kHighestSlotId + 1; k * kBlock + idOffset + 2 <= bytes->size(); ++k) {
        const std::int16_t id = getI16(*bytes, k * kBlock + idOffset);
        // A zero id marks an unused block and is not a finding.
        if (id == 0) continue;
        anomaly(name, "block " + std::to_string(k) + " holds " + what + " " + std::to_string(id) +
                          ", beyond the highest id " + std::to_string(kHighestSlotId));
    }
}

void Checker::checkSize(const std::string& name, const std::optional<Bytes>& bytes,
                        std::size_t recordSize) {
    // Nullopt and exact multiples are silent; e.g. 700 bytes at 256-byte records leaves 188 over
    // and is reported.
    if (!bytes || bytes->size() % recordSize == 0) return;
    anomaly(name, "size " + std::to_string(bytes->size()) + " is not a multiple of " +
                      std::to_string(recordSize) + " bytes; the last record was zero-filled");
}

void Checker::checkHeader(const std::string& name, const std::optional<Bytes>& bytes) {
    if (!bytes) return;
    // Block 0 is the first 256 bytes, or the whole file when it is shorter.
    std::size_t n = std::min<std::size_t>(bytes->size(), 256);
    if (std::any_of(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(n),
                    [](std::uint8_t b) { return b != 0; }))
        anomaly(name, "header block 0 is not all zeros");
}

void Checker::checkSlotIds(const std::string& name, const char* what,
                           const std::vector<std::pair<std::uint16_t, std::int16_t>>& slotIds) {
    // The id of a record is its block number; a record that says otherwise gets a
    // namesake the next time its block number is handed out.
    std::map<std::int16_t, std::vector<std::uint16_t>> blocksOfId;
    // Two kinds of finding: an id that differs from its block, and an id held by more than one
    // block. With pairs (3,3) and (5,3), block 5 is reported for holding id 3, and id 3 is
    // reported as held by blocks 3, 5.
    for (auto [slot, id] : slotIds) {
        blocksOfId[id].push_back(slot);
        if (id != static_cast<std::int16_t>(slot))
            anomaly(name, "block " + std::to_string(slot) + " holds " + what + " " +
                              std::to_string(id) + "; the id should be the block number");
    }
    for (auto& [id, blocks] : blocksOfId) {
        if (blocks.size() < 2) continue;
        std::string list;
        // Callers sort the pairs by slot first, so each list of blocks comes out in ascending
        // order; the map orders the ids.
        for (auto b : blocks) list += (list.empty() ? "" : ", ") + std::to_string(b);
        anomaly(name, std::string(what) + " " + std::to_string(id) + " is held by blocks " + list);
    }
}

void Checker::checkUniqueIds(const std::string& name, const char* what,
                             const std::vector<std::uint16_t>& ids) {
    std::map<std::uint16_t, int> seen;
    // Each repeated id gives one line with its count; ids {4,7,4,4} give "number 4 is used by 3
    // records".
    for (auto id : ids) ++seen[id];
    for (auto [id, n] : seen)
        if (n > 1)
            anomaly(name, std::string(what) + " number " + std::to_string(id) + " is used by " +
                              std::to_string(n) + " records");
}

// File-level checks come first, then block numbers against the loaded ids, then each entry's
// references to congregations and extra records.
void Checker::checkBrothers() {
    const std::string name = files::speakers();
    auto bytes = read(name);
    checkSize(name, bytes, BrotherRecord::kSize);
    checkHeader(name, bytes);
    checkIdRange(name, "brother", bytes, 204);
    const Brothers& brothers = doc_.brothers();
    std::vector<std::pair<std::uint16_t, std::int16_t>> slotIds;
    for (const auto& e : brothers.entries()) slotIds.emplace_back(e.slot, e.brotherId);
    std::sort(slotIds.begin(), slotIds.end());
    checkSlotIds(name, "brother", slotIds);

    // Rounds up, so a cut-off last record still counts; e.g. 250 bytes at 100-byte records give 3.
    // extraBytes_ must already be set by run, or every nonzero extraNo is reported as beyond the
    // end.
    const std::size_t extraRecords =
        extraBytes_
            ? (extraBytes_->size() + BrotherExtraRecord::kSize - 1) / BrotherExtraRecord::kSize
            : 0;
    for (std::size_t i = 0; i < brothers.count(); ++i) {
        const BrotherEntry& e = brothers.entry(i);
        if (e.congId != 0 && !congregationExists(e.congId))
            anomaly(name, brotherText(i) + " belongs to congregation " + std::to_string(e.congId) +
                              ", which does not exist");
        // extraNo counts from 1; 0 means the brother has no extra record.
        if (e.extraNo == 0) continue;
        if (e.extraNo > extraRecords) {
            anomaly(name, brotherText(i) + " has extra record " + std::to_string(e.extraNo) +
                              ", beyond the end of " + files::extra());
            continue;
        }
        // With extraNo at most extraRecords, offset stays below the file size, so the subtraction
        // in the span length cannot wrap; the min hands a cut-off last record only the bytes it
        // has.
        std::size_t offset = std::size_t{e.extraNo - 1u} * BrotherExtraRecord::kSize;
        auto owner = BrotherExtraRecord::decode(std::span(extraBytes_->data() + offset,
                                                          std::min(BrotherExtraRecord::kSize,
                                                                   extraBytes_->size() - offset)))
                         .brotherId;
        // An owner of 0 is reported as a free record, any other mismatch names the brother who
        // holds it.
        if (owner == e.brotherId) continue;
        anomaly(name, brotherText(i) + " has extra record " + std::to_string(e.extraNo) +
                          (owner == 0 ? ", which is free"
                                      : ", which belongs to brother " + std::to_string(owner)));
    }
}

void Checker::checkExtra() {
    const std::string name = files::extra();
    checkSize(name, extraBytes_, BrotherExtraRecord::kSize);
    // The old file matters only while the new one is absent.
    if (extraBytes_ || !dir_.exists(files::oldExtra())) return;
    // Integer division drops a partial record, so an old file shorter than one record gives 0 and
    // no note.
    std::uint64_t old = dir_.fileSize(files::oldExtra()) / LegacyExtraRecord::kSize;
    if (old > 0)
        note(name, "missing; a normal start converts the " + std::to_string(old) + " records of " +
                       files::oldExtra() + " into it");
}

void Checker::checkCongregations() {
    const std::string name = files::congs();
    auto bytes = read(name);
    checkSize(name, bytes, CongregationRecord::kSize);
    checkHeader(name, bytes);
    checkIdRange(name, "congregation", bytes, 174);
    const Congregations& congs = doc_.congregations();
    std::vector<std::pair<std::uint16_t, std::int16_t>> slotIds;
    for (const auto& e : congs.entries()) slotIds.emplace_back(e.slot, e.congId);
    std::sort(slotIds.begin(), slotIds.end());
    checkSlotIds(name, "congregation", slotIds);

    for (std::size_t i = 0; i < congs.count(); ++i) {
        const CongregationEntry& e = congs.entry(i);
        // The circuit table's find answers 0 for an id it does not hold.
        if (e.circuitId != 0 && doc_.circuits().find(static_cast<std::uint16_t>(e.circuitId)) == 0)
            anomaly(name, congregationText(i) + " belongs to circuit " +
                              std::to_string(e.circuitId) + ", which does not exist");
        // The three brother references of a congregation share one check; the list order is the
        // order of their findings.
        struct Role {
            const char* what;
            std::int16_t id;
        };
        for (Role r :
             {Role{"coordinator of the body of elders", e.elderCoordinatorId},
              Role{"talk coordinator", e.talkCoordinatorId}, Role{"secretary", e.secretaryId}}) {
            if (r.id != 0 && !brotherExists(r.id))
                anomaly(name, congregationText(i) + " names brother " + std::to_string(r.id) +
                                  " as " + r.what + ", who does not exist");
        }
    }
}

// Used for both circuits and hosts; duplicates are judged on the loaded table, size on the raw
// file.
void Checker::checkNamedIds(const std::string& name, const NamedIdTable& table, const char* what) {
    auto bytes = read(name);
    checkSize(name, bytes, NamedIdRecord::kSize);
    std::vector<std::uint16_t> ids;
    for (const auto& r : table.records()) ids.push_back(r.id);
    checkUniqueIds(name, what, ids);
}

void Checker::checkTalks() {
    const std::string name = files::talks();
    auto bytes = read(name);
    checkSize(name, bytes, TalkRecord::kSize);
    if (bytes) {
        // Rounded up as for other tables, so a trailing partial record counts toward the limit.
        std::size_t records = (bytes->size() + TalkRecord::kSize - 1) / TalkRecord::kSize;
        if (records > kTalkCount)
            anomaly(name, "holds " + std::to_string(records) + " records; those after " +
                              std::to_string(kTalkCount) + " are not read");
    }
    for (std::size_t i = 0; i < doc_.talks().records().size(); ++i) {
        const TalkRecord& t = doc_.talks().talk(i);
        // Talks are numbered from 1 in the text; a topic number of 0 means an empty field.
        for (auto topicNo : t.topicNos)
            if (topicNo != 0 && doc_.topics().findTopicNo(topicNo) == 0)
                anomaly(name, "talk " + std::to_string(i + 1) + " names topic " +
                                  std::to_string(topicNo) + ", which does not exist");
    }
}

void Checker::checkTopics() {
    const std::string name = files::topics();
    auto bytes = read(name);
    checkSize(name, bytes, TopicRecord::kSize);
    std::vector<std::uint16_t> ids;
    for (const auto& r : doc_.topics().records()) ids.push_back(r.topicNo);
    checkUniqueIds(name, "topic", ids);
}

void Checker::checkWeeks() {
    const std::string name = files::history();
    auto bytes = read(name);
    checkSize(name, bytes, WeekRecord::kSize);
    const Weeks& weeks = doc_.weeks();
    // The window is shown in one-based weeks; with firstWeek 100 and a window of 52 the text reads
    // "weeks 101 to 152".
    if (int skipped = weeks.skippedOnLoad(); skipped > 0)
        anomaly(name, std::to_string(skipped) +
                          (skipped == 1 ? " record was skipped: its week lies"
                                        : " records were skipped: their weeks lie") +
                          " outside the window (weeks " + std::to_string(doc_.firstWeek() + 1) +
                          " to " + std::to_string(doc_.firstWeek() + kWeekWindow) +
                          ") or after a later week");
    for (int i = 0; i < kWeekWindow; ++i) {
        const WeekRecord& w = weeks.slot(i);
        // Only slots marked in use are checked; the others hold no week.
        if ((w.flags & WeekRecord::kInUse) == 0) continue;
        // The date text takes a walk through the calendar; only a finding needs it.
        std::string whereText;
        // The text always starts with "week ", so an empty whereText reliably means it has not
        // been built yet; later findings for the same week reuse it.
        auto where = [&]() -> const std::string& {
            if (whereText.empty())
                whereText = "week " + std::to_string(w.week) + " (" +
                            doc_.dateText(w.week, kDateWithYear) + "): ";
            return whereText;
        };
        auto brother = [&](const std::string& role, std::int16_t id) {
            if (id != 0 && !brotherExists(id))
                anomaly(name, where() + role + " " + std::to_string(id) + " does not exist");
        };
        auto congregation = [&](const std::string& role, std::int16_t id) {
            if (id != 0 && !congregationExists(id))
                anomaly(name, where() + role + " " + std::to_string(id) + " does not exist");
        };
        auto talk = [&](const std::string& role, std::uint16_t talkNo) {
            // Only the upper bound is checked; talk number 0 passes.
            if (talkNo > kTalkCount)
                anomaly(name, where() + role + " " + std::to_string(talkNo) + " is above " +
                                  std::to_string(kTalkCount));
        };
        brother("speaker", w.speakerId);
        talk("talk", w.talkNo);
        congregation("speaker's congregation", w.speakerCongId);
        brother("chairman", w.chairmanId);
        brother("reader", w.readerId);
        // Hosts are looked up in their own table, whose find answers 0 when not found.
        if (w.hostId != 0 && doc_.hosts().find(static_cast<std::uint16_t>(w.hostId)) == 0)
            anomaly(name, where() + "host " + std::to_string(w.hostId) + " does not exist");
        for (int k = 0; k < WeekRecord::kOutSlots; ++k) {
            // Outgoing slots are shown from 1.
            const std::string slot = "outgoing slot " + std::to_string(k + 1) + ": ";
            auto s = static_cast<std::size_t>(k);
            brother(slot + "speaker", w.outSpeakerId[s]);
            congregation(slot + "congregation", w.outCongId[s]);
            talk(slot + "talk", w.outTalkNo[s]);
        }
    }
}

void Checker::checkBlackout() {
    const std::string name = files::blackout();
    auto bytes = read(name);
    checkSize(name, bytes, UnavailableRecord::kSize);
    if (bytes) {
        int past = 0;
        // Scans the raw records, since the dropped entries are no longer in the loaded table; a
        // cut-off last record is decoded from the bytes it has.
        for (std::size_t offset = 0; offset < bytes->size(); offset += UnavailableRecord::kSize) {
            auto r = UnavailableRecord::decode(
                std::span(bytes->data() + offset,
                          std::min(UnavailableRecord::kSize, bytes->size() - offset)));
            // Empty records (brother 0) are not counted.
            if (r.brotherId != 0 && r.week < doc_.todayWeek()) ++past;
        }
        if (past > 0)
            note(name, std::to_string(past) +
                           (past == 1 ? " entry before this week (week "
                                      : " entries before this week (week ") +
                           std::to_string(doc_.todayWeek()) + ") " + (past == 1 ? "was" : "were") +
                           " dropped on loading; the next rewrite leaves them out");
    }
    // Grouped by id, so a missing brother named in many entries gives one line with the count.
    std::map<std::int16_t, int> unknown;
    for (const auto& r : doc_.unavailability().entries())
        if (!brotherExists(r.brotherId)) ++unknown[r.brotherId];
    for (auto [id, n] : unknown)
        anomaly(name, std::to_string(n) + (n == 1 ? " entry names" : " entries name") +
                          " brother " + std::to_string(id) + ", who does not exist");
}

void Checker::checkSpecials() {
    const std::string name = files::specials();
    auto bytes = read(name);
    checkSize(name, bytes, SpecialEventRecord::kSize);
    const auto& events = doc_.specials().events();
    std::map<std::uint16_t, int> perWeek;
    for (std::size_t i = 0; i < events.size(); ++i) {
        ++perWeek[events[i].weekIndex];
        // Each event whose week comes before its predecessor's is reported; weeks are shown from
        // 1.
        if (i > 0 && events[i].weekIndex < events[i - 1].weekIndex)
            anomaly(name, "event " + std::to_string(i + 1) + " (week " +
                              std::to_string(events[i].weekIndex + 1) +
                              ") comes after a later week");
    }
    // Any week holding two or more events is reported once.
    for (auto [weekIndex, n] : perWeek)
        if (n > 1)
            anomaly(name, "week " + std::to_string(weekIndex + 1) + " has " + std::to_string(n) +
                              " events");
}

void Checker::checkWishList() {
    const std::string name = files::wishlist();
    auto bytes = read(name);
    // Wish list checks apply only to a present file; exactly kSize bytes is silent.
    if (!bytes) return;
    if (bytes->size() < WishList::kSize)
        anomaly(name, "size " + std::to_string(bytes->size()) + " is shorter than " +
                          std::to_string(WishList::kSize) + " bytes; the rest was zero-filled");
    else if (bytes->size() > WishList::kSize)
        anomaly(name, "size " + std::to_string(bytes->size()) + " is longer than " +
                          std::to_string(WishList::kSize) + " bytes; the rest is not read");
}

void Checker::checkSettings() {
    const std::string name = files::settings();
    // Probed directly instead of through read, since the bytes themselves are not checked here; a
    // missing file gives no finding.
    const FileProbe probe = dir_.probe(name);
    if (probe.state == FileProbe::State::NotRegular)
        anomaly(name, "is not a regular file; the defaults were used");
    else if (probe.state == FileProbe::State::Unreadable)
        anomaly(name, "cannot be read (" + probe.error.message() + "); the defaults were used");
    // A nonzero refused size means the settings were not loaded at all.
    if (const std::uint64_t size = doc_.settingsFile().refusedSize(); size != 0)
        anomaly(name, "size " + std::to_string(size) + " is above the limit of " +
                          std::to_string(SettingsFile::kSizeLimit) +
                          " bytes; it was not read and the defaults were used");
    const int home = doc_.homeCongId();
    if (home != 0 && !congregationExists(static_cast<std::int16_t>(home)))
        anomaly(files::settings(),
                "the home congregation " + std::to_string(home) + " does not exist");
}

// checkNames runs first; the extra file is read once here because both checkBrothers and
// checkExtra use it.
void Checker::run() {
    checkNames();
    extraBytes_ = read(files::extra());
    checkBrothers();
    checkExtra();
    checkCongregations();
    checkNamedIds(files::circuits(), doc_.circuits(), "circuit");
    checkNamedIds(files::hosts(), doc_.hosts(), "host");
    checkTalks();
    checkTopics();
    checkWeeks();
    checkBlackout();
    checkSpecials();
    checkWishList();
    checkSettings();
}

// Records of "xtend.dat" that belong to a brother.
std::size_t ownedExtraRecords(const DataDir& dir) {
    // Read directly, so this count reports nothing itself; read failures surface through the
    // checker.
    auto bytes = dir.readAll(files::extra());
    if (!bytes) return 0;
    std::size_t n = 0;
    // A record counts as owned when either of its first two bytes is nonzero.
    for (std::size_t offset = 0; offset < bytes->size(); offset += BrotherExtraRecord::kSize) {
        // A last record cut after its first byte still has the low byte of its owner.
        bool owned =
            (*bytes)[offset] != 0 || (offset + 1 < bytes->size() && (*bytes)[offset + 1] != 0);
        if (owned) ++n;
    }
    return n;
}

}  // namespace

// Returns 1 only when the directory itself fails; once the start-up has run, the result is 0
// whatever the findings.
int runDataCheck(const std::filesystem::path& dir, const Clock& clock, std::ostream& out,
                 std::ostream& err) {
    auto fail = [&](const std::string& reason) {
        err << "ambon --check: cannot read the data directory " << dir.string() << ": " << reason
            << '\n';
        return 1;
    };
    // forWriting false asks only for read and search access to the directory.
    if (std::error_code error = dataFolderError(dir, false)) return fail(error.message());

    StreamMessages messages(err);
    CAmbDoc doc(clock, messages);
    StartOptions options;
    // Read-only start-up, so the check writes nothing into the directory.
    options.readOnly = true;
    doc.startUp(dir, options);

    // One line per file, name and count separated by a tab, in this fixed order, before any
    // findings.
    const std::pair<std::string, std::size_t> counts[] = {
        {files::speakers(), doc.brothers().count()},
        {files::extra(), ownedExtraRecords(doc.dataDir())},
        {files::congs(), doc.congregations().count()},
        {files::circuits(), doc.circuits().count()},
        {files::hosts(), doc.hosts().count()},
        {files::talks(), doc.talks().records().size()},
        {files::topics(), doc.topics().count()},
        {files::history(), static_cast<std::size_t>(doc.weeks().weeksInUse())},
        {files::blackout(), doc.unavailability().count()},
        {files::specials(), doc.specials().count()},
        {files::wishlist(), static_cast<std::size_t>(countBits(doc.wishList().wishList().wanted))},
    };
    for (const auto& [name, count] : counts) out << name << '\t' << count << '\n';

    std::vector<std::string> findings;
    // A temporary checker fills findings; they are printed after all counts.
    Checker(doc, findings).run();
    for (const auto& line : findings) out << line << '\n';
    out.flush();
    return 0;
}

}  // namespace ambon
