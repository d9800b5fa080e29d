// The calendar export screen.
#include "exchange/calendar_export_dialog.h"

#include "calendar/date_text.h"
#include "calendar/text_services.h"

namespace ambon {

namespace {

// Builds a control that holds only its caption; every other field keeps its default.
ControlView control(std::string caption) {
    ControlView c;
    c.text = std::move(caption);
    return c;
}

}  // namespace

// Checks the zone before asking for a path, so a bad zone never leads to a file dialog. Returns
// false on a bad zone, a cancelled dialog or a failed write, and the zone is stored only after the
// file was written.
bool saveCalendar(CAmbDoc& doc, Platform& platform, const CalendarRequest& request,
                  const std::string& timeZone) {
    if (!isKnownTimeZone(trimmed(timeZone))) {
        platform.messages.ok("De tijdzone '" + trimmed(timeZone) +
                                 "' is onbekend.\n\nGeef een naam als Europe/Amsterdam.",
                             MsgIcon::Warning);
        return false;
    }
    const auto path =
        platform.files.saveFile("Exporteer agenda (.ics)", calendarFileName(doc, request),
                                FileFilter{"Agenda (.ics)", "*.ics"});
    if (!path) return false;
    const std::string failure = writeCalendarFile(doc, request, timeZone, *path);
    if (!failure.empty()) {
        platform.messages.ok(
            "De agenda kan niet worden opgeslagen in " + *path + ":\n" + failure + ".",
            MsgIcon::Warning);
        return false;
    }
    // The zone is kept for the next export; a settings file that refuses it is told.
    if (trimmed(timeZone) != calendarTimeZone(doc) && !doc.dataDir().readOnly() &&
        !setCalendarTimeZone(doc, timeZone))
        doc.reportWriteError(SettingsFile::fileName());
    platform.messages.ok("De agenda is opgeslagen in " + *path +
                             ".\n\nEen agendaprogramma dat dit bestand volgt (abonneren), laat "
                             "steeds de planning zien zoals die bij de laatste export was.",
                         MsgIcon::Information);
    return true;
}

// The first-week list starts kWeeksBefore weeks before today. With todayWeek 30 the current index
// is 29 and firstIndex_ is 25, so the default firstRow_ of 4 picks index 29, the current week.
CalendarExportDialog::CalendarExportDialog(CAmbDoc& doc, Platform& platform)
    : doc_(doc), platform_(platform), zone_(calendarTimeZone(doc)) {
    // todayWeek is the current week's number, so its index is todayWeek - 1.
    firstIndex_ = doc_.todayWeek() - 1 - kWeeksBefore;
    setFocus(FirstWeeks);
}

CalendarExportDialog::View CalendarExportDialog::view() const {
    View v;
    v.caption = "Exporteer agenda (.ics)";
    v.firstWeeksLabel = "Eerste Week";
    v.countsLabel = "# of Weken";
    v.whoLabel = "Agenda van";
    v.timeZoneLabel = "Tijdzone";
    // dateText takes the week number, one above the index: row 4 with firstIndex_ 25 shows week
    // 30.
    for (int row = 0; row < kFirstWeekRows; ++row)
        v.firstWeeks.rows.push_back(
            doc_.dateText(firstIndex_ + row + 1, kDateWithYear | kDateShortMonth, 0));
    v.firstWeeks.selected = {firstRow_};
    // Row n of the counts list means n + 1 weeks, so the default countRow_ of 25 asks for 26
    // weeks.
    for (int n = 1; n <= kMaxCount; ++n) v.counts.rows.push_back(std::to_string(n));
    v.counts.selected = {countRow_};
    v.who.rows.push_back("Het hele schema");
    for (std::size_t i = 0; i < doc_.brothers().count(); ++i)
        v.who.rows.push_back(doc_.brothers().brotherName(i, true));
    v.who.selected = {whoRow_};
    v.timeZone = control(zone_);
    v.ok = control("Opslaan...");
    v.cancel = control("Annuleren");
    return v;
}

void CalendarExportDialog::selectFirstWeek(int row) {
    if (row >= 0 && row < kFirstWeekRows) firstRow_ = row;
}

void CalendarExportDialog::selectCount(int row) {
    if (row >= 0 && row < kMaxCount) countRow_ = row;
}

void CalendarExportDialog::selectWho(int row) {
    // Row 0 is the whole schedule and row k is brother entry k - 1, so the last valid row equals
    // the brother count.
    if (row >= 0 && static_cast<std::size_t>(row) <= doc_.brothers().count()) whoRow_ = row;
}

void CalendarExportDialog::setTimeZone(const std::string& zone) {
    zone_ = zone;
}

// Turns the three selected rows into a request. brotherId stays 0 for row 0, the whole schedule;
// row k takes the id of brother entry k - 1.
CalendarRequest CalendarExportDialog::request() const {
    CalendarRequest r;
    r.firstWeek = firstIndex_ + firstRow_;
    r.count = countRow_ + 1;
    if (whoRow_ > 0)
        r.brotherId = doc_.brothers().entry(static_cast<std::size_t>(whoRow_ - 1)).brotherId;
    return r;
}

void CalendarExportDialog::ok() {
    // The screen stays open after a refused zone, a cancelled file dialog or a failed write, so
    // the user can try again.
    if (saveCalendar(doc_, platform_, request(), zone_)) closeOk();
}

void CalendarExportDialog::cancel() {
    closeCancel();
}

}  // namespace ambon
