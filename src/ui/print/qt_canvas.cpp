// Drawing on a QPainter, and stored fonts as Qt fonts.
#include "ui/print/qt_canvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPen>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "ui/qt_platform.h"
#include "ui/widget_support.h"

namespace ambon::ui {

namespace {

// Faces the settings of other systems name, with metric twins and a fallback that this
// system is likely to have.
QStringList facesFor(const QString& face, int pitchAndFamily) {
    // Names are compared without regard to case.
    const QString lower = face.toLower();
    const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                               QStringLiteral("serif")};
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("sans-serif")};
    const QStringList mono = {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                              QStringLiteral("monospace")};
    // Qt tries the families in order: the stored face, then its metric twins, then a generic
    // family.
    if (lower == "times new roman" || lower == "times") return QStringList{face} + serif;
    if (lower == "arial" || lower == "helvetica") return QStringList{face} + sans;
    if (lower == "courier new" || lower == "courier") return QStringList{face} + mono;
    // "System" is the window system's own sans font; so is an empty name.
    if (lower.isEmpty() || lower == "system") return sans;
    // Any other face as named, then by its family bits: roman, swiss or modern.
    switch (pitchAndFamily & 0xF0) {
        // Only the high nibble counts: 0x31 masks to 0x30 and gets the monospace list, while swiss
        // (0x20) and anything unknown fall to sans.
        case 0x10:
            return QStringList{face} + serif;
        case 0x30:
            return QStringList{face} + mono;
        default:
            return QStringList{face} + sans;
    }
}

}  // namespace

// Red sits in the lowest byte and blue in bits 16 to 23, so 0x0000FF is pure red; the top byte is
// ignored.
QColor toQColor(std::uint32_t rgb) {
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

// The inverse of toQColor; alpha is dropped.
std::uint32_t fromQColor(const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

QFont toQFont(const FontSpec& spec) {
    QFont font;
    font.setFamilies(facesFor(qs(spec.faceName), spec.pitchAndFamily));
    const int family = spec.pitchAndFamily & 0xF0;
    // The style hint uses the same family bits, for when none of the listed families is found.
    font.setStyleHint(family == 0x10   ? QFont::Serif
                      : family == 0x30 ? QFont::Monospace
                                       : QFont::SansSerif);
    // A negative height is the character height; a positive one the whole cell, of
    // which the character takes about seven eighths.
    int pixels = spec.height < 0 ? -spec.height : spec.height * 7 / 8;
    // A cell height of 20 gives 20 * 7 / 8 = 17 pixels, -12 gives 12, and 0 falls back to 16.
    if (pixels <= 0) pixels = 16;
    font.setPixelSize(pixels);
    // A weight of zero or less means normal (400); any other is held within 1 to 1000.
    const int weight = spec.weight <= 0 ? 400 : std::clamp(spec.weight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

// Fields this function does not set keep their values from the replaced spec. A point-sized font
// is converted at dpiY, so 12 points at 96 dpi become 16 pixels. The height is stored as a
// negative character height, which toQFont reads back as is, and the face name is cut to 31
// characters.
FontSpec fromQFont(const QFont& font, const QColor& colour, int dpiY, const FontSpec& replaced) {
    FontSpec spec = replaced;
    int pixels = font.pixelSize();
    if (pixels <= 0) pixels = static_cast<int>(std::lround(font.pointSizeF() * dpiY / 72.0));
    spec.height = -std::max(pixels, 1);
    spec.width = 0;
    spec.weight = static_cast<int>(font.weight());
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.faceName = ss(font.family().left(31));
    spec.rgb = static_cast<int>(fromQColor(colour));
    return spec;
}

// The painter's current transform becomes the base that setOrigin offsets from.
QtCanvas::QtCanvas(QPainter& painter, int dpiX, int dpiY)
    : painter_(&painter),
      device_(painter.device()),
      dpiX_(dpiX),
      dpiY_(dpiY),
      base_(painter.transform()) {}

// Built without a painter, this canvas measures text with the device's metrics, and every drawing
// call returns at once.
QtCanvas::QtCanvas(QPaintDevice& device, int dpiX, int dpiY)
    : device_(&device), dpiX_(dpiX), dpiY_(dpiY) {}

void QtCanvas::setFont(const FontSpec& font, FontRole) {
    // Binding the font to the device makes its metrics follow that device's resolution, not the
    // screen's.
    font_ = QFont(toQFont(font), device_);
    if (painter_) painter_->setFont(font_);
}

// The colour takes effect at the next drawText.
void QtCanvas::setTextColour(std::uint32_t rgb) {
    colour_ = toQColor(rgb);
}

int QtCanvas::charHeight() const {
    return QFontMetrics(font_, device_).height();
}

int QtCanvas::textWidth(std::string_view text) const {
    return QFontMetrics(font_, device_)
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// A Top anchor puts the baseline at y plus the ascent, and a Bottom anchor at y minus the descent.
// Centred text 40 pixels wide at x = 100 starts at 80.
void QtCanvas::drawText(int x, int y, std::string_view text, TextAlign align, TextAnchor anchor) {
    if (!painter_ || text.empty()) return;
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics fm(font_, device_);
    const int width = fm.horizontalAdvance(t);
    int left = x;
    if (align == TextAlign::Right) left = x - width;
    if (align == TextAlign::Centre) left = x - width / 2;
    const int baseline = anchor == TextAnchor::Bottom ? y - fm.descent() : y + fm.ascent();
    painter_->setPen(colour_);
    painter_->drawText(QPoint(left, baseline), t);
}

// Right and bottom are exclusive, so the size is right - left by bottom - top.
void QtCanvas::fillRect(int left, int top, int right, int bottom, std::uint32_t fill) {
    if (!painter_) return;
    painter_->fillRect(QRect(left, top, right - left, bottom - top), toQColor(fill));
}

void QtCanvas::frameRect(int left, int top, int right, int bottom, int penWidth,
                         std::uint32_t rgb) {
    if (!painter_) return;
    const int w = std::max(penWidth, 1);
    const QColor c = toQColor(rgb);
    // The frame lies inside the rectangle, as a filled one would cover it.
    painter_->fillRect(QRect(left, top, right - left, w), c);
    painter_->fillRect(QRect(left, bottom - w, right - left, w), c);
    painter_->fillRect(QRect(left, top, w, bottom - top), c);
    painter_->fillRect(QRect(right - w, top, w, bottom - top), c);
}

void QtCanvas::drawLine(int x1, int y1, int x2, int y2, int penWidth, std::uint32_t rgb) {
    if (!painter_) return;
    QPen pen(toQColor(rgb));
    pen.setWidth(std::max(penWidth, 1));
    // Flat caps end the line exactly at its endpoints.
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    painter_->drawLine(x1, y1, x2, y2);
}

void QtCanvas::setClip(int left, int top, int right, int bottom) {
    if (!painter_) return;
    painter_->setClipRect(QRect(left, top, right - left, bottom - top));
}

void QtCanvas::clearClip() {
    if (painter_) painter_->setClipping(false);
}

void QtCanvas::setOrigin(int dx, int dy) {
    if (!painter_) return;
    // Each origin replaces the last instead of adding to it: two calls with (10, 0) still leave
    // the origin 10 pixels from the base.
    QTransform t = base_;
    t.translate(dx, dy);
    painter_->setTransform(t);
}

bool QtCanvas::drawStretched(const DecodedPicture& picture, int x, int y, int width, int height) {
    if (!painter_) return false;
    return QtPictureSurface(*painter_).drawStretched(picture, x, y, width, height);
}

}  // namespace ambon::ui
