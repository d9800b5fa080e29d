// The drawing canvas on Qt: a QPainter on the screen, a printer, the print preview or a
// PDF file; and the translation of the stored fonts to Qt fonts and back.
#pragma once

#include <QFont>
#include <QPainter>
#include <QTransform>

#include "print/canvas.h"

namespace ambon::ui {

// The Qt font for a stored font on a device: the height is in the device's pixels
// (negative: the character height), and the faces the planner has always named map to
// what this system has.
QFont toQFont(const FontSpec& spec);
// The stored form of a font chosen on the screen at dpiY, keeping what Qt does not know
// (character set, pitch and family) from the font it replaces.
FontSpec fromQFont(const QFont& font, const QColor& colour, int dpiY, const FontSpec& replaced);
QColor toQColor(std::uint32_t rgb);
std::uint32_t fromQColor(const QColor& colour);

class QtCanvas : public Canvas {
public:
    // Draws with the painter, whose current transform places the strip's origin; the
    // device's resolution is given (a printer's, or the screen's).
    QtCanvas(QPainter& painter, int dpiX, int dpiY);
    // Measures only, on a device with no painter (laying out before printing).
    QtCanvas(QPaintDevice& device, int dpiX, int dpiY);

    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }
    void setFont(const FontSpec& font, FontRole role) override;
    void setTextColour(std::uint32_t rgb) override;
    int charHeight() const override;
    int textWidth(std::string_view text) const override;
    void drawText(int x, int y, std::string_view text, TextAlign align, TextAnchor anchor) override;
    void fillRect(int left, int top, int right, int bottom, std::uint32_t fill) override;
    void frameRect(int left, int top, int right, int bottom, int penWidth,
                   std::uint32_t rgb) override;
    void drawLine(int x1, int y1, int x2, int y2, int penWidth, std::uint32_t rgb) override;
    void setClip(int left, int top, int right, int bottom) override;
    void clearClip() override;
    void setOrigin(int dx, int dy) override;
    bool drawStretched(const DecodedPicture& picture, int x, int y, int width, int height) override;

private:
    QPainter* painter_ = nullptr;
    QPaintDevice* device_ = nullptr;
    int dpiX_;
    int dpiY_;
    QTransform base_;
    QFont font_;
    QColor colour_ = Qt::black;
};

}  // namespace ambon::ui
