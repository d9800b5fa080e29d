// The grid, headings and rows of the local talks worksheet.
#include "print/local_worksheet_document.h"

#include <algorithm>
#include <array>

#include "calendar/text_services.h"
#include "print/list_layout.h"
#include "reference/display_names.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// Passed as the flags argument of dateText for each row's date; the outgoing list passes the same
// value for its date.
constexpr int kDateFlags = 10;

// Wraps the string table entry in a std::string so it can be drawn and joined with + like any
// other text.
std::string text(int id) {
    return std::string(stringText(id));
}

// The grid's edges: the left edge at M, the lines before the talk, speaker, congregation,
// telephone and notes columns, and the right edge.
std::array<int, 7> columnEdges(const PageMetrics& m) {
    // Worked example with X = 600 and M = 60: c0 = 60 + 600 - 100 = 560, c1 = 860, c2 = 2060, c3 =
    // 3260, c4 = 3860 and the right edge 3860 + 600 + 200 = 4660. The speaker and congregation
    // columns get two inches each, the telephone and notes columns one inch each.
    const int X = m.X;
    const int c0 = m.M + X - X / 6;
    const int c1 = c0 + X / 2;
    const int c2 = c1 + 2 * X;
    const int c3 = c2 + 2 * X;
    const int c4 = c3 + X;
    return {m.M, c0, c1, c2, c3, c4, c4 + X + X / 3};
}

// The brother's remark as the brother card keeps it; empty when he has none.
std::string remarkOf(const CAmbDoc& doc, std::int16_t brotherId) {
    // Any failed step (unknown brother, unreadable record, no extra record, extra not read) gives
    // an empty remark instead of an error.
    const std::size_t index = doc.brothers().findBrother(brotherId);
    if (index == kNoBrother) return {};
    BrotherRecord record;
    if (doc.brothers().readBrother(index, record) == 0 || record.extraNo == 0) return {};
    BrotherExtraRecord extra;
    if (!doc.brothers().readExtra(record.extraNo, record.brotherId, extra)) return {};
    return extra.remark;
}

}  // namespace

// A negative week count is clamped to zero, so layout and draw see no rows rather than a negative
// count.
LocalWorksheetDocument::LocalWorksheetDocument(const CAmbDoc& doc, int firstWeek, int weekCount)
    : doc_(doc), firstWeek_(firstWeek), weekCount_(weekCount < 0 ? 0 : weekCount) {}

std::string LocalWorksheetDocument::title() const {
    return text(1288);
}

// The page count depends only on the week count, so the device is not consulted.
int LocalWorksheetDocument::layout(const DrawDevice&) {
    return pagesFor(weekCount_, kWeeksPerPage);
}

// With a page given, only that page is drawn and a page outside the range draws nothing. The same
// metrics object is passed to every page, because drawPageHeading resets P and V at the start of
// each one.
void LocalWorksheetDocument::draw(const DrawDevice& device, std::optional<int> page) {
    const int pages = layout(device);
    PageMetrics m = measureQuarterInchList(doc_, device);
    for (int p = 0; p < pages; ++p)
        if (!page || *page == p) drawPage(device, m, p);
}

void LocalWorksheetDocument::drawPage(const DrawDevice& device, PageMetrics& m, int page) const {
    Canvas& canvas = device.canvas;
    drawPageHeading(doc_, device, m, page, title());
    const int X = m.X;
    // Column headings stand with their bottom half an inch below the title line, which
    // drawPageHeading draws at T + P.
    const int top = m.T + m.P + m.Y / 2;
    const std::array<int, 7> edges = columnEdges(m);

    device.useFont(doc_, PrintFont::Description);
    canvas.drawText(m.M + X / 10, top, text(1289), TextAlign::Left, TextAnchor::Bottom);
    canvas.drawText(edges[1] + X / 20, top, text(1044), TextAlign::Left, TextAnchor::Bottom);
    canvas.drawText(edges[2] + X / 10, top, text(1036), TextAlign::Left, TextAnchor::Bottom);
    canvas.drawText(edges[3] + X / 10, top, text(1057), TextAlign::Left, TextAnchor::Bottom);
    canvas.drawText(edges[4] + X / 10, top, text(1168), TextAlign::Left, TextAnchor::Bottom);
    canvas.drawText(edges[5] + X / 10, top, text(1290), TextAlign::Left, TextAnchor::Bottom);

    const int first = page * kWeeksPerPage;
    // On the last page only the remaining weeks get rows: with 40 weeks, page 1 starts at 36 and
    // draws min(36, 4) = 4 rows.
    const int rows = std::min(kWeeksPerPage, weekCount_ - first);
    // The grid is drawn before the rows so the row texts lie on top of it.
    drawRowGrid(canvas, std::vector<int>(edges.begin(), edges.end()), top, rows, m.Y / 4);

    device.useFont(doc_, PrintFont::List);
    // Each week moves V down one line pitch. The moved V is not reset here, because the next
    // page's heading resets it.
    for (int i = first; i < first + rows; ++i) {
        // i counts from zero across all pages, so page 1 row 0 is week firstWeek_ + 36.
        drawWeek(device, m, firstWeek_ + i);
        m.V += m.R;
    }
}

std::string LocalWorksheetDocument::noteText(int weekIndex) const {
    const WeekRecord& w = doc_.getWeek(weekIndex);
    // Week numbers are weekIndex + 1 (as dateText receives them). With todayWeek 10, index 9 and
    // later show the asked or confirmed state, confirmed taking precedence, while index 8 and
    // earlier show the remark.
    if (weekIndex + 1 >= doc_.todayWeek()) {
        if (w.confirmedStamp != 0) return text(1292);
        if (w.askedStamp != 0) return text(1291);
        return {};
    }
    // A remark that starts with "!" is for the coordinator's eyes only.
    const std::string remark = remarkOf(doc_, w.speakerId);
    // The test is made on the trimmed text, so leading blanks do not hide the "!". The untrimmed
    // remark is then cut to kRemarkLength by utf8Left.
    if (trimmed(remark).rfind('!', 0) == 0) return {};
    return utf8Left(remark, kRemarkLength);
}

void LocalWorksheetDocument::drawWeek(const DrawDevice& device, const PageMetrics& m,
                                      int weekIndex) const {
    Canvas& canvas = device.canvas;
    const WeekRecord& w = doc_.getWeek(weekIndex);
    const int X = m.X;
    // The row's text bottom follows from its top on the strip, T + P + V, which drawPage advances
    // row by row.
    const int yb = gridTextBottom(m, m.T + m.P + m.V);
    const std::array<int, 7> edges = columnEdges(m);
    // A fifth of an inch inside each column, whatever the left margin is.
    const int inset = X / 5;

    // The date sits X/20 inside the left edge rather than at the common inset.
    canvas.drawText(m.M + X / 20, yb, doc_.dateText(weekIndex + 1, kDateFlags, 0), TextAlign::Left,
                    TextAnchor::Bottom);
    // Talk number 0 leaves the talk column blank.
    if (w.talkNo != 0)
        canvas.drawText(edges[1] + inset, yb, std::to_string(w.talkNo), TextAlign::Left,
                        TextAnchor::Bottom);
    std::string speaker = brotherNameById(doc_, w.speakerId);
    // With no speaker but an event in the week, the speaker column shows the event's kind,
    // indented by four blanks.
    if (w.speakerId == 0 && w.hasEvent()) speaker = "    " + eventKindName(w);
    canvas.drawText(edges[2] + inset, yb, speaker, TextAlign::Left, TextAnchor::Bottom);
    canvas.drawText(edges[3] + inset, yb, congregationNameById(doc_, w.speakerCongId),
                    TextAlign::Left, TextAnchor::Bottom);
    // Only the first contact place is shown: the home telephone, or else whichever of mobile and
    // Skype filled that place; blank when the brother has none.
    canvas.drawText(edges[4] + inset, yb, brotherContacts(doc_, w.speakerId).place[0],
                    TextAlign::Left, TextAnchor::Bottom);
    canvas.drawText(edges[5] + inset, yb, noteText(weekIndex), TextAlign::Left, TextAnchor::Bottom);
}

}  // namespace ambon
