// The talk years overview on a recording canvas: the table of years it fills from the
// weeks, its grid, the rows with their long titles, the "+" of a talk given twice, the
// red and slanted planned weeks, and the end of the talk range.
#include "print/talk_years_document.h"

#include <gtest/gtest.h>

#include "support/list_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::ListFixture;

class TalkYearsDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.startListWorld();
        for (std::size_t i = 0; i < 256; ++i)
            f.doc->talks().talk(i).title = "Lezing " + std::to_string(i + 1);
    }
    // A week offset weeks from this one in which talkNo was (or will be) given.
    void give(int offset, int talkNo) {
        WeekRecord& w = f.weekFromNow(offset);
        w.talkNo = static_cast<std::uint16_t>(talkNo);
        w.speakerId = BrotherFixture::Piet;
    }
    std::string shortDate(int offset) const {
        return f.doc->dateText(f.thisWeek() + offset + 1, 8, 0);
    }

    ListFixture f;
};

TEST_F(TalkYearsDocumentTest, YearsCountBackFromTheLastPlannedWeek) {
    // Nothing planned: the years end with the year of next week's meeting (2026).
    EXPECT_EQ(TalkYearsDocument(*f.doc).referenceWeek(), f.thisWeek() + 1);
    EXPECT_EQ(TalkYearsDocument(*f.doc).lastYear(), 2026);
    // A talk planned four weeks ahead (January 2027) moves the years on; a week with a
    // talk but no speaker, or beyond 70 weeks, does not.
    give(4, 9);
    f.weekFromNow(6).talkNo = 11;
    give(72, 12);
    const TalkYearsDocument years(*f.doc);
    EXPECT_EQ(years.referenceWeek(), f.thisWeek() + 4);
    EXPECT_EQ(years.lastYear(), 2027);
    EXPECT_EQ(years.entry(8, 5).week, f.thisWeek() + 5);
    EXPECT_EQ(years.entry(10, 5).week, 0) << "after the reference week";
    EXPECT_EQ(years.entry(11, 5).week, 0);
}

TEST_F(TalkYearsDocumentTest, RowsGridAndYearHeadings) {
    // Talk 5 twice in 2026 (the later week is kept, with "+"), once planned for 2027;
    // talk 7 this week (planned: the meeting may still be ahead) and in 2025.
    give(-10, 5);
    give(-20, 5);
    give(4, 5);
    give(0, 7);
    give(-60, 7);
    // A text font in its own colour: the rows are written in it.
    FontSpec text = f.doc->fonts().font(PrintFont::Text);
    text.rgb = 0x008000;
    f.doc->fonts().setFont(PrintFont::Text, text);
    TalkYearsDocument years(*f.doc);
    const test::RecordingCanvas c = ListFixture::draw(years, 96, 0);

    EXPECT_EQ(
        c.textLines("Lezing Titels"),
        std::vector<std::string>{"TEXT font=title x=384 y=80 align=centre \"Lezing Titels\""});
    // Years 2022 to 2027 over the grid, whose columns start at x0 = M + 4.1 X = 412 and are
    // 0.6 inch (57) wide; headings X/10 right of the lines, on the grid's top at T + Y/2.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(c.textLines(std::to_string(2022 + k)),
                  std::vector<std::string>{"TEXT font=speaker x=" + std::to_string(421 + 57 * k) +
                                           " y=128 \"" + std::to_string(2022 + k) + "\""});
    // Row i stands on T + 4R + i R; its texts end Y/3 - Y/20 = 28 higher: talk 5 at 244.
    EXPECT_EQ(c.textLines("5")[0], "TEXT font=text x=19 y=244 colour=008000 \"5\"");
    EXPECT_EQ(c.textLines("Lezing 5")[0], "TEXT font=list x=51 y=244 colour=008000 \"Lezing 5\"");
    const std::vector<std::string> expected = {
        // 2026, given twice: the later week, X/20 into its column, with "+".
        "TEXT font=list x=644 y=244 colour=008000 \"" + shortDate(-10) + "+\"",
        // 2027, still to come: red and slanted, X/12 into the column.
        "TEXT font=list x=705 y=244 colour=ff0000 italic \"" + shortDate(4) + "\"",
        // Talk 7: 2025 in the text colour, this week's 2026 meeting in red.
        "TEXT font=list x=591 y=292 colour=008000 \"" + shortDate(-60) + "\"",
        "TEXT font=list x=648 y=292 colour=ff0000 italic \"" + shortDate(0) + "\"",
    };
    std::vector<std::string> dates;
    for (const auto& line : c.linesWith({"font=list x="}))
        if (line.find("\"Lezing") == std::string::npos) dates.push_back(line);
    EXPECT_EQ(dates, expected) << c.dump();

    // The first page's grid: 36 rows of Y/4 from y = 128 down to 992, seven column lines
    // from 412 to 754, all black and two units wide.
    const auto grid = c.linesWith({"LINE", "pen=2 colour=000000"});
    EXPECT_EQ(grid.size(), 37u + 7u);
    EXPECT_EQ(grid.front(), "LINE 412,128,754,128 pen=2 colour=000000");
    EXPECT_EQ(grid[36], "LINE 412,992,754,992 pen=2 colour=000000");
    EXPECT_EQ(grid.back(), "LINE 754,128,754,992 pen=2 colour=000000");
}

TEST_F(TalkYearsDocumentTest, LongTitlesTakeTwoHalfLines) {
    struct Case {
        const char* name;
        std::string title;
        std::vector<std::string> lines;  // the title's texts of row 1
    };
    const std::string fiftyFive(55, 'a');
    const Case cases[] = {
        {"55 characters stay whole",
         fiftyFive,
         {"TEXT font=list x=51 y=148 \"" + fiftyFive + "\""}},
        {"split at the last blank of the first 55 characters, the rest indented by X/18",
         "Wat de Bijbel zegt over de toekomst van de aarde en van ons allen",
         {"TEXT font=list x=51 y=142 \"Wat de Bijbel zegt over de toekomst van de aarde en\"",
          "TEXT font=list x=56 y=154 \" van ons allen\""}},
        {"no blank to split at",
         std::string(60, 'b'),
         {"TEXT font=list x=51 y=148 \"" + std::string(60, 'b') + "\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.doc->talks().talk(0).title = c.title;
        TalkYearsDocument years(*f.doc);
        const test::RecordingCanvas canvas = ListFixture::draw(years);
        const auto row = canvas.linesWith({"font=list x=5"});
        EXPECT_EQ(std::vector<std::string>(row.begin(), row.begin() + c.lines.size()), c.lines);
        EXPECT_EQ(canvas.linesWith({"font=list", "\"Lezing 2\""})[0],
                  "TEXT font=list x=51 y=172 \"Lezing 2\"");
    }
}

TEST_F(TalkYearsDocumentTest, TheTalkRangeEndsAtTheFirstEmptyTitleFrom150) {
    struct Case {
        const char* name;
        std::vector<std::size_t> emptyTitles;  // talk indexes
        int talks;
        int pages;
        int rowsOnLastPage;
    };
    const Case cases[] = {
        {"no empty title: 200 talks", {}, 200, 6, 20},
        {"an empty title below 150 does not end it", {120}, 200, 6, 20},
        {"the first empty title from 150 on ends it", {170, 160}, 160, 5, 16},
        {"blanks count as empty", {150}, 150, 5, 6},
        {"36 talks to a page, exactly", {180}, 180, 5, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (std::size_t i : c.emptyTitles) f.doc->talks().talk(i).title = i == 150 ? "   " : "";
        EXPECT_EQ(talkRangeCount(*f.doc), c.talks);
        TalkYearsDocument years(*f.doc);
        test::RecordingCanvas screen(96, 96);
        EXPECT_EQ(years.layout(DrawDevice{screen, 96, 96}), c.pages);
        const test::RecordingCanvas last = ListFixture::draw(years, 96, c.pages - 1);
        // The last page's heading, then its rows: the last talk of the range is its last.
        EXPECT_EQ(last.textLines("Lezing Titels").size(), 1u);
        EXPECT_TRUE(last.hasText("Lezing " + std::to_string(c.talks)));
        EXPECT_FALSE(last.hasText("Lezing " + std::to_string(c.talks + 1)));
        EXPECT_EQ(last.linesWith({"LINE", "pen=2"}).size(),
                  static_cast<std::size_t>(c.rowsOnLastPage + 1 + 7));
    }
}

}  // namespace
}  // namespace ambon
