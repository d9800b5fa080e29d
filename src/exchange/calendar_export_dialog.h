// "Exporteer agenda (.ics)": the weeks, whose calendar (the whole schedule or one
// brother's assignments) and the time zone, then the file to write.
#pragma once

#include <string>

#include "exchange/calendar_export.h"
#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "store/amb_doc.h"

namespace ambon {

// Asks where to save the calendar and writes it, telling the user how it went. True when
// the file was written.
bool saveCalendar(CAmbDoc& doc, Platform& platform, const CalendarRequest& request,
                  const std::string& timeZone);

class CalendarExportDialog : public ScreenModel {
public:
    enum Ctl : int {
        FirstWeeks = 1,
        Counts = 2,
        Who = 3,
        TimeZone = 4,
        Ok = 5,
        Cancel = 6,
    };

    // Weeks before the current one at the top of the first-week list, and the counts.
    static constexpr int kWeeksBefore = 4;
    static constexpr int kFirstWeekRows = 26;
    static constexpr int kMaxCount = 104;
    static constexpr int kDefaultCount = 26;

    struct View {
        std::string caption;
        std::string firstWeeksLabel, countsLabel, whoLabel, timeZoneLabel;
        ListView firstWeeks;
        ListView counts;
        ListView who;  // "Het hele schema", then every brother
        ControlView timeZone;
        ControlView ok, cancel;
    };

    CalendarExportDialog(CAmbDoc& doc, Platform& platform);

    View view() const;
    void selectFirstWeek(int row);
    void selectCount(int row);
    void selectWho(int row);
    void setTimeZone(const std::string& zone);
    // Asks for the file and writes it; the screen closes when it was written.
    void ok();
    void cancel();

    CalendarRequest request() const;
    const std::string& timeZone() const { return zone_; }

private:
    CAmbDoc& doc_;
    Platform& platform_;
    int firstIndex_ = 0;
    int firstRow_ = kWeeksBefore;
    int countRow_ = kDefaultCount - 1;
    int whoRow_ = 0;
    std::string zone_;
};

}  // namespace ambon
