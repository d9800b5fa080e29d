// A canvas that writes every drawing call as one line of text, with fixed, simple font
// metrics, so that a document's drawing can be compared without any installed font:
//   TEXT font=speaker x=1200 y=450 align=right "Lezing 12"
// (with " colour=ff0000" for a text that is not black and, when asked, " italic").
// A character cell is as high as the font's height (without its sign) and each character
// half as wide. Empty texts draw nothing and are not written.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/text_services.h"
#include "print/canvas.h"

namespace ambon::test {

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(int dpiX = 96, int dpiY = 96) : dpiX_(dpiX), dpiY_(dpiY) {}

    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }

    void setFont(const FontSpec& font, FontRole role) override {
        font_ = font;
        role_ = role;
        fonts.push_back(std::string(roleName(role)) + " " + std::to_string(font.height));
    }
    void setTextColour(std::uint32_t rgb) override { colour_ = rgb; }
    int charHeight() const override {
        const int h = std::abs(font_.height);
        return h == 0 ? 10 : h;
    }
    int textWidth(std::string_view text) const override {
        return static_cast<int>(utf8Length(text)) * (charHeight() / 2);
    }
    void drawText(int x, int y, std::string_view text, TextAlign align,
                  TextAnchor anchor) override {
        if (text.empty()) return;
        std::string line = "TEXT font=" + std::string(roleName(role_)) + " x=" + std::to_string(x) +
                           " y=" + std::to_string(y);
        if (align != TextAlign::Left)
            line += align == TextAlign::Right ? " align=right" : " align=centre";
        if (anchor == TextAnchor::Top) line += " anchor=top";
        if (colour_ != kBlack) line += " colour=" + hex(colour_);
        if (recordItalic && font_.italic) line += " italic";
        line += " \"" + std::string(text) + "\"";
        lines.push_back(line);
    }
    void fillRect(int left, int top, int right, int bottom, std::uint32_t fill) override {
        lines.push_back("FILL " + box(left, top, right, bottom) + " colour=" + hex(fill));
    }
    void frameRect(int left, int top, int right, int bottom, int penWidth,
                   std::uint32_t rgb) override {
        lines.push_back("FRAME " + box(left, top, right, bottom) +
                        " pen=" + std::to_string(penWidth) + " colour=" + hex(rgb));
    }
    void drawLine(int x1, int y1, int x2, int y2, int penWidth, std::uint32_t rgb) override {
        lines.push_back("LINE " + box(x1, y1, x2, y2) + " pen=" + std::to_string(penWidth) +
                        " colour=" + hex(rgb));
    }
    void setClip(int left, int top, int right, int bottom) override {
        lines.push_back("CLIP " + box(left, top, right, bottom));
    }
    void clearClip() override { lines.push_back("NOCLIP"); }
    void setOrigin(int dx, int dy) override {
        lines.push_back("ORIGIN " + std::to_string(dx) + "," + std::to_string(dy));
    }
    bool drawStretched(const DecodedPicture&, int x, int y, int width, int height) override {
        lines.push_back("PICTURE " + box(x, y, x + width, y + height));
        return true;
    }

    // Texts in an italic font are marked " italic" (off by default: several fonts are
    // italic by default, and most drawings do not care).
    bool recordItalic = false;
    // Every line written, in order.
    std::vector<std::string> lines;
    // Every font chosen, as "role height".
    std::vector<std::string> fonts;

    // The lines that contain every one of the parts.
    std::vector<std::string> linesWith(std::initializer_list<std::string_view> parts) const {
        std::vector<std::string> found;
        for (const auto& l : lines) {
            bool all = true;
            for (auto p : parts) all = all && l.find(p) != std::string::npos;
            if (all) found.push_back(l);
        }
        return found;
    }
    // The lines that draw the text (quoted exactly).
    std::vector<std::string> textLines(std::string_view text) const {
        return linesWith({"TEXT ", "\"" + std::string(text) + "\""});
    }
    bool hasText(std::string_view text) const { return !textLines(text).empty(); }
    std::string dump() const {
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }

    static const char* roleName(FontRole role) {
        switch (role) {
            case FontRole::Text:
                return "text";
            case FontRole::Title:
                return "title";
            case FontRole::Date:
                return "date";
            case FontRole::Talk:
                return "talk";
            case FontRole::Description:
                return "description";
            case FontRole::Speaker:
                return "speaker";
            case FontRole::Small:
                return "small";
            case FontRole::List:
                return "list";
            case FontRole::Stamp:
                return "stamp";
        }
        return "?";
    }

private:
    // As #rrggbb reads it: red first.
    static std::string hex(std::uint32_t rgb) {
        char text[8];
        std::snprintf(text, sizeof text, "%02x%02x%02x", static_cast<unsigned>(rgb & 0xFF),
                      static_cast<unsigned>((rgb >> 8) & 0xFF),
                      static_cast<unsigned>((rgb >> 16) & 0xFF));
        return text;
    }
    static std::string box(int a, int b, int c, int d) {
        return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
               std::to_string(d);
    }

    int dpiX_;
    int dpiY_;
    FontSpec font_;
    FontRole role_ = FontRole::Text;
    std::uint32_t colour_ = kBlack;
};

}  // namespace ambon::test
