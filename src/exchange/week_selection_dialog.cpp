// The week selection screen.
#include "exchange/week_selection_dialog.h"

#include <algorithm>

#include "calendar/text_services.h"
#include "exchange/schedule_export.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// Weeks before the current one at the top of the short lists.
constexpr int kWeeksBefore = 4;
// How far ahead a printed view looks for the first unplanned week.
constexpr int kLookAhead = 19;

// A visible control with this caption unless visible is false.
ControlView control(std::string caption, bool visible = true) {
    ControlView c;
    c.text = std::move(caption);
    c.visible = visible;
    return c;
}

}  // namespace

// getWeek(todayWeek + i) is the week i + 1 after the current one, since todayWeek - 1 is the
// current index. The result i + 1 counts from the current week up to the week before it. For
// example, an unplanned week after next (i = 1) gives 2. When all 19 are planned, 2 is returned as
// well.
int WeekSelectionDialog::plannedCount(const CAmbDoc& doc) {
    for (int i = 1; i <= kLookAhead; ++i) {
        const WeekRecord& week = doc.getWeek(doc.todayWeek() + i);
        if (week.speakerId == 0 && !week.hasEvent()) return i + 1;
    }
    return 2;
}

WeekSelectionDialog::WeekSelectionDialog(const CAmbDoc& doc, int mode) : doc_(doc), mode_(mode) {
    // todayWeek is the current week's number, so its index is todayWeek - 1.
    const int currentIndex = doc_.todayWeek() - 1;
    if (longForm()) {
        firstIndex_ = 0;
        // The long list runs from index 0 through 26 weeks past the current one. The first row is
        // clamped to the current week and scrolled so 7 earlier rows show above it. The count
        // preset is 36, with row 29 at the top.
        rows_ = std::max(1, doc_.todayWeek() + 26);
        firstRow_ = std::clamp(currentIndex, 0, rows_ - 1);
        firstTop_ = std::max(0, firstRow_ - 7);
        maxCount_ = 144;
        countRow_ = 36 - 1;
        countTop_ = 29 - 1;
    } else {
        // Short lists start 4 weeks before the current one, so row 4 is the current week.
        firstIndex_ = currentIndex - kWeeksBefore;
        rows_ = mode_ == kGuestPhoneListMode ? 39 : 26;
        firstRow_ = kWeeksBefore;
        firstTop_ = kWeeksBefore;
        maxCount_ = mode_ == kGuestPhoneListMode ? 18 : 52;
        // The preset count is capped by the list's length; countRow_ is the count minus 1.
        countRow_ = std::min(plannedCount(doc_), maxCount_) - 1;
    }
    setFocus(FirstWeeks);
}

WeekSelectionDialog::View WeekSelectionDialog::view() const {
    View v;
    if (chosen_)
        v.caption = std::to_string(count()) + " " +
                    fillText(std::string(stringText(1133)),
                             doc_.dateText(firstWeek() + 1, kDateWithYear, 0));
    else
        v.caption = "Selecteer Weken";
    v.firstWeeksLabel = "Eerste Week";
    v.countsLabel = "# of Weken";
    v.firstWeeks.rows.reserve(static_cast<std::size_t>(rows_));
    for (int row = 0; row < rows_; ++row)
        v.firstWeeks.rows.push_back(
            doc_.dateText(firstWeekAt(row) + 1, kDateWithYear | kDateShortMonth, 0));
    v.firstWeeks.selected = {firstRow_};
    v.firstWeeks.topRow = firstTop_;
    for (int n = 1; n <= maxCount_; ++n) v.counts.rows.push_back(std::to_string(n));
    v.counts.selected = {countRow_};
    v.counts.topRow = countTop_;
    v.ok = control("OK", okOffered_);
    v.cancel = control("Annuleren");
    v.exportButton = control("Exporteer", exportOffered());
    v.calendarButton = control("Agenda (.ics)...", exportOffered() && exportCalendar_ != nullptr);
    // Enter presses "Exporteer" only when OK is hidden and export is offered.
    v.defaultButton = okOffered_ || !exportOffered() ? Ok : Export;
    return v;
}

void WeekSelectionDialog::selectFirstWeek(int row) {
    if (row < 0 || row >= rows_) return;
    firstRow_ = row;
    // Once the user picks a row, the top row is no longer forced to the preset scroll position.
    firstTop_ = -1;
    chosen_ = true;
}

void WeekSelectionDialog::selectCount(int row) {
    if (row < 0 || row >= maxCount_) return;
    countRow_ = row;
    countTop_ = -1;
    chosen_ = true;
}

void WeekSelectionDialog::ok() {
    if (!okOffered_) return;
    closeOk();
}

void WeekSelectionDialog::cancel() {
    closeCancel();
}

void WeekSelectionDialog::pressCalendar() {
    if (!exportOffered() || !exportCalendar_) return;
    exportCalendar_(firstWeek(), count());
}

void WeekSelectionDialog::pressExport() {
    if (!exportOffered()) return;
    // The result of the write is not checked: the screen closes as cancelled whether or not the
    // file was written.
    exportSchedule(doc_, firstWeek(), count());
    closeCancel();
}

}  // namespace ambon
