// What the lists laid out in quarter-inch rows share: their measures, the black grid of
// the talk years overview and the worksheet, where a grid row's texts stand, weekday
// names and the name of an event week.
#pragma once

#include <string>
#include <vector>

#include "print/page_metrics.h"

namespace ambon {

// The measures of a list whose lines are a quarter inch apart (R = Y/4).
PageMetrics measureQuarterInchList(const CAmbDoc& doc, const DrawDevice& device);

// A grid of rows of one height, one under the other, its lines black and 2 units wide:
// the outline, a line under every row and the column lines. edges holds the left edge,
// the column lines and the right edge, from left to right. Nothing for no rows.
void drawRowGrid(Canvas& canvas, const std::vector<int>& edges, int top, int rows, int rowHeight);

// The bottom of the texts of a grid row whose base line is at y: they stand a little
// above it, inside the row.
inline int gridTextBottom(const PageMetrics& m, int y) {
    return y - (m.Y / 3 - m.Y / 20);
}

// Pages for items laid perPage to a page; at least one.
inline int pagesFor(int items, int perPage) {
    return items <= perPage ? 1 : (items + perPage - 1) / perPage;
}

// The name of a stored meeting day: 1..6 Monday..Saturday, 0 (or anything else) Sunday.
std::string weekdayName(int storedDay);

// What an event week is called when nobody is named: "Assembly", "KO Bezoek" or
// "Speciale gebeurtenis"; empty for a week without an event.
std::string eventKindName(const WeekRecord& week);

}  // namespace ambon
