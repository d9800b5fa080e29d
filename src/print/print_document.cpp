// Page bands and the order of printed pages.
#include "print/print_document.h"

#include <algorithm>
#include <cstdio>

#include "calendar/text_services.h"

namespace ambon {

// Each page owns an 11-inch band of the strip. At 300 dpi, page 2 starts at y = 6600. Moving the
// origin up by that amount brings the band to the top of the sheet. The 8-inch-wide clip keeps the
// neighbouring pages off it.
void drawPageBand(PrintDocument& document, const DrawDevice& device, int page) {
    Canvas& canvas = device.canvas;
    const int X = canvas.dpiX();
    const int Y = canvas.dpiY();
    const int top = page * 11 * Y;
    canvas.setOrigin(0, -top);
    canvas.setClip(0, top, 8 * X, top + 11 * Y);
    document.draw(device, page);
    // The clip and origin are reset so that whatever draws next starts on an unshifted canvas.
    canvas.clearClip();
    canvas.setOrigin(0, 0);
}

std::string pdfFileName(const std::string& title, const LocalDateTime& today) {
    std::string name = trimmed(title);
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|' || static_cast<unsigned char>(c) < 0x20)
            c = '-';
    if (name.empty()) name = "Ambon";
    char date[16];
    std::snprintf(date, sizeof date, " %04d-%02d-%02d", today.year, today.month, today.day);
    return name + date + ".pdf";
}

// The dialog's 1-based range is clamped to the real pages and returned 0-based. With from 2, to 5,
// 3 pages, 2 copies and deviceCopies false, the result is 1, 2, 1, 2. A range past the last page
// gives an empty list.
std::vector<int> pagesToPrint(const PrintRange& range, int pageCount) {
    std::vector<int> pages;
    const int from = std::max(range.from, 1);
    const int to = std::min(range.to, pageCount);
    if (from > to) return pages;
    // A copy count of 0 or below still prints the range once.
    const int runs = range.deviceCopies ? 1 : std::max(range.copies, 1);
    for (int copy = 0; copy < runs; ++copy)
        for (int p = from; p <= to; ++p) pages.push_back(p - 1);
    return pages;
}

}  // namespace ambon
