// Measures, grids and names shared by the lists in rows.
#include "print/list_layout.h"

#include "resources/string_table.h"

namespace ambon {

PageMetrics measureQuarterInchList(const CAmbDoc& doc, const DrawDevice& device) {
    PageMetrics m = measurePage(doc, device, false);
    m.R = m.Y / 4;
    return m;
}

void drawRowGrid(Canvas& canvas, const std::vector<int>& edges, int top, int rows, int rowHeight) {
    // Fewer than two edges give no width, so nothing is drawn.
    if (rows <= 0 || edges.size() < 2) return;
    constexpr int kPen = 2;
    const int bottom = top + rows * rowHeight;
    // The loop draws rows + 1 horizontal lines, the top outline and one under each row: three rows
    // give four lines.
    for (int row = 0; row <= rows; ++row) {
        const int y = top + row * rowHeight;
        canvas.drawLine(edges.front(), y, edges.back(), y, kPen, kBlack);
    }
    // Every edge gets a full-height line, the outer two included, which closes the outline.
    for (const int x : edges) canvas.drawLine(x, top, x, bottom, kPen, kBlack);
}

std::string weekdayName(int storedDay) {
    // Days 1 to 6 map to string ids 1252 to 1257.
    if (storedDay >= 1 && storedDay <= 6) return std::string(stringText(1251 + storedDay));
    return std::string(stringText(1258));
}

std::string eventKindName(const WeekRecord& week) {
    // The checks run in order, so a week flagged both as assembly and as circuit visit gets the
    // assembly name.
    if (week.isAssembly()) return std::string(stringText(1117));
    if (week.isCircuitVisit()) return std::string(stringText(1118));
    if (week.isOtherEvent()) return std::string(stringText(1014));
    return {};
}

}  // namespace ambon
