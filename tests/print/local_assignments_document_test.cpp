// A local brother's assignments on a recording canvas: the line of his duties at home and
// one line per talk elsewhere, with the destination's day, time and weekday; the weeks
// searched and the 22 weeks at most; a list too long for one page going on to a second
// under its heading; and nothing at all without a home congregation.
#include "print/local_assignments_document.h"

#include <gtest/gtest.h>

#include "print/documents.h"
#include "support/list_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::ListFixture;

// At 96 dpi: X = Y = 96, T = 80, L = 19, and lines a fifth of an inch apart (R = 19).
class LocalAssignmentsDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { f.startListWorld(); }
    void goOut(int offset, int slot, std::int16_t congId, int talkNo) {
        WeekRecord& w = f.weekFromNow(offset);
        const auto k = static_cast<std::size_t>(slot);
        w.outSpeakerId[k] = BrotherFixture::Jan;
        w.outCongId[k] = congId;
        w.outTalkNo[k] = static_cast<std::uint16_t>(talkNo);
    }
    std::string date(int offset, int weekday = 0) const {
        return f.doc->dateText(f.thisWeek() + offset + 1, 10, weekday);
    }
    test::RecordingCanvas draw(std::optional<int> page = std::nullopt) {
        LocalAssignmentsDocument list(*f.doc, BrotherFixture::Jan);
        return ListFixture::draw(list, 96, page);
    }
    int pages() {
        LocalAssignmentsDocument list(*f.doc, BrotherFixture::Jan);
        test::RecordingCanvas screen;
        return list.layout(DrawDevice{screen, 96, 96});
    }

    ListFixture f;
};

TEST_F(LocalAssignmentsDocumentTest, HisDutiesAtHomeAndHisTalksElsewhere) {
    // This week Jan is chairman; next week reader, the local speaker with talk 5, and he
    // gives talk 7 in Emmen (Saturdays, 19:00 in 2026); in three weeks talk 9 in Hoorn
    // (Sundays, no time). In the week between he has nothing.
    f.weekFromNow(0).chairmanId = BrotherFixture::Jan;
    WeekRecord& next = f.weekFromNow(1);
    next.readerId = BrotherFixture::Jan;
    next.speakerId = BrotherFixture::Jan;
    next.talkNo = 5;
    goOut(1, 0, BrotherFixture::Emmen, 7);
    goOut(3, 2, BrotherFixture::Hoorn, 9);
    const test::RecordingCanvas c = draw();
    EXPECT_EQ(c.textLines("Jan Bakker -  Toewijzingen").size(), 1u) << c.dump();
    const std::vector<std::string> expected = {
        "TEXT font=speaker x=28 y=99 \"" + date(0) + "\"",
        "TEXT font=speaker x=139 y=99 \"Voorzitter\"",
        // V grew by R/2 + R.
        "TEXT font=speaker x=28 y=127 \"" + date(1) + "\"",
        "TEXT font=speaker x=259 y=127 \"Lezer\"",
        "TEXT font=speaker x=403 y=127 \"Lezing 5\"",
        "TEXT font=speaker x=739 y=127 align=right \"in Assen\"",
        // His talk elsewhere, R lower, on Emmen's Saturday.
        "TEXT font=speaker x=28 y=146 \"" + date(1, 6) + "\"",
        "TEXT font=speaker x=139 y=146 \"( 19:00 - Saturday )\"",
        "TEXT font=speaker x=403 y=146 \"Lezing 7\"",
        "TEXT font=speaker x=739 y=146 align=right \"in Emmen\"",
        // V grew by R/2 + 2 R; Hoorn meets on Sunday as at home and has no time.
        "TEXT font=speaker x=28 y=174 \"" + date(3, 7) + "\"",
        "TEXT font=speaker x=403 y=174 \"Lezing 9\"",
        "TEXT font=speaker x=739 y=174 align=right \"in Hoorn\"",
    };
    EXPECT_EQ(ListFixture::textsBelowTitle(c), expected) << c.dump();
    EXPECT_EQ(pages(), 1);
}

TEST_F(LocalAssignmentsDocumentTest, WeeksSearchedAndListed) {
    struct Case {
        const char* name;
        std::vector<int> chairmanWeeks;  // offsets from this week
        int listed;
    };
    std::vector<int> thirty;
    for (int i = 0; i < 30; ++i) thirty.push_back(i);
    const Case cases[] = {
        {"last week is past", {-1}, 0},
        {"this week", {0}, 1},
        {"the 55th week", {54}, 1},
        {"the 56th week is too far", {55}, 0},
        {"at most 22 weeks of thirty", thirty, 22},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        for (const int offset : k.chairmanWeeks)
            f.weekFromNow(offset).chairmanId = BrotherFixture::Jan;
        const test::RecordingCanvas c = draw();
        EXPECT_EQ(c.textLines("Voorzitter").size(), static_cast<std::size_t>(k.listed));
        EXPECT_EQ(c.textLines("Jan Bakker -  Toewijzingen").size(), 1u);
    }
}

TEST_F(LocalAssignmentsDocumentTest, NothingWithoutAHomeCongregation) {
    f.weekFromNow(0).chairmanId = BrotherFixture::Jan;
    f.doc->settings().homeCongId = 0;
    EXPECT_TRUE(draw().lines.empty());
    EXPECT_EQ(pages(), 1);
}

TEST_F(LocalAssignmentsDocumentTest, ABusyListGoesOnToASecondPage) {
    // 22 weeks of three lines each (chairman, two talks elsewhere) are 66 units a week:
    // 14 weeks fill the first page up to ten inches, 8 go to the second.
    for (int i = 0; i < 22; ++i) {
        f.weekFromNow(i).chairmanId = BrotherFixture::Jan;
        goOut(i, 0, BrotherFixture::Emmen, 7);
        goOut(i, 1, BrotherFixture::Hoorn, 9);
    }
    EXPECT_EQ(pages(), 2);
    const test::RecordingCanvas all = draw();
    EXPECT_EQ(all.textLines("Jan Bakker -  Toewijzingen").size(), 2u);
    EXPECT_EQ(all.textLines("Voorzitter").size(), 22u);
    // Every line stays on its page: none below ten and a half inches of it.
    for (const auto& line : all.linesWith({"font=speaker"})) {
        const int y = std::stoi(line.substr(line.find(" y=") + 3));
        EXPECT_LT(y % (11 * 96), 80 + 10 * 96) << line;
    }
    const test::RecordingCanvas second = draw(1);
    const auto chairs = second.textLines("Voorzitter");
    ASSERT_EQ(chairs.size(), 8u);
    // The 15th week opens the second page (P = 11 Y = 1056) at T + R.
    EXPECT_EQ(chairs.front(), "TEXT font=speaker x=139 y=1155 \"Voorzitter\"");
    EXPECT_EQ(ListFixture::textsBelowTitle(second).front(),
              "TEXT font=speaker x=28 y=1155 \"" + date(14) + "\"");
}

TEST_F(LocalAssignmentsDocumentTest, TheViewMakesTheListOfItsBrother) {
    f.weekFromNow(2).readerId = BrotherFixture::Jan;
    CAmbView view;
    view.letterBrotherId = BrotherFixture::Jan;
    view.showDocument(doc_kind::LocalAssignments);
    auto document = makeDocument(*f.doc, view);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->title(), "Jan Bakker -  Toewijzingen");
    EXPECT_EQ(ListFixture::draw(*document).textLines("Lezer").size(), 1u);
}

}  // namespace
}  // namespace ambon
