// The exchange list with one congregation on a recording canvas: its two header lines
// with a meeting time that changes with the year, the incoming and outgoing lines of a
// week (two brothers going in one week), the weekday of the other congregation, the one
// page it fills, and when it draws nothing at all.
#include "print/exchange_list_document.h"

#include <gtest/gtest.h>

#include "support/list_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::ListFixture;

class ExchangeListDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { f.startListWorld(); }
    void incoming(int offset, std::int16_t brotherId, std::int16_t congId, int talkNo) {
        WeekRecord& w = f.weekFromNow(offset);
        w.speakerId = brotherId;
        w.speakerCongId = congId;
        w.talkNo = static_cast<std::uint16_t>(talkNo);
    }
    void outgoing(int offset, int slot, std::int16_t brotherId, std::int16_t congId, int talkNo) {
        WeekRecord& w = f.weekFromNow(offset);
        const auto k = static_cast<std::size_t>(slot);
        w.outSpeakerId[k] = brotherId;
        w.outCongId[k] = congId;
        w.outTalkNo[k] = static_cast<std::uint16_t>(talkNo);
    }
    // The date of the week offset weeks from this one: at home, or on a weekday (1..7).
    std::string date(int offset, int weekday = 0) const {
        return f.doc->dateText(f.thisWeek() + offset + 1, 10, weekday);
    }
    test::RecordingCanvas draw(std::int16_t other) {
        ExchangeListDocument list(*f.doc, other);
        return ListFixture::draw(list);
    }

    ListFixture f;
};

TEST_F(ExchangeListDocumentTest, HeadersAndTheLinesOfEachWeek) {
    // Next week Piet comes from Emmen and Jan goes there; in the week of 28 December
    // (already 2027's meeting year) Jan and Kees both go to Emmen and Henk to Hoorn; in
    // January Piet comes again, without a talk yet. Hoorn's speaker is not listed.
    incoming(1, BrotherFixture::Piet, BrotherFixture::Emmen, 5);
    outgoing(1, 0, BrotherFixture::Jan, BrotherFixture::Emmen, 7);
    incoming(2, BrotherFixture::Anton, BrotherFixture::Hoorn, 9);
    outgoing(3, 0, BrotherFixture::Jan, BrotherFixture::Emmen, 5);
    outgoing(3, 1, BrotherFixture::Henk, BrotherFixture::Hoorn, 5);
    outgoing(3, 2, BrotherFixture::Kees, BrotherFixture::Emmen, 9);
    incoming(5, BrotherFixture::Piet, BrotherFixture::Emmen, 0);
    const test::RecordingCanvas c = draw(BrotherFixture::Emmen);

    EXPECT_EQ(c.textLines("Emmen - Assen Toewijzingen").size(), 1u);
    const std::vector<std::string> expected = {
        // Assen meets at 09:30 in both years; Emmen at 19:00 in 2026, 10:00 in 2027.
        "TEXT font=small x=387 y=90 \"Assen - 09:30\"",
        "TEXT font=small x=28 y=90 \"Emmen - 19:00 (10:00 2027)\"",
        // The list starts 2R below T, a week's lines one R apart, weeks 2R apart. Emmen
        // meets on Saturdays, so the outgoing line keeps its own date.
        "TEXT font=speaker x=28 y=128 \"" + date(1) + "\"",
        "TEXT font=speaker x=147 y=128 \"Piet Smit\"",
        "TEXT font=speaker x=371 y=128 \"Lezing 5\"",
        "TEXT font=speaker x=755 y=128 align=right \"in Assen\"",
        "TEXT font=speaker x=28 y=152 \"" + date(1, 6) + "\"",
        "TEXT font=speaker x=147 y=152 \"Jan Bakker\"",
        "TEXT font=speaker x=371 y=152 \"Lezing 7\"",
        "TEXT font=speaker x=755 y=152 align=right \"in Emmen\"",
        // Two brothers to Emmen in one week: a line each, and the week takes three R
        // instead of two only when it needs them.
        "TEXT font=speaker x=28 y=176 \"" + date(3, 6) + "\"",
        "TEXT font=speaker x=147 y=176 \"Jan Bakker\"",
        "TEXT font=speaker x=371 y=176 \"Lezing 5\"",
        "TEXT font=speaker x=755 y=176 align=right \"in Emmen\"",
        "TEXT font=speaker x=28 y=200 \"" + date(3, 6) + "\"",
        "TEXT font=speaker x=147 y=200 \"Kees Visser\"",
        "TEXT font=speaker x=371 y=200 \"Lezing 9\"",
        "TEXT font=speaker x=755 y=200 align=right \"in Emmen\"",
        // No talk yet: the word alone.
        "TEXT font=speaker x=28 y=224 \"" + date(5) + "\"",
        "TEXT font=speaker x=147 y=224 \"Piet Smit\"",
        "TEXT font=speaker x=371 y=224 \"Lezing \"",
        "TEXT font=speaker x=755 y=224 align=right \"in Assen\"",
    };
    EXPECT_EQ(ListFixture::textsBelowTitle(c), expected) << c.dump();
    // No bars chosen, so no line under the headers.
    EXPECT_TRUE(c.linesWith({"LINE"}).empty());
    f.doc->settings().bars = 1;
    EXPECT_EQ(draw(BrotherFixture::Emmen).linesWith({"LINE"}),
              std::vector<std::string>{"LINE 19,112,755,112 pen=1 colour=000000"});
}

TEST_F(ExchangeListDocumentTest, ACongregationMeetingOnSundayGivesNoSecondDateUnderAVisit) {
    // Hoorn meets on Sundays, as the own congregation does: under an incoming line the
    // outgoing line of the same week has no date; alone it has Sunday's.
    incoming(1, BrotherFixture::Anton, BrotherFixture::Hoorn, 9);
    outgoing(1, 0, BrotherFixture::Jan, BrotherFixture::Hoorn, 5);
    outgoing(2, 0, BrotherFixture::Kees, BrotherFixture::Hoorn, 7);
    const test::RecordingCanvas c = draw(BrotherFixture::Hoorn);
    EXPECT_EQ(c.linesWith({"font=speaker x=28 "}),
              (std::vector<std::string>{"TEXT font=speaker x=28 y=128 \"" + date(1) + "\"",
                                        "TEXT font=speaker x=28 y=176 \"" + date(2, 7) + "\""}));
    EXPECT_EQ(c.textLines("Jan Bakker"),
              std::vector<std::string>{"TEXT font=speaker x=147 y=152 \"Jan Bakker\""});
    // Without a time in either year the header keeps the name and the separator.
    EXPECT_TRUE(c.hasText("Hoorn - "));
}

TEST_F(ExchangeListDocumentTest, OnePageOnly) {
    for (int i = 1; i <= 25; ++i) incoming(i, BrotherFixture::Piet, BrotherFixture::Emmen, 5);
    const test::RecordingCanvas c = draw(BrotherFixture::Emmen);
    // Weeks start while V is below 10 inches: 2R + 19 weeks of 2R reach 960.
    const auto names = c.textLines("Piet Smit");
    ASSERT_EQ(names.size(), 19u);
    EXPECT_EQ(names.back(), "TEXT font=speaker x=147 y=992 \"Piet Smit\"");
    ExchangeListDocument list(*f.doc, BrotherFixture::Emmen);
    test::RecordingCanvas screen;
    EXPECT_EQ(list.layout(DrawDevice{screen, 96, 96}), 1);
}

TEST_F(ExchangeListDocumentTest, DrawsNothingWithoutTheOwnOrTheOtherCongregation) {
    incoming(1, BrotherFixture::Piet, BrotherFixture::Emmen, 5);
    struct Case {
        const char* name;
        int homeCongId;
        std::int16_t other;
    };
    const Case cases[] = {
        {"no own congregation", 0, BrotherFixture::Emmen},
        {"no congregation chosen", BrotherFixture::Assen, 0},
        {"the chosen congregation is gone", BrotherFixture::Assen, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.doc->settings().homeCongId = c.homeCongId;
        ExchangeListDocument list(*f.doc, c.other);
        EXPECT_FALSE(list.drawable());
        EXPECT_TRUE(ListFixture::draw(list).lines.empty());
    }
    f.doc->settings().homeCongId = BrotherFixture::Assen;
    EXPECT_TRUE(ExchangeListDocument(*f.doc, BrotherFixture::Emmen).drawable());
}

}  // namespace
}  // namespace ambon
