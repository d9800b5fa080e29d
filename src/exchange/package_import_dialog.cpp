// The package import screen.
#include "exchange/package_import_dialog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "calendar/text_services.h"
#include "reference/name_list_dialog.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// More brothers than any congregation has: a bigger file is something else.
constexpr std::size_t kMaxRecords = 2000;

std::string text(int id) {
    return std::string(stringText(id));
}

ControlView label(std::string caption, bool visible = true) {
    ControlView c;
    c.text = std::move(caption);
    c.visible = visible;
    return c;
}

// A package's names as a brother record keeps them: a package has room for a longer
// first name than the record, and a name cut on storing must still find its brother at
// the next import instead of making a new one each time.
std::pair<std::string, std::string> storedNames(const std::string& first, const std::string& last) {
    // The round trip through encode and decode cuts each trimmed name exactly as storing the
    // brother would.
    BrotherRecord r;
    r.firstName = trimmed(first);
    r.lastName = trimmed(last);
    const auto back = BrotherRecord::decode(r.encode());
    return {back.firstName, back.lastName};
}

// The text of a list row: the trimmed first name, a space, then the trimmed last name.
std::string rowName(const PackageRecord& r) {
    return trimmed(r.name) + " " + trimmed(r.lastName);
}

}  // namespace

// The checks run in order, and the first that fails gives the reason: less than one record; not a
// whole number of records, or more than kMaxRecords; a congregation without a name; then the first
// brother with neither name. A brother is numbered by his record index, so the first brother is
// "broeder 1".
std::string PackageImportDialog::packageProblem(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < PackageRecord::kSize) return "het bestand is te kort";
    if (bytes.size() % PackageRecord::kSize != 0 ||
        bytes.size() / PackageRecord::kSize > kMaxRecords)
        return "de grootte van het bestand klopt niet";
    const auto records = parsePackage(bytes);
    if (!records) return "de grootte van het bestand klopt niet";
    if (trimmed((*records)[0].name).empty()) return "de gemeente heeft geen naam";
    for (std::size_t i = 1; i < records->size(); ++i) {
        const auto& r = (*records)[i];
        if (trimmed(r.name).empty() && trimmed(r.lastName).empty())
            return "broeder " + std::to_string(i) + " heeft geen naam";
    }
    return {};
}

std::optional<std::vector<PackageRecord>> PackageImportDialog::readPackage(
    const CAmbDoc& doc, const std::string& path) {
    std::string problem;
    std::vector<std::uint8_t> bytes;
    std::error_code ec;
    // The size is asked for before reading, so a file of more than kMaxRecords records (768000
    // bytes) is refused without being loaded.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        problem = "het bestand kan niet worden gelezen";
    } else if (size > kMaxRecords * PackageRecord::kSize) {
        problem = "de grootte van het bestand klopt niet";
    } else {
        std::ifstream in(path, std::ios::binary);
        bytes.resize(static_cast<std::size_t>(size));
        // A read that gets fewer bytes than the size leaves the stream failed, and that counts as
        // unreadable.
        if (!in || !in.read(reinterpret_cast<char*>(bytes.data()),
                            static_cast<std::streamsize>(bytes.size())))
            problem = "het bestand kan niet worden gelezen";
        else
            problem = packageProblem(bytes);
    }
    // Every problem ends in one warning that names the path and the reason, and nothing is
    // returned, so the caller imports nothing.
    if (!problem.empty()) {
        doc.messages().ok("\"" + path + "\" is geen bruikbaar gemeentepakket (.c1d): " + problem +
                              ".\nEr is niets geïmporteerd.",
                          MsgIcon::Warning);
        return std::nullopt;
    }
    // By now packageProblem has accepted the bytes, so parsing them again yields the records.
    return parsePackage(bytes);
}

PackageImportDialog::PackageImportDialog(CAmbDoc& doc, Platform& platform, std::string path,
                                         std::vector<PackageRecord> records)
    : doc_(doc), platform_(platform), path_(std::move(path)), records_(std::move(records)) {
    // name_ is the package's congregation name cut to kNameLength. It stays empty when there are
    // no records.
    if (!records_.empty()) name_ = utf8Left(trimmed(records_[0].name), kNameLength);
    for (std::size_t i = 1; i < records_.size(); ++i) {
        const auto& r = records_[i];
        // Row i - 1 stands for record i. A brother already known by both names gets "* " before
        // his name and counts as matched.
        const bool found = findByNames(r.name, r.lastName) != kNoBrother;
        rows_.push_back((found ? "* " : "") + rowName(r));
        matched_.push_back(found);
        // Every row starts selected.
        selected_.push_back(static_cast<int>(i - 1));
    }
    // The congregation is sought by name first. A matched congregation's circuit is used; only
    // without a match is the package's circuit name looked up among the circuits.
    lookUpCongregation();
    if (match_ != 0) {
        circuitId_ = static_cast<std::uint16_t>(doc_.congregations().entry(match_ - 1).circuitId);
    } else if (!records_.empty() && !trimmed(records_[0].circuitName).empty()) {
        const auto& circuits = doc_.circuits();
        for (std::size_t i = 0; i < circuits.count(); ++i)
            if (doc_.nameOrder().equal(circuits.records()[i].name, records_[0].circuitName)) {
                circuitId_ = circuits.records()[i].id;
                break;
            }
    }
    setFocus(Ok);
}

std::size_t PackageImportDialog::findByNames(const std::string& first,
                                             const std::string& last) const {
    // First and last name each on their own: "Jan van" "Dijk" is not "Jan" "van Dijk".
    const auto [storedFirst, storedLast] = storedNames(first, last);
    // Both names are compared after the same cut that storing makes, so a long first name cut on
    // an earlier import still matches. The first entry that is equal under the name order wins.
    const auto& order = doc_.nameOrder();
    const auto& entries = doc_.brothers().entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (order.equal(entries[i].firstName, storedFirst) &&
            order.equal(entries[i].lastName, storedLast))
            return i;
    return kNoBrother;
}

void PackageImportDialog::lookUpCongregation() {
    // match_ is a one-based index into the congregation entries, 0 when no congregation has name_.
    // The detached list depends on it, so it is rebuilt here.
    match_ = 0;
    const auto& entries = doc_.congregations().entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (doc_.nameOrder().equal(entries[i].name, name_)) {
            match_ = i + 1;
            break;
        }
    collectDetached();
}

void PackageImportDialog::collectDetached() {
    // Of the congregation the import goes into, whoever the package does not name.
    detached_.clear();
    // Without a matching congregation no one is detached.
    if (match_ == 0) return;
    const std::int16_t congId = doc_.congregations().entry(match_ - 1).congId;
    const auto& order = doc_.nameOrder();
    std::vector<std::pair<std::string, std::string>> named;
    // The package's names go through storedNames so they compare the way stored brother names
    // look.
    for (std::size_t i = 1; i < records_.size(); ++i)
        named.push_back(storedNames(records_[i].name, records_[i].lastName));
    for (const auto& b : doc_.brothers().entries()) {
        if (b.congId != congId) continue;
        const bool inPackage = std::any_of(named.begin(), named.end(), [&](const auto& n) {
            return order.equal(b.firstName, n.first) && order.equal(b.lastName, n.second);
        });
        if (!inPackage) detached_.push_back(b.brotherId);
    }
}

// Counts the selected rows whose brother already exists; the import updates those brothers instead
// of adding them.
int PackageImportDialog::selectedMatched() const {
    int n = 0;
    for (int row : selected_)
        if (matched_[static_cast<std::size_t>(row)]) ++n;
    return n;
}

PackageImportDialog::View PackageImportDialog::view() const {
    View v;
    v.caption = text(1141) + path_;
    v.name = label(name_);
    v.brothers.rows = rows_;
    v.brothers.selected = selected_;

    const std::size_t circuit = doc_.circuits().find(circuitId_);
    v.circuit = label(circuit != 0 ? doc_.circuits().name(circuit - 1) : text(1153));
    const std::string packageCircuit = records_.empty() ? "" : trimmed(records_[0].circuitName);
    v.circuitMissing =
        label(fillText(text(1154), packageCircuit), circuitId_ == 0 && !packageCircuit.empty());
    v.exists = label(text(match_ != 0 ? 1147 : 1148));

    char counts[64];
    // The count reads like "3 <text 1201> 5 ": the selected rows, text 1201, then all rows.
    std::snprintf(counts, sizeof counts, "%d %s %d ", static_cast<int>(selected_.size()),
                  text(1201).c_str(), static_cast<int>(rows_.size()));
    v.selectedCount = label(fillText(text(1144), counts));
    const int duplicates = selectedMatched();
    v.duplicates = label(duplicates > 0 ? fillText(text(1145), std::to_string(duplicates) + " ")
                                        : std::string());
    v.clickOk = label(text(1146));
    // Selected rows minus already known ones: with 5 selected and 2 marked "* ", 3 brothers would
    // be new.
    const int added = static_cast<int>(selected_.size()) - duplicates;
    v.newCount =
        label(added > 0 ? fillText(text(1149), std::to_string(added) + " ") : std::string());

    const bool detaching = !detached_.empty();
    // The detach group is shown only when the import would take someone out of the congregation.
    v.detachGroup = label("", detaching);
    const std::string congName =
        match_ != 0 ? doc_.congregations().entry(match_ - 1).name : std::string();
    v.detachCount =
        label(std::to_string(detached_.size()) + " " + fillText(text(1175), congName), detaching);
    // Ids no longer found among the brothers are left out of the list.
    for (std::int16_t id : detached_) {
        const std::size_t index = doc_.brothers().findBrother(id);
        if (index != kNoBrother)
            v.detached.rows.push_back(doc_.brothers().brotherName(index, false));
    }
    v.detached.visible = detaching;

    // While a name change waits for confirmation, the button shows text 1142. It stays enabled
    // even with an empty name, because that press only confirms.
    v.ok = label(text(applyPending_ ? 1142 : 1084));
    // A congregation needs a name.
    v.ok.enabled = applyPending_ || !trimmed(name_).empty();
    v.cancel = label("Annuleren");
    return v;
}

void PackageImportDialog::setName(const std::string& name) {
    // The name is compared after the kNameLength cut, so typing past the limit changes nothing and
    // sets no pending confirmation.
    const std::string cut = utf8Left(name, kNameLength);
    if (cut == name_) return;
    name_ = cut;
    applyPending_ = true;
    // A new name can match another congregation, or none, which also changes who would be
    // detached.
    lookUpCongregation();
}

// Rows are kept sorted, unique and inside the list, because runImport reads record row + 1 for
// each one.
void PackageImportDialog::selectRows(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [&](int r) { return r < 0 || r >= static_cast<int>(rows_.size()); });
    selected_ = std::move(rows);
}

void PackageImportDialog::pressCircuit() {
    const std::size_t current = doc_.circuits().find(circuitId_);
    // The list opens at the current circuit's one-based index, or -1 when no circuit is set.
    NameListDialog circuits(doc_, platform_, NameListDialog::Mode::Circuits,
                            current != 0 ? static_cast<int>(current) : -1);
    // A cancelled pick, or a picked id of 0, keeps the circuit as it was.
    if (platform_.screens.run(circuits) && circuits.pickedId() != 0)
        circuitId_ = circuits.pickedId();
    setFocus(Circuit);
}

void PackageImportDialog::ok() {
    if (applyPending_) {
        // The first press after the name changed only confirms the name.
        applyPending_ = false;
        setFocus(Ok);
        return;
    }
    // An empty name never imports; the view also disables the button then.
    if (trimmed(name_).empty()) return;
    if (!homeImportAgreed()) return;
    runImport();
    // imported_ is set as soon as runImport returns.
    imported_ = true;
    closeOk();
}

bool PackageImportDialog::homeImportAgreed() {
    // Asks only when the import goes into the own congregation and would detach someone. In every
    // other case it goes ahead.
    if (match_ == 0 || detached_.empty()) return true;
    const CongregationEntry& cong = doc_.congregations().entry(match_ - 1);
    if (cong.congId == 0 || cong.congId != doc_.homeCongId()) return true;
    // The package of the own congregation names only its outgoing speakers and office
    // holders: importing it would leave every other brother of the congregation without
    // one, and with him his duties as chairman or reader.
    const std::string count = std::to_string(detached_.size());
    // No is the default answer, and focus moves to Cancel when the user declines.
    const bool agreed = platform_.messages.yesNo(
        fillText("Dit is een pakket van je eigen gemeente %1. Zo'n pakket bevat meestal alleen de "
                 "uitzendsprekers en de broeders met een taak in de gemeente.\n\n",
                 cong.name) +
            fillText("Bij het importeren komen %1 broeder(s) van %2 die niet in het pakket "
                     "staan zonder gemeente te staan (zie de lijst onderaan). Ze worden dan niet "
                     "meer als voorzitter of lezer voorgesteld.\n\nWil je het pakket toch "
                     "importeren?",
                     count, &cong.name),
        false, MsgIcon::Warning);
    setFocus(agreed ? Ok : Cancel);
    return agreed;
}

void PackageImportDialog::runImport() {
    // Many brothers go into one file: a file that refuses them says so once.
    const StoreIo::Batch batch(doc_.io());
    auto& congs = doc_.congregations();
    auto& brothers = doc_.brothers();
    // With no records the head is default-built, and its empty fields are written over the
    // congregation's details.
    const PackageRecord head = records_.empty() ? PackageRecord{} : records_[0];

    // 1. The congregation, new when no congregation has the name.
    std::int16_t congId = 0;
    if (match_ == 0) {
        CongregationRecord fresh;
        fresh.name = trimmed(name_);
        // A congregation that cannot be added stops the import before anything else is written.
        const std::size_t index = congs.addCongregation(fresh);
        if (index == Congregations::kNotAdded) return;
        congId = congs.entry(index).congId;
        congs.sortCongregations();
        // Sorting moves entries, so match_ is found again by the new id; findCongregation gives
        // the one-based index.
        match_ = congs.findCongregation(congId);
    } else {
        congId = congs.entry(match_ - 1).congId;
    }
    if (match_ == 0) return;
    CongregationRecord cong;
    // readCongregation returns the record's slot in the file, or 0 when it could not be read. Both
    // congregation writes go to this slot.
    std::uint16_t congSlot = congs.readCongregation(match_ - 1, cong);
    if (congSlot == 0) return;
    cong.circuitId = static_cast<std::int16_t>(circuitId_);
    cong.hallAddress1 = head.address1;
    cong.hallAddress2 = head.address2;
    cong.phone1 = head.phone1;
    cong.phone2 = head.phone2;
    cong.meetingTimeOdd = head.meetingTimeOdd;
    cong.meetingTimeEven = head.meetingTimeEven;
    // Written now with the package's details, then written again after the brothers once their
    // office bits have set the office holders.
    congs.writeCongregationSlot(congSlot, cong);
    doc_.refreshCongregationEntry(match_ - 1, congSlot, cong);

    // 2. The chosen brothers.
    const int today = doc_.todayWeek();
    for (int row : selected_) {
        const PackageRecord& p = records_[static_cast<std::size_t>(row) + 1];
        const std::string first = trimmed(p.name);
        const std::string last = trimmed(p.lastName);
        const bool contacts = !p.phone2.empty() || !p.skype.empty() || !p.email.empty();
        // Looked up for each row in turn, so a brother added by an earlier row with the same names
        // is updated here rather than added twice.
        std::size_t index = findByNames(first, last);
        const bool existing = index != kNoBrother;
        if (!existing) {
            BrotherRecord fresh;
            fresh.firstName = first;
            fresh.lastName = last;
            fresh.congId = congId;
            BrotherExtraRecord extra;
            if (contacts) {
                extra.mobile = p.phone2;
                extra.skype = p.skype;
                extra.email = p.email;
            }
            if (!brothers.addBrother(fresh, extra)) continue;
            // The new brother is last among the entries until sortBrothers moves him; his id finds
            // him again.
            const std::int16_t id = brothers.entries().back().brotherId;
            brothers.sortBrothers();
            index = brothers.findBrother(id);
            if (index == kNoBrother) continue;
        }
        BrotherRecord b;
        const std::uint16_t slot = brothers.readBrother(index, b);
        if (slot == 0) continue;
        if (existing) {
            BrotherExtraRecord extra;
            if (brothers.readExtra(b.extraNo, b.brotherId, extra)) {
                // When the package has no contacts and he has no remark of his own, his extra
                // record is freed.
                if (!contacts && extra.remark.empty()) {
                    brothers.freeExtra(b.extraNo, b.brotherId);
                    b.extraNo = 0;
                } else {
                    // The remark is his own and stays.
                    extra.mobile = p.phone2;
                    extra.skype = p.skype;
                    extra.email = p.email;
                    brothers.writeExtra(b.extraNo, extra);
                }
            } else if (contacts) {
                BrotherExtraRecord fresh;
                fresh.brotherId = b.brotherId;
                fresh.mobile = p.phone2;
                fresh.skype = p.skype;
                fresh.email = p.email;
                b.extraNo = brothers.allocateExtra(fresh);
            } else {
                // A number that points at someone else's record is no record of his.
                b.extraNo = 0;
            }
        }
        b.address1 = p.address1;
        b.address2 = p.address2;
        b.phone = p.phone1;
        b.talks = p.talks;
        b.flags = p.flags;
        // Only bits 0-4 become his roles. Bits 5-7 name the congregation's offices and are set on
        // cong below.
        b.roles = static_cast<std::uint8_t>(p.roles & PackageRecord::kOwnRolesMask);
        b.congId = congId;
        // When several rows carry the same office bit, the last of them in row order keeps the
        // office.
        if (p.roles & PackageRecord::kElderCoordinatorBit) cong.elderCoordinatorId = b.brotherId;
        if (p.roles & PackageRecord::kTalkCoordinatorBit) cong.talkCoordinatorId = b.brotherId;
        if (p.roles & PackageRecord::kSecretaryBit) cong.secretaryId = b.brotherId;
        brothers.writeBrotherSlot(slot, b);
        brothers.refreshBrotherEntry(index, slot, b);

        // The package's weeks replace his weeks from today up to its last one.
        const int lastWeek = *std::max_element(p.weeks.begin(), p.weeks.end());
        if (lastWeek > today) {
            auto& unavailability = doc_.unavailability();
            std::vector<int> gone;
            for (const auto& e : unavailability.entries())
                if (e.brotherId == b.brotherId && e.week >= today && e.week < lastWeek)
                    gone.push_back(e.week);
            for (int week : gone) unavailability.removeUnavailable(b.brotherId, week);
            for (std::uint16_t week : p.weeks)
                if (week > today && unavailability.isAvailable(b.brotherId, week))
                    unavailability.addUnavailable(b.brotherId, week, today);
        }
    }

    // 3. The offices set by the brothers.
    congs.writeCongregationSlot(congSlot, cong);
    // The entry list is refreshed from the record just written, so lookups see the new offices.
    doc_.refreshCongregationEntry(match_ - 1, congSlot, cong);

    // 4. Whoever the package no longer names leaves the congregation, unless he was
    // imported under a row after all.
    for (std::int16_t id : detached_) {
        const std::size_t index = brothers.findBrother(id);
        if (index == kNoBrother) continue;
        BrotherRecord b;
        const std::uint16_t slot = brothers.readBrother(index, b);
        // Only brothers who still belong to this congregation are taken out; a brother now in
        // another congregation is left alone.
        if (slot == 0 || b.congId != congId) continue;
        // congId 0 leaves him without a congregation.
        b.congId = 0;
        brothers.writeBrotherSlot(slot, b);
        brothers.refreshBrotherEntry(index, slot, b);
    }

    // The weeks reach "blackout.dat" now: a later reload would otherwise lose them.
    doc_.unavailability().save();
    // Rebuilt after every brother write, since brothers have been added and have changed
    // congregation.
    doc_.rebuildLocalBrothers();
    doc_.setDataChanged();
}

}  // namespace ambon
