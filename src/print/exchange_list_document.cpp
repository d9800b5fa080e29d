// The heading lines and the weeks of the exchange list.
#include "print/exchange_list_document.h"

#include <algorithm>

#include "print/list_layout.h"
#include "reference/display_names.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// The meeting date with the short month name and the year.
constexpr int kDateFlags = 10;

// Copies the string table's text into a std::string so it can be joined with +.
std::string text(int id) {
    return std::string(stringText(id));
}

// A congregation's meeting time in a calendar year: odd years and even years differ.
std::string timeInYear(const CongregationEntry& e, int year) {
    // A negative odd year gives a remainder of -1, which also selects the odd-year time.
    return year % 2 != 0 ? e.meetingTimeOdd : e.meetingTimeEven;
}

}  // namespace

ExchangeListDocument::ExchangeListDocument(const CAmbDoc& doc, std::int16_t otherCongId)
    : doc_(doc), otherCongId_(otherCongId) {}

bool ExchangeListDocument::drawable() const {
    // findCongregation returns a 1-based position and 0 when the congregation is not found; the
    // rest of this file relies on the same convention.
    return doc_.homeCongId() != 0 && otherCongId_ != 0 &&
           doc_.congregations().findCongregation(otherCongId_) != 0;
}

std::string ExchangeListDocument::title() const {
    // Narrowed to int16 because the name lookup takes a 16-bit id.
    const auto home = static_cast<std::int16_t>(doc_.homeCongId());
    return congregationNameById(doc_, otherCongId_) + " - " + congregationNameById(doc_, home) +
           " " + text(1001);
}

// Always one page; draw ignores every page other than 0.
int ExchangeListDocument::layout(const DrawDevice&) {
    return 1;
}

std::string ExchangeListDocument::headerText(std::int16_t congId, bool incoming) const {
    const std::size_t found = doc_.congregations().findCongregation(congId);
    // An unknown congregation gives an empty header rather than a partial one.
    if (found == 0) return {};
    const CongregationEntry& e = doc_.congregations().entry(found - 1);
    // The years of the weeks that bring a speaker from the other congregation here (for
    // the home congregation's time) or send one there (for the other's).
    int y1 = 0;
    int y2 = 0;
    // The week's date is fetched as weekIndex + 1, so week indices are one below week numbers;
    // this makes from the index of the current week.
    const int from = doc_.todayWeek() - 1;
    for (int i = from; i < from + kWeeks; ++i) {
        const WeekRecord& w = doc_.getWeek(i);
        bool counts = false;
        if (incoming) {
            counts = w.speakerCongId == otherCongId_;
        } else {
            for (const std::int16_t dest : w.outCongId) counts = counts || dest == otherCongId_;
        }
        if (!counts) continue;
        const int year = doc_.meetingYear(i);
        // y1 keeps the first matching week's year and y2 the last later one. Matches in years Y,
        // Y, Y+1 and Y+2 give y1 = Y and y2 = Y+2; Y+1 is never shown.
        if (y1 == 0) y1 = year;
        if (year > y1) y2 = year;
    }
    // Without such a week the time of this week's year is shown.
    if (y1 == 0) y1 = doc_.meetingYear(from);
    const std::string t1 = timeInYear(e, y1);
    // The later year is appended only when its meeting time actually differs from the first one.
    if (y2 != 0 && timeInYear(e, y2) != t1)
        return e.name + " - " + t1 + " (" + timeInYear(e, y2) + " " + std::to_string(y2) + ")";
    return e.name + " - " + t1;
}

int ExchangeListDocument::drawWeek(const DrawDevice& device, const PageMetrics& m,
                                   int weekIndex) const {
    Canvas& canvas = device.canvas;
    const WeekRecord& w = doc_.getWeek(weekIndex);
    const int X = m.X;
    // Columns in units of X from the margin: the date at X/10, the name at 1⅓ X and the talk at 3⅔
    // X. The place is right-aligned at 7⅔ X, the same right edge as the separator bar.
    const int xDate = m.M + X / 10;
    const int xName = m.M + X + X / 3;
    const int xTalk = m.M + 4 * X - X / 3;
    const int xPlace = m.M + 8 * X - X / 3;
    const std::string talkWord = text(1041) + " ";
    const std::string in = text(1160) + " ";
    int lines = 0;
    const int y = m.T + m.V;
    // A visiting speaker from the other congregation always takes the week's first line.
    if (w.speakerCongId == otherCongId_) {
        canvas.drawText(xDate, y, doc_.dateText(weekIndex + 1, kDateFlags, 0), TextAlign::Left,
                        TextAnchor::Bottom);
        canvas.drawText(xName, y, brotherNameById(doc_, w.speakerId), TextAlign::Left,
                        TextAnchor::Bottom);
        canvas.drawText(xTalk, y, talkWord + talkNumberText(doc_, w.talkNo), TextAlign::Left,
                        TextAnchor::Bottom);
        canvas.drawText(
            xPlace, y,
            in + congregationNameById(doc_, static_cast<std::int16_t>(doc_.homeCongId())),
            TextAlign::Right, TextAnchor::Bottom);
        lines = 1;
    }
    const bool incoming = lines == 1;
    const std::size_t other = doc_.congregations().findCongregation(otherCongId_);
    // With the other congregation unknown the stored day is 0, and the meeting-day argument then
    // falls back to 7.
    const int storedDay = other == 0 ? 0 : doc_.meetingDay(other - 1, weekIndex);
    for (int slot = 0; slot < WeekRecord::kOutSlots; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        if (w.outCongId[k] != otherCongId_) continue;
        // Two brothers going there in one week each get a line of their own.
        const int yo = y + lines * m.R;
        // When the incoming line already shows the week's date and the other congregation has no
        // stored meeting day, the outgoing line leaves the date out. Otherwise it shows the date
        // of the stored day, or 7 when there is none.
        if (!incoming || storedDay != 0)
            canvas.drawText(
                xDate, yo, doc_.dateText(weekIndex + 1, kDateFlags, storedDay == 0 ? 7 : storedDay),
                TextAlign::Left, TextAnchor::Bottom);
        canvas.drawText(xName, yo, brotherNameById(doc_, w.outSpeakerId[k]), TextAlign::Left,
                        TextAnchor::Bottom);
        canvas.drawText(xTalk, yo, talkWord + talkNumberText(doc_, w.outTalkNo[k]), TextAlign::Left,
                        TextAnchor::Bottom);
        canvas.drawText(xPlace, yo, in + congregationNameById(doc_, otherCongId_), TextAlign::Right,
                        TextAnchor::Bottom);
        ++lines;
    }
    return lines;
}

void ExchangeListDocument::draw(const DrawDevice& device, std::optional<int> page) {
    // Only page 0 exists. A call with no page draws it too.
    if (page && *page != 0) return;
    if (!drawable()) return;
    Canvas& canvas = device.canvas;
    PageMetrics m = measureQuarterInchList(doc_, device);
    drawPageHeading(doc_, device, m, 0, title());
    const int X = m.X;

    device.useFont(doc_, PrintFont::Small);
    // Headers sit Y/9 below the top. The home congregation's header is over the talk column, the
    // other congregation's header is over the date column.
    const int yHeader = m.T + m.Y / 9;
    canvas.drawText(m.M + 4 * X - X / 6, yHeader,
                    headerText(static_cast<std::int16_t>(doc_.homeCongId()), true), TextAlign::Left,
                    TextAnchor::Bottom);
    canvas.drawText(m.M + X / 10, yHeader, headerText(otherCongId_, false), TextAlign::Left,
                    TextAnchor::Bottom);
    // The separator is drawn only when the bars setting is nonzero.
    if (doc_.settings().bars != 0)
        canvas.drawLine(m.M, m.T + m.Y / 3, m.M + 8 * X - X / 3, m.T + m.Y / 3, 1, kBlack);

    device.useFont(doc_, PrintFont::Speaker);
    // V is the vertical offset drawWeek adds to T. Starting at two rows leaves room below the
    // headers.
    m.V = 2 * m.R;
    const int from = doc_.todayWeek() - 1;
    // Stops after kWeeks weeks or once the offset reaches 10 Y, so later weeks are dropped rather
    // than spilling onto another page.
    for (int i = from; i < from + kWeeks && m.V < 10 * m.Y; ++i) {
        const int lines = drawWeek(device, m, i);
        // A week with more lines than two takes the room it needs.
        if (lines > 0) m.V += std::max(2, lines) * m.R;
    }
}

}  // namespace ambon
