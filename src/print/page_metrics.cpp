// Device fonts, page measures, bars, page headings and a brother's contacts.
#include "print/page_metrics.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "calendar/bits.h"
#include "calendar/text_services.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// The stamp's font is fixed: small Times, never stored.
FontSpec stampFont(int charSet) {
    // The stamp font is passed through deviceFont before it is selected, so this height is scaled
    // to the printer's resolution like the stored fonts.
    FontSpec f;
    f.height = -9;
    f.weight = 400;
    f.pitchAndFamily = 18;
    f.faceName = std::string(stringText(1110));
    f.charSet = charSet;
    return f;
}

// The mapping is one to one; the return after the switch is reached only for a value outside the
// listed enumerators.
FontRole roleOf(PrintFont which) {
    switch (which) {
        case PrintFont::Text:
            return FontRole::Text;
        case PrintFont::Title:
            return FontRole::Title;
        case PrintFont::Date:
            return FontRole::Date;
        case PrintFont::Talk:
            return FontRole::Talk;
        case PrintFont::Description:
            return FontRole::Description;
        case PrintFont::Speaker:
            return FontRole::Speaker;
        case PrintFont::Small:
            return FontRole::Small;
        case PrintFont::List:
            return FontRole::List;
    }
    return FontRole::Text;
}

// "%b" of the C library's own locale, which the stamp has always used.
constexpr std::array<const char*, 12> kMonthAbbrev = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

// A zero divisor gives -1. Example mulDiv(10, 600, 96): 6000 / 96 is 62.5, and (6000 + 48) / 96
// gives 63. For mulDiv(-9, 600, 96): (5400 + 48) / 96 = 56, so the result is -56.
int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    // Rounded half away from zero, whatever the signs.
    const bool negative = (product < 0) != (c < 0);
    const long long q = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(negative ? -q : q);
}

FontSpec DrawDevice::deviceFont(const FontSpec& stored) const {
    // On the screen the stored font is used as it is.
    if (!forPrinter()) return stored;
    FontSpec f = stored;
    // Height scales by the vertical resolution and width by the horizontal: a stored height of -9
    // becomes -56 on a 600 dpi printer.
    f.height = mulDiv(stored.height, canvas.dpiY(), screenDpiY);
    f.width = mulDiv(stored.width, canvas.dpiX(), screenDpiX);
    return f;
}

void DrawDevice::useFont(const CAmbDoc& doc, PrintFont which) const {
    const FontSpec& stored = doc.fonts().font(which);
    canvas.setFont(deviceFont(stored), roleOf(which));
    // Only the low 24 bits of the stored colour are kept.
    canvas.setTextColour(static_cast<std::uint32_t>(stored.rgb) & 0xFFFFFF);
}

PageMetrics measurePage(const CAmbDoc& doc, const DrawDevice& device, bool schedule,
                        LinePitch pitch) {
    const Settings& s = doc.settings();
    Canvas& canvas = device.canvas;
    PageMetrics m;
    m.X = canvas.dpiX();
    m.Y = canvas.dpiY();
    // Margins are hundredths of an inch, clamped to 0 to 99.
    const int top = std::clamp(s.topMargin, 0, 99);
    const int left = std::clamp(s.leftMargin, 0, 99);
    int topOffset = m.Y * top / 100;
    if (topOffset > m.Y) topOffset = m.Y / 2;
    // T is the top margin plus a third of an inch: Y = 600 with margin 50 gives 300 + 200 = 500.
    m.T = topOffset + m.Y / 3;
    m.M = m.X * left / 100;

    device.useFont(doc, PrintFont::Text);
    int tallest = canvas.charHeight();
    if (pitch == LinePitch::TextAndSpeaker) {
        device.useFont(doc, PrintFont::Speaker);
        tallest = std::max(tallest, canvas.charHeight());
    }
    // The line pitch is at least a sixth of an inch (100 at Y = 600), or more when a font is
    // taller.
    m.R = std::max(m.Y / 6, tallest);
    // (80 / 20) * X = 4 X, the middle of the 8-inch page.
    m.C = (kPageWidthTenths / 20) * m.X;
    m.G = schedule ? m.R / 2 : 0;
    // The wider hospitality column needs all three settings to be nonzero; otherwise both columns
    // are 4.5 inches.
    const bool threeColumns = s.planHospitality != 0 && s.planReaders != 0 && s.showReaders != 0;
    m.Xh = threeColumns ? 6 * m.X : m.X * 9 / 2;
    m.Xr = threeColumns ? m.X * 7 / 2 : m.X * 9 / 2;
    m.D = m.Y;
    m.Mb = m.D * left / 100;
    return m;
}

bool barTextIsWhite(const CAmbDoc& doc) {
    const Settings& s = doc.settings();
    // A black bar always takes white text. A coloured bar takes white text only when its colour is
    // set and dark.
    if (s.bars == 2) return true;
    return s.bars == 4 && s.barColour != 0 &&
           isDarkColour(static_cast<std::uint32_t>(s.barColour) & 0xFFFFFF);
}

bool drawBar(const CAmbDoc& doc, Canvas& canvas, int left, int top, int right, int bottom) {
    const Settings& s = doc.settings();
    // Modes: 1 light grey, 2 black, 3 edge lines only, 4 the chosen colour; any other value draws
    // no bar but still answers the white-text question.
    switch (s.bars) {
        case 1:
            canvas.fillRect(left, top, right, bottom, kLightGrey);
            canvas.frameRect(left, top, right, bottom, 1, kBlack);
            break;
        case 2:
            canvas.fillRect(left, top, right, bottom, kBlack);
            canvas.frameRect(left, top, right, bottom, 1, kBlack);
            break;
        case 3:
            // Only the edges, drawn one unit higher.
            canvas.drawLine(left, top - 1, right, top - 1, 1, kBlack);
            canvas.drawLine(left, bottom - 1, right, bottom - 1, 1, kBlack);
            break;
        case 4:
            // A colour of 0 counts as no colour at all.
            if (s.barColour == 0) break;
            canvas.fillRect(left, top, right, bottom, static_cast<std::uint32_t>(s.barColour));
            canvas.frameRect(left, top, right, bottom, 1, kBlack);
            break;
        default:
            break;
    }
    return barTextIsWhite(doc);
}

std::string printedDateText(const CAmbDoc& doc) {
    const LocalDateTime now = doc.clock().now();
    // A month outside 1 to 12 falls back to January so the table index stays in range.
    const int month = now.month >= 1 && now.month <= 12 ? now.month : 1;
    char text[32];
    std::snprintf(text, sizeof text, " %02d %s %d", now.day,
                  kMonthAbbrev[static_cast<std::size_t>(month - 1)], now.year);
    return std::string(stringText(1202)) + text;
}

void drawPageHeading(const CAmbDoc& doc, const DrawDevice& device, PageMetrics& m, int page,
                     const std::string& title) {
    Canvas& canvas = device.canvas;
    // P and V must be set for this page before any offset below is computed from them.
    m.startPage(page);
    // The stamp is drawn only on the printer and only when chosen, right-aligned at 7.75 inches at
    // the top of the page.
    if (device.forPrinter() && doc.settings().dateStamp != 0) {
        canvas.setFont(device.deviceFont(stampFont(doc.charSet())), FontRole::Stamp);
        canvas.setTextColour(kBlack);
        canvas.drawText(8 * m.X - m.X / 4, m.P, printedDateText(doc), TextAlign::Right,
                        TextAnchor::Top);
    }
    device.useFont(doc, PrintFont::Title);
    const int titleHeight = canvas.charHeight();
    const int D = m.D;
    // The bar goes first so that it lies behind the title.
    const bool white =
        drawBar(doc, canvas, m.C - 4 * D - D / 90 + m.Mb, m.T + m.P - titleHeight - D / 90,
                m.C + 4 * D - 3 * D / 10 + m.Mb, m.T + m.P + D / 90);
    if (white) canvas.setTextColour(kWhite);
    canvas.drawText(m.C, m.T + m.P, title, TextAlign::Centre, TextAnchor::Bottom);
    // Reset to black so the following texts are not left white.
    canvas.setTextColour(kBlack);
    // The body starts four line pitches below the title.
    m.V = 4 * m.R;
}

bool drawLineBar(const CAmbDoc& doc, const DrawDevice& device, const PageMetrics& m, int yb,
                 int tallest) {
    const int D = m.D;
    // The bar reaches D/80 above the tallest character and D/90 below the text bottom, with the
    // same width as the title bar.
    return drawBar(doc, device.canvas, m.C - 4 * D - D / 90 + m.Mb, yb - tallest - D / 80,
                   m.C + 4 * D - 3 * D / 10 + m.Mb, yb + D / 90);
}

int tallerFont(const CAmbDoc& doc, const DrawDevice& device, PrintFont a, PrintFont b) {
    // Selects both fonts in turn and leaves b selected, so callers must select the font they draw
    // with afterwards.
    device.useFont(doc, a);
    const int ha = device.canvas.charHeight();
    device.useFont(doc, b);
    return std::max(ha, device.canvas.charHeight());
}

bool drawNameLineBar(const CAmbDoc& doc, const DrawDevice& device, const PageMetrics& m, int yb) {
    return drawLineBar(doc, device, m, yb,
                       tallerFont(doc, device, PrintFont::Text, PrintFont::Speaker));
}

BrotherContacts brotherContacts(const CAmbDoc& doc, std::int16_t brotherId) {
    BrotherContacts c;
    // Id 0, an unknown brother or an unreadable record each give no places and a count of 0.
    if (brotherId == 0) return c;
    const std::size_t index = doc.brothers().findBrother(brotherId);
    if (index == kNoBrother) return c;
    BrotherRecord record;
    if (doc.brothers().readBrother(index, record) == 0) return c;
    BrotherExtraRecord extra;
    const bool hasExtra =
        record.extraNo != 0 && doc.brothers().readExtra(record.extraNo, record.brotherId, extra);
    int next = 0;
    const std::string phone = trimmed(record.phone);
    // Places fill in order: a home telephone of at least 6 characters, then a mobile or Skype name
    // of at least 6, at most three in all. An e-mail address needs at least 7 and always goes to
    // place[3].
    if (utf8Length(phone) >= 6) c.place[next++] = phone;
    if (hasExtra) {
        for (const std::string* text : {&extra.mobile, &extra.skype}) {
            const std::string t = trimmed(*text);
            if (utf8Length(t) > 5 && next < 3) c.place[next++] = t;
        }
        const std::string email = trimmed(extra.email);
        if (utf8Length(email) > 6) c.place[3] = email;
    }
    // The count covers every nonempty place, e-mail included. With only a mobile and an e-mail
    // address, place[0] is the mobile, place[3] the address and count is 2.
    for (const auto& p : c.place)
        if (!p.empty()) ++c.count;
    return c;
}

}  // namespace ambon
