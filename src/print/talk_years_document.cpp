// The table of years and the drawing of the talk years overview.
#include "print/talk_years_document.h"

#include <algorithm>

#include "calendar/text_services.h"
#include "print/list_layout.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// The reference week is the last planned week (talk and speaker) within this many weeks.
constexpr int kLookAhead = 70;
// A title this long takes two half lines, split at a blank within its first 55 characters.
constexpr std::size_t kLongTitle = 56;
constexpr std::size_t kFirstPartLimit = 55;
// The meeting date with the short month name.
constexpr int kShortDate = 8;

// Where a long title is split: the byte offset of the last blank among its first 55
// characters; npos when it is short enough or has no such blank.
std::size_t titleSplit(const std::string& title) {
    if (utf8Length(title) < kLongTitle) return std::string::npos;
    const std::string head = utf8Left(title, kFirstPartLimit);
    return head.rfind(' ');
}

}  // namespace

int talkRangeCount(const CAmbDoc& doc) {
    for (int i = 150; i < 200; ++i)
        if (trimmed(doc.talks().talk(static_cast<std::size_t>(i)).title).empty()) return i;
    return 200;
}

TalkYearsDocument::TalkYearsDocument(const CAmbDoc& doc) : doc_(doc) {
    const int today = doc.todayWeek();
    referenceWeek_ = today;
    for (int j = today; j < today + kLookAhead; ++j) {
        const WeekRecord& w = doc.getWeek(j);
        if (w.talkNo != 0 && w.speakerId != 0) referenceWeek_ = j;
    }
    lastYear_ = doc.meetingYear(referenceWeek_);
    const int firstYear = lastYear_ - (kYears - 1);

    const int talks = talkRangeCount(doc);
    entries_.assign(static_cast<std::size_t>(talks), {});
    // Only the weeks the table holds can carry a talk; the oldest first is the latest
    // found, so a year keeps the last week the talk was given in it.
    const int newest = std::min(referenceWeek_, doc.firstWeek() + kWeekWindow - 1);
    const int oldest = std::max(1, doc.firstWeek());
    for (int j = newest; j >= oldest; --j) {
        const int talkNo = doc.getWeek(j).talkNo;
        if (talkNo < 1 || talkNo > talks) continue;
        const int year = doc.meetingYear(j);
        if (year < firstYear || year > lastYear_) continue;
        Entry& e = entries_[static_cast<std::size_t>(talkNo - 1)]
                           [static_cast<std::size_t>(year - firstYear)];
        if (e.week == 0)
            e.week = j + 1;
        else
            e.repeated = true;
    }
}

std::string TalkYearsDocument::title() const {
    return std::string(stringText(1152));
}

int TalkYearsDocument::layout(const DrawDevice&) {
    return pagesFor(talkCount(), kTalksPerPage);
}

void TalkYearsDocument::draw(const DrawDevice& device, std::optional<int> page) {
    const int pages = layout(device);
    PageMetrics m = measureQuarterInchList(doc_, device);
    for (int p = 0; p < pages; ++p)
        if (!page || *page == p) drawPage(device, m, p);
}

void TalkYearsDocument::drawPage(const DrawDevice& device, PageMetrics& m, int page) const {
    Canvas& canvas = device.canvas;
    drawPageHeading(doc_, device, m, page, title());
    const int X = m.X;
    const int x0 = m.M + 4 * X + X / 10;
    const int column = X / 10 + X / 2;
    const int top = m.T + m.P + m.Y / 2;

    device.useFont(doc_, PrintFont::Speaker);
    for (int k = 0; k < kYears; ++k)
        canvas.drawText(x0 + k * column + X / 10, top, std::to_string(lastYear_ - (kYears - 1) + k),
                        TextAlign::Left, TextAnchor::Bottom);

    const int first = page * kTalksPerPage;
    const int rows = std::min(kTalksPerPage, talkCount() - first);
    std::vector<int> edges;
    for (int k = 0; k <= kYears; ++k) edges.push_back(x0 + k * column);
    drawRowGrid(canvas, edges, top, rows, m.Y / 4);

    for (int i = first; i < first + rows; ++i) {
        drawTalk(device, m, i);
        m.V += m.R;
    }
}

void TalkYearsDocument::drawTalk(const DrawDevice& device, const PageMetrics& m,
                                 int talkIndex) const {
    Canvas& canvas = device.canvas;
    const int X = m.X;
    const int yb = gridTextBottom(m, m.T + m.P + m.V);
    const auto textColour =
        static_cast<std::uint32_t>(doc_.fonts().font(PrintFont::Text).rgb) & 0xFFFFFF;
    const TalkRecord& talk = doc_.talks().talk(static_cast<std::size_t>(talkIndex));

    device.useFont(doc_, PrintFont::Text);
    canvas.drawText(m.M, yb, talk.numberText, TextAlign::Left, TextAnchor::Bottom);

    device.useFont(doc_, PrintFont::List);
    canvas.setTextColour(textColour);
    const std::string title = talkText(doc_, talkIndex + 1, 0);
    const std::size_t split = titleSplit(title);
    if (split == std::string::npos) {
        canvas.drawText(m.M + X / 3, yb, title, TextAlign::Left, TextAnchor::Bottom);
    } else {
        canvas.drawText(m.M + X / 3, yb - m.R / 4, title.substr(0, split), TextAlign::Left,
                        TextAnchor::Bottom);
        canvas.drawText(m.M + X / 3 + X / 18, yb + m.R / 4, title.substr(split), TextAlign::Left,
                        TextAnchor::Bottom);
    }

    const int x0 = m.M + 4 * X + X / 10;
    const int column = X / 10 + X / 2;
    FontSpec italic = device.deviceFont(doc_.fonts().font(PrintFont::List));
    italic.italic = true;
    for (int k = 0; k < kYears; ++k) {
        const Entry& e = entry(talkIndex, k);
        if (e.week == 0) continue;
        // A week still to come is planned rather than given: red and slanted.
        if (e.week >= doc_.todayWeek()) {
            canvas.setFont(italic, FontRole::List);
            canvas.setTextColour(kRed);
        } else {
            device.useFont(doc_, PrintFont::List);
            canvas.setTextColour(textColour);
        }
        std::string text = doc_.dateText(e.week, kShortDate, 0);
        if (e.repeated) text += "+";
        canvas.drawText(x0 + k * column + (e.repeated ? X / 20 : X / 12), yb, text, TextAlign::Left,
                        TextAnchor::Bottom);
    }
}

}  // namespace ambon
