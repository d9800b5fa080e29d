// The readers' list on a recording canvas: the single row when nothing is planned, two
// columns of consecutive weeks, what an event week shows, the last row's right half, and
// the 36 readers that decide the length at most.
#include "print/reader_list_document.h"

#include <gtest/gtest.h>

#include "support/list_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::ListFixture;

class ReaderListDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { f.startListWorld(); }
    void reader(int offset, std::int16_t brotherId) { f.weekFromNow(offset).readerId = brotherId; }
    std::string date(int offset) const { return f.doc->dateText(f.thisWeek() + offset + 1, 10, 0); }

    ListFixture f;
};

TEST_F(ReaderListDocumentTest, NothingPlannedGivesThisWeeksRowAlone) {
    ReaderListDocument list(*f.doc);
    EXPECT_EQ(list.readerCount(), 0);
    const test::RecordingCanvas c = ListFixture::draw(list);
    EXPECT_EQ(c.textLines("Wachttoren Lezers").size(), 1u);
    EXPECT_EQ(ListFixture::textsBelowTitle(c),
              std::vector<std::string>{"TEXT font=speaker x=28 y=104 \"" + date(0) + "\""});
}

TEST_F(ReaderListDocumentTest, TwoColumnsOfConsecutiveWeeks) {
    // Five readers: this week and the next four. Three rows: the left column from this
    // week, the right one from the fourth week on.
    const std::int16_t names[] = {BrotherFixture::Jan, BrotherFixture::Kees, BrotherFixture::Henk,
                                  BrotherFixture::Anton, BrotherFixture::Piet};
    for (int i = 0; i < 5; ++i) reader(i, names[i]);
    ReaderListDocument list(*f.doc);
    EXPECT_EQ(list.readerCount(), 5);
    const test::RecordingCanvas c = ListFixture::draw(list);
    const std::vector<std::string> expected = {
        "TEXT font=speaker x=28 y=104 \"" + date(0) + "\"",
        "TEXT font=speaker x=147 y=104 \"Jan Bakker\"",
        "TEXT font=speaker x=403 y=104 \"" + date(3) + "\"",
        "TEXT font=speaker x=523 y=104 \"Anton Zwart\"",
        "TEXT font=speaker x=28 y=152 \"" + date(1) + "\"",
        "TEXT font=speaker x=147 y=152 \"Kees Visser\"",
        "TEXT font=speaker x=403 y=152 \"" + date(4) + "\"",
        "TEXT font=speaker x=523 y=152 \"Piet Smit\"",
        "TEXT font=speaker x=28 y=200 \"" + date(2) + "\"",
        "TEXT font=speaker x=147 y=200 \"Henk Mol\"",
    };
    EXPECT_EQ(ListFixture::textsBelowTitle(c), expected) << c.dump();
}

TEST_F(ReaderListDocumentTest, EventWeeksAndTheLastRowsRightHalf) {
    struct Case {
        const char* name;
        std::uint16_t flags;
        std::string shown;  // the reader text of the last row's right week; empty: no pair
    };
    const Case cases[] = {
        {"an open week is left out", 0, ""},
        {"an assembly needs no reader", WeekRecord::kAssembly, "Assembly"},
        {"nor does a circuit overseer visit", WeekRecord::kCircuitVisit, "KO Bezoek"},
        {"nor another event that allows none", WeekRecord::kOtherEvent, "Speciale gebeurtenis"},
        {"another event that allows a reader still wants one",
         WeekRecord::kOtherEvent | WeekRecord::kAllowReader, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Two readers: rows for this week and the next; the right column holds weeks 2
        // and 3, and week 3 ends the list. Week 2 is always open: a plain empty pair.
        reader(0, BrotherFixture::Jan);
        reader(1, BrotherFixture::Kees);
        f.weekFromNow(3).flags |= c.flags;
        ReaderListDocument list(*f.doc);
        const test::RecordingCanvas canvas = ListFixture::draw(list);
        EXPECT_EQ(canvas.linesWith({"x=403 y=104"}),
                  std::vector<std::string>{"TEXT font=speaker x=403 y=104 \"" + date(2) + "\""});
        const auto last = canvas.linesWith({"y=152", "x=5"});
        if (c.shown.empty()) {
            EXPECT_TRUE(last.empty());
        } else {
            EXPECT_EQ(last, std::vector<std::string>{"TEXT font=speaker x=523 y=152 \"" + c.shown +
                                                     "\""});
        }
        EXPECT_EQ(canvas.textLines(date(3)).size(), c.shown.empty() ? 0u : 1u);
    }
}

TEST_F(ReaderListDocumentTest, AtMostThirtySixReadersCount) {
    for (int i = 0; i < 60; ++i) reader(i, BrotherFixture::Kees);
    ReaderListDocument list(*f.doc);
    EXPECT_EQ(list.readerCount(), 36);
    const test::RecordingCanvas c = ListFixture::draw(list);
    const auto rows = c.textLines("Kees Visser");
    // 19 rows of two weeks, the last at T + R + 18 * 2R.
    ASSERT_EQ(rows.size(), 38u);
    EXPECT_EQ(rows.back(), "TEXT font=speaker x=523 y=968 \"Kees Visser\"");
    EXPECT_TRUE(c.hasText(date(37)));
    EXPECT_FALSE(c.hasText(date(38)));
}

}  // namespace
}  // namespace ambon
