// The note for an outgoing speaker on a recording canvas: the heading, the date line on
// its bar with the destination's meeting day, the meeting time and talk, the weekday
// line, both talk coordinators with their contacts, the hall and its map; the weekday
// line by the destination's day; and what is left out without the destination's record.
#include "print/outgoing_note_document.h"

#include <gtest/gtest.h>

#include "print/documents.h"
#include "reference/talk_catalogue.h"
#include "support/letter_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::LetterFixture;
using test::ListFixture;

// At 96 dpi: X = Y = 96, T = 80, L = M = 19, q = 24.
class OutgoingNoteDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.startLetterWorld();
        f.setCoordinator(BrotherFixture::Emmen, BrotherFixture::Piet);
        // Next week Jan goes to Emmen (Saturdays, 19:00 in 2026) with talk 7, in slot 2.
        goOut(BrotherFixture::Emmen);
    }
    void goOut(std::int16_t congId) {
        WeekRecord& w = f.weekFromNow(1);
        w.outSpeakerId[1] = BrotherFixture::Jan;
        w.outCongId[1] = congId;
        w.outTalkNo[1] = 7;
    }
    test::RecordingCanvas draw() {
        OutgoingNoteDocument note(*f.doc, f.thisWeek() + 1, 1, &f.tp.pictures);
        return ListFixture::draw(note);
    }

    LetterFixture f;
};

TEST_F(OutgoingNoteDocumentTest, EveryPartAtItsPlace) {
    f.doc->settings().bars = 2;  // black: the date line's texts are white
    const test::RecordingCanvas c = draw();
    EXPECT_EQ(c.textLines("Lezing toewijzing"),
              std::vector<std::string>{
                  "TEXT font=title x=384 y=80 align=centre colour=ffffff \"Lezing toewijzing\""});
    const std::string saturday = f.doc->dateText(f.thisWeek() + 2, 26, 6);
    ASSERT_EQ(saturday, "Dec 19, 2026");
    const std::vector<std::string> expected = {
        // The date line with its text bottom half an inch under T, on its bar.
        "TEXT font=date x=19 y=128 colour=ffffff \"Dec 19, 2026\"",
        "TEXT font=talk x=211 y=128 colour=ffffff italic \"Jan Bakker\"",
        "TEXT font=talk x=739 y=128 align=right colour=ffffff italic \"in Emmen\"",
        "TEXT font=speaker x=28 y=167 \"19:00\"",
        "TEXT font=speaker x=147 y=167 \"" + talkText(*f.doc, 7, 3) + "\"",
        "TEXT font=speaker x=51 y=188 \"( Saturday )\"",
        "TEXT font=speaker x=28 y=224 \"Talk Coordinator ( Assen )\"",
        "TEXT font=speaker x=403 y=224 \"Talk Coordinator ( Emmen )\"",
        "TEXT font=speaker x=38 y=248 \"Kees Visser\"",
        "TEXT font=speaker x=412 y=248 \"Piet Smit\"",
        // Kees's first three contact places (only his telephone); Piet has none.
        "TEXT font=speaker x=47 y=272 \"0592-654321\"",
        "TEXT font=speaker x=28 y=368 \"Koninkrijkszaal\"",
        "TEXT font=speaker x=307 y=368 \"0591-222222\"",
        "TEXT font=speaker x=499 y=368 \"0591-333333\"",
        "TEXT font=speaker x=38 y=392 \"Hoofdweg 7\"",
        "TEXT font=speaker x=38 y=416 \"7811 AB Emmen\"",
    };
    EXPECT_EQ(ListFixture::textsBelowTitle(c), expected) << c.dump();
    // The date line's bar: as wide as the title's, from the date's text bottom up by the
    // taller of the date (19) and talk (16) fonts.
    EXPECT_EQ(c.linesWith({"FILL"}).size(), 2u);
    EXPECT_EQ(c.linesWith({"FILL 18,108,759,129 colour=000000"}).size(), 1u) << c.dump();
    EXPECT_EQ(c.linesWith({"PICTURE"}), std::vector<std::string>{"PICTURE 43,512,715,992"});
    EXPECT_TRUE(f.tp.messages.shown.empty());
}

TEST_F(OutgoingNoteDocumentTest, TheWeekdayLineAndTheDestinationsRecord) {
    struct Case {
        const char* name;
        std::int16_t destination;
        int homeDay;  // Assen's stored meeting day
        std::string weekday;
        bool hall;
    };
    const Case cases[] = {
        {"Sunday there and at home", BrotherFixture::Hoorn, 0, "", true},
        {"Saturday there, Sunday at home", BrotherFixture::Emmen, 0, "( Saturday )", true},
        {"Saturday there and at home", BrotherFixture::Emmen, 6, "", true},
        {"Sunday there, Saturday at home", BrotherFixture::Hoorn, 6, "( Sunday )", true},
        {"a congregation no longer on record", 42, 0, "", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        goOut(k.destination);
        auto& assen = f.doc->congregations().entry(f.congIndex(BrotherFixture::Assen));
        assen.meetingDayOdd = assen.meetingDayEven = static_cast<std::uint8_t>(k.homeDay);
        const test::RecordingCanvas c = draw();
        const auto weekdays = c.linesWith({"\"( "});
        if (k.weekday.empty()) {
            EXPECT_TRUE(weekdays.empty()) << c.dump();
        } else {
            EXPECT_EQ(weekdays, std::vector<std::string>{"TEXT font=speaker x=51 y=188 \"" +
                                                         k.weekday + "\""});
        }
        EXPECT_EQ(c.hasText("Koninkrijkszaal"), k.hall);
        // Hoorn has no map; Emmen's is drawn.
        EXPECT_EQ(c.linesWith({"PICTURE"}).size(),
                  k.destination == BrotherFixture::Emmen ? 1u : 0u);
        // The heading, the speaker and the coordinators are there in every case.
        EXPECT_TRUE(c.hasText("Lezing toewijzing"));
        EXPECT_TRUE(c.hasText("Jan Bakker"));
        EXPECT_TRUE(c.hasText("Talk Coordinator ( Assen )"));
    }
}

TEST_F(OutgoingNoteDocumentTest, TheViewMakesTheNoteOfItsWeekAndSlot) {
    CAmbView view;
    view.letterWeek = f.thisWeek() + 1;
    view.letterSlot = 1;
    view.showDocument(doc_kind::OutgoingNote);
    auto document = makeDocument(*f.doc, view, &f.tp.pictures);
    ASSERT_NE(document, nullptr);
    const test::RecordingCanvas c = ListFixture::draw(*document);
    EXPECT_TRUE(c.hasText("Jan Bakker"));
    EXPECT_EQ(c.linesWith({"PICTURE"}).size(), 1u);
    // Another slot of the week holds nobody.
    view.letterSlot = 0;
    const test::RecordingCanvas empty = ListFixture::draw(*makeDocument(*f.doc, view));
    EXPECT_FALSE(empty.hasText("Jan Bakker"));
    EXPECT_TRUE(empty.linesWith({"PICTURE"}).empty());
}

}  // namespace
}  // namespace ambon
