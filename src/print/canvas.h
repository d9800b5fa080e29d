// The drawing surface every printable document draws on: the screen, the printer, the
// print preview, a PDF file or, in tests, a recorder. Positions are device units; colours
// are red + 256 x green + 65536 x blue.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/font_spec.h"
#include "platform/picture_decoder.h"

namespace ambon {

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kLightGrey = 0xC0C0C0;
inline constexpr std::uint32_t kRed = 0x0000FF;

enum class TextAlign { Left, Right, Centre };
// Which edge of the text's character cell y gives.
enum class TextAnchor { Bottom, Top };

// The fonts of the printed pages by role; a canvas uses the role only to name the font
// (the recorder writes it), the spec says how it looks.
enum class FontRole { Text, Title, Date, Talk, Description, Speaker, Small, List, Stamp };

class Canvas : public PictureSurface {
public:
    // The device's resolution in pixels per inch.
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;

    // The font of the texts and metrics that follow, already sized for this device.
    virtual void setFont(const FontSpec& font, FontRole role) = 0;
    virtual void setTextColour(std::uint32_t rgb) = 0;
    // The height of the current font's character cell, and the width of a text in it.
    virtual int charHeight() const = 0;
    virtual int textWidth(std::string_view text) const = 0;
    // A text (UTF-8) at x by the alignment, with y the bottom or the top of its cell.
    virtual void drawText(int x, int y, std::string_view text, TextAlign align,
                          TextAnchor anchor) = 0;

    // A rectangle filled with a colour, optionally with a one-unit outline.
    virtual void fillRect(int left, int top, int right, int bottom, std::uint32_t fill) = 0;
    virtual void frameRect(int left, int top, int right, int bottom, int penWidth,
                           std::uint32_t rgb) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2, int penWidth, std::uint32_t rgb) = 0;

    // Drawing outside the rectangle is dropped until clearClip (positions as drawn, that
    // is before the origin shift).
    virtual void setClip(int left, int top, int right, int bottom) = 0;
    virtual void clearClip() = 0;
    // Everything drawn afterwards is moved by (dx, dy): a page band of the strip printed
    // on its own sheet.
    virtual void setOrigin(int dx, int dy) = 0;
};

}  // namespace ambon
