// The week selection screen: the lists and what they preselect in each mode, the count
// that reaches up to the first unplanned week, the caption that follows the choice, OK,
// and "Exporteer", which writes the chosen weeks and closes without a printed view.
#include "exchange/week_selection_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/brother_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using W = WeekSelectionDialog;

// The standard world on Friday 11 December 2026: the current week begins on Monday
// 7 December and Assen meets on Sunday.
class WeekSelectionTest : public ::testing::Test, public BrotherFixture {
protected:
    void SetUp() override {
        writeStandardWorld();
        start();
        today = doc->todayWeek();
    }
    std::vector<std::string> counts(int n) const {
        std::vector<std::string> rows;
        for (int k = 1; k <= n; ++k) rows.push_back(std::to_string(k));
        return rows;
    }
    int today = 0;  // the current week's number
};

TEST_F(WeekSelectionTest, ShortFormsListWeeksAroundTheCurrentOne) {
    struct Case {
        int mode;
        int weeks;
        int maxCount;
        bool exportShown;
    };
    const Case cases[] = {
        {0, 26, 52, true}, {1, 39, 18, false}, {5, 26, 52, false}, {10, 26, 52, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        W screen(*doc, c.mode);
        const auto v = screen.view();
        EXPECT_EQ(v.caption, "Selecteer Weken");
        EXPECT_EQ(v.firstWeeksLabel, "Eerste Week");
        EXPECT_EQ(v.countsLabel, "# of Weken");
        ASSERT_EQ(v.firstWeeks.rows.size(), static_cast<std::size_t>(c.weeks));
        // Four weeks back, then the current week, selected and at the top.
        EXPECT_EQ(v.firstWeeks.rows[0], doc->dateText(today - 4, 10));
        EXPECT_EQ(v.firstWeeks.rows[4], "Dec 13, 2026");
        EXPECT_EQ(v.firstWeeks.rows.back(), doc->dateText(today - 5 + c.weeks, 10));
        EXPECT_EQ(v.firstWeeks.selected, std::vector<int>{4});
        EXPECT_EQ(v.firstWeeks.topRow, 4);
        EXPECT_EQ(v.counts.rows, counts(c.maxCount));
        EXPECT_EQ(screen.firstWeek(), today - 1);
        EXPECT_EQ(v.exportButton.visible, c.exportShown);
        EXPECT_EQ(v.exportButton.text, "Exporteer");
        EXPECT_TRUE(v.ok.visible);
        EXPECT_EQ(v.cancel.text, "Annuleren");
        EXPECT_EQ(v.defaultButton, W::Ok);
    }
}

TEST_F(WeekSelectionTest, TheWorksheetListsEveryWeekFromTheStart) {
    W screen(*doc, W::kLocalWorksheetMode);
    const auto v = screen.view();
    ASSERT_EQ(v.firstWeeks.rows.size(), static_cast<std::size_t>(today + 26));
    EXPECT_EQ(v.firstWeeks.rows[0], "Jan 09, 2000");  // week index 0: from 3 January 2000
    EXPECT_EQ(v.firstWeeks.rows[static_cast<std::size_t>(today - 1)], "Dec 13, 2026");
    EXPECT_EQ(v.firstWeeks.rows.back(), doc->dateText(today + 26, 10));
    EXPECT_EQ(v.firstWeeks.selected, std::vector<int>{today - 1});
    EXPECT_EQ(v.firstWeeks.topRow, today - 8);  // seven weeks earlier
    EXPECT_EQ(v.counts.rows, counts(144));
    EXPECT_EQ(v.counts.selected, std::vector<int>{35});  // 36 weeks
    EXPECT_EQ(v.counts.topRow, 28);
    EXPECT_FALSE(v.exportButton.visible);
    EXPECT_EQ(screen.firstWeek(), today - 1);
    EXPECT_EQ(screen.count(), 36);
    screen.selectFirstWeek(0);
    EXPECT_EQ(screen.firstWeek(), 0);
}

TEST_F(WeekSelectionTest, TheCountReachesUpToTheFirstUnplannedWeek) {
    struct Case {
        const char* name;
        std::vector<int> planned;  // weeks after the current one with a speaker
        std::vector<int> events;   // weeks after the current one with an event
        int count;
    };
    std::vector<int> all;
    for (int k = 1; k <= 25; ++k) all.push_back(k);
    const Case cases[] = {
        {"nothing planned", {}, {}, 2},
        {"week after next unplanned", {1}, {}, 2},
        {"next weeks planned", {1, 2, 3, 4}, {}, 5},
        {"an event counts as planned", {1, 3}, {2}, 4},
        {"everything planned", all, {}, 2},
        {"a gap in the twentieth week", std::vector<int>(all.begin(), all.begin() + 19), {}, 20},
        {"a gap beyond the twentieth week", std::vector<int>(all.begin(), all.begin() + 20), {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k <= 25; ++k) doc->getWeek(today - 1 + k) = WeekRecord{};
        for (int k : c.planned) week(today + k).speakerId = Piet;
        for (int k : c.events) week(today + k).flags |= WeekRecord::kOtherEvent;
        W schedule(*doc, W::kScheduleMode);
        EXPECT_EQ(W::plannedCount(*doc), c.count);
        EXPECT_EQ(schedule.view().counts.selected, std::vector<int>{c.count - 1});
        EXPECT_EQ(schedule.count(), c.count);
        // The telephone list offers at most 18 weeks.
        W phoneList(*doc, W::kGuestPhoneListMode);
        EXPECT_EQ(phoneList.count(), std::min(c.count, 18));
        // The worksheet always starts with 36.
        EXPECT_EQ(W(*doc, W::kLocalWorksheetMode).count(), 36);
    }
}

TEST_F(WeekSelectionTest, TheCaptionFollowsTheChoice) {
    W screen(*doc, W::kScheduleMode);
    screen.selectCount(2);
    EXPECT_EQ(screen.view().caption, "3 Weken Starten op December 13, 2026");
    screen.selectFirstWeek(0);
    EXPECT_EQ(screen.view().caption, "3 Weken Starten op November 15, 2026");
    EXPECT_EQ(screen.view().firstWeeks.topRow, -1);  // the user's scrolling stays
    screen.selectCount(51);
    EXPECT_EQ(screen.view().caption, "52 Weken Starten op November 15, 2026");
    // Rows outside the lists change nothing.
    screen.selectCount(52);
    screen.selectFirstWeek(26);
    screen.selectFirstWeek(-1);
    EXPECT_EQ(screen.count(), 52);
    EXPECT_EQ(screen.firstWeek(), today - 5);
}

TEST_F(WeekSelectionTest, OkReturnsTheChosenWeeks) {
    W screen(*doc, W::kGuestPhoneListMode);
    screen.selectFirstWeek(7);
    screen.selectCount(9);
    screen.ok();
    EXPECT_TRUE(screen.accepted());
    EXPECT_EQ(screen.firstWeek(), today - 5 + 7);
    EXPECT_EQ(screen.count(), 10);
}

TEST_F(WeekSelectionTest, ExportWritesTheChosenWeeksAndClosesAsCancelled) {
    week(today + 1).speakerId = Piet;  // the week after the current one
    W screen(*doc, W::kScheduleMode);
    screen.setOkOffered(false);
    auto v = screen.view();
    EXPECT_FALSE(v.ok.visible);
    EXPECT_TRUE(v.exportButton.visible);
    EXPECT_EQ(v.defaultButton, W::Export);
    screen.ok();  // not offered: nothing happens
    EXPECT_FALSE(screen.closed());

    screen.selectFirstWeek(5);  // the week after the current one
    screen.selectCount(3);
    tp.messages.shown.clear();
    screen.pressExport();
    EXPECT_TRUE(screen.closed());
    EXPECT_FALSE(screen.accepted());
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_NE(tp.messages.lastText().find("ptsched.txt"), std::string::npos);
    const std::string text = dir.readText("ptsched.txt");
    // Header, empty line, four weeks from the week after the current one.
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 6u);
    const std::string firstLine = doc->dateText(today + 1, 26) + "\t\tPiet Smit\t";
    EXPECT_NE(text.find("\r\n\r\n" + firstLine), std::string::npos) << text;
}

TEST_F(WeekSelectionTest, OnlyTheScheduleExports) {
    W screen(*doc, W::kGuestPhoneListMode);
    screen.pressExport();
    EXPECT_FALSE(screen.closed());
    EXPECT_FALSE(dir.exists("ptsched.txt"));
    screen.cancel();
    EXPECT_TRUE(screen.closed());
    EXPECT_FALSE(screen.accepted());
}

}  // namespace
}  // namespace ambon
