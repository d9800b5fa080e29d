// The printed wishlist on a recording canvas: the heading and columns measured from the
// paper's edge by the margins, each talk's number, title, priority word and when it was
// last heard; 38 talks to a page, the heading again on every page; an empty list.
#include "print/wishlist_document.h"

#include <gtest/gtest.h>

#include "calendar/bits.h"
#include "print/documents.h"
#include "reference/talk_catalogue.h"
#include "support/list_fixture.h"

namespace ambon {
namespace {

using test::ListFixture;

WishList wishes(int count, std::initializer_list<int> high = {},
                std::initializer_list<int> low = {}) {
    WishList list;
    for (int t = 1; t <= count; ++t) setBit(list.wanted, t - 1, true);
    for (int t : high) setBit(list.high, t - 1, true);
    for (int t : low) setBit(list.low, t - 1, true);
    return list;
}

// At 96 dpi with the default margins: x0 = 19, y0 = 48; the priority column at
// x0 + 5 X + X/4 = 523, the date column at x0 + 6 X + X/2 = 643; a line is the text
// font's 16 plus a tenth: 17.
class WishListDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { f.startListWorld(); }
    int pages(WishListDocument& list) {
        test::RecordingCanvas screen;
        return list.layout(DrawDevice{screen, 96, 96});
    }
    ListFixture f;
};

TEST_F(WishListDocumentTest, HeadingAndRows) {
    // Talk 2 is high, 3 low (and high: low wins, as on the screen), 1 medium; talk 1 is
    // planned for next week.
    f.weekFromNow(1).talkNo = 1;
    WishList list = wishes(3, {2, 3}, {3});
    WishListDocument document(*f.doc, list);
    const test::RecordingCanvas c = ListFixture::draw(document);
    const std::string heard = f.doc->dateText(f.thisWeek() + 2, 26);
    const std::vector<std::string> expected = {
        "TEXT font=title x=19 y=48 anchor=top \"Wenselijke Lezingen\"",
        "TEXT font=description x=19 y=82 anchor=top italic \"Lezing\"",
        "TEXT font=description x=523 y=82 anchor=top italic \"Prioriteit\"",
        "TEXT font=description x=643 y=82 anchor=top italic \"Laatste:  \"",
        "TEXT font=text x=19 y=99 anchor=top \"1\"",
        "TEXT font=text x=523 y=99 anchor=top \"Medium\"",
        "TEXT font=text x=634 y=99 anchor=top \"" + heard + "\"",
        "TEXT font=list x=51 y=101 anchor=top \"" + talkText(*f.doc, 1, 0) + "\"",
        "TEXT font=text x=19 y=116 anchor=top \"2\"",
        "TEXT font=text x=523 y=116 anchor=top \"High\"",
        "TEXT font=text x=634 y=116 anchor=top \"    -\"",
        "TEXT font=list x=51 y=118 anchor=top \"" + talkText(*f.doc, 2, 0) + "\"",
        "TEXT font=text x=19 y=133 anchor=top \"3\"",
        "TEXT font=text x=523 y=133 anchor=top \"Low\"",
        "TEXT font=text x=634 y=133 anchor=top \"    -\"",
        "TEXT font=list x=51 y=135 anchor=top \"" + talkText(*f.doc, 3, 0) + "\"",
    };
    EXPECT_EQ(c.linesWith({"TEXT "}), expected) << c.dump();
    EXPECT_EQ(pages(document), 1);
    EXPECT_EQ(document.title(), "Wenselijke Lezingen");
}

TEST_F(WishListDocumentTest, ThirtyEightTalksToAPageEachPageWithItsHeading) {
    struct Case {
        int talks;
        int pages;
    };
    for (const Case k : {Case{0, 1}, Case{38, 1}, Case{39, 2}, Case{41, 2}, Case{77, 3}}) {
        SCOPED_TRACE(k.talks);
        WishListDocument document(*f.doc, wishes(k.talks));
        EXPECT_EQ(pages(document), k.pages);
        const test::RecordingCanvas c = ListFixture::draw(document);
        EXPECT_EQ(c.textLines("Wenselijke Lezingen").size(), static_cast<std::size_t>(k.pages));
        EXPECT_EQ(c.textLines("Prioriteit").size(), static_cast<std::size_t>(k.pages));
        EXPECT_EQ(c.textLines("Medium").size(), static_cast<std::size_t>(k.talks));
    }
    // 41 talks: the second page starts with the heading and goes on with talk 39 on its
    // fourth line (P = 11 Y = 1056).
    WishListDocument document(*f.doc, wishes(41));
    const test::RecordingCanvas second = ListFixture::draw(document, 96, 1);
    const auto texts = second.linesWith({"TEXT "});
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0], "TEXT font=title x=19 y=1104 anchor=top \"Wenselijke Lezingen\"");
    EXPECT_EQ(texts[4], "TEXT font=text x=19 y=1155 anchor=top \"39\"");
    EXPECT_EQ(second.textLines("Medium").size(), 3u);
    // The first page's last talk, 38, on line 40.
    const test::RecordingCanvas first = ListFixture::draw(document, 96, 0);
    EXPECT_EQ(first.textLines("38"),
              std::vector<std::string>{"TEXT font=text x=19 y=728 anchor=top \"38\""});
}

TEST_F(WishListDocumentTest, TheViewPrintsTheStoredList) {
    f.doc->wishList().setWishList(wishes(2));
    CAmbView view;
    view.showDocument(doc_kind::WishList);
    auto document = makeDocument(*f.doc, view);
    ASSERT_NE(document, nullptr);
    const test::RecordingCanvas c = ListFixture::draw(*document);
    EXPECT_EQ(c.textLines("Medium").size(), 2u);
    // On paper the fonts grow with the resolution; the positions follow the inch.
    const test::RecordingCanvas paper = ListFixture::draw(*document, 600);
    EXPECT_EQ(
        paper.textLines("Wenselijke Lezingen"),
        std::vector<std::string>{"TEXT font=title x=120 y=300 anchor=top \"Wenselijke Lezingen\""});
}

}  // namespace
}  // namespace ambon
