// The week selection screen ("Selecteer Weken"): the first week and the number of weeks
// of a printed view. Opened for the printed schedule it also offers "Exporteer", which
// writes the chosen weeks to "ptsched.txt" instead of showing them.
#pragma once

#include <functional>
#include <string>

#include "platform/dialog_view.h"
#include "store/amb_doc.h"

namespace ambon {

class WeekSelectionDialog : public ScreenModel {
public:
    enum Ctl : int {
        FirstWeeks = 1132,
        Counts = 1133,
        Ok = 1,
        Cancel = 2,
        Export = 3,
        Calendar = 4,
    };

    // The modes the callers pass. Any other mode up to 10 behaves as the schedule without
    // "Exporteer".
    static constexpr int kScheduleMode = 0;
    static constexpr int kGuestPhoneListMode = 1;
    static constexpr int kLocalWorksheetMode = 11;

    struct View {
        std::string caption;
        std::string firstWeeksLabel;  // above list 1132
        std::string countsLabel;      // above list 1133
        ListView firstWeeks;
        ListView counts;
        ControlView ok, cancel, exportButton;
        ControlView calendarButton;
        // The button Enter presses.
        int defaultButton = Ok;
    };

    WeekSelectionDialog(const CAmbDoc& doc, int mode);

    // Whether OK is offered at all: a caller whose printed view cannot be shown yet hides
    // it, leaving "Exporteer" (mode 0) and "Annuleren".
    void setOkOffered(bool offered) { okOffered_ = offered; }

    View view() const;

    void selectFirstWeek(int row);
    void selectCount(int row);
    void ok();
    void cancel();
    // Writes the chosen weeks to "ptsched.txt" and closes the screen as cancelled, so that
    // no printed view follows.
    void pressExport();
    // "Agenda (.ics)...": offered with the schedule when the caller says what it does with
    // the chosen weeks (first week index, count); the screen stays open.
    void setCalendarExport(std::function<void(int first, int count)> exportCalendar) {
        exportCalendar_ = std::move(exportCalendar);
    }
    void pressCalendar();

    int mode() const { return mode_; }
    // The chosen first week's index and the number of weeks.
    int firstWeek() const { return firstWeekAt(firstRow_); }
    int count() const { return countRow_ + 1; }

    // The count the screen offers first for a printed view: up to the week before the
    // first week after next that has neither a local speaker nor an event.
    static int plannedCount(const CAmbDoc& doc);

private:
    bool longForm() const { return mode_ == kLocalWorksheetMode; }
    bool exportOffered() const { return mode_ == kScheduleMode; }
    int firstWeekAt(int row) const { return firstIndex_ + row; }

    const CAmbDoc& doc_;
    int mode_;
    bool okOffered_ = true;
    int firstIndex_ = 0;  // week index of the list's first row
    int rows_ = 0;
    int maxCount_ = 0;
    int firstRow_ = 0;
    int countRow_ = 0;
    int firstTop_ = -1;
    int countTop_ = -1;
    // The caption names the chosen weeks once the user has chosen in either list.
    bool chosen_ = false;
    std::function<void(int, int)> exportCalendar_;
};

}  // namespace ambon
