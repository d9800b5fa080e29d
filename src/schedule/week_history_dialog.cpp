// The week history editor.
#include "schedule/week_history_dialog.h"

#include <algorithm>

#include "reference/brother_list_dialog.h"
#include "reference/congregation_list_dialog.h"
#include "reference/name_list_dialog.h"
#include "reference/named_lists.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"
#include "schedule/talk_list_dialog.h"

namespace ambon {

namespace {

// Number of outgoing-speaker slots in a week record.
constexpr std::size_t kSlots = WeekRecord::kOutSlots;

std::string text(int id) {
    return std::string(stringText(id));
}

// A visible button unless told otherwise.
ControlView button(std::string caption, bool visible = true) {
    ControlView c;
    c.text = std::move(caption);
    c.visible = visible;
    return c;
}

}  // namespace

WeekHistoryDialog::WeekHistoryDialog(CAmbDoc& doc, Platform& platform)
    : doc_(doc), platform_(platform) {
    // Position p stands for week index firstWeek + p, that is week number firstWeek + p + 1.
    // The editor opens on the week before this one and reaches 30 weeks past it.
    const int before = doc_.todayWeek() - 1;
    // Example: todayWeek 40 and firstWeek 10 give start 28, shown as week number 39, the week
    // before the current one; kWeeksAhead + 2 positions follow from start on, capped at
    // kMaxPositions.
    const int start = std::max(0, before - doc_.firstWeek() - 1);
    positionCount_ = std::min(start + kWeeksAhead + 2, kMaxPositions);
    // When kMaxPositions caps the count, the start is pulled back to the last position.
    load(std::min(start, positionCount_ - 1));
    setFocus(Weeks);
}

// Position p is week number firstWeek + p + 1, the form dateText is given here.
std::string WeekHistoryDialog::weekText(int position) const {
    return doc_.dateText(doc_.firstWeek() + position + 1, 26);
}

// Edits go to copy_ only; the document's week changes when commit() writes it back. The slot
// selection restarts at the first slot.
void WeekHistoryDialog::load(int position) {
    position_ = position;
    copy_ = doc_.getWeek(weekIndexOf(position));
    selectedSlot_ = 0;
    refreshSlots();
}

// committedAny_ records that at least one week was written into the document.
void WeekHistoryDialog::commit() {
    doc_.commitWeek(copy_, weekIndexOf(position_));
    committedAny_ = true;
}

// Counts filled slots wherever they are, so it is right before packing too.
int WeekHistoryDialog::slotCount() const {
    int n = 0;
    for (auto id : copy_.outSpeakerId)
        if (id != 0) ++n;
    return n;
}

// Runs after every slot change, so callers can rely on the filled slots being 0 .. slotCount() -
// 1.
void WeekHistoryDialog::refreshSlots() {
    // A filled slot after an empty one: the filled slots move to the front with their
    // congregation and talk, and the rest are cleared.
    bool gap = false, packNeeded = false;
    for (auto id : copy_.outSpeakerId) {
        if (id == 0)
            gap = true;
        else if (gap)
            packNeeded = true;
    }
    // Example: speaker ids {0, 7, 0, 9} become {7, 9, 0, 0}, each id keeping its congregation and
    // talk.
    if (packNeeded) {
        std::size_t to = 0;
        for (std::size_t from = 0; from < kSlots; ++from) {
            if (copy_.outSpeakerId[from] == 0) continue;
            copy_.outSpeakerId[to] = copy_.outSpeakerId[from];
            copy_.outCongId[to] = copy_.outCongId[from];
            copy_.outTalkNo[to] = copy_.outTalkNo[from];
            ++to;
        }
        for (; to < kSlots; ++to) {
            copy_.outSpeakerId[to] = 0;
            copy_.outCongId[to] = 0;
            copy_.outTalkNo[to] = 0;
        }
    }
    // With no entries this gives -1, which slotForButtons reads as slot 0.
    selectedSlot_ = std::min(selectedSlot_, slotCount() - 1);
    setFocus(Weeks);
}

std::size_t WeekHistoryDialog::slotForButtons() const {
    return static_cast<std::size_t>(std::max(0, selectedSlot_));
}

bool WeekHistoryDialog::holdsOutgoingSlot(std::int16_t brotherId) const {
    return std::find(copy_.outSpeakerId.begin(), copy_.outSpeakerId.end(), brotherId) !=
           copy_.outSpeakerId.end();
}

// Only the caption when no brother is set.
std::string WeekHistoryDialog::personText(int stringId, std::int16_t brotherId) const {
    std::string caption = text(stringId);
    if (brotherId == 0) return caption;
    const Brothers& brothers = doc_.brothers();
    // A brother who is gone leaves the plain caption rather than a dangling " - ".
    const std::string name = brothers.brotherName(brothers.findBrother(brotherId), false);
    if (!name.empty()) caption += " - " + name;
    return caption;
}

WeekHistoryDialog::View WeekHistoryDialog::view() const {
    View v;
    const Congregations& congs = doc_.congregations();
    const std::size_t home = congs.findCongregation(static_cast<std::int16_t>(doc_.homeCongId()));
    // The home congregation's name goes in front of the date only when the congregation is found.
    v.caption =
        home != 0 ? congs.entry(home - 1).name + " - " + weekText(position_) : weekText(position_);

    for (int p = 0; p < positionCount_; ++p) v.weeks.rows.push_back(weekText(p));
    v.weeks.selected = {position_};
    v.previous = button("Vorige");
    v.previous.enabled = position_ > 0;
    v.next = button("Volgende");
    v.next.enabled = position_ < positionCount_ - 1;

    v.speaker = button(personText(1036, copy_.speakerId));
    std::string talk = talkText(doc_, copy_.talkNo, kTalkWithNumber);
    v.talk = button(talk.empty() ? text(1041) : talk);
    v.chairman = button(personText(1038, copy_.chairmanId));
    // The reader and hospitality buttons follow the settings that turn planning of those roles on.
    v.reader = button(personText(1039, copy_.readerId), doc_.settings().planReaders != 0);
    std::string host = text(1192);
    // find is 1-based; 0 leaves the caption without a family name.
    if (std::size_t found = doc_.hosts().find(static_cast<std::uint16_t>(copy_.hostId)))
        host += " - " + hostDisplayName(doc_.hosts().name(found - 1));
    v.hospitality = button(host, doc_.settings().planHospitality != 0);

    v.slotsFrame = " Uitzendsprekers  ";
    const Brothers& brothers = doc_.brothers();
    for (auto id : copy_.outSpeakerId)
        if (id != 0)
            v.slotList.rows.push_back(brothers.brotherName(brothers.findBrother(id), false));
    const int entries = static_cast<int>(v.slotList.rows.size());
    // With entries, a selection below 0 stands for the first, as the slot buttons read it.
    if (entries > 0) v.slotList.selected = {std::min(std::max(0, selectedSlot_), entries - 1)};
    // The spin control appears only with at least two entries.
    v.spin = button({}, entries >= 2);

    v.add = button("Toevoegen");
    v.replace = button("Vervangen", entries > 0);
    v.remove = button("Verwijderen", entries > 0);
    // With nothing selected the slot buttons act on slot 0; with no entries they are hidden but
    // still computed from the empty slot 0.
    const std::size_t s = slotForButtons();
    v.slotTalk =
        button(talkText(doc_, copy_.outTalkNo[s], kTalkWithNumber | kTalkWithPrefix), entries > 0);
    const std::size_t cong = congs.findCongregation(copy_.outCongId[s]);
    v.slotCongregation = button(cong != 0 ? congs.entry(cong - 1).name : text(1057), entries > 0);

    // Checking only the first outgoing slot is enough because filled slots are packed to the
    // front.
    v.clear = button("Clear", copy_.speakerId != 0 || copy_.outSpeakerId[0] != 0 ||
                                  copy_.chairmanId != 0 || copy_.readerId != 0 ||
                                  copy_.hostId != 0 || copy_.talkNo != 0);
    v.ok = button("OK");
    v.cancel = button("Annuleren");
    return v;
}

void WeekHistoryDialog::selectWeek(int position) {
    // Out-of-range positions and the current one are ignored, so pressing the same week does not
    // reload and lose edits.
    if (position < 0 || position >= positionCount_ || position == position_) return;
    // The flag stays set until OK: once something was pressed, every week left is written
    // back, which stores an unchanged week as it was.
    if (changed_) commit();
    load(position);
}

void WeekHistoryDialog::pressPrevious() {
    if (position_ > 0) selectWeek(position_ - 1);
}

void WeekHistoryDialog::pressNext() {
    if (position_ < positionCount_ - 1) selectWeek(position_ + 1);
}

// Returns the picked brother's index in the brothers list, or -1 when the list was cancelled or
// returned an index outside it.
int WeekHistoryDialog::pickBrother(int role, std::int16_t congFilter, std::int16_t preselectId) {
    BrotherListDialog::Options pick;
    pick.role = role;
    pick.congFilter = congFilter;
    pick.preselectId = preselectId;
    BrotherListDialog list(doc_, platform_, pick);
    if (!platform_.screens.run(list)) return -1;
    const int index = list.chosenIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= doc_.brothers().count()) return -1;
    return index;
}

void WeekHistoryDialog::pressSpeaker() {
    // Set before the picker runs, so even a cancelled pick counts as a change.
    changed_ = true;
    const int index = pickBrother(BrotherListDialog::kSpeaker, 0, copy_.speakerId);
    if (index >= 0) {
        const BrotherEntry& e = doc_.brothers().entry(static_cast<std::size_t>(index));
        copy_.speakerId = e.brotherId;
        // The speaker's congregation comes from his list entry, so the two never disagree.
        copy_.speakerCongId = e.congId;
    }
    setFocus(Weeks);
}

void WeekHistoryDialog::pressChairman() {
    changed_ = true;
    // Chairman and reader are chosen only among the home congregation's brothers.
    const int index = pickBrother(BrotherListDialog::kChairman,
                                  static_cast<std::int16_t>(doc_.homeCongId()), copy_.chairmanId);
    if (index >= 0) copy_.chairmanId = doc_.brothers().brotherIdAt(static_cast<std::size_t>(index));
    setFocus(Weeks);
}

void WeekHistoryDialog::pressReader() {
    changed_ = true;
    const int index = pickBrother(BrotherListDialog::kReader,
                                  static_cast<std::int16_t>(doc_.homeCongId()), copy_.readerId);
    if (index >= 0) copy_.readerId = doc_.brothers().brotherIdAt(static_cast<std::size_t>(index));
    setFocus(Weeks);
}

void WeekHistoryDialog::pressHospitality() {
    changed_ = true;
    const std::size_t found = doc_.hosts().find(static_cast<std::uint16_t>(copy_.hostId));
    // The families list gets the host's 1-based position, or -1 when none is found.
    NameListDialog families(doc_, platform_, NameListDialog::Mode::Hosts,
                            found != 0 ? static_cast<int>(found) : -1);
    if (platform_.screens.run(families))
        copy_.hostId = static_cast<std::int16_t>(families.pickedId());
    setFocus(Weeks);
}

void WeekHistoryDialog::pressTalk() {
    changed_ = true;
    const int current = copy_.talkNo;
    // With no talk yet the list opens at talk 1 while nothing is marked as current.
    TalkListDialog talks(doc_, platform_, BrotherRecord{}, current != 0 ? current : 1, current,
                         TalkListDialog::kChooseAny);
    if (platform_.screens.run(talks))
        copy_.talkNo = static_cast<std::uint16_t>(talks.chosenTalkNo());
    setFocus(Weeks);
}

void WeekHistoryDialog::selectSlot(int row) {
    // Only filled slots can be selected; other rows are ignored.
    if (row < 0 || row >= slotCount()) return;
    selectedSlot_ = row;
    setFocus(Weeks);
}

void WeekHistoryDialog::stepSpin(int delta) {
    // A selection of -1 steps from slot 0. Example: with three entries and slot 2 selected, +1
    // gives 3, which selectSlot rejects.
    selectSlot(std::max(0, selectedSlot_) + delta);
}

void WeekHistoryDialog::pressAdd() {
    changed_ = true;
    const int index = pickBrother(BrotherListDialog::kOutgoingSpeaker,
                                  static_cast<std::int16_t>(doc_.homeCongId()), 0);
    if (index >= 0) {
        const std::int16_t id = doc_.brothers().brotherIdAt(static_cast<std::size_t>(index));
        // One slot per brother here: a brother who already goes out this week is not added
        // a second time.
        if (slotCount() < static_cast<int>(kSlots) && !holdsOutgoingSlot(id)) {
            // The first empty slot takes the id; packing keeps empty slots after the filled ones.
            for (std::size_t s = 0; s < kSlots; ++s) {
                if (copy_.outSpeakerId[s] != 0) continue;
                copy_.outSpeakerId[s] = id;
                break;
            }
        }
    }
    refreshSlots();
}

void WeekHistoryDialog::pressReplace() {
    changed_ = true;
    if (slotCount() == 0) return;
    const int index = pickBrother(BrotherListDialog::kOutgoingSpeaker,
                                  static_cast<std::int16_t>(doc_.homeCongId()), 0);
    if (index >= 0) {
        const std::int16_t id = doc_.brothers().brotherIdAt(static_cast<std::size_t>(index));
        const std::size_t s = slotForButtons();
        // Picking the same brother again keeps his congregation and talk.
        if (copy_.outSpeakerId[s] != id) {
            // Another speaker: the old one's congregation and talk do not go with him.
            copy_.outSpeakerId[s] = id;
            copy_.outCongId[s] = 0;
            copy_.outTalkNo[s] = 0;
        }
    }
    refreshSlots();
}

void WeekHistoryDialog::pressRemove() {
    changed_ = true;
    const int entries = slotCount();
    if (entries == 0) return;
    // refreshSlots keeps the filled slots at the front, so they are 0 .. entries - 1.
    const auto last = static_cast<std::size_t>(entries - 1);
    // Example: three entries with slot 0 selected: slot 0 takes slot 1, slot 1 takes slot 2, and
    // slot 2 is cleared below.
    for (std::size_t s = slotForButtons(); s < last; ++s) {
        copy_.outSpeakerId[s] = copy_.outSpeakerId[s + 1];
        copy_.outCongId[s] = copy_.outCongId[s + 1];
        copy_.outTalkNo[s] = copy_.outTalkNo[s + 1];
    }
    copy_.outSpeakerId[last] = 0;
    copy_.outCongId[last] = 0;
    copy_.outTalkNo[last] = 0;
    refreshSlots();
}

void WeekHistoryDialog::pressSlotTalk() {
    changed_ = true;
    if (slotCount() == 0) return;
    const std::size_t s = slotForButtons();
    Brothers& brothers = doc_.brothers();
    const std::size_t index = brothers.findBrother(copy_.outSpeakerId[s]);
    BrotherRecord record;
    // readBrother gives the record's storage slot, 0 when it could not be read; that slot is where
    // the record is written back.
    const std::uint16_t slot = brothers.readBrother(index, record);
    // The list offers this brother's own talks, with his current talk in the slot marked.
    TalkListDialog talks(doc_, platform_, record, 0, copy_.outTalkNo[s],
                         TalkListDialog::kChooseOwn);
    if (platform_.screens.run(talks))
        copy_.outTalkNo[s] = static_cast<std::uint16_t>(talks.chosenTalkNo());
    // The list may also have edited his talk set; that goes back to his record. A brother
    // whose record could not be read has nothing to write back.
    if (slot != 0 && talks.brother().talks != record.talks) {
        BrotherRecord updated = record;
        updated.talks = talks.brother().talks;
        // The in-memory entry is refreshed only after the record was written.
        if (brothers.writeBrotherSlot(slot, updated))
            brothers.refreshBrotherEntry(index, slot, updated);
    }
    refreshSlots();
}

void WeekHistoryDialog::pressSlotCongregation() {
    changed_ = true;
    if (slotCount() == 0) return;
    const std::size_t s = slotForButtons();
    const Congregations& congs = doc_.congregations();
    const std::size_t found = congs.findCongregation(copy_.outCongId[s]);
    // The list gets a 0-based preselection, falling back to the first congregation.
    CongregationListDialog list(doc_, platform_, true,
                                found != 0 ? static_cast<int>(found) - 1 : 0);
    if (platform_.screens.run(list)) {
        const int chosen = list.selection();
        // Out-of-range selections leave the slot's congregation as it was.
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < congs.count())
            copy_.outCongId[s] = congs.entry(static_cast<std::size_t>(chosen)).congId;
    }
    refreshSlots();
}

void WeekHistoryDialog::pressClear() {
    // Everything but the week number, event flags and stamps included, so the week is
    // no longer in use once committed. The special-event table keeps its entry.
    WeekRecord blank;
    blank.week = copy_.week;
    copy_ = blank;
    // Committed at once, so leaving the week or cancelling the dialog keeps the cleared week in
    // the document's table; the file is written only by OK.
    commit();
    changed_ = true;
    selectedSlot_ = 0;
    refreshSlots();
}

// A pending edit is committed first; saveWeeks then writes the whole week table, including weeks
// committed while moving between them.
void WeekHistoryDialog::ok() {
    if (changed_) {
        commit();
        changed_ = false;
    }
    doc_.saveWeeks();
    closeOk();
}

// Closes without committing the current week; weeks already committed while moving between weeks
// stay in the document's table.
void WeekHistoryDialog::cancel() {
    closeCancel();
}

}  // namespace ambon
