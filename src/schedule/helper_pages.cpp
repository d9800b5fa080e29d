// The chairman, hospitality and reader pages.
#include "schedule/helper_pages.h"

#include <algorithm>
#include <climits>

#include "calendar/text_services.h"
#include "reference/helper_role_dialog.h"
#include "reference/local_duties.h"
#include "reference/name_list_dialog.h"
#include "reference/named_lists.h"
#include "resources/string_table.h"
#include "schedule/schedule_queries.h"

namespace ambon {

namespace {

std::string text(int id) {
    return std::string(stringText(id));
}

// Flags of dateText as the pages use them.
constexpr int kRowDate = 26;    // short month with year
constexpr int kShortDate = 24;  // short month, no year
constexpr int kLongDate = 2;    // long month with year
constexpr int kConflictDate = 8;

// The list's tab stops, in dialog units.
const std::vector<int> kTabStops = {70, 220, 230};

// This is the flag in WeekRecord.flags that lets a circuit visit or another event still take this
// duty. Hospitality falls through the switch, so any other value maps to its flag.
std::uint16_t allowedBit(HelperDuty duty) {
    switch (duty) {
        case HelperDuty::Chairman:
            return WeekRecord::kAllowChairman;
        case HelperDuty::Reader:
            return WeekRecord::kAllowReader;
        case HelperDuty::Hospitality:
            break;
    }
    return WeekRecord::kAllowHospitality;
}

// Only the chairman and reader pages reach this and dutyBitOf, because the conflict checks and the
// brother dialogs are skipped for hospitality.
int roleOf(HelperDuty duty) {
    return duty == HelperDuty::Reader ? kReader : kChairman;
}

int dutyBitOf(HelperDuty duty) {
    return duty == HelperDuty::Reader ? kDutyReader : kDutyChairman;
}

// The word over the name column, and in the conflict text.
std::string roleWord(HelperDuty duty) {
    switch (duty) {
        case HelperDuty::Chairman:
            return text(1038);
        case HelperDuty::Reader:
            return text(1039);
        case HelperDuty::Hospitality:
            break;
    }
    return text(1192);
}

// This changes the caller's copy only; storePerson commits it.
void setPerson(HelperDuty duty, WeekRecord& week, std::int16_t person) {
    switch (duty) {
        case HelperDuty::Chairman:
            week.chairmanId = person;
            return;
        case HelperDuty::Reader:
            week.readerId = person;
            return;
        case HelperDuty::Hospitality:
            week.hostId = person;
            return;
    }
}

// Everyone the rotation may give a week, in table order.
std::vector<std::int16_t> candidates(const CAmbDoc& doc, HelperDuty duty, int weekIndex) {
    std::vector<std::int16_t> out;
    // Hosts are filtered by id and name only; availability and other roles are checked for
    // brothers alone.
    if (duty == HelperDuty::Hospitality) {
        for (const auto& host : doc.hosts().records()) {
            // A "~" before the name keeps a family out of the rotation.
            if (host.id == 0 || (!host.name.empty() && host.name.front() == '~')) continue;
            out.push_back(static_cast<std::int16_t>(host.id));
        }
        return out;
    }
    const Brothers& brothers = doc.brothers();
    for (const auto& local : doc.localBrothers()) {
        // A brother qualifies only with the duty bit, an unsuspended brothers entry at his index,
        // availability in week number weekIndex + 1, and no role that week. Passing kNoRole to
        // otherRole makes any role count.
        if (local.brotherId == 0 || !hasDuty(local, dutyBitOf(duty))) continue;
        if (local.index >= brothers.count() || brothers.entry(local.index).suspended) continue;
        if (!isAvailable(doc, local.brotherId, weekIndex + 1)) continue;
        if (otherRole(doc, local.brotherId, weekIndex, kNoRole) != kNoRole) continue;
        out.push_back(local.brotherId);
    }
    return out;
}

}  // namespace

// The first selected week is firstShown(), row 0's week.
HelperPage::HelperPage(CAmbDoc& doc, Platform& platform, HelperDuty duty)
    : doc_(doc), platform_(platform), duty_(duty), selectedWeek_(doc.sheetWeek() - 1) {}

int HelperPage::legendId() const {
    switch (duty_) {
        case HelperDuty::Chairman:
            return ChairmanLegend;
        case HelperDuty::Reader:
            return ReaderLegend;
        case HelperDuty::Hospitality:
            break;
    }
    return 0;
}

std::string HelperPage::caption() const {
    switch (duty_) {
        case HelperDuty::Chairman:
            return "Voorzitter";
        case HelperDuty::Reader:
            return "Wachttoren Lezers";
        case HelperDuty::Hospitality:
            break;
    }
    return "Gastgezin";
}

// Assembly weeks never need anyone. Circuit visits and other events need the person only when the
// week's flags allow this duty. Every other week needs one.
bool HelperPage::needsPerson(HelperDuty duty, const WeekRecord& week) {
    if (week.isAssembly()) return false;
    // The reader is never planned while the circuit overseer visits.
    if (duty == HelperDuty::Reader && week.isCircuitVisit()) return false;
    if (week.isCircuitVisit() || week.isOtherEvent()) return (week.flags & allowedBit(duty)) != 0;
    return true;
}

std::int16_t HelperPage::personOf(HelperDuty duty, const WeekRecord& week) {
    switch (duty) {
        case HelperDuty::Chairman:
            return week.chairmanId;
        case HelperDuty::Reader:
            return week.readerId;
        case HelperDuty::Hospitality:
            break;
    }
    return week.hostId;
}

// Candidates are tried in table order. The first one not found from weekIndex back to
// kOldestSearchedWeek wins at once; otherwise the one whose latest turn lies furthest back wins.
// For example, A last at 120, B at 110 and C at 115 gives B. On a tie the earlier candidate stays,
// since only a strictly older week replaces best.
std::int16_t HelperPage::autoPick(const CAmbDoc& doc, HelperDuty duty, int weekIndex) {
    if (!needsPerson(duty, doc.getWeek(weekIndex))) return 0;
    std::int16_t best = 0;
    int bestWeek = INT_MAX;
    for (std::int16_t candidate : candidates(doc, duty, weekIndex)) {
        int last = -1;
        // The search includes weekIndex itself, so someone already stored in this week counts as
        // having served there.
        for (int i = weekIndex; i >= kOldestSearchedWeek; --i) {
            if (personOf(duty, doc.getWeek(i)) == candidate) {
                last = i;
                break;
            }
        }
        // Someone who has not served in this role yet goes first.
        if (last < 0) return candidate;
        if (last < bestWeek) {
            best = candidate;
            bestWeek = last;
        }
    }
    return best;
}

std::string HelperPage::personName(std::int16_t person) const {
    if (person == 0) return {};
    if (duty_ == HelperDuty::Hospitality) {
        // A nonzero result is a position counted from 1, hence name(found - 1); 0 gives an empty
        // name.
        const std::size_t found = doc_.hosts().find(static_cast<std::uint16_t>(person));
        return found != 0 ? hostDisplayName(doc_.hosts().name(found - 1)) : std::string();
    }
    const Brothers& brothers = doc_.brothers();
    return brothers.brotherName(brothers.findBrother(person), false);
}

// The row is the date, a tab and two spaces, then either a marker text for an assembly or for an
// event week needing nobody, or the person. '*' marks someone unavailable and takes the place of
// '#', which marks another role that week, but both flags are still set for the caller.
std::string HelperPage::rowText(int k, bool& unavailable, bool& conflict) const {
    const WeekRecord& w = doc_.getWeek(k);
    const bool need = needsPerson(duty_, w);
    std::string row = doc_.dateText(k + 1, kRowDate) + "\t  ";
    if (w.isAssembly()) return row + text(1117);
    if (w.isCircuitVisit() && !need) return row + text(1118);
    if (w.isOtherEvent() && !need) return row + text(1014);

    const std::int16_t p = personOf(duty_, w);
    if (marksConflicts() && p != 0) {
        bool starred = false;
        if (!isAvailable(doc_, p, k + 1)) {
            row += "* ";
            unavailable = starred = true;
        }
        if (otherRole(doc_, p, k, roleOf(duty_)) != kNoRole) {
            conflict = true;
            if (!starred) row += "# ";
        }
    }
    return row + personName(p);
}

// The flags start false and rowText only ever sets them true, so after the 26 rows each one says
// whether any row had that mark.
HelperPage::Scan HelperPage::scan() const {
    Scan s;
    for (int r = 0; r < kRows; ++r)
        s.rows.push_back(rowText(firstShown() + r, s.anyUnavailable, s.anyConflict));
    return s;
}

bool HelperPage::covered(int weekIndex) const {
    return person(weekIndex) != 0 || !needs(weekIndex);
}

// This walks back from k - 1 and stops just after the nearest covered week. For example, with the
// first shown week at 8, week 9 covered and weeks 10 and 11 open, k = 12 gives 10. With no covered
// week it gives the first shown week.
int HelperPage::runStart(int k) const {
    for (int i = k - 1; i >= firstShown(); --i)
        if (covered(i)) return i + 1;
    return firstShown();
}

// The run goes on while later weeks have a person, up to index sheetWeek + 25, one past the last
// shown row. A week with nobody ends the run whether it needs someone or not. For example, with 11
// and 12 filled and 13 empty, k = 10 gives 12.
int HelperPage::runEnd(int k) const {
    int last = k;
    for (int i = k + 1; i <= doc_.sheetWeek() + 25; ++i) {
        if (person(i) == 0) return last;
        last = i;
    }
    // Planned on past the window: only the selected week is cleared.
    return k;
}

// Each store reads the week, changes only this duty's field and commits it.
void HelperPage::storePerson(int weekIndex, std::int16_t person) {
    WeekRecord w = doc_.getWeek(weekIndex);
    setPerson(duty_, w, person);
    doc_.commitWeek(w, weekIndex);
}

// The selection goes to the first shown week that needs a person and has none, else row 0. As a
// move not made by the user, it leaves a pending swap waiting.
void HelperPage::build(bool fromSibling) {
    int row = 0;
    for (int r = 0; r < kRows; ++r) {
        const int k = firstShown() + r;
        if (needs(k) && person(k) == 0) {
            row = r;
            break;
        }
    }
    handleSelection(row, false);
    if (!marksConflicts()) return;
    const bool conflict = scan().anyConflict;
    // Siblings are told only when the any-conflict state flips. A build started by a sibling does
    // not tell the others again, which would otherwise bounce refreshes between the pages.
    if (conflict != lastConflict_) {
        lastConflict_ = conflict;
        if (!fromSibling) refreshSiblings();
    }
}

void HelperPage::handleSelection(int row, bool byUser) {
    selectedRow_ = row;
    selectedWeek_ = firstShown() + row;
    // A swap runs only on a user move onto a week that has a person. The source is cleared before
    // storing, so the rebuild that follows sees no pending swap.
    if (!byUser || !marksConflicts() || !swapSource_ || person(selectedWeek_) == 0) return;
    // Both weeks are committed, so that a planned week read without its in-use mark
    // still reaches "history.dat" with the sheet's OK.
    const int source = *swapSource_;
    const std::int16_t from = person(source);
    const std::int16_t to = person(selectedWeek_);
    swapSource_.reset();
    storePerson(source, to);
    storePerson(selectedWeek_, from);
    build(false);
}

void HelperPage::initialise() {
    markInitialised();
    build(false);
}

void HelperPage::siblingRefresh() {
    // A page not shown yet builds when it is first shown.
    if (!initialised()) return;
    build(true);
}

void HelperPage::selectRow(int row) {
    if (row < 0 || row >= kRows) return;
    // A row picked before the page was built builds it first; this selection then replaces the one
    // the build made.
    if (!initialised()) initialise();
    handleSelection(row, true);
}

void HelperPage::sheetOk() {
    // The selected week is committed again as it stands before weeks and specials are written.
    doc_.commitWeek(doc_.getWeek(selectedWeek_), selectedWeek_);
    doc_.saveWeeks();
    doc_.specials().save();
}

// Reloading throws away every commit made by any page since the last save, and drops a pending
// swap.
void HelperPage::sheetCancel() {
    doc_.weeks().load();
    doc_.specials().load();
    swapSource_.reset();
}

HelperPage::View HelperPage::view() const {
    View v;
    const Scan s = scan();
    v.headings = {"Week", roleWord(duty_)};
    v.list.rows = s.rows;
    v.list.selected = {selectedRow_};
    v.list.tabStops = kTabStops;

    const int k = selectedWeek_;
    const int n = k + 1;
    const std::int16_t p = person(k);
    const bool need = needs(k);
    // With a person, the button clears from the selected week to the end of its planned run, and
    // text 1076 shows that range. Without one, it fills from the start of the open run up to here,
    // and text 1075 shows that range. Dates take week number index + 1.
    if (p != 0) {
        v.autoOrClear.text = text(1076) + doc_.dateText(n, kShortDate);
        const int last = runEnd(k);
        if (last > k) v.autoOrClear.text += " - " + doc_.dateText(last + 1, kShortDate);
    } else {
        v.autoOrClear.text = text(1075);
        const int start = runStart(k);
        if (start < k) v.autoOrClear.text += doc_.dateText(start + 1, kShortDate) + " - ";
        v.autoOrClear.text += doc_.dateText(n, kShortDate);
    }
    v.manual.text = "Handmatig Selecteren";
    // Both buttons hide while a swap is pending or when the week needs nobody.
    v.manual.visible = v.autoOrClear.visible = need && !swapSource_;

    v.legend.visible = v.conflict.visible = v.swap.visible = v.swapPrompt.visible = false;
    // The hospitality page returns here with legend, conflict and swap hidden.
    if (!marksConflicts()) return v;

    const std::string name = personName(p);
    if (swapSource_) {
        v.swap.text = text(1003);
        v.swap.visible = true;
        v.swapPrompt.text = fillText(text(duty_ == HelperDuty::Reader ? 1018 : 1019),
                                     personName(person(*swapSource_)));
        v.swapPrompt.visible = true;
    } else {
        v.swap.text = fillText(text(1017), name);
        v.swap.visible = p != 0;
    }

    v.legend.visible = s.anyUnavailable;
    // When the selected person is unavailable, the legend names him with the long date, and every
    // '*' in that text becomes '-'.
    if (p == 0 || isAvailable(doc_, p, n)) {
        v.legend.text = text(duty_ == HelperDuty::Reader ? 1136 : 1119);
    } else {
        v.legend.text = name + " " + fillText(text(1097), doc_.dateText(n, kLongDate));
        std::replace(v.legend.text.begin(), v.legend.text.end(), '*', '-');
    }

    v.conflict.visible = s.anyConflict;
    v.conflict.text = text(1162);
    const int other = otherRole(doc_, p, k, roleOf(duty_));
    // The detail is added only when some row has a conflict and the selected person has another
    // role; text id 1035 + other gives that role's word.
    if (s.anyConflict && other != kNoRole)
        v.conflict.text += "  " + doc_.dateText(n, kConflictDate) + "\n" + name + "\n" +
                           text(1035 + other) + " - " + roleWord(duty_);
    return v;
}

void HelperPage::pressManual() {
    if (swapSource_ || !needs(selectedWeek_)) return;
    const int k = selectedWeek_;
    // The host list gets the current family's position from 1, or -1 for none. The helper dialog
    // gets a brother's index plus 1, or 0, and its answer from 1 is turned back into a brother id.
    if (duty_ == HelperDuty::Hospitality) {
        const std::size_t found = doc_.hosts().find(static_cast<std::uint16_t>(person(k)));
        NameListDialog families(doc_, platform_, NameListDialog::Mode::Hosts,
                                found != 0 ? static_cast<int>(found) : -1);
        if (platform_.screens.run(families) && families.pickedId() != 0)
            storePerson(k, static_cast<std::int16_t>(families.pickedId()));
    } else {
        const Brothers& brothers = doc_.brothers();
        const std::size_t index = brothers.findBrother(person(k));
        const int preselect = index < brothers.count() ? static_cast<int>(index) + 1 : 0;
        HelperRoleDialog helpers(doc_, platform_, dutyBitOf(duty_), k + 1, preselect);
        if (platform_.screens.run(helpers)) {
            const int chosen = helpers.chosen();
            if (chosen > 0 && static_cast<std::size_t>(chosen) <= brothers.count())
                storePerson(k, brothers.brotherIdAt(static_cast<std::size_t>(chosen - 1)));
        }
    }
    // Any outcome rebuilds, which also moves the selection to the first open week.
    build(false);
}

void HelperPage::doubleClickRow(int row) {
    if (row < 0 || row >= kRows) return;
    // Selection handling, and with it a pending swap, runs only when the row changes; pressManual
    // then does nothing while a swap is still pending.
    if (row != selectedRow_) handleSelection(row, true);
    pressManual();
}

void HelperPage::pressAutoOrClear() {
    const int k = selectedWeek_;
    if (swapSource_ || !needs(k)) return;
    if (person(k) != 0) {
        // Clearing walks back from the run's last week to k. For example, k = 10 with 11 and 12
        // planned clears 12, 11 and then 10.
        for (int i = runEnd(k); i > k; --i) storePerson(i, 0);
        storePerson(k, 0);
    } else {
        // In week order, so that each choice sees the ones made before it.
        for (int i = runStart(k); i < k; ++i) storePerson(i, autoPick(doc_, duty_, i));
        storePerson(k, autoPick(doc_, duty_, k));
    }
    build(false);
}

// A second press cancels the swap. Only a week with a person can be the source, and the next user
// selection of a planned week completes the swap.
void HelperPage::pressSwap() {
    if (!marksConflicts()) return;
    if (swapSource_)
        swapSource_.reset();
    else if (person(selectedWeek_) != 0)
        swapSource_ = selectedWeek_;
}

}  // namespace ambon
