// The visiting speakers' telephone list on a recording canvas: an entry's two lines with
// the contacts at their places, a speaker the brother table no longer holds, weeks
// without a speaker, and never more than 18 entries.
#include "print/guest_phone_list_document.h"

#include <gtest/gtest.h>

#include "support/list_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::ListFixture;

class GuestPhoneListDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { f.startListWorld(); }
    void visit(int offset, std::int16_t brotherId, std::int16_t congId, int talkNo) {
        WeekRecord& w = f.weekFromNow(offset);
        w.speakerId = brotherId;
        w.speakerCongId = congId;
        w.talkNo = static_cast<std::uint16_t>(talkNo);
    }
    std::string date(int offset) const { return f.doc->dateText(f.thisWeek() + offset + 1, 10, 0); }

    ListFixture f;
};

TEST_F(GuestPhoneListDocumentTest, EntriesWithTheirContacts) {
    // Jan has a telephone, a mobile number and an e-mail address; Piet none; brother 42
    // is gone from the table. The week between has no speaker and takes no room.
    visit(0, BrotherFixture::Jan, BrotherFixture::Assen, 5);
    visit(2, BrotherFixture::Piet, BrotherFixture::Emmen, 7);
    visit(3, 42, BrotherFixture::Hoorn, 9);
    GuestPhoneListDocument list(*f.doc, f.thisWeek(), 4);
    const test::RecordingCanvas c = ListFixture::draw(list);

    EXPECT_EQ(c.textLines("Bellijst - Gastsprekers").size(), 1u);
    const std::vector<std::string> expected = {
        // Line 1 at T + R, line 2 R - R/6 lower. The telephone-like contacts end at
        // M + 7.5 X, each earlier one 1.2 inches further left; the e-mail below them.
        "TEXT font=speaker x=28 y=104 \"" + date(0) + "\"",
        "TEXT font=speaker x=147 y=104 \"Jan Bakker\"",
        "TEXT font=speaker x=624 y=104 align=right \"0592-123456\"",
        "TEXT font=speaker x=739 y=104 align=right \"06-11112222\"",
        "TEXT font=speaker x=739 y=124 align=right \"jan@example.org\"",
        "TEXT font=speaker x=163 y=124 \"Assen\"",
        "TEXT font=speaker x=51 y=124 \"Lezing 5\"",
        // The next entry 2R lower.
        "TEXT font=speaker x=28 y=152 \"" + date(2) + "\"",
        "TEXT font=speaker x=147 y=152 \"Piet Smit\"",
        "TEXT font=speaker x=163 y=172 \"Emmen\"",
        "TEXT font=speaker x=51 y=172 \"Lezing 7\"",
        // A speaker not in the table: his week and talk, nothing about him.
        "TEXT font=speaker x=28 y=200 \"" + date(3) + "\"",
        "TEXT font=speaker x=51 y=220 \"Lezing 9\"",
    };
    EXPECT_EQ(ListFixture::textsBelowTitle(c), expected) << c.dump();
}

TEST_F(GuestPhoneListDocumentTest, ThePhoneLikeContactsMoveRightWhenThereAreFewer) {
    // With the mobile number alone it ends at M + 7.5 X itself.
    f.setExtra(BrotherFixture::Piet, "06-99998888", "", "");
    visit(0, BrotherFixture::Piet, BrotherFixture::Emmen, 7);
    GuestPhoneListDocument list(*f.doc, f.thisWeek(), 1);
    EXPECT_EQ(
        ListFixture::draw(list).textLines("06-99998888"),
        std::vector<std::string>{"TEXT font=speaker x=739 y=104 align=right \"06-99998888\""});
}

TEST_F(GuestPhoneListDocumentTest, NeverMoreThanEighteenEntries) {
    struct Case {
        int weeks;
        std::size_t entries;
    };
    for (int i = 0; i < 30; ++i) visit(i, BrotherFixture::Piet, BrotherFixture::Emmen, 7);
    for (const Case c : {Case{1, 1}, Case{18, 18}, Case{19, 18}, Case{30, 18}, Case{0, 0}}) {
        SCOPED_TRACE(c.weeks);
        GuestPhoneListDocument list(*f.doc, f.thisWeek(), c.weeks);
        const test::RecordingCanvas canvas = ListFixture::draw(list);
        const auto names = canvas.textLines("Piet Smit");
        ASSERT_EQ(names.size(), c.entries);
        if (c.entries == 18) EXPECT_EQ(names.back(), "TEXT font=speaker x=147 y=920 \"Piet Smit\"");
        EXPECT_EQ(canvas.textLines("Bellijst - Gastsprekers").size(), 1u) << "one page";
    }
}

}  // namespace
}  // namespace ambon
