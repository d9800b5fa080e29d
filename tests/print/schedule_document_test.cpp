// The printed schedule drawn on a recording canvas: the page measures, the heading with its
// stamp and bar, the lines of a week, the events, the bar styles, the margins, the paging
// and the band of a single page.
#include "print/schedule_document.h"

#include <gtest/gtest.h>

#include "print/documents.h"
#include "support/brother_fixture.h"
#include "support/recording_canvas.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::RecordingCanvas;

// The standard world, with Emmen meeting on Saturdays at 10:00 and the home congregation
// Assen on Sundays; talk 5 is "Ware vrijheid". Screen and canvas are 96 dpi unless a
// case draws for the printer (300 dpi).
class ScheduleDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.writeStandardWorld();
        auto assen = test::congregation("Assen", BrotherFixture::Assen);
        assen.meetingTimeOdd = assen.meetingTimeEven = "09:30";
        auto emmen = test::congregation("Emmen", BrotherFixture::Emmen);
        emmen.meetingTimeOdd = emmen.meetingTimeEven = "10:00";
        emmen.meetingDayOdd = emmen.meetingDayEven = 6;
        f.writeCongregations({assen, emmen, test::congregation("Hoorn", BrotherFixture::Hoorn)});
        f.start();
        f.doc->loadFonts(false);
        f.doc->talks().talk(4).title = "Ware vrijheid";
        first = f.doc->todayWeek();
    }

    WeekRecord& week(int offset) {
        WeekRecord& w = f.doc->getWeek(first + offset);
        w.flags |= WeekRecord::kInUse;
        return w;
    }
    // Kees from Assen visits with talk 5; Jan goes out to Emmen with talk 5.
    void planOrdinaryWeek(int offset) {
        WeekRecord& w = week(offset);
        w.speakerId = BrotherFixture::Piet;
        w.speakerCongId = BrotherFixture::Emmen;
        w.talkNo = 5;
        w.chairmanId = BrotherFixture::Kees;
        w.outSpeakerId[0] = BrotherFixture::Jan;
        w.outCongId[0] = BrotherFixture::Emmen;
        w.outTalkNo[0] = 5;
    }
    void makeEvent(int offset, std::uint16_t eventFlag, const std::string& who,
                   const std::string& title) {
        SpecialEventRecord e;
        e.weekIndex = static_cast<std::uint16_t>(first + offset);
        e.eventFlags = eventFlag;
        e.who = who;
        e.talkTitle = title;
        f.doc->specials().storeSpecial(e, f.doc->weeks());
    }

    // Draws count weeks from the first on a canvas of dpi, the screen at 96.
    RecordingCanvas draw(int count, int dpi = 96, std::optional<int> page = std::nullopt) {
        RecordingCanvas canvas(dpi, dpi);
        ScheduleDocument schedule(*f.doc, first, count);
        DrawDevice device{canvas, 96, 96};
        if (page)
            drawPageBand(schedule, device, *page);
        else
            schedule.draw(device);
        pages = schedule.layout(device);
        return canvas;
    }

    BrotherFixture f;
    int first = 0;
    int pages = 0;
};

TEST_F(ScheduleDocumentTest, PageMeasuresFollowTheResolutionMarginsAndFonts) {
    RecordingCanvas screen(96, 96);
    PageMetrics m = measurePage(*f.doc, DrawDevice{screen, 96, 96}, true);
    EXPECT_EQ(m.T, 48 + 32);  // half an inch of top margin and a third of an inch
    EXPECT_EQ(m.M, 19);       // 0.2 inch
    EXPECT_EQ(m.R, 16);       // Y/6 equals the 16-pixel speaker and text fonts
    EXPECT_EQ(m.C, 384);
    EXPECT_EQ(m.G, 8);
    EXPECT_EQ(m.Xh, 432);
    EXPECT_EQ(m.Xr, 432);

    // On the printer the fonts grow with the resolution, and a tall font sets the pitch.
    FontSpec big = f.doc->fonts().font(PrintFont::Speaker);
    big.height = -40;
    f.doc->fonts().setFont(PrintFont::Speaker, big);
    f.doc->settings().topMargin = 99;
    f.doc->settings().planHospitality = f.doc->settings().planReaders = 1;
    f.doc->settings().showReaders = 1;
    RecordingCanvas printer(300, 300);
    m = measurePage(*f.doc, DrawDevice{printer, 96, 96}, true);
    EXPECT_EQ(m.R, 125);  // -40 at 96 dpi is 125 units at 300 dpi
    EXPECT_EQ(m.T, 297 + 100);
    EXPECT_EQ(m.Xh, 1800);
    EXPECT_EQ(m.Xr, 1050);
    EXPECT_EQ(m.G, 62);
    EXPECT_EQ(measurePage(*f.doc, DrawDevice{printer, 96, 96}, false).G, 0);
}

TEST_F(ScheduleDocumentTest, AnOrdinaryWeekWithItsLabelsNamesAndTalk) {
    planOrdinaryWeek(0);
    const RecordingCanvas c = draw(1);
    const std::string date = f.doc->dateText(first + 1, 26, 0);
    // Heading: title centred at 4 inches with its cell bottom at T; no bars by default.
    EXPECT_EQ(c.textLines("Openbare lezingen schema"),
              std::vector<std::string>{
                  "TEXT font=title x=384 y=80 align=centre \"Openbare lezingen schema\""});
    EXPECT_TRUE(c.linesWith({"FILL"}).empty());
    // The week's base line is T + 4R = 144; the date line a quarter inch above it.
    const std::vector<std::string> expected = {
        "TEXT font=date x=19 y=120 \"" + date + "\"",
        "TEXT font=talk x=163 y=120 \"Ware vrijheid\"",
        "TEXT font=description x=28 y=144 \"Spreker\"",
        "TEXT font=description x=384 y=144 align=right \"Gemeente\"",
        "TEXT font=speaker x=115 y=144 \"Piet Smit\"",
        "TEXT font=text x=403 y=144 \"Emmen\"",
        "TEXT font=text x=739 y=144 align=right \"Lezing 5\"",
        "TEXT font=description x=28 y=160 \"Voorzitter\"",
        "TEXT font=text x=115 y=160 \"Kees Visser\"",
        "TEXT font=description x=28 y=176 \"Uitzendspreker\"",
        "TEXT font=description x=384 y=176 align=right \"aan\"",
        "TEXT font=text x=163 y=176 \"Jan Bakker\"",
        "TEXT font=text x=403 y=176 \"Emmen ( 10:00 )\"",
        "TEXT font=text x=739 y=176 align=right \"Lezing 5\"",
    };
    std::vector<std::string> texts = c.linesWith({"TEXT"});
    texts.erase(texts.begin());  // the title
    EXPECT_EQ(texts, expected) << c.dump();
}

TEST_F(ScheduleDocumentTest, EventWeeks) {
    struct Case {
        const char* name;
        std::uint16_t flag;
        std::string who, title;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"assembly with both texts: named by its first text, no speaker labels",
         WeekRecord::kAssembly,
         "Kringvergadering",
         "Blijf waakzaam",
         {"\"Kringvergadering\""},
         {"\"Spreker\"", "\"Gemeente\"", "\"Blijf waakzaam\""}},
        {"assembly without texts",
         WeekRecord::kAssembly,
         "",
         "",
         {"\"Assembly\""},
         {"\"Spreker\""}},
        {"circuit visit: talk title on the bar, overseer as speaker",
         WeekRecord::kCircuitVisit,
         "Broeder Kring",
         "Houd je hart",
         {"font=talk x=163 y=120 \"Houd je hart\"", "font=speaker x=115 y=144 \"Broeder Kring\"",
          "\"Spreker\""},
         {"\"Gemeente\""}},
        {"circuit visit without texts",
         WeekRecord::kCircuitVisit,
         "",
         "",
         {"font=talk x=163 y=120 \"KO Bezoek\"", "font=speaker x=115 y=144 \"KO Bezoek\""},
         {}},
        {"other event without a first text has no speaker label",
         WeekRecord::kOtherEvent,
         "",
         "",
         {"\"Speciale gebeurtenis\""},
         {"\"Spreker\"", "\"Gemeente\""}},
        {"other event with a first text",
         WeekRecord::kOtherEvent,
         "Gedachtenis",
         "",
         {"font=talk x=163 y=120 \"Gedachtenis\"", "\"Spreker\""},
         {"\"Gemeente\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        makeEvent(0, c.flag, c.who, c.title);
        const RecordingCanvas canvas = draw(1);
        for (const auto& p : c.present) EXPECT_FALSE(canvas.linesWith({p}).empty()) << p;
        for (const auto& a : c.absent) EXPECT_TRUE(canvas.linesWith({a}).empty()) << a;
    }
}

TEST_F(ScheduleDocumentTest, AssemblyOutgoingSpeakersStartOnLineZeroAndTakeTwoLinesLess) {
    makeEvent(0, WeekRecord::kAssembly, "", "");
    WeekRecord& w = week(0);
    w.outSpeakerId[0] = BrotherFixture::Jan;
    w.outSpeakerId[1] = BrotherFixture::Kees;
    planOrdinaryWeek(1);
    const RecordingCanvas c = draw(2);
    EXPECT_EQ(c.linesWith({"\"Uitzendspreker\""})[0],
              "TEXT font=description x=28 y=144 \"Uitzendspreker\"");
    EXPECT_EQ(c.textLines("Jan Bakker")[0], "TEXT font=text x=163 y=144 \"Jan Bakker\"");
    EXPECT_EQ(c.textLines("Kees Visser")[0], "TEXT font=text x=163 y=160 \"Kees Visser\"");
    // The next week starts (2 + 2) R + G lower: 144 + 64 + 8.
    EXPECT_EQ(c.textLines("Piet Smit")[0], "TEXT font=speaker x=115 y=216 \"Piet Smit\"");
}

TEST_F(ScheduleDocumentTest, OmittedOutgoingSpeakersAreNeitherDrawnNorCounted) {
    // Twelve weeks with six brothers going out each fill three pages; without them one.
    for (int i = 0; i < 12; ++i) {
        WeekRecord& w = week(i);
        for (std::size_t k = 0; k < 6; ++k) {
            w.outSpeakerId[k] = BrotherFixture::Jan;
            w.outCongId[k] = BrotherFixture::Emmen;
        }
    }
    RecordingCanvas with = draw(12);
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(with.textLines("Uitzendspreker").size(), 72u);
    f.doc->settings().omitOutgoingSpeakers = 1;
    RecordingCanvas without = draw(12);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(without.textLines("Uitzendspreker").empty());
    EXPECT_TRUE(without.textLines("Jan Bakker").empty());
}

TEST_F(ScheduleDocumentTest, BarStyles) {
    struct Case {
        const char* name;
        int bars;
        int colour;
        std::vector<std::string> shapes;  // the drawing of the title's bar
        bool whiteTexts;
    };
    // The title bar: x from C - 4D - D/90 + M' to C + 4D - 3D/10 + M', y from
    // T - 27 - D/90 to T + D/90.
    const std::string box = "18,52,759,81";
    const Case cases[] = {
        {"none", 0, 0, {}, false},
        {"grey",
         1,
         0,
         {"FILL " + box + " colour=c0c0c0", "FRAME " + box + " pen=1 colour=000000"},
         false},
        {"black",
         2,
         0,
         {"FILL " + box + " colour=000000", "FRAME " + box + " pen=1 colour=000000"},
         true},
        {"white: two lines one unit higher",
         3,
         0,
         {"LINE 18,51,759,51 pen=1 colour=000000", "LINE 18,80,759,80 pen=1 colour=000000"},
         false},
        {"coloured without a colour", 4, 0, {}, false},
        {"coloured light",
         4,
         0xC0FFFF,
         {"FILL " + box + " colour=ffffc0", "FRAME " + box + " pen=1 colour=000000"},
         false},
        {"coloured dark",
         4,
         0x800000,
         {"FILL " + box + " colour=000080", "FRAME " + box + " pen=1 colour=000000"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        planOrdinaryWeek(0);
        f.doc->settings().bars = c.bars;
        f.doc->settings().barColour = c.colour;
        const RecordingCanvas canvas = draw(1);
        std::vector<std::string> shapes;
        for (const auto& l : canvas.lines)
            if (l.rfind("TEXT", 0) != 0) shapes.push_back(l);
        // The title's bar first, then the date line's.
        ASSERT_EQ(shapes.size(), 2 * c.shapes.size()) << canvas.dump();
        for (std::size_t i = 0; i < c.shapes.size(); ++i) EXPECT_EQ(shapes[i], c.shapes[i]);
        const std::string white = "colour=ffffff";
        EXPECT_EQ(canvas.linesWith({"font=title", white}).size(), c.whiteTexts ? 1u : 0u);
        EXPECT_EQ(canvas.linesWith({"font=date", white}).size(), c.whiteTexts ? 1u : 0u);
        EXPECT_EQ(canvas.linesWith({"font=talk", white}).size(), c.whiteTexts ? 1u : 0u);
        // Names below the bar keep their own colour.
        EXPECT_TRUE(canvas.linesWith({"font=speaker", white}).empty());
    }
}

TEST_F(ScheduleDocumentTest, LeftMarginMovesTheBarsAndTextsButNotTheTitle) {
    planOrdinaryWeek(0);
    f.doc->settings().bars = 1;
    f.doc->settings().leftMargin = 50;
    const RecordingCanvas c = draw(1);
    EXPECT_EQ(c.textLines("Openbare lezingen schema")[0],
              "TEXT font=title x=384 y=80 align=centre \"Openbare lezingen schema\"");
    // Half an inch of margin: 48 units, 29 more than the default margin's 19.
    EXPECT_EQ(c.linesWith({"FILL"})[0], "FILL 47,52,788,81 colour=c0c0c0");
    EXPECT_EQ(c.textLines("Piet Smit")[0], "TEXT font=speaker x=144 y=144 \"Piet Smit\"");
}

TEST_F(ScheduleDocumentTest, DateStampOnlyOnPaperAndOnlyWhenChosen) {
    planOrdinaryWeek(0);
    const std::string stamp = "Afgedrukt 11 Dec 2026";
    EXPECT_FALSE(draw(1, 96).hasText(stamp)) << "not chosen";
    f.doc->settings().dateStamp = 1;
    EXPECT_FALSE(draw(1, 96).hasText(stamp)) << "never on the screen";
    const RecordingCanvas paper = draw(1, 300);
    // Right end at 8 inches less a quarter, top at the page's top.
    EXPECT_EQ(paper.textLines(stamp),
              std::vector<std::string>{"TEXT font=stamp x=2325 y=0 align=right anchor=top \"" +
                                       stamp + "\""});
    // On paper the fonts are scaled: the stamp's -9 at 300 dpi.
    EXPECT_NE(std::find(paper.fonts.begin(), paper.fonts.end(), "stamp -28"), paper.fonts.end());
}

TEST_F(ScheduleDocumentTest, OmittedTalkNumbersShowTheDestinationsWeekday) {
    planOrdinaryWeek(0);
    WeekRecord& w = week(0);
    w.outSpeakerId[1] = BrotherFixture::Henk;
    w.outCongId[1] = BrotherFixture::Hoorn;  // no meeting time, meets on Sunday as at home
    f.doc->settings().omitTalkNumbers = 1;
    const RecordingCanvas c = draw(1);
    EXPECT_TRUE(c.textLines("Lezing 5").empty());
    EXPECT_TRUE(c.hasText("Emmen ( 10:00 - Sat )")) << c.dump();
    EXPECT_TRUE(c.hasText("Hoorn"));
    // With numbers the weekday is left out.
    f.doc->settings().omitTalkNumbers = 0;
    EXPECT_TRUE(draw(1).hasText("Emmen ( 10:00 )"));
}

TEST_F(ScheduleDocumentTest, ReaderAndHospitalityColumns) {
    planOrdinaryWeek(0);
    week(0).readerId = BrotherFixture::Henk;
    f.doc->settings().planReaders = 1;
    // Readers planned but not printed: the label and name stay away.
    EXPECT_FALSE(draw(1).hasText("Lezer"));
    f.doc->settings().showReaders = 1;
    RecordingCanvas c = draw(1);
    EXPECT_EQ(c.textLines("Lezer")[0], "TEXT font=description x=432 y=160 align=right \"Lezer\"");
    EXPECT_EQ(c.textLines("Henk Mol")[0], "TEXT font=text x=451 y=160 \"Henk Mol\"");
    f.doc->settings().planHospitality = 1;
    c = draw(1);
    // With all three the reader moves to 3.5 inches and hospitality takes 6 inches.
    EXPECT_EQ(c.textLines("Lezer")[0], "TEXT font=description x=336 y=160 align=right \"Lezer\"");
    EXPECT_EQ(c.textLines("Gastgezin")[0],
              "TEXT font=description x=576 y=160 align=right \"Gastgezin\"");
}

TEST_F(ScheduleDocumentTest, SeveralPagesAndTheBandOfPageTwoAlone) {
    for (int i = 0; i < 30; ++i) planOrdinaryWeek(i);
    const RecordingCanvas all = draw(30);
    // A week with one brother going out takes 5 lines in the paging: 10 weeks a page.
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(all.textLines("Openbare lezingen schema").size(), 3u);
    const int pageHeight = 11 * 96;
    EXPECT_EQ(all.textLines("Openbare lezingen schema")[1],
              "TEXT font=title x=384 y=" + std::to_string(pageHeight + 80) +
                  " align=centre \"Openbare lezingen schema\"");
    EXPECT_EQ(all.textLines("Piet Smit").size(), 30u);

    const RecordingCanvas band = draw(30, 96, 1);
    // The band is clipped to the second page and moved to the top of the sheet.
    EXPECT_EQ(band.lines.front(), "ORIGIN 0,-" + std::to_string(pageHeight));
    EXPECT_EQ(band.lines[1],
              "CLIP 0," + std::to_string(pageHeight) + ",768," + std::to_string(2 * pageHeight));
    EXPECT_EQ(band.lines.back(), "ORIGIN 0,0");
    EXPECT_EQ(band.textLines("Openbare lezingen schema").size(), 1u);
    EXPECT_EQ(band.textLines("Piet Smit").size(), 10u);
    // Its first week is the eleventh.
    const std::string eleventh = f.doc->dateText(first + 10 + 1, 26, 0);
    EXPECT_EQ(
        band.linesWith({"font=date"})[0],
        "TEXT font=date x=19 y=" + std::to_string(pageHeight + 120) + " \"" + eleventh + "\"");
}

TEST_F(ScheduleDocumentTest, AWeekTooLongForAnEmptyPageGetsAPageOfItsOwn) {
    FontSpec huge = f.doc->fonts().font(PrintFont::Text);
    huge.height = -200;  // every line over two inches
    f.doc->fonts().setFont(PrintFont::Text, huge);
    planOrdinaryWeek(0);
    planOrdinaryWeek(1);
    const RecordingCanvas c = draw(2);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(c.textLines("Piet Smit").size(), 2u);
}

TEST_F(ScheduleDocumentTest, NoWeeksGiveOnePageWithItsHeading) {
    const RecordingCanvas c = draw(0);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(c.hasText("Openbare lezingen schema"));
}

TEST_F(ScheduleDocumentTest, TheViewMakesTheScheduleFromItsParameters) {
    CAmbView view;
    EXPECT_EQ(makeDocument(*f.doc, view), nullptr);
    planOrdinaryWeek(2);
    view.showSchedule(first + 2, 1);
    auto document = makeDocument(*f.doc, view);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->title(), "Openbare lezingen schema");
    RecordingCanvas c;
    document->draw(DrawDevice{c, 96, 96});
    EXPECT_EQ(c.textLines("Piet Smit").size(), 1u);
}

TEST(PrintRange, CopiesThePrinterCannotMakeArePrintedAsRepeatedRanges) {
    struct Case {
        PrintRange range;
        int pageCount;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {{1, 3, 1, true}, 3, {0, 1, 2}}, {{2, 2, 1, true}, 3, {1}},
        {{1, 2, 3, true}, 3, {0, 1}},    {{1, 2, 3, false}, 3, {0, 1, 0, 1, 0, 1}},
        {{2, 9, 1, true}, 3, {1, 2}},    {{4, 5, 1, true}, 3, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(pagesToPrint(c.range, c.pageCount), c.pages);
}

TEST(PdfFileName, TitleAndDateWithUnsafeCharactersReplaced) {
    const LocalDateTime today{2026, 12, 12};
    EXPECT_EQ(pdfFileName("Openbare lezingen schema", today),
              "Openbare lezingen schema 2026-12-12.pdf");
    EXPECT_EQ(pdfFileName(" Assen/Emmen: lijst ", today), "Assen-Emmen- lijst 2026-12-12.pdf");
    EXPECT_EQ(pdfFileName("", today), "Ambon 2026-12-12.pdf");
}

}  // namespace
}  // namespace ambon
