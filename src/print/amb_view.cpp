// View modes and the main window's placement.
#include "print/amb_view.h"

#include <algorithm>

namespace ambon {

// Records only the mode and the kind; each kind's parameters live in the public fields and are set
// by the caller before this call, as showSchedule does.
void CAmbView::showDocument(int kind) {
    mode_ = ViewMode::Document;
    kind_ = kind;
}

void CAmbView::showSchedule(int first, int count) {
    scheduleFirstWeek = first;
    scheduleWeekCount = count;
    showDocument(doc_kind::Schedule);
}

void CAmbView::returnToPanel() {
    mode_ = ViewMode::Panel;
}

ScreenRect CAmbView::panelPlacement(ScreenRect desktop, int panelWidth, int panelHeight) const {
    ScreenRect r{0, 0, panelWidth, panelHeight};
    // The remembered point is used only if both coordinates are at least 1 and it lies no further
    // right or down than the desktop's far edges. Otherwise the panel is centred: on a 1920 x 1080
    // desktop at 0,0 a 400 x 300 panel goes to 760, 390.
    bool usable = panelPosition_ && panelPosition_->x >= 1 && panelPosition_->y >= 1 &&
                  panelPosition_->x <= desktop.x + desktop.width &&
                  panelPosition_->y <= desktop.y + desktop.height;
    if (usable) {
        r.x = panelPosition_->x;
        r.y = panelPosition_->y;
    } else {
        r.x = desktop.x + (desktop.width - panelWidth) / 2;
        r.y = desktop.y + (desktop.height - panelHeight) / 2;
    }
    return r;
}

ScreenRect CAmbView::documentPlacement(ScreenRect desktop, ScreenRect workArea, int dpiX,
                                       int dpiY) const {
    ScreenRect r;
    r.width = desktop.width;
    // On a screen wider than 8.5 inches the page strip needs no more than 8.3 inches.
    if (desktop.width * 10 > 85 * dpiX) r.width = 83 * dpiX / 10;
    // With a desktop height of 1080 and dpiY 96 this gives 1080 - 2 - 12 = 1066.
    r.height = desktop.height - 2 - dpiY / 8;
    // The remembered point counts only if x lies within 90% of the desktop's width, y within 80%
    // of its height, x is at least 1 and y is at least -20.
    bool usable = documentPosition_ && documentPosition_->x * 10 <= desktop.width * 9 &&
                  documentPosition_->y * 10 <= desktop.height * 8 && documentPosition_->x >= 1 &&
                  documentPosition_->y >= -20;
    if (usable) {
        r.x = documentPosition_->x;
        r.y = documentPosition_->y;
    } else {
        r.x = desktop.x + (desktop.width - r.width) / 2;
        r.y = desktop.y + 2;
    }
    int bottom = workArea.y + workArea.height;
    // Only the height is cut, never moved up. With the work area ending at 1040 and y = 2, a
    // height of 1066 becomes 1038; a window starting below the work area's foot gets 0.
    if (r.y + r.height > bottom) r.height = std::max(0, bottom - r.y);
    return r;
}

void measurePrinter(CAmbView& view, const Printers& printers) {
    const auto printer = printers.defaultPrinter();
    view.printerName = printer ? printer->name : std::string();
    // A printer reporting a non-positive resolution is treated like no printer at all for that
    // axis.
    view.printerDpiX = printer && printer->dpiX > 0 ? printer->dpiX : 300;
    view.printerDpiY = printer && printer->dpiY > 0 ? printer->dpiY : 300;
}

}  // namespace ambon
