// The rows of the readers' list.
#include "print/reader_list_document.h"

#include <algorithm>

#include "print/list_layout.h"
#include "reference/display_names.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

constexpr int kDateFlags = 10;
// The weeks after this week whose readers are counted.
constexpr int kCountedWeeks = 51;

// An event week in which no reader is planned: an assembly, a circuit overseer visit, or
// another event that does not allow one.
bool needsNoReader(const WeekRecord& w) {
    return w.isAssembly() || w.isCircuitVisit() ||
           (w.isOtherEvent() && (w.flags & WeekRecord::kAllowReader) == 0);
}

}  // namespace

ReaderListDocument::ReaderListDocument(const CAmbDoc& doc) : doc_(doc) {
    const int today = doc.todayWeek();
    int n = doc.getWeek(today - 1).readerId != 0 ? 1 : 0;
    for (int i = today; i < today + kCountedWeeks; ++i)
        if (doc.getWeek(i).readerId != 0) ++n;
    readers_ = std::min(n, kMaxReaders);
}

std::string ReaderListDocument::title() const {
    return std::string(stringText(1050));
}

int ReaderListDocument::layout(const DrawDevice&) {
    return 1;
}

std::string ReaderListDocument::readerText(int weekIndex) const {
    const WeekRecord& w = doc_.getWeek(weekIndex);
    if (w.readerId != 0) return brotherNameById(doc_, w.readerId);
    return needsNoReader(w) ? eventKindName(w) : std::string();
}

bool ReaderListDocument::settled(int weekIndex) const {
    const WeekRecord& w = doc_.getWeek(weekIndex);
    return w.readerId != 0 || needsNoReader(w);
}

void ReaderListDocument::draw(const DrawDevice& device, std::optional<int> page) {
    if (page && *page != 0) return;
    Canvas& canvas = device.canvas;
    PageMetrics m = measureQuarterInchList(doc_, device);
    drawPageHeading(doc_, device, m, 0, title());
    device.useFont(doc_, PrintFont::Speaker);
    const int X = m.X;
    const int today = doc_.todayWeek();
    const int half = readers_ / 2;
    m.V = m.R;
    // Week numbers: the left column runs from this week, the right one on after it.
    for (int i = 0; i <= half; ++i) {
        const int y = m.T + m.P + m.V;
        const int left = today + i;
        canvas.drawText(m.M + X / 10, y, doc_.dateText(left, kDateFlags, 0), TextAlign::Left,
                        TextAnchor::Bottom);
        canvas.drawText(m.M + X + X / 3, y, readerText(left - 1), TextAlign::Left,
                        TextAnchor::Bottom);
        const int right = today + half + i + 1;
        // The last row's right half only shows a week that is settled.
        if (i < half || settled(right - 1)) {
            canvas.drawText(m.M + 4 * X, y, doc_.dateText(right, kDateFlags, 0), TextAlign::Left,
                            TextAnchor::Bottom);
            canvas.drawText(m.M + 5 * X + X / 4, y, readerText(right - 1), TextAlign::Left,
                            TextAnchor::Bottom);
        }
        m.V += 2 * m.R;
    }
}

}  // namespace ambon
