// The pieces the speaker, talk and coordinator lists share: the page break before a
// block, the heading on every page, a pass that draws one page alone, the name line's
// bar, the talk lines of a speaker continued on a new page, who is printed, and how far
// the catalogue reaches. At 96 dpi with the default fonts: T = 80, M = 19, R = 16.
#include "print/list_pages.h"

#include <gtest/gtest.h>

#include "support/speaker_list_fixture.h"

namespace ambon {
namespace {

using test::RecordingCanvas;
using test::SpeakerListFixture;

// Each test builds on the list world written in SetUp; the shared canvas and device record at 96
// dpi, so every measure below is in pixels of that resolution.
class ListPagesTest : public ::testing::Test {
protected:
    void SetUp() override { f.writeListWorld(); }

    SpeakerListFixture f;
    RecordingCanvas canvas{96, 96};
    DrawDevice device{canvas, 96, 96};
};

TEST_F(ListPagesTest, ABlockStartsANewPageWhenFewerThanTwoLinesAreLeft) {
    // Constructing the pages draws the first page's title at once, so it is on the canvas before
    // any block is placed.
    ListPages pages(*f.doc, device, LinePitch::TextAndSpeaker, "Lijst", {});
    EXPECT_EQ(canvas.textLines("Lijst"),
              std::vector<std::string>{"TEXT font=title x=384 y=80 align=centre \"Lijst\""});
    // After the heading, V starts at 64; a new page restores the same value.
    EXPECT_EQ(pages.m().V, 64);
    // Exactly two lines left above ten inches: the block still fits.
    pages.m().V = 960 - 32;
    // 928 plus two lines of R (32) reaches exactly 960, ten inches, which is not past the limit,
    // so the page stays 0.
    pages.beforeBlock();
    EXPECT_EQ(pages.page(), 0);
    EXPECT_EQ(pages.m().V, 928);
    // One pixel more: 929 + 32 = 961 passes ten inches, so beforeBlock opens page 1.
    pages.m().V = 929;
    pages.beforeBlock();
    EXPECT_EQ(pages.page(), 1);
    EXPECT_EQ(pages.pageCount(), 2);
    // P is the new page's offset, 11 inches = 1056, and the title's y is P + T = 1056 + 80 = 1136.
    EXPECT_EQ(pages.m().P, 11 * 96);
    EXPECT_EQ(pages.m().V, 64);
    // The next page opens with the title again, 11 inches lower.
    EXPECT_EQ(canvas.textLines("Lijst").size(), 2u);
    EXPECT_EQ(canvas.textLines("Lijst")[1], "TEXT font=title x=384 y=1136 align=centre \"Lijst\"");
}

// A pass is (draw or not, optional page index): with drawing off, or with a page index, texts on
// other pages are measured but left off the canvas.
TEST_F(ListPagesTest, APassDrawsOnlyThePagesItIsFor) {
    struct Case {
        const char* name;
        ListPages::Pass pass;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"every page", {true, std::nullopt}, {"Lijst", "een", "Lijst", "twee"}},
        {"the second page", {true, 1}, {"Lijst", "twee"}},
        {"laying out", {false, std::nullopt}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh canvas per case, so the recorded lines belong to this pass alone.
        RecordingCanvas one(96, 96);
        ListPages pages(*f.doc, DrawDevice{one, 96, 96}, LinePitch::TextAndSpeaker, "Lijst",
                        c.pass);
        pages.text(PrintFont::Text, 19, 200, "een");
        pages.newPage();
        // The y is absolute: 1256 is the second page's P (1056) plus 200.
        pages.text(PrintFont::Text, 19, 1256, "twee");
        // The page count is the same whether the pass draws, picks one page or only lays out.
        EXPECT_EQ(pages.pageCount(), 2);
        std::vector<std::string> drawn;
        for (const auto& line : one.lines) {
            const auto quote = line.find('"');
            if (quote != std::string::npos)
                drawn.push_back(line.substr(quote + 1, line.size() - quote - 2));
        }
        EXPECT_EQ(drawn, c.drawn);
        // The fonts are chosen in every pass, so that the measures stay the same.
        EXPECT_FALSE(one.fonts.empty());
    }
}

// bars 1 gives a grey fill, bars 2 a black fill with white texts on it; 0 draws no shape at all.
TEST_F(ListPagesTest, TheNameLineBarSpansTheTitleWidthAroundTheLine) {
    struct Case {
        int bars;
        std::vector<std::string> shapes;
        bool white;
    };
    // Texts at T + V - D/4 = 120; the bar from 120 - 16 - D/80 to 120 + D/90.
    const Case cases[] = {
        {0, {}, false},
        {1,
         {"FILL 18,103,759,121 colour=c0c0c0", "FRAME 18,103,759,121 pen=1 colour=000000"},
         false},
        {2,
         {"FILL 18,103,759,121 colour=000000", "FRAME 18,103,759,121 pen=1 colour=000000"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bars);
        f.doc->settings().bars = c.bars;
        RecordingCanvas one(96, 96);
        ListPages pages(*f.doc, DrawDevice{one, 96, 96}, LinePitch::TextAndSpeaker, "Lijst", {});
        // Only shapes recorded after the title belong to the name line.
        const auto before = static_cast<long>(one.lines.size());
        const ListPages::NameLine line = pages.nameLine();
        // The text's y is the same for every bars setting; only the shapes and the colour change.
        EXPECT_EQ(line.y, 120);
        EXPECT_EQ(line.white, c.white);
        const std::vector<std::string> shapes(one.lines.begin() + before, one.lines.end());
        EXPECT_EQ(shapes, c.shapes);
    }
}

// Twenty talk numbers fit a line, x from 115 to 723 in steps of 32 (115 + 19 × 32 = 723); talk 45
// starts the third line at 115 + 4 × 32 = 243.
TEST_F(ListPagesTest, TalkLinesWrapAfterTwentyAndContinueUnderTheRepeatedNameLine) {
    struct Case {
        bool addressLine;
        std::vector<std::string> expected;
    };
    // V starts at 920: the block fits, and its third talk line does not.
    const Case cases[] = {
        {false,
         {"TEXT font=speaker x=19 y=976 colour=ffffff \"Jan\"",
          "TEXT font=description x=28 y=1000 \"Lezingen -\"", "TEXT font=small x=115 y=1000 \"1\"",
          "TEXT font=small x=723 y=1000 \"20\"", "TEXT font=small x=115 y=1016 \"21\"",
          "TEXT font=small x=723 y=1016 \"40\"",
          "TEXT font=title x=384 y=1136 align=centre colour=ffffff \"Lijst\"",
          "TEXT font=speaker x=19 y=1160 colour=ffffff \"Jan\"",
          "TEXT font=text x=28 y=1184 \"Dorp 1\"", "TEXT font=small x=115 y=1200 \"41\"",
          "TEXT font=small x=243 y=1200 \"45\""}},
        {true,
         {"TEXT font=speaker x=19 y=976 colour=ffffff \"Jan\"",
          "TEXT font=text x=28 y=1000 \"Dorp 1\"",
          "TEXT font=description x=28 y=1016 \"Lezingen -\"", "TEXT font=small x=115 y=1016 \"1\"",
          "TEXT font=small x=723 y=1016 \"20\"",
          "TEXT font=title x=384 y=1136 align=centre colour=ffffff \"Lijst\"",
          "TEXT font=speaker x=19 y=1160 colour=ffffff \"Jan\"",
          "TEXT font=text x=28 y=1184 \"Dorp 1\"", "TEXT font=small x=115 y=1200 \"21\"",
          "TEXT font=small x=723 y=1200 \"40\"", "TEXT font=small x=115 y=1216 \"41\"",
          "TEXT font=small x=243 y=1216 \"45\""}},
    };
    // With bars 2 the name line's texts, and the repeated title, are recorded with colour=ffffff.
    f.doc->settings().bars = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addressLine);
        RecordingCanvas one(96, 96);
        ListPages pages(*f.doc, DrawDevice{one, 96, 96}, LinePitch::TextAndSpeaker, "Lijst", {});
        // 920 + 32 = 952 stays within 960, so beforeBlock keeps the block on the first page.
        pages.m().V = 920;
        SpeakerBlock block;
        block.name = "Jan";
        block.address1 = "Dorp 1";
        block.addressLine = c.addressLine;
        block.talkNos = SpeakerListFixture::talkRange(1, 45);
        // After the page break the name line and the address line are repeated, even when the
        // block had no address line on the first page, before the remaining numbers.
        drawSpeakerBlock(pages, block);
        EXPECT_EQ(pages.pageCount(), 2);
        std::vector<std::string> picked;
        for (const auto& line : one.linesWith({"TEXT"}))
            for (const char* text : {"\"Jan\"", "\"Dorp 1\"", "\"Lezingen -\"", "\"Lijst\"",
                                     "\"1\"", "\"20\"", "\"21\"", "\"40\"", "\"41\"", "\"45\""})
                if (line.find(text) != std::string::npos) picked.push_back(line);
        // The first page's title comes first.
        picked.erase(picked.begin());
        EXPECT_EQ(picked, c.expected) << one.dump();
        // Every number once, in twenty columns a third of an inch apart.
        EXPECT_EQ(one.linesWith({"font=small"}).size(), 45u);
        EXPECT_EQ(pages.m().V, c.addressLine ? 104 + 21 : 88 + 21);
    }
}

TEST_F(ListPagesTest, ALineStartsOnlyForANumberThatNeedsIt) {
    // Twenty numbers need only one line, so no second line is begun and no page break follows.
    ListPages pages(*f.doc, device, LinePitch::TextAndSpeaker, "Lijst", {});
    SpeakerBlock block;
    block.name = "Jan";
    block.talkNos = SpeakerListFixture::talkRange(1, 20);
    // 928 still lets the block start on this page, as in the first test.
    pages.m().V = 928;  // one more line would go past ten inches
    drawSpeakerBlock(pages, block);
    EXPECT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(canvas.textLines("Jan").size(), 1u);
    // V moves on by the name line's 24 and then by 21 for the single line of numbers.
    EXPECT_EQ(pages.m().V, 928 + 24 + 21);
}

// The third argument turns on the duty rule, which drops home brothers who do not go out;
// suspended brothers are dropped either way.
TEST_F(ListPagesTest, SpeakerListsLeaveOutSuspendedBrothersAndHomeBrothersWithoutTheDuty) {
    struct Case {
        std::int16_t brotherId;
        bool withDutyRule, withoutDutyRule;
    };
    const Case cases[] = {
        {SpeakerListFixture::Jan, true, true},     // home, goes out
        {SpeakerListFixture::Henk, false, true},   // home, does not go out
        {SpeakerListFixture::Cor, false, false},   // home, suspended
        {SpeakerListFixture::Bert, false, false},  // elsewhere, suspended
        {SpeakerListFixture::Wim, true, true},     // elsewhere
        {SpeakerListFixture::Anton, true, true},   // no congregation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brotherId);
        EXPECT_EQ(printedSpeaker(*f.doc, f.indexOf(c.brotherId), true), c.withDutyRule);
        EXPECT_EQ(printedSpeaker(*f.doc, f.indexOf(c.brotherId), false), c.withoutDutyRule);
    }
}

// The catalogue ends at the first empty title at or after index 150, or else at 200; the
// unassigned count ends at the first pair of empty titles in a row starting after 150, or else at
// 200.
TEST_F(ListPagesTest, HowFarTheCatalogueReaches) {
    struct Case {
        const char* name;
        std::vector<int> emptyTitles;  // talk indexes
        int catalogue, unassigned;
    };
    const Case cases[] = {
        {"every title set", {}, 200, 200},
        {"gaps before 150 do not end the catalogue", {100, 149}, 200, 200},
        {"an empty title at 150", {150}, 150, 200},
        {"the first empty title from 150 on", {180, 190}, 180, 200},
        {"two empty titles in a row after 150", {180, 181}, 180, 180},
        {"two empty titles in a row at 150 are too early", {150, 151}, 150, 200},
        {"two in a row at 151", {151, 152}, 151, 151},
        {"only the first pair counts", {100, 101, 180, 181}, 180, 200},
        {"a blank title is empty", {199, 200}, 199, 199},
        {"beyond 200", {200, 201}, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts again from full titles, since the cases share one fixture.
        for (std::size_t i = 0; i < kTalkCount; ++i) f.doc->talks().talk(i).title = "Titel";
        for (int i : c.emptyTitles)
            f.doc->talks().talk(static_cast<std::size_t>(i)).title = i == 199 ? "   " : "";
        // For {180, 181}: 180 is the first empty title from 150 on, and the pair starts after 150,
        // so both counts are 180.
        EXPECT_EQ(catalogueTalkCount(*f.doc), c.catalogue);
        EXPECT_EQ(unassignedTalkCount(*f.doc), c.unassigned);
    }
}

}  // namespace
}  // namespace ambon
