// The local talks worksheet on a recording canvas: its column headings and grid, a row's
// texts in their columns, event weeks, the notes ("Bevestigd" over "Gevraagd", a remark
// only for weeks gone by and never one that starts with "!"), its second page, and texts
// that stay in their columns whatever the left margin.
#include "print/local_worksheet_document.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/list_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::ListFixture;

class LocalWorksheetDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { f.startListWorld(); }
    WeekRecord& visit(int offset, std::int16_t brotherId, std::int16_t congId, int talkNo) {
        WeekRecord& w = f.weekFromNow(offset);
        w.speakerId = brotherId;
        w.speakerCongId = congId;
        w.talkNo = static_cast<std::uint16_t>(talkNo);
        return w;
    }
    std::string date(int offset) const { return f.doc->dateText(f.thisWeek() + offset + 1, 10, 0); }
    test::RecordingCanvas draw(int firstOffset, int weeks, std::optional<int> page = {}) {
        LocalWorksheetDocument sheet(*f.doc, f.thisWeek() + firstOffset, weeks);
        return ListFixture::draw(sheet, 96, page);
    }

    ListFixture f;
};

TEST_F(LocalWorksheetDocumentTest, HeadingsGridAndARow) {
    visit(0, BrotherFixture::Jan, BrotherFixture::Assen, 5);
    const test::RecordingCanvas c = draw(0, 2);
    EXPECT_EQ(c.textLines("Plaatselijke lezingen").size(), 1u);
    // Column lines (the description font is slanted by default): c0 = M + X - X/6 = 99, then 147,
    // 339, 531, 627, and the right edge at 755; headings on the grid's top at T + Y/2.
    const std::vector<std::string> expected = {
        "TEXT font=description x=28 y=128 italic \"Week\"",
        "TEXT font=description x=103 y=128 italic \"Lezing\"",
        "TEXT font=description x=156 y=128 italic \"Spreker\"",
        "TEXT font=description x=348 y=128 italic \"Gemeente\"",
        "TEXT font=description x=540 y=128 italic \"Telefoon\"",
        "TEXT font=description x=636 y=128 italic \"Notes\"",
        // The first row stands on T + 4R = 176, its texts 28 higher; each a fifth of an
        // inch into its column, the date X/20 from the left edge.
        "TEXT font=list x=23 y=148 \"" + date(0) + "\"",
        "TEXT font=list x=118 y=148 \"5\"",
        "TEXT font=list x=166 y=148 \"Jan Bakker\"",
        "TEXT font=list x=358 y=148 \"Assen\"",
        "TEXT font=list x=550 y=148 \"0592-123456\"",
        // An open week: its date alone.
        "TEXT font=list x=23 y=172 \"" + date(1) + "\"",
    };
    EXPECT_EQ(ListFixture::textsBelowTitle(c), expected) << c.dump();
    // Two rows of Y/4 from 128: three row lines, and seven column lines down to 176.
    const std::vector<std::string> grid = {
        "LINE 19,128,755,128 pen=2 colour=000000",  "LINE 19,152,755,152 pen=2 colour=000000",
        "LINE 19,176,755,176 pen=2 colour=000000",  "LINE 19,128,19,176 pen=2 colour=000000",
        "LINE 99,128,99,176 pen=2 colour=000000",   "LINE 147,128,147,176 pen=2 colour=000000",
        "LINE 339,128,339,176 pen=2 colour=000000", "LINE 531,128,531,176 pen=2 colour=000000",
        "LINE 627,128,627,176 pen=2 colour=000000", "LINE 755,128,755,176 pen=2 colour=000000",
    };
    EXPECT_EQ(c.linesWith({"LINE"}), grid);
}

TEST_F(LocalWorksheetDocumentTest, Notes) {
    // Piet's remark is longer than the column; Kees keeps his to himself with "!".
    f.setExtra(BrotherFixture::Piet, "", "", "Belt liever na achttien uur");
    f.setExtra(BrotherFixture::Kees, "", "", "!Niet op zondag");
    struct Case {
        const char* name;
        int offset;
        std::int16_t speaker;
        bool asked, confirmed;
        std::string note;
    };
    const Case cases[] = {
        {"asked", 1, BrotherFixture::Piet, true, false, "Gevraagd"},
        {"confirmed as well: Bevestigd over Gevraagd", 1, BrotherFixture::Piet, true, true,
         "Bevestigd"},
        {"confirmed alone", 1, BrotherFixture::Piet, false, true, "Bevestigd"},
        {"this week counts as still to come", 0, BrotherFixture::Piet, true, false, "Gevraagd"},
        {"nothing yet: no remark either", 1, BrotherFixture::Piet, false, false, ""},
        {"a week gone by: the remark's first 20 characters", -1, BrotherFixture::Piet, true, true,
         "Belt liever na achtt"},
        {"a remark starting with ! is never printed", -1, BrotherFixture::Kees, false, false, ""},
        {"a speaker without a remark", -1, BrotherFixture::Henk, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeekRecord& w = visit(c.offset, c.speaker, BrotherFixture::Emmen, 7);
        w.askedStamp = static_cast<std::int16_t>(c.asked ? f.thisWeek() : 0);
        w.confirmedStamp = static_cast<std::int16_t>(c.confirmed ? f.thisWeek() : 0);
        const auto notes = draw(c.offset, 1).linesWith({"font=list x=646"});
        if (c.note.empty())
            EXPECT_TRUE(notes.empty());
        else
            EXPECT_EQ(notes,
                      std::vector<std::string>{"TEXT font=list x=646 y=148 \"" + c.note + "\""});
        w = WeekRecord{};
    }
}

TEST_F(LocalWorksheetDocumentTest, EventWeeksInTheSpeakerColumn) {
    f.weekFromNow(0).flags |= WeekRecord::kAssembly;
    f.weekFromNow(1).flags |= WeekRecord::kOtherEvent;
    visit(2, BrotherFixture::Piet, BrotherFixture::Emmen, 0).flags |= WeekRecord::kCircuitVisit;
    const test::RecordingCanvas c = draw(0, 3);
    EXPECT_EQ(c.linesWith({"font=list x=166"}),
              (std::vector<std::string>{"TEXT font=list x=166 y=148 \"    Assembly\"",
                                        "TEXT font=list x=166 y=172 \"    Speciale gebeurtenis\"",
                                        "TEXT font=list x=166 y=196 \"Piet Smit\""}));
}

TEST_F(LocalWorksheetDocumentTest, ThirtySixWeeksToAPage) {
    for (int i = 0; i < 40; ++i) visit(i, BrotherFixture::Piet, BrotherFixture::Emmen, i + 1);
    LocalWorksheetDocument sheet(*f.doc, f.thisWeek(), 40);
    test::RecordingCanvas screen;
    EXPECT_EQ(sheet.layout(DrawDevice{screen, 96, 96}), 2);
    const test::RecordingCanvas all = ListFixture::draw(sheet);
    EXPECT_EQ(all.textLines("Plaatselijke lezingen").size(), 2u);
    EXPECT_EQ(all.textLines("Week").size(), 2u) << "the headings on each page";
    // Page 2 (P = 1056) holds weeks 37 to 40 in a grid of four rows.
    const test::RecordingCanvas second = ListFixture::draw(sheet, 96, 1);
    EXPECT_EQ(second.linesWith({"font=list x=118"}).front(), "TEXT font=list x=118 y=1204 \"37\"");
    EXPECT_EQ(second.linesWith({"font=list x=118"}).size(), 4u);
    EXPECT_EQ(second.linesWith({"LINE"}).size(), 5u + 7u);
    EXPECT_EQ(second.linesWith({"LINE 19,1280,755,1280 "}).size(), 1u) << "the grid's bottom";
    // 36 weeks fill one page exactly.
    EXPECT_EQ(LocalWorksheetDocument(*f.doc, f.thisWeek(), 36).layout(DrawDevice{screen, 96, 96}),
              1);
}

TEST_F(LocalWorksheetDocumentTest, AWideLeftMarginKeepsTheTextsInTheirColumns) {
    visit(0, BrotherFixture::Jan, BrotherFixture::Assen, 123);
    WeekRecord& w = f.weekFromNow(0);
    w.askedStamp = w.confirmedStamp = 1;
    for (int margin : {0, 20, 50, 99}) {
        SCOPED_TRACE(margin);
        f.doc->settings().leftMargin = margin;
        const test::RecordingCanvas c = draw(0, 1);
        // The column lines, from the vertical grid lines.
        std::vector<int> edges;
        for (const auto& line : c.linesWith({"LINE"})) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            ASSERT_EQ(std::sscanf(line.c_str(), "LINE %d,%d,%d,%d", &x1, &y1, &x2, &y2), 4);
            if (x1 == x2) edges.push_back(x1);
        }
        ASSERT_EQ(edges.size(), 7u);
        // Every text of the row starts inside its column, clear of the next line by the
        // width the recording canvas gives it (6 units a character).
        const std::pair<std::string, std::size_t> texts[] = {
            {"123", 1}, {"Jan Bakker", 2}, {"Assen", 3}, {"0592-123456", 4}, {"Bevestigd", 5}};
        for (const auto& [text, column] : texts) {
            const auto lines = c.textLines(text);
            ASSERT_EQ(lines.size(), 1u) << text;
            const int x = std::stoi(lines[0].substr(lines[0].find("x=") + 2));
            EXPECT_GT(x, edges[column]) << text;
            EXPECT_LT(x + static_cast<int>(text.size()) * 6, edges[column + 1]) << text;
        }
    }
}

}  // namespace
}  // namespace ambon
