// What the lists of speakers, talks and talk coordinators share: their paging (a block
// never starts within two lines of the page's foot, and every page opens with the list's
// title), the name line that opens each block, which brothers a speaker list prints, how
// far the talk catalogue reaches, and the block of a speaker with his talks.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/page_metrics.h"

namespace ambon {

// Passes drawing calls on to a canvas only while it is open; fonts and measures always
// reach it. A list lays itself out and draws with the same code: laying out keeps it
// closed, drawing one page opens it on that page alone.
class PageFilterCanvas : public Canvas {
public:
    explicit PageFilterCanvas(Canvas& inner) : inner_(inner) {}
    void setOpen(bool open) { open_ = open; }

    int dpiX() const override { return inner_.dpiX(); }
    int dpiY() const override { return inner_.dpiY(); }
    void setFont(const FontSpec& font, FontRole role) override { inner_.setFont(font, role); }
    void setTextColour(std::uint32_t rgb) override { inner_.setTextColour(rgb); }
    int charHeight() const override { return inner_.charHeight(); }
    int textWidth(std::string_view text) const override { return inner_.textWidth(text); }
    void drawText(int x, int y, std::string_view text, TextAlign align, TextAnchor anchor) override;
    void fillRect(int left, int top, int right, int bottom, std::uint32_t fill) override;
    void frameRect(int left, int top, int right, int bottom, int penWidth,
                   std::uint32_t rgb) override;
    void drawLine(int x1, int y1, int x2, int y2, int penWidth, std::uint32_t rgb) override;
    void setClip(int left, int top, int right, int bottom) override {
        inner_.setClip(left, top, right, bottom);
    }
    void clearClip() override { inner_.clearClip(); }
    void setOrigin(int dx, int dy) override { inner_.setOrigin(dx, dy); }
    bool drawStretched(const DecodedPicture& picture, int x, int y, int width, int height) override;

private:
    Canvas& inner_;
    bool open_ = true;
};

// One pass over a list: its pages, its headings and where the next line goes.
class ListPages {
public:
    // Which pages the pass draws: every page, one page index, or none (laying out).
    struct Pass {
        bool draw = true;
        std::optional<int> page;
    };

    ListPages(const CAmbDoc& doc, const DrawDevice& device, LinePitch pitch, std::string title,
              Pass pass);
    ListPages(const ListPages&) = delete;
    ListPages& operator=(const ListPages&) = delete;

    const CAmbDoc& doc() const { return doc_; }
    // The device to draw on; it draws only on the pages the pass asks for.
    const DrawDevice& device() const { return device_; }
    PageMetrics& m() { return m_; }
    int page() const { return page_; }
    int pageCount() const { return page_ + 1; }

    // Before a block: a new page when fewer than two lines are left above ten inches.
    void beforeBlock();
    // The next page with its heading; V is 4 R afterwards.
    void newPage();

    // A text in a print font with its bottom at y, white when it stands on a dark bar.
    void text(PrintFont font, int x, int y, std::string_view text,
              TextAlign align = TextAlign::Left, bool white = false) const;
    // The bar of the name line that opens a block, whose texts stand a quarter inch above
    // T + P + V; returns their bottom and whether they are white.
    struct NameLine {
        int y = 0;
        bool white = false;
    };
    NameLine nameLine() const;

private:
    void openFor(int page);
    void heading();

    const CAmbDoc& doc_;
    PageFilterCanvas canvas_;
    DrawDevice device_;
    PageMetrics m_;
    std::string title_;
    Pass pass_;
    int page_ = 0;
};

// Whether a speaker list prints the brother at table index: never a suspended brother,
// and a brother of the home congregation only with the outgoing-speaker duty when the
// list asks for it.
bool printedSpeaker(const CAmbDoc& doc, std::size_t brotherIndex, bool homeNeedsOutgoingDuty);

// How many talks of the catalogue the talk lists consider: those before the first title
// left empty from talk index 150 on, or 200 when indexes 150 to 199 all have a title.
int catalogueTalkCount(const CAmbDoc& doc);
// How far the talks that nobody gives are looked for: up to the first two empty titles
// in a row, when they come after index 150, else 200.
int unassignedTalkCount(const CAmbDoc& doc);

// The block of a speaker and the talks he gives: a name line, an address line, and his
// talk numbers twenty to a line, continued on a new page under his repeated name line.
struct SpeakerBlock {
    std::string name;      // in the speaker font at the left
    std::string middle;    // in the text font: e-mail or congregation
    int middleTenths = 0;  // where it starts, in tenths of an inch from the left offset
    std::string contact;   // in the speaker font, ending at 7.5 inches
    // The address line: on the block's first page only when shown, on a continuation
    // page always.
    bool addressLine = false;
    std::string address1, address2, secondContact;
    std::vector<int> talkNos;
};
// A brother's block. With a congregation chosen the name line shows his e-mail, without
// one his congregation's name.
SpeakerBlock speakerBlock(const CAmbDoc& doc, std::size_t brotherIndex, bool congregationChosen,
                          bool addressLine);
// The talk numbers a brother gives, among talks 1 to 255.
std::vector<int> talksOf(const CAmbDoc& doc, std::size_t brotherIndex);
void drawSpeakerBlock(ListPages& pages, const SpeakerBlock& block);

}  // namespace ambon
