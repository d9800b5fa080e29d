// Paging and drawing of the printed schedule.
#include "print/schedule_document.h"

#include "calendar/text_services.h"
#include "reference/display_names.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

std::string text(int id) {
    return std::string(stringText(id));
}

// The home meeting's date with short month and year.
constexpr int kWeekDateFlags = 26;

// The weekday names, stored day 1..6 = Monday..Saturday and 0 = Sunday.
std::string weekdayName(int storedDay) {
    // Stored days 1 to 6 map to consecutive string ids. Day 0, or any value out of range, falls to
    // the Sunday entry.
    if (storedDay >= 1 && storedDay <= 6) return text(1251 + storedDay);
    return text(1258);
}

std::string talkLabel(const CAmbDoc& doc, int talkNo) {
    return fillText(text(1134), talkNumberText(doc, talkNo));
}

}  // namespace

// A negative week count is treated as 0, so layout still yields one page holding only the heading.
ScheduleDocument::ScheduleDocument(const CAmbDoc& doc, int firstWeek, int weekCount)
    : doc_(doc), firstWeek_(firstWeek), weekCount_(weekCount < 0 ? 0 : weekCount) {}

std::string ScheduleDocument::title() const {
    return doc_.settings().title;
}

// Counts up to the last filled slot rather than the number of filled slots. With slots 1 and 3
// filled, it returns 3.
int ScheduleDocument::outgoingLines(const WeekRecord& week) const {
    if (doc_.settings().omitOutgoingSpeakers != 0) return 0;
    // Slots keep their lines, so a gap left by damaged data still gets its room.
    int lines = 0;
    for (int slot = 0; slot < WeekRecord::kOutSlots; ++slot)
        if (week.outSpeakerId[static_cast<std::size_t>(slot)] != 0) lines = slot + 1;
    return lines;
}

// Fills pages greedily, in week order. Each week needs 4 lines plus its outgoing lines, and a page
// holds weeks while their bottom stays within 10 inches less a quarter, or less half an inch on a
// printer. With Y = 300, R = 50 and T = 300, the screen limit is 2925. Weeks without outgoing
// speakers fit 13 to a page (2900), while a 14th would reach 3100.
int ScheduleDocument::layout(const DrawDevice& device) {
    const PageMetrics m = measurePage(doc_, device, true);
    int limit = 10 * m.Y - m.Y / 4;
    if (device.forPrinter()) limit -= m.Y / 4;
    pages_.clear();
    Page current;
    int outgoing = 0;  // outgoing lines on the current page
    for (int i = 0; i < weekCount_;) {
        const int k = outgoingLines(doc_.getWeek(firstWeek_ + i));
        const int weeks = current.count + 1;
        // The sum is widened to long long so that many weeks at a large resolution cannot overflow
        // int.
        const long long bottom = static_cast<long long>(outgoing + k + 4 * weeks) * m.R + m.T;
        if (bottom <= limit || current.count == 0) {
            // A week too long for an empty page still gets a page of its own.
            if (current.count == 0) current.first = i;
            ++current.count;
            outgoing += k;
            ++i;
            // A week that overflowed an empty page closes that page at once, so the next week
            // starts a fresh one.
            if (bottom > limit) {
                pages_.push_back(current);
                current = Page{i, 0};
                outgoing = 0;
            }
            continue;
        }
        // The week does not fit. The page is closed and i stays the same, so the loop retries that
        // week on the new, empty page.
        pages_.push_back(current);
        current = Page{i, 0};
        outgoing = 0;
    }
    // An empty run still yields one page, which keeps the page count at least 1 as PrintDocument
    // requires.
    if (current.count > 0 || pages_.empty()) pages_.push_back(current);
    return static_cast<int>(pages_.size());
}

// Lays out again on every call, so pages_ always matches the device being drawn on. The week
// offsets of each page are shifted by firstWeek_ to get week indexes.
void ScheduleDocument::draw(const DrawDevice& device, std::optional<int> page) {
    layout(device);
    PageMetrics m = measurePage(doc_, device, true);
    const std::string heading = title();
    for (int p = 0; p < static_cast<int>(pages_.size()); ++p) {
        if (page && *page != p) continue;
        drawPageHeading(doc_, device, m, p, heading);
        const Page& onPage = pages_[static_cast<std::size_t>(p)];
        for (int i = onPage.first; i < onPage.first + onPage.count; ++i)
            drawWeek(device, m, firstWeek_ + i);
    }
}

// A week without an event shows its talk's title. An event week shows the event record's talk
// title, except for an assembly, which shows the record's first text. If the record is missing or
// empty, a fixed text for the kind of event is used.
std::string ScheduleDocument::talkLineText(const WeekRecord& week, int weekIndex) const {
    if (!week.hasEvent()) return talkText(doc_, week.talkNo, 0);
    std::string result;
    if (const SpecialEventRecord* event = eventOfWeek(doc_, weekIndex)) {
        // An assembly is named by its first text; other events by their talk's title.
        if (!event->talkTitle.empty() && !week.isAssembly())
            result = event->talkTitle;
        else
            result = event->who;
    }
    if (result.empty())
        result = text(week.isAssembly() ? 1117 : week.isCircuitVisit() ? 1118 : 1014);
    return result;
}

// Builds the congregation name followed by its meeting time in brackets. The weekday is added only
// when talk numbers are omitted and the congregation meets on a different day from the home
// congregation. For example, "10:00" becomes "10:00 - " followed by the first three characters of
// the weekday name. findCongregation is 1-based, with 0 meaning not found.
std::string ScheduleDocument::destinationText(std::int16_t congId, int weekIndex) const {
    std::string name = congregationNameById(doc_, congId);
    std::string detail = doc_.meetingTime(congId, weekIndex);
    const std::size_t found = doc_.congregations().findCongregation(congId);
    if (found != 0 && doc_.settings().omitTalkNumbers != 0) {
        const int day = doc_.meetingDay(found - 1, weekIndex);
        int homeDay = -1;
        const std::size_t home =
            doc_.congregations().findCongregation(static_cast<std::int16_t>(doc_.homeCongId()));
        // If the home congregation is not found, homeDay stays -1, so any meeting day counts as
        // different.
        if (home != 0) homeDay = doc_.meetingDay(home - 1, weekIndex);
        if (day != homeDay) {
            const std::string weekday = utf8Left(weekdayName(day), 3);
            detail = detail.empty() ? weekday : detail + " - " + weekday;
        }
    }
    if (!detail.empty()) name += " ( " + detail + " )";
    return name;
}

void ScheduleDocument::drawWeek(const DrawDevice& device, PageMetrics& m, int weekIndex) const {
    Canvas& canvas = device.canvas;
    const Settings& s = doc_.settings();
    const WeekRecord& week = doc_.getWeek(weekIndex);
    const int X = m.X;
    const int R = m.R;
    const int M = m.M;
    const int D = m.D;
    const bool event = week.hasEvent();
    const bool assembly = week.isAssembly();
    const bool circuitVisit = week.isCircuitVisit();
    const bool otherEvent = week.isOtherEvent();
    const SpecialEventRecord* record = event ? eventOfWeek(doc_, weekIndex) : nullptr;
    const std::string who = record ? record->who : std::string();
    const bool omitNumbers = s.omitTalkNumbers != 0;

    const int y0 = m.T + m.P + m.V;

    // The date line on its bar.
    const int yd = y0 - D / 4;
    const int tallest = tallerFont(doc_, device, PrintFont::Talk, PrintFont::Date);
    // The bar is sized to the taller of the two fonts on it. Its result says whether the text on
    // it must be white.
    const bool white = drawLineBar(doc_, device, m, yd, tallest);
    device.useFont(doc_, PrintFont::Date);
    if (white) canvas.setTextColour(kWhite);
    canvas.drawText(M, yd, doc_.dateText(weekIndex + 1, kWeekDateFlags, 0), TextAlign::Left,
                    TextAnchor::Bottom);
    device.useFont(doc_, PrintFont::Talk);
    if (white) canvas.setTextColour(kWhite);
    canvas.drawText(M + X + X / 2, yd, talkLineText(week, weekIndex), TextAlign::Left,
                    TextAnchor::Bottom);

    // Line 0: the visiting speaker and his congregation.
    device.useFont(doc_, PrintFont::Description);
    // The speaker label is shown for ordinary weeks and circuit visits, and for other events only
    // when the record names someone.
    if ((!assembly && !otherEvent) || (otherEvent && !who.empty()))
        canvas.drawText(M + X / 10, y0, text(1036), TextAlign::Left, TextAnchor::Bottom);
    if (!event)
        canvas.drawText(M + 4 * X - X / 5, y0, text(1057), TextAlign::Right, TextAnchor::Bottom);
    std::string speaker;
    // Event weeks take the speaker from the event record. A circuit visit with no name falls back
    // to the fixed circuit visit text.
    if (circuitVisit || otherEvent) {
        speaker = who;
        if (speaker.empty() && circuitVisit) speaker = text(1118);
    } else {
        speaker = brotherNameById(doc_, week.speakerId);
    }
    device.useFont(doc_, PrintFont::Speaker);
    canvas.drawText(M + X, y0, speaker, TextAlign::Left, TextAnchor::Bottom);
    device.useFont(doc_, PrintFont::Text);
    canvas.drawText(M + 4 * X, y0, congregationNameById(doc_, week.speakerCongId), TextAlign::Left,
                    TextAnchor::Bottom);
    if (week.talkNo != 0 && !omitNumbers)
        canvas.drawText(M + 7 * X + X / 2, y0, talkLabel(doc_, week.talkNo), TextAlign::Right,
                        TextAnchor::Bottom);

    // Line 1: chairman, reader and hospitality.
    const int y1 = y0 + R;
    const bool readers = s.planReaders != 0;
    const bool hospitality = s.planHospitality != 0;
    const bool showReaders = s.showReaders != 0;
    device.useFont(doc_, PrintFont::Description);
    // For event weeks, the chairman, reader and hospitality labels each depend on their own flag
    // in the week's flags.
    if (week.chairmanId != 0 && (!event || (week.flags & WeekRecord::kAllowChairman) != 0))
        canvas.drawText(M + X / 10, y1, text(1038), TextAlign::Left, TextAnchor::Bottom);
    if (readers &&
        ((!event && showReaders) || (event && (week.flags & WeekRecord::kAllowReader) != 0)))
        canvas.drawText(M + m.Xr - X / 5, y1, text(1039), TextAlign::Right, TextAnchor::Bottom);
    if (hospitality && (!event || (week.flags & WeekRecord::kAllowHospitality) != 0))
        canvas.drawText(M + m.Xh - X / 5, y1, text(1192), TextAlign::Right, TextAnchor::Bottom);
    device.useFont(doc_, PrintFont::Text);
    canvas.drawText(M + X, y1, brotherNameById(doc_, week.chairmanId), TextAlign::Left,
                    TextAnchor::Bottom);
    // The reader's name is left out of circuit visit weeks, even where the label above may show.
    if (readers && showReaders && !circuitVisit)
        canvas.drawText(M + m.Xr, y1, brotherNameById(doc_, week.readerId), TextAlign::Left,
                        TextAnchor::Bottom);
    if (hospitality)
        canvas.drawText(M + m.Xh, y1, hostNameById(doc_, week.hostId), TextAlign::Left,
                        TextAnchor::Bottom);

    // The brothers who go out, each on the line of his slot.
    const int lines = outgoingLines(week);
    // Empty slots keep their line, so the block keeps the height that outgoingLines gave layout.
    for (int slot = 1; slot <= lines; ++slot) {
        const auto k = static_cast<std::size_t>(slot - 1);
        if (week.outSpeakerId[k] == 0) continue;
        const int y = y0 + (assembly ? slot - 1 : slot + 1) * R;
        device.useFont(doc_, PrintFont::Description);
        canvas.drawText(M + X / 10, y, text(1037), TextAlign::Left, TextAnchor::Bottom);
        canvas.drawText(M + 4 * X - X / 5, y, text(1170), TextAlign::Right, TextAnchor::Bottom);
        device.useFont(doc_, PrintFont::Text);
        canvas.drawText(M + X + X / 2, y, brotherNameById(doc_, week.outSpeakerId[k]),
                        TextAlign::Left, TextAnchor::Bottom);
        canvas.drawText(M + 4 * X, y, destinationText(week.outCongId[k], weekIndex),
                        TextAlign::Left, TextAnchor::Bottom);
        if (week.outTalkNo[k] != 0 && !omitNumbers)
            canvas.drawText(M + 7 * X + X / 2, y, talkLabel(doc_, week.outTalkNo[k]),
                            TextAlign::Right, TextAnchor::Bottom);
    }

    // Advances past the block by the outgoing lines plus 4 lines (2 for an assembly) and the gap.
    // With 2 outgoing lines, R = 50 and G = 20, that is 320.
    m.V += (lines + (assembly ? 2 : 4)) * R + m.G;
}

}  // namespace ambon
