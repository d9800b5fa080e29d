// Paging, name lines and speaker blocks of the lists.
#include "print/list_pages.h"

#include <utility>

#include "calendar/bits.h"
#include "calendar/text_services.h"
#include "reference/display_names.h"
#include "reference/local_duties.h"
#include "resources/string_table.h"

namespace ambon {

void PageFilterCanvas::drawText(int x, int y, std::string_view text, TextAlign align,
                                TextAnchor anchor) {
    // While closed the text is dropped, yet the font and measures set earlier have already reached
    // the inner canvas.
    if (open_) inner_.drawText(x, y, text, align, anchor);
}

void PageFilterCanvas::fillRect(int left, int top, int right, int bottom, std::uint32_t fill) {
    if (open_) inner_.fillRect(left, top, right, bottom, fill);
}

void PageFilterCanvas::frameRect(int left, int top, int right, int bottom, int penWidth,
                                 std::uint32_t rgb) {
    if (open_) inner_.frameRect(left, top, right, bottom, penWidth, rgb);
}

void PageFilterCanvas::drawLine(int x1, int y1, int x2, int y2, int penWidth, std::uint32_t rgb) {
    if (open_) inner_.drawLine(x1, y1, x2, y2, penWidth, rgb);
}

bool PageFilterCanvas::drawStretched(const DecodedPicture& picture, int x, int y, int width,
                                     int height) {
    // A closed canvas reports success without drawing, so a layout pass never sees a skipped
    // picture as a failure.
    return open_ ? inner_.drawStretched(picture, x, y, width, height) : true;
}

// canvas_ is declared before device_, so it exists when device_ is built around it; the page is
// measured on device_, and every later drawing goes through the filter.
ListPages::ListPages(const CAmbDoc& doc, const DrawDevice& device, LinePitch pitch,
                     std::string title, Pass pass)
    : doc_(doc),
      canvas_(device.canvas),
      device_{canvas_, device.screenDpiX, device.screenDpiY},
      m_(measurePage(doc, device_, false, pitch)),
      title_(std::move(title)),
      pass_(pass) {
    // The first page's heading goes through the filter too, and is drawn only when the pass draws
    // page 0.
    openFor(0);
    heading();
}

void ListPages::openFor(int page) {
    // A layout pass (draw false) keeps the canvas closed on every page; a drawing pass opens it on
    // all pages or only on the one asked for.
    canvas_.setOpen(pass_.draw && (!pass_.page || *pass_.page == page));
}

void ListPages::heading() {
    drawPageHeading(doc_, device_, m_, page_, title_);
}

void ListPages::beforeBlock() {
    // With Y = 600 and R = 150, V = 5800 gives 5800 + 300 = 6100 > 6000, so the block starts on a
    // new page.
    if (10 * m_.Y < m_.V + 2 * m_.R) newPage();
}

void ListPages::newPage() {
    // page_ counts every page started, which is how pageCount learns the length after a layout
    // pass.
    ++page_;
    openFor(page_);
    heading();
}

void ListPages::text(PrintFont font, int x, int y, std::string_view text, TextAlign align,
                     bool white) const {
    // An empty text changes neither font nor colour.
    if (text.empty()) return;
    device_.useFont(doc_, font);
    if (white) device_.canvas.setTextColour(kWhite);
    device_.canvas.drawText(x, y, text, align, TextAnchor::Bottom);
}

ListPages::NameLine ListPages::nameLine() const {
    NameLine line;
    line.y = m_.T + m_.P + m_.V - m_.D / 4;
    // drawNameLineBar draws the bar and says whether texts on it must be white.
    line.white = drawNameLineBar(doc_, device_, m_, line.y);
    return line;
}

bool printedSpeaker(const CAmbDoc& doc, std::size_t brotherIndex, bool homeNeedsOutgoingDuty) {
    // An index outside the table is never printed.
    if (brotherIndex >= doc.brothers().count()) return false;
    const BrotherEntry& brother = doc.brothers().entry(brotherIndex);
    if (brother.suspended) return false;
    // Without a home congregation (id 0) the duty check is skipped, so only suspension keeps a
    // brother out.
    if (homeNeedsOutgoingDuty && doc.homeCongId() != 0 && brother.congId == doc.homeCongId())
        return isOutgoingSpeaker(doc, brotherIndex);
    return true;
}

namespace {

bool titleEmpty(const CAmbDoc& doc, int talkIndex) {
    // A title of blanks alone counts as empty.
    return trimmed(doc.talks().talk(static_cast<std::size_t>(talkIndex)).title).empty();
}

}  // namespace

int catalogueTalkCount(const CAmbDoc& doc) {
    // Talks below 150 always count, whatever their titles; if the first empty title from 150 on is
    // at 173, the count is 173.
    for (int i = 150; i < 200; ++i)
        if (titleEmpty(doc, i)) return i;
    return 200;
}

int unassignedTalkCount(const CAmbDoc& doc) {
    for (int i = 0; i < 200; ++i)
        if (titleEmpty(doc, i) && titleEmpty(doc, i + 1)) return i > 150 ? i : 200;
    return 200;
}

std::vector<int> talksOf(const CAmbDoc& doc, std::size_t brotherIndex) {
    std::vector<int> talks;
    const TalkSet& set = doc.brothers().entry(brotherIndex).talks;
    // Talk 256 has never had a place on these lines.
    for (int talkNo = 1; talkNo < kTalkCount; ++talkNo)
        if (testBit(set, talkNo - 1)) talks.push_back(talkNo);
    return talks;
}

SpeakerBlock speakerBlock(const CAmbDoc& doc, std::size_t brotherIndex, bool congregationChosen,
                          bool addressLine) {
    const BrotherEntry& brother = doc.brothers().entry(brotherIndex);
    SpeakerBlock block;
    block.name = doc.brothers().brotherName(brotherIndex, false);
    // A brother with office 1 gets the string 1272 in parentheses after his name.
    if (brother.office == 1) block.name += " ( " + std::string(stringText(1272)) + " )";
    const BrotherContacts contacts = brotherContacts(doc, brother.brotherId);
    if (congregationChosen) {
        // The fourth contact place starts at 3.0 inches; the congregation name starts at 2.5
        // inches.
        block.middle = contacts.place[3];
        block.middleTenths = 30;
    } else {
        block.middle = congregationNameById(doc, brother.congId);
        block.middleTenths = 25;
    }
    // The first and second contacts are set only when that many contacts exist; empty ones are
    // then skipped by text().
    if (contacts.count > 0) block.contact = contacts.place[0];
    block.addressLine = addressLine;
    BrotherRecord record;
    // The address fields stay empty when readBrother returns 0.
    if (doc.brothers().readBrother(brotherIndex, record) != 0) {
        block.address1 = record.address1;
        block.address2 = record.address2;
    }
    if (contacts.count > 1) block.secondContact = contacts.place[1];
    block.talkNos = talksOf(doc, brotherIndex);
    return block;
}

void drawSpeakerBlock(ListPages& pages, const SpeakerBlock& block) {
    PageMetrics& m = pages.m();
    const int X = m.X;
    const int R = m.R;
    const int M = m.M;
    // The right edge of the contacts, 7.5 inches in from the left offset.
    const int contactX = M + 7 * X + X / 2;

    // The name line stands at the current V; with an address the address line follows one R lower,
    // and V always moves on another 1.5 R, so a block with address uses 2.5 R before its talks.
    auto nameAndAddress = [&](bool address) {
        const ListPages::NameLine line = pages.nameLine();
        pages.text(PrintFont::Speaker, M, line.y, block.name, TextAlign::Left, line.white);
        pages.text(PrintFont::Text, M + block.middleTenths * X / 10, line.y, block.middle,
                   TextAlign::Left, line.white);
        pages.text(PrintFont::Speaker, contactX, line.y, block.contact, TextAlign::Right,
                   line.white);
        if (address) {
            const int y = m.T + m.P + m.V;
            pages.text(PrintFont::Text, M + X / 10, y, block.address1);
            pages.text(PrintFont::Text, M + 3 * X, y, block.address2);
            pages.text(PrintFont::Text, contactX, y, block.secondContact, TextAlign::Right);
            m.V += R;
        }
        m.V += R / 2 + R;
    };
    // The talk line sits 1.5 R above the current V, so it falls right under the address line, or
    // on the name line's base when there is no address.
    auto talkLineY = [&] { return m.T + m.P + m.V - R / 2 - R; };

    pages.beforeBlock();
    nameAndAddress(block.addressLine);
    // The label stands at the left; the numbers start one inch in, a third of an inch apart.
    pages.text(PrintFont::Description, M + X / 10, talkLineY(), stringText(1052));
    int column = 0;
    for (int talkNo : block.talkNos) {
        // A line holds twenty numbers; a line only starts for a number that needs it.
        if (column == 20) {
            column = 0;
            m.V += R;
            // Only a line that passes ten inches breaks the page, and the continued block restarts
            // at V = 3 R with the name and address repeated; a brother with 45 talks takes three
            // lines.
            if (m.V > 10 * m.Y) {
                pages.newPage();
                m.V = 3 * R;
                nameAndAddress(true);
            }
        }
        pages.text(PrintFont::Small, M + X + (X / 3) * column, talkLineY(),
                   talkNumberText(pages.doc(), talkNo));
        ++column;
    }
    // The gap that ends every block, also one whose talk list is empty.
    m.V += R / 3 + R;
}

}  // namespace ambon
