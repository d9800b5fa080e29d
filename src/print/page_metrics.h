// The device a document is drawn for, the fonts made for it, and the page measures every
// printable document lays itself out with: a strip of pages 8 inches wide and 11 high.
#pragma once

#include <cstdint>

#include "print/canvas.h"
#include "store/amb_doc.h"

namespace ambon {

// A canvas together with the screen's resolution, which decides whether the drawing is
// for the printer and how the stored fonts are sized.
struct DrawDevice {
    Canvas& canvas;
    int screenDpiX = 96;
    int screenDpiY = 96;

    // A drawing for the printer (paper, preview, PDF) is one whose device resolution
    // differs from the screen's.
    bool forPrinter() const { return canvas.dpiX() != screenDpiX; }
    // The stored font as the device needs it: on the printer its height and width are
    // scaled from the screen's resolution to the device's.
    FontSpec deviceFont(const FontSpec& stored) const;
    // Selects a stored print font (in its colour) on the canvas.
    void useFont(const CAmbDoc& doc, PrintFont which) const;
};

// Rounded a * b / c, as the page measures are computed.
int mulDiv(int a, int b, int c);

// Page sizes in tenths of an inch.
inline constexpr int kPageHeightTenths = 110;
inline constexpr int kPageWidthTenths = 80;

struct PageMetrics {
    int X = 0;   // horizontal resolution
    int Y = 0;   // vertical resolution
    int T = 0;   // top offset
    int M = 0;   // left offset
    int R = 0;   // line pitch
    int C = 0;   // centre x: 4 inches
    int P = 0;   // offset of the current page on the strip
    int V = 0;   // running offset within the page
    int G = 0;   // gap after a block
    int Xh = 0;  // hospitality column
    int Xr = 0;  // reader column
    // The bars are measured in the vertical resolution of the printer on paper and of
    // the screen otherwise (D), with the left margin in those units (Mb).
    int D = 0;
    int Mb = 0;

    // Offset of page index p on the strip.
    int pageOffset(int page) const { return page * 11 * Y; }
    void startPage(int page) {
        P = pageOffset(page);
        V = 0;
    }
};

enum class LinePitch {
    TextAndSpeaker,  // the taller of the speaker and the text font (most documents)
    TextOnly,        // the text font alone
};

// The measures for the device. G is R/2 for the schedule and 0 for every other document.
PageMetrics measurePage(const CAmbDoc& doc, const DrawDevice& device, bool schedule,
                        LinePitch pitch = LinePitch::TextAndSpeaker);

// The bar behind titles, dates and name lines, as the preferences choose it. Returns
// whether texts on the bar are white.
bool drawBar(const CAmbDoc& doc, Canvas& canvas, int left, int top, int right, int bottom);
bool barTextIsWhite(const CAmbDoc& doc);

// Draws the heading of page index page: the date stamp (on paper, when chosen), the
// title centred at 4 inches and its bar. Afterwards V = 4 R and the text is black again.
void drawPageHeading(const CAmbDoc& doc, const DrawDevice& device, PageMetrics& m, int page,
                     const std::string& title);

// The bar of a line whose texts stand with their bottom at yb, as tall as the tallest of
// its fonts and as wide as the title's; returns whether its texts are white.
bool drawLineBar(const CAmbDoc& doc, const DrawDevice& device, const PageMetrics& m, int yb,
                 int tallest);
// The taller character height of two print fonts on the device.
int tallerFont(const CAmbDoc& doc, const DrawDevice& device, PrintFont a, PrintFont b);
// The bar of a block's first line (a name line), measured by the text and speaker fonts.
bool drawNameLineBar(const CAmbDoc& doc, const DrawDevice& device, const PageMetrics& m, int yb);

// Up to four ways to reach a brother: home telephone, then mobile and Skype filling the
// next places, the e-mail address always in the fourth.
struct BrotherContacts {
    std::string place[4];
    int count = 0;
};
BrotherContacts brotherContacts(const CAmbDoc& doc, std::int16_t brotherId);

// The date the stamp shows: "Afgedrukt" and today as " %d %b %Y".
std::string printedDateText(const CAmbDoc& doc);

}  // namespace ambon
