// The printed wishlist.
#include "print/wishlist_document.h"

#include <algorithm>

#include "print/list_layout.h"
#include "reference/talk_catalogue.h"
#include "reference/wishlist_dialog.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// The printed word for a priority letter of the screen.
std::string priorityWord(int letterId) {
    // Low letter gets string 1261 and high letter gets string 1263. Any other letter id gets
    // string 1262.
    switch (letterId) {
        case WishRow::kLowLetter:
            return std::string(stringText(1261));
        case WishRow::kHighLetter:
            return std::string(stringText(1263));
        default:
            return std::string(stringText(1262));
    }
}

}  // namespace

// list_ is a WishList value member, so the list is copied here. Printing uses that copy, whatever
// later happens to the list passed in.
WishListDocument::WishListDocument(const CAmbDoc& doc, const WishList& list)
    : doc_(doc), list_(list) {}

std::string WishListDocument::title() const {
    return WishlistDialog::kCaption;
}

int WishListDocument::layout(const DrawDevice&) {
    // The rows are rebuilt from the list on each call and counted against kRowsPerPage, which is
    // 40 - 3 + 1 = 38 rows.
    return pagesFor(static_cast<int>(wishRows(doc_, list_).size()), kRowsPerPage);
}

void WishListDocument::draw(const DrawDevice& device, std::optional<int> page) {
    Canvas& canvas = device.canvas;
    const Settings& s = doc_.settings();
    const int X = canvas.dpiX();
    const int Y = canvas.dpiY();
    // The list is measured from the paper's edge by the margins alone.
    int y0 = Y * std::clamp(s.topMargin, 0, 99) / 100;
    if (y0 > Y) y0 = Y / 2;
    const int x0 = X * std::clamp(s.leftMargin, 0, 99) / 100;
    // Column offsets are whole inches from the left margin: priority at 5.25 inches, date at 6.5
    // inches.
    const int priorityColumn = x0 + 5 * X + X / 4;
    const int dateColumn = x0 + 6 * X + X / 2;
    device.useFont(doc_, PrintFont::Text);
    // A line is at least a sixth of an inch, plus a tenth of itself. For example, at 600 dpi with
    // a character height of 80: max(80, 100) = 100, then 110.
    int lineHeight = std::max(canvas.charHeight(), Y / 6);
    lineHeight += lineHeight / 10;
    const auto at = [&](int x, int y, const std::string& text) {
        canvas.drawText(x, y, text, TextAlign::Left, TextAnchor::Top);
    };

    const std::vector<WishRow> rows = wishRows(doc_, list_);
    const int pages = pagesFor(static_cast<int>(rows.size()), kRowsPerPage);
    for (int p = 0; p < pages; ++p) {
        if (page && *page != p) continue;
        // Every page starts 11 inches below the one before in the same coordinates, with the top
        // margin added each time.
        const int top = p * 11 * Y + y0;
        device.useFont(doc_, PrintFont::Title);
        at(x0, top, title());
        device.useFont(doc_, PrintFont::Description);
        at(x0, top + 2 * lineHeight, "Lezing");
        at(priorityColumn, top + 2 * lineHeight, "Prioriteit");
        at(dateColumn, top + 2 * lineHeight, std::string(stringText(1066)));
        const auto first = static_cast<std::size_t>(p * kRowsPerPage);
        const std::size_t last = std::min(rows.size(), first + kRowsPerPage);
        int line = kFirstLine;
        for (std::size_t i = first; i < last; ++i, ++line) {
            const WishRow& row = rows[i];
            const int y = top + line * lineHeight;
            device.useFont(doc_, PrintFont::Text);
            at(x0, y, std::to_string(row.talk));
            at(priorityColumn, y, priorityWord(row.letterId));
            // The date is written Y/10 left of its column heading.
            at(dateColumn - Y / 10, y, row.heard);
            device.useFont(doc_, PrintFont::List);
            // The talk's text follows its number, Y/3 to the right and Y/40 lower, in the List
            // font.
            at(x0 + Y / 3, y + Y / 40, talkText(doc_, row.talk, 0));
        }
    }
}

}  // namespace ambon
