// "Spreker - Lezingen" on a recording canvas at 96 dpi (T = 80, M = 19, R = 16, X = 96):
// who is listed for every choice of congregation and circuit, the texts of a block and
// of the chosen congregation, the page break, a speaker continued on a new page, and the
// view's parameters.
#include "print/speaker_talks_document.h"

#include <gtest/gtest.h>

#include "print/documents.h"
#include "support/speaker_list_fixture.h"

namespace ambon {
namespace {

using test::RecordingCanvas;
using test::SpeakerListFixture;
using F = SpeakerListFixture;

std::vector<std::string> namesIn(const CAmbDoc& doc, const std::vector<std::size_t>& indexes) {
    std::vector<std::string> names;
    for (std::size_t i : indexes) names.push_back(doc.brothers().brotherName(i, false));
    return names;
}

TEST(SpeakerTalksDocument, WhoIsListedForEachChoiceAndTheTitle) {
    F f;
    f.writeListWorld();
    struct Case {
        std::int16_t congId;
        std::uint16_t circuitId;
        std::string title;
        std::vector<std::string> speakers;
    };
    // Never Bert and Cor (suspended), Gert (no talks) or Henk (home, does not go out).
    const Case cases[] = {
        {0, 0, "Sprekers", {"Jan Bakker", "Wim Kok", "Piet Smit", "Kees Visser", "Anton Zwart"}},
        {F::Assen, 0, "Assen", {"Jan Bakker", "Kees Visser"}},
        {F::Emmen, 0, "Emmen", {"Piet Smit"}},
        {0, F::Noord, "Sprekers - Noord", {"Jan Bakker", "Piet Smit", "Kees Visser"}},
        {0, F::Zuid, "Sprekers - Zuid", {"Wim Kok"}},
        {F::Emmen, F::Zuid, "Emmen", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SpeakerTalksDocument document(*f.doc, c.congId, c.circuitId);
        EXPECT_EQ(document.title(), c.title);
        EXPECT_EQ(namesIn(*f.doc, document.speakers()), c.speakers);
        const RecordingCanvas canvas = f.draw(document);
        EXPECT_EQ(canvas.textLines(c.title).size(), 1u);
        EXPECT_EQ(canvas.textLines("Lezingen -").size(), c.speakers.size());
    }
}

TEST(SpeakerTalksDocument, BlocksOfAllCongregations) {
    F f;
    f.writeListWorld();
    SpeakerTalksDocument document(*f.doc, 0, 0);
    const RecordingCanvas c = f.draw(document);
    EXPECT_EQ(f.pages, 1);
    std::vector<std::string> texts = F::texts(c);
    ASSERT_GE(texts.size(), 10u);
    // Jan: the name line a quarter inch above T + 4R, the address line on T + 4R, the
    // talk line 1.5 R lower.
    const std::vector<std::string> jan = {
        "TEXT font=title x=384 y=80 align=centre \"Sprekers\"",
        "TEXT font=speaker x=19 y=120 \"Jan Bakker ( DB )\"",
        "TEXT font=text x=259 y=120 \"Assen\"",
        "TEXT font=speaker x=739 y=120 align=right \"0592-123456\"",
        "TEXT font=text x=28 y=144 \"Dorpsstraat 3\"",
        "TEXT font=text x=307 y=144 \"9401 AB Assen\"",
        "TEXT font=text x=739 y=144 align=right \"06-11112222\"",
        "TEXT font=description x=28 y=160 \"Lezingen -\"",
        "TEXT font=small x=115 y=160 \"5\"",
        "TEXT font=small x=147 y=160 \"7\"",
    };
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 10), jan) << c.dump();
    // Each block takes R + 1.5 R + R/3 + R = 61 units; a brother without contacts or
    // address has a name line and a talk line only.
    EXPECT_EQ(c.textLines("Wim Kok"),
              std::vector<std::string>{"TEXT font=speaker x=19 y=181 \"Wim Kok\""});
    EXPECT_EQ(c.linesWith({"y=181"}).size(), 2u);  // his name and "Hoorn"
    EXPECT_EQ(c.textLines("Markt 2"),
              std::vector<std::string>{"TEXT font=text x=28 y=266 \"Markt 2\""});
    EXPECT_EQ(c.textLines("201"), std::vector<std::string>{"TEXT font=small x=147 y=282 \"201\""});
    // Kees, an elder, has no mark; his second contact is his mobile.
    EXPECT_EQ(c.textLines("Kees Visser"),
              std::vector<std::string>{"TEXT font=speaker x=19 y=303 \"Kees Visser\""});
    EXPECT_EQ(c.textLines("06-33334444"),
              std::vector<std::string>{"TEXT font=text x=739 y=327 align=right \"06-33334444\""});
    // Without a congregation nothing stands in its place.
    EXPECT_EQ(c.linesWith({"y=364"}),
              std::vector<std::string>{"TEXT font=speaker x=19 y=364 \"Anton Zwart\""});
    // No e-mail without a chosen congregation.
    EXPECT_FALSE(c.hasText("jan@example.org"));
}

TEST(SpeakerTalksDocument, AChosenCongregationOpensWithItsHallAndTalkCoordinator) {
    F f;
    f.writeListWorld();
    SpeakerTalksDocument document(*f.doc, F::Assen, 0);
    const RecordingCanvas c = f.draw(document);
    std::vector<std::string> texts = F::texts(c);
    // Rows 1.5 R to 5.5 R below T; the fixture's today lies in an even year.
    const std::vector<std::string> expected = {
        "TEXT font=title x=384 y=80 align=centre \"Assen\"",
        "TEXT font=text x=28 y=104 \"Koninkrijkszaal\"",
        "TEXT font=text x=307 y=104 \"10:00 ( 2026 )\"",
        "TEXT font=text x=547 y=104 \"Kees Visser\"",
        "TEXT font=text x=28 y=120 \"Kerkstraat 1\"",
        "TEXT font=text x=307 y=120 \"09:30 ( 2027 )\"",
        "TEXT font=text x=547 y=120 \"Brink 7\"",
        "TEXT font=text x=28 y=136 \"9401 AA Assen\"",
        "TEXT font=text x=547 y=136 \"9401 AC Assen\"",
        "TEXT font=text x=28 y=152 \"0592-111111\"",
        "TEXT font=text x=547 y=152 \"0592-654321\"",
        "TEXT font=text x=28 y=168 \"0592-222222\"",
        "TEXT font=text x=307 y=168 \"kees@example.org\"",
        "TEXT font=text x=547 y=168 \"06-33334444\"",
        // The first brother 4 R lower than without the block; his e-mail takes the
        // place of the congregation's name.
        "TEXT font=speaker x=19 y=184 \"Jan Bakker ( DB )\"",
        "TEXT font=text x=307 y=184 \"jan@example.org\"",
        "TEXT font=speaker x=739 y=184 align=right \"0592-123456\"",
    };
    ASSERT_GE(texts.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 17), expected) << c.dump();
}

TEST(SpeakerTalksDocument, MeetingTimesNeedATime) {
    F f;
    f.writeListWorld();
    auto& emmen = f.doc->congregations().entry(f.congIndex(F::Emmen));
    SpeakerTalksDocument document(*f.doc, F::Emmen, 0);
    // No times: neither row shows a bare year.
    RecordingCanvas c = f.draw(document);
    EXPECT_TRUE(c.linesWith({"( 2026 )"}).empty());
    EXPECT_TRUE(c.linesWith({"( 2027 )"}).empty());
    // A time of its own for one year only.
    emmen.meetingTimeOdd = "14:00";
    c = f.draw(document);
    EXPECT_TRUE(c.linesWith({"( 2026 )"}).empty());
    EXPECT_EQ(c.textLines("14:00 ( 2027 )").size(), 1u);
}

TEST(SpeakerTalksDocument, ABlockThatDoesNotFitStartsTheNextPage) {
    F f;
    f.writeListWorld(F::numbered(12, F::Hoorn, {5}));
    SpeakerTalksDocument document(*f.doc, 0, 0);
    const RecordingCanvas c = f.draw(document);
    // Blocks of 61 units from V = 64: the 15th (Piet) starts at V = 918, the 16th (Kees)
    // would start at 979 and goes to the next page, under the title again.
    EXPECT_EQ(f.pages, 2);
    EXPECT_EQ(c.textLines("Piet Smit")[0], "TEXT font=speaker x=19 y=974 \"Piet Smit\"");
    EXPECT_EQ(c.textLines("Sprekers").size(), 2u);
    EXPECT_EQ(c.textLines("Sprekers")[1], "TEXT font=title x=384 y=1136 align=centre \"Sprekers\"");
    EXPECT_EQ(c.textLines("Kees Visser")[0], "TEXT font=speaker x=19 y=1176 \"Kees Visser\"");

    // The second page alone: its band, with its title and its two brothers.
    const RecordingCanvas band = f.draw(document, 96, 1);
    EXPECT_EQ(band.textLines("Sprekers").size(), 1u);
    EXPECT_EQ(band.textLines("Lezingen -").size(), 2u);
    EXPECT_TRUE(band.hasText("Anton Zwart"));
    EXPECT_FALSE(band.hasText("Jan Bakker ( DB )"));
}

TEST(SpeakerTalksDocument, ASpeakerWithManyTalksContinuesOnTheNextPage) {
    // Eight fillers put Zeno's block at V = 796; his eighth line of numbers would pass
    // ten inches.
    std::vector<BrotherRecord> more = F::numbered(8, F::Hoorn, {5});
    auto zeno = test::brother("Zeno", "Zijlstra", 40, F::Hoorn);
    zeno.address1 = "Dijk 1";
    for (int t : F::talkRange(1, 255)) setBit(zeno.talks, t - 1, true);
    more.push_back(zeno);
    F f;
    f.writeListWorld(more);
    SpeakerTalksDocument document(*f.doc, 0, 0);
    const RecordingCanvas c = f.draw(document);
    EXPECT_EQ(f.pages, 2);
    // Name and address line on both pages; "Lezingen -" only on the first.
    EXPECT_EQ(c.textLines("Zeno Zijlstra"),
              (std::vector<std::string>{"TEXT font=speaker x=19 y=852 \"Zeno Zijlstra\"",
                                        "TEXT font=speaker x=19 y=1160 \"Zeno Zijlstra\""}));
    EXPECT_EQ(c.textLines("Dijk 1"),
              (std::vector<std::string>{"TEXT font=text x=28 y=876 \"Dijk 1\"",
                                        "TEXT font=text x=28 y=1184 \"Dijk 1\""}));
    EXPECT_EQ(c.linesWith({"y=892", "\"Lezingen -\""}).size(), 1u);
    EXPECT_EQ(c.textLines("Lezingen -").size(), 14u);
    // Twenty numbers a line: 141..160 is the last line of the first page.
    EXPECT_EQ(c.linesWith({"font=small", "\"141\""})[0], "TEXT font=small x=115 y=1004 \"141\"");
    EXPECT_EQ(c.linesWith({"font=small", "\"160\""})[0], "TEXT font=small x=723 y=1004 \"160\"");
    EXPECT_EQ(c.linesWith({"font=small", "\"161\""})[0], "TEXT font=small x=115 y=1200 \"161\"");
    // Talk 255 as the catalogue numbers it.
    EXPECT_EQ(c.textLines("S-55"),
              std::vector<std::string>{"TEXT font=small x=563 y=1264 \"S-55\""});
    // The next brother follows his last line.
    EXPECT_EQ(c.textLines("Anton Zwart")[0], "TEXT font=speaker x=19 y=1285 \"Anton Zwart\"");
}

TEST(SpeakerTalksDocument, TheViewPassesItsCongregationAndCircuit) {
    F f;
    f.writeListWorld();
    CAmbView view;
    view.listCongId = 0;
    view.listCircuitId = F::Zuid;
    view.showDocument(doc_kind::SpeakerTalks);
    auto document = makeDocument(*f.doc, view);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->title(), "Sprekers - Zuid");
    const RecordingCanvas c = f.draw(*document);
    EXPECT_TRUE(c.hasText("Wim Kok"));
    EXPECT_FALSE(c.hasText("Piet Smit"));
}

}  // namespace
}  // namespace ambon
