// The local talks page of the planning sheet.
#include "schedule/local_talks_page.h"

#include <utility>

#include "calendar/text_services.h"
#include "reference/contact_card.h"
#include "reference/speaker_history_dialog.h"
#include "reference/talk_catalogue.h"
#include "reference/talk_history_dialog.h"
#include "resources/string_table.h"
#include "schedule/availability_dialog.h"
#include "schedule/congregation_picker.h"
#include "schedule/schedule_queries.h"
#include "schedule/speaker_picker.h"
#include "schedule/talk_picker.h"

namespace ambon {

namespace {

// Returns the table string as an owned std::string so that it can be joined with other texts by
// "+".
std::string text(int id) {
    return std::string(stringText(id));
}

// Every control in view() is built through this, so a control is visible unless a false is passed.
ControlView control(std::string caption, bool visible = true) {
    ControlView c;
    c.text = std::move(caption);
    c.visible = visible;
    return c;
}

// True when any one of the three plan fields is set; fullyPlanned below needs all three.
bool hasPlan(const WeekRecord& r) {
    return r.talkNo != 0 || r.speakerId != 0 || r.speakerCongId != 0;
}

void clearStamps(WeekRecord& r) {
    r.askedStamp = 0;
    r.confirmedStamp = 0;
    r.remindedStamp = 0;
}

// Both ends are inclusive: with kAskedRange {320, 338}, x = 338 still ticks "Gevraagd" and x = 339
// ticks nothing.
bool within(int x, LocalTalksPage::ClickRange range) {
    return x >= range.from && x <= range.to;
}

}  // namespace

// Week numbers start at 1 and week indices at 0, so sheet week 5 makes week index 4 the first row;
// initialise and siblingRefresh take it again later.
LocalTalksPage::LocalTalksPage(CAmbDoc& doc, Platform& platform)
    : doc_(doc), platform_(platform), firstIndex_(doc.sheetWeek() - 1) {}

const WeekRecord& LocalTalksPage::weekAt(int weekIndex) const {
    // Read through the const table: a week outside its window reads as blank.
    return std::as_const(doc_).getWeek(weekIndex);
}

std::string LocalTalksPage::caption() const {
    return "Lokale Lezingen";
}

// Id 0 means no speaker and gives an empty name without a lookup.
std::string LocalTalksPage::speakerName(std::int16_t brotherId) const {
    if (brotherId == 0) return {};
    const Brothers& brothers = doc_.brothers();
    return brothers.brotherName(brothers.findBrother(brotherId), false);
}

// findCongregation returns a 1-based position with 0 for not found, so a result of 3 reads entry
// 2, and an unknown id gives an empty name.
std::string LocalTalksPage::congregationName(std::int16_t congId) const {
    if (congId == 0) return {};
    const Congregations& congs = doc_.congregations();
    const std::size_t found = congs.findCongregation(congId);
    return found != 0 ? congs.entry(found - 1).name : std::string();
}

// Talk numbers 1 to 255 map to catalogue entries 0 to 254; any other number, including 0, gives an
// empty text.
std::string LocalTalksPage::numberText(int talkNo) const {
    if (talkNo < 1 || talkNo > 255) return {};
    return doc_.talks().talk(static_cast<std::size_t>(talkNo - 1)).numberText;
}

bool LocalTalksPage::fullyPlanned(const WeekRecord& r) const {
    return r.talkNo != 0 && r.speakerId != 0 && r.speakerCongId != 0;
}

// Callers that want only the text pass a throwaway Marks.
std::string LocalTalksPage::rowText(int weekIndex) const {
    Marks ignored;
    return rowText(weekIndex, ignored);
}

// A row is the date, then the talk column, then speaker, congregation and the three bracket
// columns, separated by tabs that line up with kTabStops; Marks only ever turns flags on, so one
// Marks can gather a whole list.
std::string LocalTalksPage::rowText(int k, Marks& marks) const {
    const int n = k + 1;
    const WeekRecord& r = weekAt(k);
    std::string row = doc_.dateText(n, 26) + "\t";
    // An event week puts its event text in the speaker column after an empty talk column, and
    // shows no brackets.
    if (r.hasEvent()) {
        row += "\t";
        // Assembly takes 1117 and circuit visit 1118; any other event takes 1014.
        row += text(r.isAssembly() ? 1117 : r.isCircuitVisit() ? 1118 : 1014);
        return row;
    }
    row += r.talkNo != 0 ? numberText(r.talkNo) : std::string("  ");
    row += "\t";
    // Availability is checked for week number n, one more than the index k.
    const bool unavailable = r.speakerId != 0 && !isAvailable(doc_, r.speakerId, n);
    if (unavailable) {
        row += "* ";
        marks.anyUnavailable = true;
    }
    // When the speaker is both unavailable and in another role, only "* " is shown, but both flags
    // are still set.
    if (otherRole(doc_, r.speakerId, k, kLocalSpeaker) != kNoRole) {
        marks.anyConflict = true;
        if (!unavailable) row += "# ";
    }
    row += speakerName(r.speakerId) + "\t" + congregationName(r.speakerCongId) + "\t";
    row += "[";
    // A set stamp shows as " X" inside its brackets; an unset one leaves only the tab so the
    // closing bracket still lands on its stop.
    row += r.askedStamp != 0 ? " X\t]\t[" : "\t]\t[";
    row += r.confirmedStamp != 0 ? " X\t]\t[" : "\t]\t[";
    row += r.remindedStamp != 0 ? " X\t]" : "\t]";
    return row;
}

// Builds every row only for its side effect on Marks; the texts are thrown away.
LocalTalksPage::Marks LocalTalksPage::scanMarks() const {
    Marks marks;
    for (int row = 0; row < kRows; ++row) rowText(firstIndex_ + row, marks);
    return marks;
}

// The first of the 26 rows that still lacks a talk or speaker, skipping assembly and circuit visit
// weeks; when every row has both, the top row is chosen.
int LocalTalksPage::initialRow() const {
    for (int row = 0; row < kRows; ++row) {
        const WeekRecord& r = weekAt(firstIndex_ + row);
        // A week of another special event still has its talk planned here.
        if (r.isAssembly() || r.isCircuitVisit()) continue;
        if (r.talkNo == 0 || r.speakerId == 0) return row;
    }
    return 0;
}

// When the conflict flag is unchanged, nothing happens; view() builds the list afresh each time,
// so build keeps no other state.
void LocalTalksPage::build(bool fromSibling) {
    const bool conflict = scanMarks().anyConflict;
    if (conflict == lastConflict_) return;
    lastConflict_ = conflict;
    if (!fromSibling) refreshSiblings();
}

// firstIndex_ must be set before initialRow, which reads rows from it.
void LocalTalksPage::initialise() {
    firstIndex_ = doc_.sheetWeek() - 1;
    selectedRow_ = initialRow();
    markInitialised();
    build(false);
    focus_ = List;
}

void LocalTalksPage::siblingRefresh() {
    // A page the sheet has not shown yet builds its list when it is first shown.
    if (!initialised()) return;
    firstIndex_ = doc_.sheetWeek() - 1;
    build(true);
}

// A page first reached through the sheet's overview is initialised here before the row is taken.
void LocalTalksPage::selectRow(int row) {
    if (!initialised()) initialise();
    handleSelection(row);
}

void LocalTalksPage::changeSelection(int row) {
    handleSelection(row);
}

// Rows outside 0 to 25 leave the selection and any pending swap as they are.
void LocalTalksPage::handleSelection(int row) {
    if (row < 0 || row >= kRows) return;
    selectedRow_ = row;
    if (!swapPending()) return;
    const int k = selectedWeek();
    if (k == swapSource_) {
        // Choosing the source again calls the swap off; the week keeps its plan and its
        // stamps, as nothing was exchanged.
        swapSource_ = 0;
        return;
    }
    // An event week cannot take part in a swap; the selection moves but the swap stays pending.
    if (weekAt(k).hasEvent()) return;
    carryOutSwap(k);
}

// Works on copies and writes both weeks back with commitWeek; only talk, speaker and congregation
// change places.
void LocalTalksPage::carryOutSwap(int k) {
    WeekRecord source = weekAt(swapSource_);
    WeekRecord target = weekAt(k);
    std::swap(source.talkNo, target.talkNo);
    std::swap(source.speakerId, target.speakerId);
    std::swap(source.speakerCongId, target.speakerCongId);
    // Whoever was asked or confirmed for a week was asked for that week, not the other.
    clearStamps(source);
    clearStamps(target);
    doc_.commitWeek(source, swapSource_);
    doc_.commitWeek(target, k);
    // The swap is over before build, so the rebuilt marks see both weeks in their new state.
    swapSource_ = 0;
    build(false);
}

// Row -1 means no row and is ignored.
void LocalTalksPage::clickList(int row, int x) {
    if (row < 0 || row >= kRows) return;
    if (row != selectedRow_ || swapPending()) handleSelection(row);
    selectedRow_ = row;
    // The x position is still checked after a selection change, so a release that completes a swap
    // can also tick a column of the target week.
    toggleStamp(x);
    focus_ = List;
}

void LocalTalksPage::toggleStamp(int x) {
    const int k = selectedWeek();
    WeekRecord r = weekAt(k);
    // The columns are not drawn for a week with an event, so there is nothing to tick.
    if (r.hasEvent()) return;
    // Every tick holds the sheet's first week number: with firstIndex_ 4 a tick stores 5.
    const auto stamp = static_cast<std::int16_t>(firstIndex_ + 1);
    if (within(x, kAskedRange)) {
        // Unticking "Gevraagd" clears all three stamps, and unticking "Bevestigd" clears
        // "Herinnering" with it; "Herinnering" toggles alone.
        if (r.askedStamp != 0)
            clearStamps(r);
        else
            r.askedStamp = stamp;
    } else if (within(x, kConfirmedRange)) {
        if (r.confirmedStamp != 0) {
            r.confirmedStamp = 0;
            r.remindedStamp = 0;
        } else {
            r.confirmedStamp = stamp;
        }
    } else if (within(x, kRemindedRange)) {
        r.remindedStamp = r.remindedStamp != 0 ? std::int16_t{0} : stamp;
    } else {
        // A click between or after the columns, such as x = 345, changes and commits nothing.
        return;
    }
    // Committed at once, so that a tick on a week with nothing else in it is kept too.
    doc_.commitWeek(r, k);
    build(false);
}

void LocalTalksPage::pressChooseTalk() {
    const int k = selectedWeek();
    const WeekRecord& r = weekAt(k);
    if (swapPending() || r.hasEvent()) return;
    TalkPickerOptions options;
    options.caption = doc_.dateText(k + 1, 2);
    // The caption names the speaker, or his congregation when only that is known.
    if (r.speakerId != 0)
        options.caption += " - " + speakerName(r.speakerId);
    else if (r.speakerCongId != 0)
        options.caption += " - " + congregationName(r.speakerCongId);
    options.talkNo = r.talkNo;
    options.brotherId = r.speakerId;
    // A congregation is passed only when no speaker is set.
    options.congId = r.speakerId == 0 ? r.speakerCongId : std::int16_t{0};
    options.weekIndex = k;
    options.talks = doc_.wishList().wishList().wanted;
    // limit is set only when neither speaker nor congregation is known.
    options.limit = r.speakerId == 0 && r.speakerCongId == 0;
    TalkPicker picker(doc_, platform_, options);
    if (!platform_.screens.run(picker)) return;
    // The week is read again after the picker closes, and only its talk number is replaced.
    WeekRecord week = weekAt(k);
    week.talkNo = static_cast<std::uint16_t>(picker.chosenTalkNo());
    doc_.commitWeek(week, k);
    build(false);
    focus_ = List;
}

void LocalTalksPage::pressChooseSpeaker() {
    const int k = selectedWeek();
    const WeekRecord& r = weekAt(k);
    if (swapPending() || r.hasEvent()) return;
    std::string title = doc_.dateText(k + 1, 2);
    if (r.talkNo != 0) title += " - " + text(1041) + " " + numberText(r.talkNo);
    // The picker is limited to the week's congregation only when that id is found in the
    // congregation table; otherwise 0 is passed.
    const std::int16_t restriction =
        doc_.congregations().findCongregation(r.speakerCongId) != 0 ? r.speakerCongId : 0;
    SpeakerPicker picker(doc_, platform_, title, r.talkNo, r.speakerId, restriction, k);
    if (!platform_.screens.run(picker)) return;
    const std::size_t chosen = picker.chosenIndex();
    // A picker that returns no brother, or an index past the table, leaves the week unchanged.
    if (chosen == kNoBrother || chosen >= doc_.brothers().count()) return;
    // Read again: the picker may have stored a talk in the week itself.
    WeekRecord week = weekAt(k);
    const BrotherEntry& brother = doc_.brothers().entry(chosen);
    week.speakerId = brother.brotherId;
    // The speaker's own congregation replaces whatever congregation the week had.
    week.speakerCongId = brother.congId;
    doc_.commitWeek(week, k);
    build(false);
    focus_ = List;
}

void LocalTalksPage::pressCongregationOrSwap() {
    const int k = selectedWeek();
    const WeekRecord& r = weekAt(k);
    if (r.hasEvent()) return;
    // For a fully planned week the button is "Wissel": a first press makes this week the swap
    // source and a second press, on any such week, calls the swap off.
    if (fullyPlanned(r)) {
        swapSource_ = swapPending() ? 0 : k;
        return;
    }
    // While a swap waits, a week that is not fully planned opens no picker.
    if (swapPending()) return;
    std::string title = doc_.dateText(k + 1, 2);
    if (r.talkNo != 0) title += " - " + text(1041) + " " + numberText(r.talkNo);
    CongregationPicker picker(doc_, platform_, title, r.talkNo, k);
    if (!platform_.screens.run(picker)) return;
    const std::size_t chosen = picker.chosenIndex();
    if (chosen == CongregationPicker::kNone || chosen >= doc_.congregations().count()) return;
    // Read again: a speaker picked from within the picker is already in the week.
    WeekRecord week = weekAt(k);
    // Only the congregation is set; a speaker already in the week stays.
    week.speakerCongId = doc_.congregations().entry(chosen).congId;
    doc_.commitWeek(week, k);
    build(false);
    focus_ = List;
}

void LocalTalksPage::pressClearOrCancel() {
    // While a swap waits this button is "Annuleer wissel" and the week is not touched.
    if (swapPending()) {
        swapSource_ = 0;
        return;
    }
    const int k = selectedWeek();
    WeekRecord r = weekAt(k);
    r.talkNo = 0;
    r.speakerId = 0;
    r.speakerCongId = 0;
    clearStamps(r);
    doc_.commitWeek(r, k);
    build(false);
    focus_ = List;
}

void LocalTalksPage::pressContact() {
    const WeekRecord& r = weekAt(selectedWeek());
    // A contact card needs at least a speaker or a congregation.
    if (r.speakerId == 0 && r.speakerCongId == 0) return;
    ContactCard card(doc_, platform_, r.speakerId, r.speakerCongId);
    platform_.screens.run(card);
}

void LocalTalksPage::pressAvailability() {
    const int k = selectedWeek();
    const WeekRecord& r = weekAt(k);
    if (r.speakerId == 0) return;
    AvailabilityDialog dialog(doc_, r.speakerId, true);
    platform_.screens.run(dialog);
}

void LocalTalksPage::pressSpeakerHistory() {
    const WeekRecord& r = weekAt(selectedWeek());
    const std::size_t index = doc_.brothers().findBrother(r.speakerId);
    // A speaker id that is not in the brother table opens no history.
    if (r.speakerId == 0 || index == kNoBrother) return;
    SpeakerHistoryDialog history(doc_, platform_, static_cast<int>(index));
    platform_.screens.run(history);
}

void LocalTalksPage::pressTalkHistory() {
    const WeekRecord& r = weekAt(selectedWeek());
    if (r.talkNo == 0) return;
    TalkHistoryDialog history(doc_, platform_, r.talkNo, false, false, false);
    platform_.screens.run(history);
}

// The selected week is committed before saveWeeks, so the written file holds it too.
void LocalTalksPage::sheetOk() {
    const int k = selectedWeek();
    const WeekRecord selected = weekAt(k);
    doc_.commitWeek(selected, k);
    doc_.saveWeeks();
    doc_.specials().save();
}

// The page edits the table in place, so reloading both files is what throws the edits away.
void LocalTalksPage::sheetCancel() {
    swapSource_ = 0;
    doc_.weeks().load();
    doc_.specials().load();
}

LocalTalksPage::View LocalTalksPage::view() const {
    View v;
    v.headings = {"Week", "Lezing", "Spreker", "Gemeente", "Gevraagd", "Bevestigd", "Herinnering"};
    Marks marks;
    // The rows are built again here with their own Marks, which drive the two legends below.
    for (int row = 0; row < kRows; ++row) v.list.rows.push_back(rowText(firstIndex_ + row, marks));
    v.list.tabStops.assign(kTabStops.begin(), kTabStops.end());
    v.list.selected = {selectedRow_};

    const int k = selectedWeek();
    const int n = k + 1;
    const WeekRecord& r = weekAt(k);
    const std::string name = speakerName(r.speakerId);

    // The prompt names the speaker whose plan waits to be swapped.
    v.swapPrompt = control({}, swapPending());
    if (swapPending())
        v.swapPrompt.text = formatText(speakerName(weekAt(swapSource_).speakerId), 1013);

    // The availability button takes the legend's place when the speaker is unavailable.
    const bool unavailable = r.speakerId != 0 && !isAvailable(doc_, r.speakerId, n);
    // The legend is hidden when the selected speaker is himself unavailable, because the
    // availability button then stands in its place.
    v.unavailableLegend =
        control("( * = Spreker Niet Beschikbaar ! )", marks.anyUnavailable && !unavailable);
    v.availability = control(formatText(name, 1080), unavailable);

    // History counts only talks the speaker gave, local or outgoing, up to the week before the
    // selected one.
    const bool served = lastLocalTalk(doc_, r.speakerId, k - 1) != 0 ||
                        lastOutgoingTalk(doc_, r.speakerId, k - 1) != 0;
    v.speakerHistory = control(formatText(name, 1078), r.speakerId != 0 && served);
    v.talkHistory = control({}, false);
    if (r.talkNo != 0 && lastTalkWeek(doc_, r.talkNo, k - 21) != 0)
        v.talkHistory = control(formatText(numberText(r.talkNo), 1077));

    // During a swap only the cancel button stays visible, with text 1003.
    if (swapPending()) {
        v.chooseTalk = control("Selecteer Lezing", false);
        v.chooseSpeaker = control("Selecteer Spreker", false);
        v.congregationOrSwap = control(text(1011), false);
        v.clearOrCancel = control(text(1003));
    } else {
        v.chooseTalk = control("Selecteer Lezing", !r.hasEvent());
        v.chooseSpeaker = control("Selecteer Spreker", !r.hasEvent());
        // The caption follows fullyPlanned: 1002 ("Wissel") for a fully planned week, otherwise
        // 1011.
        v.congregationOrSwap = control(text(fullyPlanned(r) ? 1002 : 1011), !r.hasEvent());
        v.clearOrCancel = control(text(1012), hasPlan(r));
    }

    v.date = control(doc_.dateText(n, 24));
    v.title = control(r.talkNo != 0 ? talkText(doc_, r.talkNo, kTalkWithNumber) : std::string());

    v.conflictLegend = control(text(1162), marks.anyConflict);
    if (marks.anyConflict) {
        // The legend names the date and the other role only when the selected week's speaker has
        // one; role 3, for instance, picks text 1038.
        const int role = otherRole(doc_, r.speakerId, k, kLocalSpeaker);
        if (role != kNoRole)
            v.conflictLegend.text +=
                " - " + doc_.dateText(n, 8) + " - " + text(1035 + role) + " - " + text(1036);
    }
    // Visible under the same condition pressContact uses, so the button never opens nothing.
    v.contact = control("Gegevens", r.speakerId != 0 || r.speakerCongId != 0);
    return v;
}

}  // namespace ambon
