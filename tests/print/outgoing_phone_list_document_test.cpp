// The outgoing speakers' list on a recording canvas: an entry's two lines with the
// destination's weekday and time, the slots that make no entry, the weeks it covers, and
// the page break after 18 entries with the heading repeated.
#include "print/outgoing_phone_list_document.h"

#include <gtest/gtest.h>

#include "support/list_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::ListFixture;

class OutgoingPhoneListDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { f.startListWorld(); }
    void goOut(int offset, int slot, std::int16_t brotherId, std::int16_t congId, int talkNo) {
        WeekRecord& w = f.weekFromNow(offset);
        const auto k = static_cast<std::size_t>(slot);
        w.outSpeakerId[k] = brotherId;
        w.outCongId[k] = congId;
        w.outTalkNo[k] = static_cast<std::uint16_t>(talkNo);
    }
    std::string date(int offset, int weekday) const {
        return f.doc->dateText(f.thisWeek() + offset + 1, 10, weekday);
    }
    int pages(OutgoingPhoneListDocument& list) {
        test::RecordingCanvas screen;
        return list.layout(DrawDevice{screen, 96, 96});
    }

    ListFixture f;
};

TEST_F(OutgoingPhoneListDocumentTest, EntriesWithWhereAndWhen) {
    // Jan goes to Emmen (Saturdays; 19:00 in 2026) next week; in the slot after his a
    // brother without a talk, then Kees to Hoorn, which meets on Sundays as at home and
    // has no time.
    goOut(1, 0, BrotherFixture::Jan, BrotherFixture::Emmen, 7);
    goOut(1, 1, BrotherFixture::Henk, BrotherFixture::Emmen, 0);
    goOut(1, 2, BrotherFixture::Kees, BrotherFixture::Hoorn, 5);
    OutgoingPhoneListDocument list(*f.doc);
    const test::RecordingCanvas c = ListFixture::draw(list);
    EXPECT_EQ(c.textLines("Uitzendsprekers").size(), 1u);
    const std::vector<std::string> expected = {
        "TEXT font=speaker x=28 y=104 \"" + date(1, 6) + "\"",
        "TEXT font=speaker x=147 y=104 \"Jan Bakker\"",
        "TEXT font=speaker x=371 y=104 \"Lezing 7\"",
        "TEXT font=speaker x=499 y=104 \"Emmen\"",
        // Line 2, R - R/8 lower: the time, and the weekday when it is not the home one.
        "TEXT font=speaker x=67 y=125 \"19:00 - Saturday\"",
        "TEXT font=speaker x=28 y=152 \"" + date(1, 7) + "\"",
        "TEXT font=speaker x=147 y=152 \"Kees Visser\"",
        "TEXT font=speaker x=371 y=152 \"Lezing 5\"",
        "TEXT font=speaker x=499 y=152 \"Hoorn\"",
    };
    EXPECT_EQ(ListFixture::textsBelowTitle(c), expected) << c.dump();
}

TEST_F(OutgoingPhoneListDocumentTest, FiftyFiveWeeksFromThisWeek) {
    struct Case {
        const char* name;
        int offset;
        bool listed;
    };
    const Case cases[] = {
        {"last week", -1, false},
        {"this week", 0, true},
        {"the 55th week", 54, true},
        {"the 56th week", 55, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        goOut(c.offset, 0, BrotherFixture::Jan, BrotherFixture::Emmen, 7);
        OutgoingPhoneListDocument list(*f.doc);
        EXPECT_EQ(ListFixture::draw(list).hasText("Jan Bakker"), c.listed);
    }
}

TEST_F(OutgoingPhoneListDocumentTest, EighteenEntriesToAPageEachWithItsHeading) {
    struct Case {
        int entries;
        int pages;
    };
    for (const Case c : {Case{0, 1}, Case{18, 1}, Case{19, 2}, Case{37, 3}}) {
        SCOPED_TRACE(c.entries);
        SetUp();
        // Three brothers a week, in slot order.
        for (int i = 0; i < c.entries; ++i)
            goOut(i / 3, i % 3, BrotherFixture::Jan, BrotherFixture::Emmen, i + 1);
        OutgoingPhoneListDocument list(*f.doc);
        EXPECT_EQ(pages(list), c.pages);
        const test::RecordingCanvas all = ListFixture::draw(list);
        EXPECT_EQ(all.textLines("Uitzendsprekers").size(), static_cast<std::size_t>(c.pages));
        EXPECT_EQ(all.textLines("Jan Bakker").size(), static_cast<std::size_t>(c.entries));
    }
    // The 19th entry opens page 2, under the heading repeated there (P = 11 Y = 1056).
    OutgoingPhoneListDocument list(*f.doc);
    const test::RecordingCanvas second = ListFixture::draw(list, 96, 1);
    EXPECT_EQ(
        second.textLines("Uitzendsprekers"),
        std::vector<std::string>{"TEXT font=title x=384 y=1136 align=centre \"Uitzendsprekers\""});
    const auto talks = second.linesWith({"\"Lezing "});
    ASSERT_EQ(talks.size(), 18u);
    EXPECT_EQ(talks.front(), "TEXT font=speaker x=371 y=1160 \"Lezing 19\"");
    EXPECT_EQ(talks.back(), "TEXT font=speaker x=371 y=1976 \"Lezing 36\"");
}

}  // namespace
}  // namespace ambon
