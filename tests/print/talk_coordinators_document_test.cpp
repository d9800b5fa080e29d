// "Lezing Coordinators" on a recording canvas at 96 dpi (T = 80, M = 19, R = 16, X = 96):
// a congregation with a reachable coordinator, one whose coordinator has no contacts,
// one without a coordinator, white texts on a dark bar, and the page break.
#include "print/talk_coordinators_document.h"

#include <gtest/gtest.h>

#include "print/documents.h"
#include "support/speaker_list_fixture.h"

namespace ambon {
namespace {

using test::RecordingCanvas;
using test::SpeakerListFixture;
using F = SpeakerListFixture;

TEST(TalkCoordinatorsDocument, EveryCongregationWithItsCoordinator) {
    F f;
    f.writeListWorld();
    TalkCoordinatorsDocument document(*f.doc);
    EXPECT_EQ(document.title(), "Lezing Coordinatoren");
    const RecordingCanvas c = f.draw(document);
    EXPECT_EQ(f.pages, 1);
    // 4 R per congregation, each name line a quarter inch above T + P + V.
    const std::vector<std::string> expected = {
        "TEXT font=title x=384 y=80 align=centre \"Lezing Coordinatoren\"",
        // Kees: phone, mobile, Skype and e-mail; his address under his name.
        "TEXT font=speaker x=19 y=120 \"Kees Visser\"",
        "TEXT font=text x=259 y=120 \"Assen\"",
        "TEXT font=text x=739 y=120 align=right \"0592-654321\"",
        "TEXT font=text x=28 y=144 \"Brink 7\"",
        "TEXT font=text x=739 y=144 align=right \"06-33334444\"",
        "TEXT font=text x=28 y=160 \"9401 AC Assen\"",
        "TEXT font=text x=307 y=160 \"kees@example.org\"",
        "TEXT font=text x=739 y=160 align=right \"kees.visser\"",
        // Piet cannot be reached: his name line alone, without his address.
        "TEXT font=speaker x=19 y=184 \"Piet Smit\"",
        "TEXT font=text x=259 y=184 \"Emmen\"",
        // Hoorn has no coordinator.
        "TEXT font=speaker x=19 y=248 \"  -\"",
        "TEXT font=text x=259 y=248 \"Hoorn\"",
    };
    EXPECT_EQ(F::texts(c), expected) << c.dump();
}

TEST(TalkCoordinatorsDocument, NameLineTextsAreWhiteOnABlackBar) {
    F f;
    f.writeListWorld();
    f.doc->settings().bars = 2;
    TalkCoordinatorsDocument document(*f.doc);
    const RecordingCanvas c = f.draw(document);
    // A bar behind the title and each of the three name lines.
    EXPECT_EQ(c.linesWith({"FILL", "colour=000000"}).size(), 4u);
    EXPECT_EQ(c.linesWith({"FILL 18,103,759,121"}).size(), 1u);
    for (const char* text : {"Kees Visser", "Assen", "0592-654321", "  -"})
        EXPECT_EQ(c.linesWith({"colour=ffffff", "\"" + std::string(text) + "\""}).size(), 1u)
            << text;
    // The lines under the bar keep their colour.
    EXPECT_TRUE(c.linesWith({"colour=ffffff", "Brink 7"}).empty());
}

TEST(TalkCoordinatorsDocument, ACongregationThatDoesNotFitStartsTheNextPage) {
    std::vector<CongregationRecord> more;
    for (int i = 1; i <= 13; ++i) {
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        more.push_back(test::congregation("Gemeente " + number, static_cast<std::int16_t>(3 + i)));
    }
    F f;
    f.writeListWorld({}, more);
    TalkCoordinatorsDocument document(*f.doc);
    const RecordingCanvas c = f.draw(document);
    // Blocks of 4 R from V = 64: the 14th at V = 896 is the last on the first page.
    EXPECT_EQ(f.pages, 2);
    EXPECT_EQ(c.textLines("Gemeente 12")[0], "TEXT font=text x=259 y=952 \"Gemeente 12\"");
    EXPECT_EQ(c.textLines("Lezing Coordinatoren")[1],
              "TEXT font=title x=384 y=1136 align=centre \"Lezing Coordinatoren\"");
    EXPECT_EQ(c.textLines("Gemeente 13")[0], "TEXT font=text x=259 y=1176 \"Gemeente 13\"");
    EXPECT_EQ(c.textLines("Hoorn")[0], "TEXT font=text x=259 y=1240 \"Hoorn\"");
}

TEST(TalkCoordinatorsDocument, TheViewMakesIt) {
    F f;
    f.writeListWorld();
    CAmbView view;
    view.showDocument(doc_kind::TalkCoordinators);
    auto document = makeDocument(*f.doc, view);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->title(), "Lezing Coordinatoren");
}

}  // namespace
}  // namespace ambon
