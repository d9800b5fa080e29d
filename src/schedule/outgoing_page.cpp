// The outgoing speakers page.
#include "schedule/outgoing_page.h"

#include <algorithm>

#include "calendar/text_services.h"
#include "reference/brother_list_dialog.h"
#include "reference/congregation_list_dialog.h"
#include "reference/contact_card.h"
#include "reference/speaker_history_dialog.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"
#include "schedule/availability_dialog.h"
#include "schedule/schedule_queries.h"
#include "schedule/talk_list_dialog.h"

namespace ambon {

namespace {

std::string text(int id) {
    return std::string(stringText(id));
}

ControlView control(std::string caption, bool visible = true) {
    ControlView c;
    c.text = std::move(caption);
    c.visible = visible;
    return c;
}

void clearSlot(WeekRecord& week, std::size_t s) {
    week.outSpeakerId[s] = 0;
    week.outCongId[s] = 0;
    week.outTalkNo[s] = 0;
}

void moveSlot(WeekRecord& week, std::size_t to, std::size_t from) {
    week.outSpeakerId[to] = week.outSpeakerId[from];
    week.outCongId[to] = week.outCongId[from];
    week.outTalkNo[to] = week.outTalkNo[from];
}

bool slotHasAnything(const WeekRecord& week, std::size_t s) {
    return week.outSpeakerId[s] != 0 || week.outCongId[s] != 0 || week.outTalkNo[s] != 0;
}

// The word a conflict names for the role the speaker also holds that week.
std::string roleWord(int role) {
    switch (role) {
        case kLocalSpeaker:
            return text(1036);
        case kChairman:
            return text(1038);
        case kReader:
            return text(1039);
        default:
            return {};
    }
}

constexpr std::string_view kFreeEntry = " +...";

}  // namespace

CSched::CSched(CAmbDoc& doc, Platform& platform) : doc_(doc), platform_(platform) {}

std::string CSched::caption() const {
    return "Uitzendsprekers";
}

void CSched::initialise() {
    if (initialised()) return;
    firstIndex_ = doc_.sheetWeek() - 1;
    // The first week still lacking an outgoing speaker or his talk; events do not matter.
    selectedRow_ = 0;
    for (int row = 0; row < kRows; ++row) {
        const WeekRecord& w = weekAt(firstIndex_ + row);
        if (w.outTalkNo[0] == 0 || w.outSpeakerId[0] == 0) {
            selectedRow_ = row;
            break;
        }
    }
    selectedEntry_ = 0;
    markInitialised();
    rebuild(true);
}

void CSched::siblingRefresh() {
    // A page not shown yet takes the sheet's first week when it is.
    if (!initialised()) return;
    firstIndex_ = doc_.sheetWeek() - 1;
    rebuild(false);
}

void CSched::selectRow(int row) {
    if (row < 0 || row >= kRows) return;
    // The overview may pick a row of a page that was never shown.
    if (!initialised()) initialise();
    selectedRow_ = row;
    rebuild(true);
}

void CSched::sheetOk() {
    if (haveSelectedWeek_) doc_.commitWeek(doc_.getWeek(weekShown_), weekShown_);
    doc_.saveWeeks();
    doc_.specials().save();
}

void CSched::sheetCancel() {
    swapPending_ = false;
    doc_.weeks().load();
    doc_.specials().load();
}

// --- the slots of the selected week

int CSched::filledSlots(const WeekRecord& week) const {
    return static_cast<int>(std::count_if(week.outSpeakerId.begin(), week.outSpeakerId.end(),
                                          [](std::int16_t id) { return id != 0; }));
}

std::vector<int> CSched::entrySlots() const {
    std::vector<int> slots;
    const WeekRecord& w = selected();
    int firstFree = -1;
    for (int s = 0; s < kSlots; ++s) {
        if (w.outSpeakerId[static_cast<std::size_t>(s)] != 0)
            slots.push_back(s);
        else if (firstFree < 0)
            firstFree = s;
    }
    // While a swap waits, the first free slot is offered too, so that an assignment can
    // move into free space - also into a week nobody goes out in yet. A full week has no
    // free slot to offer.
    if (swapPending_ && firstFree >= 0) slots.push_back(firstFree);
    return slots;
}

int CSched::slotOfEntry(int entry) const {
    // Entries name filled slots in order, so a week that still has a gap (it is packed
    // only while no swap waits) maps each entry to the slot it shows.
    const std::vector<int> slots = entrySlots();
    if (entry >= 0 && entry < static_cast<int>(slots.size()))
        return slots[static_cast<std::size_t>(entry)];
    return 0;
}

void CSched::packSelectedWeek() {
    if (!doc_.weeks().inWindow(selectedWeek())) return;
    WeekRecord& w = selected();
    // Only a filled slot after an empty one calls for packing: the filled slots move to
    // the front with their congregation and talk, and the rest are cleared.
    bool gap = false, packNeeded = false;
    for (auto id : w.outSpeakerId) {
        if (id == 0)
            gap = true;
        else if (gap)
            packNeeded = true;
    }
    if (!packNeeded) return;
    std::size_t to = 0;
    for (std::size_t from = 0; from < static_cast<std::size_t>(kSlots); ++from) {
        if (w.outSpeakerId[from] == 0) continue;
        moveSlot(w, to++, from);
    }
    for (; to < static_cast<std::size_t>(kSlots); ++to) clearSlot(w, to);
}

void CSched::rebuild(bool notify) {
    // The week the selection leaves goes back into the table (which marks it in use).
    if (haveSelectedWeek_) doc_.commitWeek(doc_.getWeek(weekShown_), weekShown_);
    weekShown_ = selectedWeek();
    haveSelectedWeek_ = true;
    if (!swapPending_) packSelectedWeek();
    const int entries = static_cast<int>(entrySlots().size());
    selectedEntry_ = std::clamp(selectedEntry_, 0, std::max(0, entries - 1));

    Marks marks;
    rows(marks);
    if (marks.anyConflict != lastConflict_) {
        lastConflict_ = marks.anyConflict;
        if (notify) refreshSiblings();
    }
    focus_ = Weeks;
}

// --- texts

std::string CSched::name(std::int16_t brotherId) const {
    if (brotherId == 0) return {};
    const Brothers& brothers = doc_.brothers();
    return brothers.brotherName(brothers.findBrother(brotherId), false);
}

std::string CSched::congregationName(std::int16_t congId) const {
    const Congregations& congs = doc_.congregations();
    const std::size_t found = congs.findCongregation(congId);
    return found != 0 ? congs.entry(found - 1).name : std::string();
}

std::string CSched::numberText(int talkNo) const {
    if (talkNo <= 0 || talkNo > kTalkCount) return "   ";
    return doc_.talks().talk(static_cast<std::size_t>(talkNo - 1)).numberText;
}

std::string CSched::speakerAndWeek(std::int16_t brotherId, int weekIndex) const {
    return name(brotherId) + " (" + doc_.dateText(weekIndex + 1, 9) + ")";
}

std::string CSched::rowText(int k, Marks& marks) const {
    const WeekRecord& w = weekAt(k);
    const int n = k + 1;
    std::string row = doc_.dateText(n, 26) + "\t";
    // Outgoing speakers of a circuit overseer's week are never shown in the list.
    if (w.isCircuitVisit()) return row + "\t" + text(1118);
    if (w.outSpeakerId[0] == 0) {
        if (w.isAssembly()) return row + "\t" + text(1117);
        if (w.isOtherEvent()) return row + "\t" + text(1014);
    }
    const auto s = static_cast<std::size_t>(k == selectedWeek() ? selectedSlot() : 0);
    const std::int16_t speaker = w.outSpeakerId[s];
    row += numberText(w.outTalkNo[s]) + "\t";
    bool unavailable = false;
    if (!isAvailable(doc_, speaker, n)) {
        row += "* ";
        unavailable = marks.anyUnavailable = true;
    }
    if (otherRole(doc_, speaker, k, kOutgoingSpeaker) != kNoRole || w.isAssembly() ||
        w.isOtherEvent()) {
        marks.anyConflict = true;
        if (!unavailable) row += "# ";
    }
    row += name(speaker);
    if (w.outSpeakerId[1] != 0) row += " (+...)";
    return row + "\t" + congregationName(w.outCongId[s]);
}

std::vector<std::string> CSched::rows(Marks& marks) const {
    std::vector<std::string> out;
    if (!initialised()) return out;
    out.reserve(kRows);
    for (int row = 0; row < kRows; ++row) out.push_back(rowText(firstIndex_ + row, marks));
    return out;
}

std::string CSched::conflictText(const Marks& marks) const {
    std::string t = text(1162);
    if (!marks.anyConflict) return t;
    const int k = selectedWeek();
    const WeekRecord& w = selected();
    const std::int16_t speaker = w.outSpeakerId[static_cast<std::size_t>(selectedSlot())];
    std::string word = roleWord(otherRole(doc_, speaker, k, kOutgoingSpeaker));
    if (word.empty() && speaker != 0) {
        if (w.isAssembly())
            word = text(1117);
        else if (w.isOtherEvent())
            word = text(1014);
    }
    if (word.empty()) return t;
    return t + "  " + doc_.dateText(k + 1, 8) + "\n" + name(speaker) + "\n" + word + " - " +
           text(1037);
}

CSched::View CSched::view() const {
    View v;
    v.headings = {"Week", "Lezing", "Spreker"};
    Marks marks;
    v.weeks.rows = rows(marks);
    v.weeks.tabStops = {62, 95, 190};
    if (!initialised()) {
        // Nothing to act on before the page has its weeks.
        for (ControlView* c :
             {&v.date, &v.add, &v.replace, &v.remove, &v.slotTalk, &v.slotCongregation, &v.swap,
              &v.doSwap, &v.swapPrompt, &v.unavailableLegend, &v.conflict, &v.availability,
              &v.history, &v.details})
            c->visible = false;
        return v;
    }
    v.weeks.selected = {selectedRow_};

    const int k = selectedWeek();
    const int n = k + 1;
    const WeekRecord& w = selected();
    v.date = control(doc_.dateText(n, 24));

    // The slot list, each speaker with the weekday his congregation meets on when that
    // is not Sunday.
    const std::vector<int> slots = entrySlots();
    for (int s : slots) {
        const auto i = static_cast<std::size_t>(s);
        if (w.outSpeakerId[i] == 0) {
            v.slotList.rows.emplace_back(kFreeEntry);
            continue;
        }
        std::string entry = name(w.outSpeakerId[i]);
        const std::size_t cong = doc_.congregations().findCongregation(w.outCongId[i]);
        if (cong != 0) {
            const int day = doc_.meetingDay(cong - 1, k);
            if (day >= 1 && day <= 6) entry += " - " + text(1251 + day);
        }
        v.slotList.rows.push_back(std::move(entry));
    }
    const bool entries = !slots.empty();
    if (entries) v.slotList.selected = {selectedEntry_};

    const auto s = static_cast<std::size_t>(selectedSlot());
    const std::int16_t speaker = w.outSpeakerId[s];
    const bool filled = speaker != 0;

    v.add = control("Toevoegen", !w.isCircuitVisit() && !swapPending_);
    v.replace = control("Vervangen", entries && !swapPending_);
    v.remove = control("Verwijderen", entries && !swapPending_);
    // The free entry of a pending swap has no speaker whose talk or congregation to set.
    v.slotTalk = control(talkText(doc_, w.outTalkNo[s], kTalkWithNumber | kTalkWithPrefix),
                         entries && filled);
    const std::string cong = congregationName(w.outCongId[s]);
    v.slotCongregation = control(cong.empty() ? text(1057) : cong, entries && filled);

    if (swapPending_) {
        const std::string source = speakerAndWeek(
            weekAt(swapWeek_).outSpeakerId[static_cast<std::size_t>(swapSlot_)], swapWeek_);
        v.swap = control(text(1003));
        v.doSwap = control(text(1002) + " " + source + " <-> " + speakerAndWeek(speaker, k),
                           k != swapWeek_);
        v.swapPrompt = control(fillText(text(1013), source));
    } else {
        v.swap = control(text(1002), slotHasAnything(w, s));
        v.doSwap = control({}, false);
        v.swapPrompt = control({}, false);
    }

    const bool away = !isAvailable(doc_, speaker, n);
    v.availability = control(away ? fillText(text(1080), name(speaker)) : std::string(), away);
    // The legend and the availability button share their place.
    v.unavailableLegend =
        control("( * = Spreker Niet Beschikbaar ! )", marks.anyUnavailable && !away);
    const bool served =
        lastLocalTalk(doc_, speaker, k - 1) != 0 || lastOutgoingTalk(doc_, speaker, k - 1) != 0;
    v.history = control(served ? fillText(text(1078), name(speaker)) : std::string(), served);
    v.conflict = control(conflictText(marks), marks.anyConflict);
    v.details = control("Gegevens", w.outCongId[s] != 0);
    return v;
}

// --- actions

int CSched::pickOutgoingSpeaker() {
    BrotherListDialog::Options pick;
    pick.role = BrotherListDialog::kOutgoingSpeaker;
    pick.congFilter = static_cast<std::int16_t>(doc_.homeCongId());
    pick.week = selectedWeek() + 1;
    BrotherListDialog list(doc_, platform_, pick);
    if (!platform_.screens.run(list)) return -1;
    const int index = list.chosenIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= doc_.brothers().count()) return -1;
    return index;
}

void CSched::slotsChanged() {
    rebuild(true);
}

void CSched::selectSlot(int entry) {
    if (!initialised() || entry < 0 || entry >= static_cast<int>(entrySlots().size())) return;
    selectedEntry_ = entry;
    rebuild(true);
    // The keyboard stays in the slot list, so the arrow keys walk through the speakers.
    focus_ = Slots;
}

void CSched::pressAdd() {
    if (!initialised() || swapPending_ || selected().isCircuitVisit()) return;
    const int index = pickOutgoingSpeaker();
    if (index >= 0 && doc_.weeks().inWindow(selectedWeek())) {
        WeekRecord& w = selected();
        // The same brother may go out twice in a week (two congregations on one day).
        if (filledSlots(w) < kSlots) {
            for (int s = 0; s < kSlots; ++s) {
                if (w.outSpeakerId[static_cast<std::size_t>(s)] != 0) continue;
                w.outSpeakerId[static_cast<std::size_t>(s)] =
                    doc_.brothers().brotherIdAt(static_cast<std::size_t>(index));
                selectedEntry_ = s;
                break;
            }
        } else {
            selectedEntry_ = 0;
        }
    }
    slotsChanged();
}

void CSched::pressReplace() {
    if (!initialised() || swapPending_ || entrySlots().empty()) return;
    const int index = pickOutgoingSpeaker();
    if (index >= 0) {
        WeekRecord& w = selected();
        const auto s = static_cast<std::size_t>(selectedSlot());
        const std::int16_t id = doc_.brothers().brotherIdAt(static_cast<std::size_t>(index));
        if (w.outSpeakerId[s] != id) {
            // Another speaker: the old one's congregation and talk do not go with him.
            w.outSpeakerId[s] = id;
            w.outCongId[s] = 0;
            w.outTalkNo[s] = 0;
        }
    }
    slotsChanged();
}

void CSched::pressRemove() {
    if (!initialised() || swapPending_) return;
    const int entries = static_cast<int>(entrySlots().size());
    if (entries == 0) return;
    WeekRecord& w = selected();
    // The week is packed while no swap waits, so its filled slots are 0 .. entries - 1.
    const auto last = static_cast<std::size_t>(entries - 1);
    for (auto s = static_cast<std::size_t>(selectedSlot()); s < last; ++s) moveSlot(w, s, s + 1);
    clearSlot(w, last);
    slotsChanged();
}

void CSched::pressSlotTalk() {
    if (!initialised()) return;
    const auto s = static_cast<std::size_t>(selectedSlot());
    WeekRecord& w = selected();
    if (w.outSpeakerId[s] == 0) return;
    Brothers& brothers = doc_.brothers();
    const std::size_t index = brothers.findBrother(w.outSpeakerId[s]);
    BrotherRecord record;
    const std::uint16_t slot = brothers.readBrother(index, record);
    TalkListDialog talks(doc_, platform_, record, 0, w.outTalkNo[s], TalkListDialog::kChooseOwn);
    if (platform_.screens.run(talks))
        selected().outTalkNo[s] = static_cast<std::uint16_t>(talks.chosenTalkNo());
    // The list may have edited his talk set: that goes back to his record. A brother whose
    // record could not be read has nothing to write back (a blank record would replace it).
    if (slot != 0 && talks.brother().talks != record.talks) {
        BrotherRecord updated = record;
        updated.talks = talks.brother().talks;
        if (brothers.writeBrotherSlot(slot, updated))
            brothers.refreshBrotherEntry(index, slot, updated);
    }
    slotsChanged();
}

void CSched::pressSlotCongregation() {
    if (!initialised()) return;
    const auto s = static_cast<std::size_t>(selectedSlot());
    if (selected().outSpeakerId[s] == 0) return;
    const Congregations& congs = doc_.congregations();
    const std::size_t found = congs.findCongregation(selected().outCongId[s]);
    CongregationListDialog list(doc_, platform_, true,
                                found != 0 ? static_cast<int>(found) - 1 : 0);
    if (platform_.screens.run(list)) {
        const int chosen = list.selection();
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < congs.count())
            selected().outCongId[s] = congs.entry(static_cast<std::size_t>(chosen)).congId;
    }
    // Also after Cancel: the list may have edited or added congregations.
    slotsChanged();
}

void CSched::pressSwap() {
    if (!initialised()) return;
    if (swapPending_) {
        swapPending_ = false;
        rebuild(true);
        return;
    }
    const int s = selectedSlot();
    if (!slotHasAnything(selected(), static_cast<std::size_t>(s))) return;
    swapPending_ = true;
    swapWeek_ = selectedWeek();
    swapSlot_ = s;
    focus_ = Weeks;
}

void CSched::pressDoSwap() {
    if (!initialised() || !swapPending_ || selectedWeek() == swapWeek_) return;
    const int target = selectedWeek();
    // The entry may be the free slot, which exists only while the swap waits.
    const auto b = static_cast<std::size_t>(selectedSlot());
    swapPending_ = false;
    if (doc_.weeks().inWindow(swapWeek_) && doc_.weeks().inWindow(target)) {
        WeekRecord& from = doc_.getWeek(swapWeek_);
        WeekRecord& to = doc_.getWeek(target);
        const auto a = static_cast<std::size_t>(swapSlot_);
        std::swap(from.outSpeakerId[a], to.outSpeakerId[b]);
        std::swap(from.outCongId[a], to.outCongId[b]);
        std::swap(from.outTalkNo[a], to.outTalkNo[b]);
    }
    rebuild(false);
}

void CSched::pressAvailability() {
    if (!initialised()) return;
    const std::int16_t speaker = selected().outSpeakerId[static_cast<std::size_t>(selectedSlot())];
    if (isAvailable(doc_, speaker, selectedWeek() + 1)) return;
    AvailabilityDialog availability(doc_, speaker, true);
    platform_.screens.run(availability);
    focus_ = Weeks;
}

void CSched::pressHistory() {
    if (!initialised()) return;
    const std::int16_t speaker = selected().outSpeakerId[static_cast<std::size_t>(selectedSlot())];
    const std::size_t index = doc_.brothers().findBrother(speaker);
    if (speaker == 0 || index >= doc_.brothers().count()) return;
    SpeakerHistoryDialog history(doc_, platform_, static_cast<int>(index));
    platform_.screens.run(history);
    focus_ = Weeks;
}

void CSched::pressDetails() {
    if (!initialised()) return;
    const auto s = static_cast<std::size_t>(selectedSlot());
    const WeekRecord& w = selected();
    if (w.outCongId[s] == 0) return;
    ContactCard card(doc_, platform_, w.outSpeakerId[s], w.outCongId[s]);
    platform_.screens.run(card);
    focus_ = Weeks;
}

}  // namespace ambon
