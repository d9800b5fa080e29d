// The local talks page: its rows with the "*" and "#" marks, the initial selection, the
// controls that follow the selected week, the pickers' effect on the week, the three
// confirmation columns, swapping and clearing weeks, the sibling refresh when the
// conflict marks change, and what the sheet's OK and Cancel do to the files.
#include "schedule/local_talks_page.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "reference/contact_card.h"
#include "reference/speaker_history_dialog.h"
#include "reference/talk_catalogue.h"
#include "reference/talk_history_dialog.h"
#include "schedule/availability_dialog.h"
#include "schedule/congregation_picker.h"
#include "schedule/speaker_picker.h"
#include "schedule/talk_picker.h"
#include "support/picker_fixture.h"

namespace ambon {
namespace {

// Counts the sibling refreshes a page asks of its sheet.
class FakeSheet : public SheetLink {
public:
    void refreshSiblings(const SchedulePage& from) override {
        ++refreshes;
        last = &from;
    }
    void setActivePage(int) override {}
    SchedulePage* page(int) override { return nullptr; }

    int refreshes = 0;
    const SchedulePage* last = nullptr;
};

using P = LocalTalksPage;

class LocalTalksPageTest : public ::testing::Test, public test::PickerFixture {
protected:
    LocalTalksPageTest() { startPickerWorld(); }

    // Row r of the page shows week number sheet + r (week index sheet - 1 + r).
    WeekRecord& rowWeek(int row) { return week(sheet + row); }
    const WeekRecord& table(int row) const { return doc->getWeek(sheet - 1 + row); }
    void plan(int row, int talk, std::int16_t speaker, std::int16_t cong) {
        WeekRecord& w = rowWeek(row);
        w.talkNo = static_cast<std::uint16_t>(talk);
        w.speakerId = speaker;
        w.speakerCongId = cong;
    }
    std::string date(int row) const { return doc->dateText(sheet + row, 26); }

    P& open() {
        page = std::make_unique<P>(*doc, tp.platform);
        page->setLink(&sheetLink);
        page->initialise();
        return *page;
    }
    int rowOfBrother(const SpeakerPicker& p, std::int16_t brotherId) const {
        for (std::size_t r = 0; r < p.rowBrothers().size(); ++r)
            if (doc->brothers().entry(p.rowBrothers()[r]).brotherId == brotherId)
                return static_cast<int>(r);
        return -1;
    }

    FakeSheet sheetLink;
    std::unique_ptr<P> page;
};

TEST_F(LocalTalksPageTest, RowsShowPlanMarksEventsAndStamps) {
    plan(0, 5, Jan, Assen);
    rowWeek(0).askedStamp = 3;
    rowWeek(0).remindedStamp = 3;
    rowWeek(1).flags |= WeekRecord::kAssembly | WeekRecord::kCircuitVisit;
    rowWeek(2).flags |= WeekRecord::kCircuitVisit;
    rowWeek(3).flags |= WeekRecord::kOtherEvent;
    plan(3, 7, Piet, Hoorn);  // hidden behind the event
    plan(4, 12, Kees, Emmen);
    unavailable(Kees, sheet + 4);
    plan(5, 201, Piet, Hoorn);
    rowWeek(5).chairmanId = Piet;
    // Unavailable and holding another role: only the "*".
    plan(6, 12, Anton, Assen);
    unavailable(Anton, sheet + 6);
    rowWeek(6).outSpeakerId[0] = Anton;
    // A speaker and congregation that no longer exist print as nothing.
    plan(7, 0, 99, 77);
    rowWeek(8).confirmedStamp = 1;

    auto& p = open();
    const auto v = p.view();
    ASSERT_EQ(v.list.rows.size(), 26u);
    const std::vector<std::string> expected = {
        date(0) + "\t5\t" + "Jan Bakker\tAssen\t[ X\t]\t[\t]\t[ X\t]",
        date(1) + "\t\tAssembly",
        date(2) + "\t\tKO Bezoek",
        date(3) + "\t\tSpeciale gebeurtenis",
        date(4) + "\t12\t* Kees Visser\tEmmen\t[\t]\t[\t]\t[\t]",
        date(5) + "\t201\t# Piet Smit\tHoorn\t[\t]\t[\t]\t[\t]",
        date(6) + "\t12\t* Anton Zwart\tAssen\t[\t]\t[\t]\t[\t]",
        date(7) + "\t  \t\t\t[\t]\t[\t]\t[\t]",
        date(8) + "\t  \t\t\t[\t]\t[ X\t]\t[\t]",
        date(9) + "\t  \t\t\t[\t]\t[\t]\t[\t]",
    };
    for (std::size_t r = 0; r < expected.size(); ++r)
        EXPECT_EQ(v.list.rows[r], expected[r]) << "row " << r;
    EXPECT_EQ(v.list.tabStops, (std::vector<int>{62, 95, 200, 320, 334, 360, 374, 400, 414}));
    EXPECT_EQ(v.headings, (std::vector<std::string>{"Week", "Lezing", "Spreker", "Gemeente",
                                                    "Gevraagd", "Bevestigd", "Herinnering"}));
    // Both legends: some row is unavailable and some speaker has another role.
    EXPECT_TRUE(p.anyConflict());
    EXPECT_TRUE(v.conflictLegend.visible);
    EXPECT_TRUE(v.unavailableLegend.visible);
    EXPECT_EQ(v.unavailableLegend.text, "( * = Spreker Niet Beschikbaar ! )");
    EXPECT_EQ(p.caption(), "Lokale Lezingen");
}

TEST_F(LocalTalksPageTest, LegendsStayHiddenWithoutMarks) {
    plan(0, 5, Jan, Assen);
    auto& p = open();
    const auto v = p.view();
    EXPECT_FALSE(v.unavailableLegend.visible);
    EXPECT_FALSE(v.conflictLegend.visible);
    EXPECT_FALSE(p.anyConflict());
    EXPECT_EQ(sheetLink.refreshes, 0);
}

TEST_F(LocalTalksPageTest, InitialSelectionSkipsAssembliesAndVisitsOnly) {
    struct Case {
        const char* name;
        std::vector<std::uint16_t> eventFlags;  // rows 0.. with these flags, unplanned
        int expected;
    };
    const std::vector<Case> cases = {
        {"assembly and visit skipped", {WeekRecord::kAssembly, WeekRecord::kCircuitVisit}, 2},
        {"other event counts", {WeekRecord::kAssembly, WeekRecord::kOtherEvent}, 1},
        {"nothing planned", {}, 0},
    };
    for (const auto& c : cases) {
        for (int r = 0; r < P::kRows; ++r) rowWeek(r) = WeekRecord{};
        for (std::size_t r = 0; r < c.eventFlags.size(); ++r)
            rowWeek(static_cast<int>(r)).flags |= c.eventFlags[r];
        EXPECT_EQ(open().selectedRow(), c.expected) << c.name;
    }

    // Every week has a talk and a speaker (a congregation is not needed): row 0.
    for (int r = 0; r < P::kRows; ++r) plan(r, 5, Jan, 0);
    EXPECT_EQ(open().selectedRow(), 0);
    plan(17, 5, 0, Assen);
    EXPECT_EQ(open().selectedRow(), 17);
    EXPECT_EQ(page->selectedWeek(), sheet - 1 + 17);
    EXPECT_EQ(page->firstIndex(), sheet - 1);
}

TEST_F(LocalTalksPageTest, ControlsFollowTheSelectedWeek) {
    plan(0, 5, Kees, Emmen);
    unavailable(Kees, sheet);
    plan(1, 12, Anton, Assen);
    rowWeek(1).chairmanId = Anton;
    rowWeek(2).flags |= WeekRecord::kAssembly;
    auto& p = open();
    p.changeSelection(0);

    auto v = p.view();
    EXPECT_EQ(v.date.text, doc->dateText(sheet, 24));
    EXPECT_EQ(v.title.text, talkText(*doc, 5, kTalkWithNumber));
    EXPECT_NE(v.title.text, "");
    // The availability button takes the place of the "*" legend.
    EXPECT_TRUE(v.availability.visible);
    EXPECT_EQ(v.availability.text, "Toon beschikbaarheid - Kees Visser");
    EXPECT_FALSE(v.unavailableLegend.visible);
    // Kees spoke here ten weeks before the sheet; talk 5 was given then too.
    EXPECT_TRUE(v.speakerHistory.visible);
    EXPECT_EQ(v.speakerHistory.text, "Toon geschiedenis - Kees Visser");
    EXPECT_TRUE(v.talkHistory.visible);
    EXPECT_EQ(v.talkHistory.text, "Toon geschiedenis - Lezing 5");
    EXPECT_EQ(v.congregationOrSwap.text, "Wissel");
    EXPECT_EQ(v.clearOrCancel.text, "Maak selectie ongedaan");
    EXPECT_TRUE(v.clearOrCancel.visible);
    EXPECT_TRUE(v.contact.visible);
    EXPECT_FALSE(v.swapPrompt.visible);
    // The conflict is in another row: the plain legend.
    EXPECT_TRUE(v.conflictLegend.visible);
    EXPECT_EQ(v.conflictLegend.text, "# Schema Conflict");

    p.changeSelection(1);
    v = p.view();
    EXPECT_FALSE(v.availability.visible);
    EXPECT_TRUE(v.unavailableLegend.visible);
    EXPECT_FALSE(v.speakerHistory.visible);  // Anton never served before
    EXPECT_EQ(v.conflictLegend.text,
              "# Schema Conflict - " + doc->dateText(sheet + 1, 8) + " - Voorzitter - Spreker");

    p.changeSelection(2);  // the assembly
    v = p.view();
    EXPECT_FALSE(v.chooseTalk.visible);
    EXPECT_FALSE(v.chooseSpeaker.visible);
    EXPECT_FALSE(v.congregationOrSwap.visible);
    EXPECT_FALSE(v.clearOrCancel.visible);
    EXPECT_FALSE(v.contact.visible);
    EXPECT_EQ(v.title.text, "");

    p.changeSelection(3);  // an empty week
    v = p.view();
    EXPECT_TRUE(v.chooseTalk.visible);
    EXPECT_EQ(v.chooseTalk.text, "Selecteer Lezing");
    EXPECT_EQ(v.chooseSpeaker.text, "Selecteer Spreker");
    EXPECT_EQ(v.congregationOrSwap.text, "Selecteer gemeente");
    EXPECT_TRUE(v.congregationOrSwap.visible);
    EXPECT_FALSE(v.clearOrCancel.visible);
    EXPECT_FALSE(v.talkHistory.visible);
    EXPECT_FALSE(v.contact.visible);
}

TEST_F(LocalTalksPageTest, TalkPickerGetsTheWeekAndSetsItsTalk) {
    plan(1, 0, Jan, Assen);
    auto& p = open();
    ASSERT_EQ(p.selectedRow(), 0);

    // An empty week: the wishlist limit is asked for, no filters.
    tp.screens.onTalkPicker = [&](TalkPicker& picker) {
        EXPECT_EQ(picker.view().caption, doc->dateText(sheet, 2));
        picker.cancel();
        return false;
    };
    p.pressChooseTalk();
    EXPECT_EQ(table(0).talkNo, 0);

    p.changeSelection(1);
    tp.screens.onTalkPicker = [&](TalkPicker& picker) {
        EXPECT_EQ(picker.view().caption, doc->dateText(sheet + 1, 2) + " - Jan Bakker");
        EXPECT_FALSE(picker.limit());
        // Jan's own talks only.
        EXPECT_EQ(picker.rowTalks(), (std::vector<int>{5, 7}));
        picker.selectRow(1);
        picker.ok();
        return picker.accepted();
    };
    p.pressChooseTalk();
    EXPECT_EQ(table(1).talkNo, 7);
    EXPECT_NE(table(1).flags & WeekRecord::kInUse, 0);
    EXPECT_EQ(p.focus(), P::List);
    EXPECT_EQ(p.view().list.rows[1], date(1) + "\t7\tJan Bakker\tAssen\t[\t]\t[\t]\t[\t]");
}

TEST_F(LocalTalksPageTest, TalkPickerLimitAndCongregationFilter) {
    plan(0, 0, 0, Emmen);
    auto& p = open();
    tp.screens.onTalkPicker = [&](TalkPicker& picker) {
        EXPECT_EQ(picker.view().caption, doc->dateText(sheet, 2) + " - Emmen");
        // Emmen's speakers give 5 and 12 (Bert is suspended but his talk is Kees's too).
        EXPECT_EQ(picker.rowTalks(), (std::vector<int>{5, 12}));
        picker.cancel();
        return false;
    };
    p.pressChooseTalk();
    EXPECT_EQ(tp.screens.opened.size(), 1u);
}

// The wishlist limit hides the talk the week already has (it is planned, so recently);
// OK without choosing another must not take it away.
TEST_F(LocalTalksPageTest, TalkPickerOkWithoutASelectionKeepsTheWeeksTalk) {
    WishList wishes;
    setBit(wishes.wanted, 7 - 1, true);
    setBit(wishes.wanted, 12 - 1, true);
    doc->wishList().setWishList(wishes);
    plan(0, 7, 0, 0);
    auto& p = open();
    ASSERT_EQ(p.selectedRow(), 0);
    tp.screens.onTalkPicker = [&](TalkPicker& picker) {
        EXPECT_TRUE(picker.limit());
        EXPECT_EQ(picker.rowTalks(), std::vector<int>{12});
        EXPECT_TRUE(picker.view().list.selected.empty());
        picker.ok();
        return picker.accepted();
    };
    p.pressChooseTalk();
    EXPECT_EQ(table(0).talkNo, 7);
    p.sheetOk();
    const auto stored = weeksOnDisk();
    const auto found = std::find_if(stored.begin(), stored.end(),
                                    [&](const WeekRecord& w) { return w.week == sheet; });
    ASSERT_NE(found, stored.end());
    EXPECT_EQ(found->talkNo, 7);
}

TEST_F(LocalTalksPageTest, SpeakerPickerSetsSpeakerAndHisCongregation) {
    plan(0, 5, 0, Assen);
    auto& p = open();
    // Restricted to Assen, which exists: the week's congregation follows the speaker the
    // picker returns, here one from Assen.
    tp.screens.onSpeakerPicker = [&](SpeakerPicker& picker) {
        EXPECT_EQ(picker.view().caption, doc->dateText(sheet, 2) + " - Lezing 5");
        picker.selectRow(rowOfBrother(picker, Jan));
        picker.ok();
        return picker.accepted();
    };
    p.pressChooseSpeaker();
    EXPECT_EQ(table(0).speakerId, Jan);
    EXPECT_EQ(table(0).speakerCongId, Assen);

    // A congregation that no longer exists restricts nothing; Kees brings Emmen along.
    rowWeek(0).speakerCongId = 77;
    tp.screens.onSpeakerPicker = [&](SpeakerPicker& picker) {
        EXPECT_GE(rowOfBrother(picker, Kees), 0);
        picker.selectRow(rowOfBrother(picker, Kees));
        picker.ok();
        return picker.accepted();
    };
    p.pressChooseSpeaker();
    EXPECT_EQ(table(0).speakerId, Kees);
    EXPECT_EQ(table(0).speakerCongId, Emmen);
    EXPECT_EQ(table(0).talkNo, 5);

    // Cancel leaves the week alone.
    tp.screens.onSpeakerPicker = [](SpeakerPicker& picker) {
        picker.cancel();
        return false;
    };
    p.pressChooseSpeaker();
    EXPECT_EQ(table(0).speakerId, Kees);
}

TEST_F(LocalTalksPageTest, CongregationPickerSetsTheCongregationAndKeepsItsSpeaker) {
    plan(0, 12, 0, 0);
    auto& p = open();
    auto chooseEmmen = [&](CongregationPicker& picker) {
        for (std::size_t r = 0; r < picker.rowCongregations().size(); ++r)
            if (doc->congregations().entry(picker.rowCongregations()[r]).congId == Emmen)
                picker.selectRow(static_cast<int>(r));
    };
    tp.screens.onCongregationPicker = [&](CongregationPicker& picker) {
        EXPECT_EQ(picker.view().caption, doc->dateText(sheet, 2) + " - Lezing 12");
        chooseEmmen(picker);
        picker.ok();
        return picker.accepted();
    };
    p.pressCongregationOrSwap();
    EXPECT_EQ(table(0).speakerCongId, Emmen);
    EXPECT_EQ(table(0).speakerId, 0);

    // A speaker picked from inside the picker is stored by it and kept.
    rowWeek(0).speakerCongId = 0;
    tp.screens.onCongregationPicker = [&](CongregationPicker& picker) {
        chooseEmmen(picker);
        tp.screens.onSpeakerPicker = [&](SpeakerPicker& speakers) {
            speakers.selectRow(rowOfBrother(speakers, Kees));
            speakers.ok();
            return speakers.accepted();
        };
        picker.pressPickSpeaker();
        return picker.accepted();
    };
    p.pressCongregationOrSwap();
    EXPECT_EQ(table(0).speakerId, Kees);
    EXPECT_EQ(table(0).speakerCongId, Emmen);
}

TEST_F(LocalTalksPageTest, ClicksTickTheThreeColumns) {
    struct Case {
        const char* name;
        std::array<std::int16_t, 3> before;  // asked, confirmed, reminded
        int x;
        std::array<bool, 3> after;  // set or not
    };
    const std::vector<Case> cases = {
        {"asked ticked", {0, 0, 0}, 325, {true, false, false}},
        {"asked clears all three", {4, 4, 4}, 320, {false, false, false}},
        {"confirmed without asked", {0, 0, 0}, 365, {false, true, false}},
        {"confirmed clears reminded", {4, 4, 4}, 370, {true, false, false}},
        {"reminded ticked alone", {0, 0, 0}, 405, {false, false, true}},
        {"reminded unticked alone", {4, 4, 4}, 418, {true, true, false}},
        {"just past the last column", {0, 0, 0}, 419, {false, false, false}},
        {"between columns", {4, 0, 4}, 345, {true, false, true}},
        {"left of the first column", {0, 0, 0}, 319, {false, false, false}},
        {"on the speaker", {0, 0, 0}, 120, {false, false, false}},
    };
    for (const auto& c : cases) {
        plan(3, 5, Jan, Assen);
        rowWeek(3).askedStamp = c.before[0];
        rowWeek(3).confirmedStamp = c.before[1];
        rowWeek(3).remindedStamp = c.before[2];
        auto& p = open();
        p.clickList(3, c.x);
        EXPECT_EQ(p.selectedRow(), 3) << c.name;
        const WeekRecord& w = table(3);
        const std::array<std::int16_t, 3> stamps = {w.askedStamp, w.confirmedStamp,
                                                    w.remindedStamp};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(stamps[i] != 0, c.after[i]) << c.name << " column " << i;
            // A new tick holds the sheet's first week number; an old one stays as it was.
            if (c.after[i]) {
                EXPECT_EQ(stamps[i], c.before[i] == 0 ? sheet : 4) << c.name << " column " << i;
            }
        }
    }
    // The mark shows in the row.
    auto& p = open();
    p.clickList(3, 325);
    EXPECT_EQ(p.view().list.rows[3], date(3) + "\t5\tJan Bakker\tAssen\t[ X\t]\t[\t]\t[\t]");
    // A click below the rows does nothing.
    p.clickList(-1, 325);
    EXPECT_EQ(p.selectedRow(), 3);
}

TEST_F(LocalTalksPageTest, TickOnAnOtherwiseEmptyWeekIsKeptOnSave) {
    auto& p = open();
    p.clickList(5, 365);
    p.changeSelection(0);
    p.sheetOk();
    bool found = false;
    for (const auto& w : weeksOnDisk())
        if (w.week == sheet + 5) found = w.confirmedStamp == sheet;
    EXPECT_TRUE(found);
}

TEST_F(LocalTalksPageTest, SwapMovesThePlanAndClearsStamps) {
    plan(1, 5, Jan, Assen);
    rowWeek(1).askedStamp = 9;
    rowWeek(1).confirmedStamp = 9;
    rowWeek(1).remindedStamp = 9;
    rowWeek(2).flags |= WeekRecord::kAssembly;
    // An empty week, not in use, with a stray tick.
    doc->getWeek(sheet - 1 + 4).confirmedStamp = 9;
    auto& p = open();
    p.changeSelection(1);
    ASSERT_EQ(p.view().congregationOrSwap.text, "Wissel");
    p.pressCongregationOrSwap();
    EXPECT_EQ(p.swapSource(), sheet);  // week index of row 1

    auto v = p.view();
    EXPECT_TRUE(v.swapPrompt.visible);
    EXPECT_EQ(v.swapPrompt.text, "Selecteer een spreker om te ruilen met Jan Bakker of -> ");
    EXPECT_FALSE(v.chooseTalk.visible);
    EXPECT_FALSE(v.chooseSpeaker.visible);
    EXPECT_FALSE(v.congregationOrSwap.visible);
    EXPECT_TRUE(v.clearOrCancel.visible);
    EXPECT_EQ(v.clearOrCancel.text, "Annuleer wissel");

    // An event week is no place to swap to: the swap stays pending.
    p.changeSelection(2);
    EXPECT_EQ(p.swapSource(), sheet);
    EXPECT_EQ(p.view().swapPrompt.text, "Selecteer een spreker om te ruilen met Jan Bakker of -> ");

    p.changeSelection(4);
    EXPECT_EQ(p.swapSource(), 0);
    EXPECT_EQ(table(1).talkNo, 0);
    EXPECT_EQ(table(1).speakerId, 0);
    EXPECT_EQ(table(1).speakerCongId, 0);
    EXPECT_EQ(table(4).talkNo, 5);
    EXPECT_EQ(table(4).speakerId, Jan);
    EXPECT_EQ(table(4).speakerCongId, Assen);
    for (int row : {1, 4}) {
        EXPECT_EQ(table(row).askedStamp, 0);
        EXPECT_EQ(table(row).confirmedStamp, 0);
        EXPECT_EQ(table(row).remindedStamp, 0);
    }
    // The week that was empty is now in use, so it is saved.
    EXPECT_NE(table(4).flags & WeekRecord::kInUse, 0);
    EXPECT_FALSE(p.view().swapPrompt.visible);
}

TEST_F(LocalTalksPageTest, SwapBetweenTwoPlannedWeeksBySheetSelection) {
    plan(0, 5, Jan, Assen);
    plan(6, 12, Kees, Emmen);
    rowWeek(6).askedStamp = 9;
    auto& p = open();
    p.changeSelection(0);
    p.pressCongregationOrSwap();
    // The overview picks row 6: the swap is carried out as for a click.
    p.selectRow(6);
    EXPECT_EQ(p.selectedRow(), 6);
    EXPECT_EQ(table(0).speakerId, Kees);
    EXPECT_EQ(table(0).speakerCongId, Emmen);
    EXPECT_EQ(table(0).talkNo, 12);
    EXPECT_EQ(table(6).speakerId, Jan);
    EXPECT_EQ(table(6).askedStamp, 0);
}

TEST_F(LocalTalksPageTest, SwapCalledOffKeepsThePlanAndItsStamps) {
    plan(2, 5, Jan, Assen);
    rowWeek(2).askedStamp = 9;
    rowWeek(2).confirmedStamp = 9;
    auto& p = open();

    // By choosing the source week again (a click on its row).
    p.changeSelection(2);
    p.pressCongregationOrSwap();
    p.clickList(2, 10);
    EXPECT_EQ(p.swapSource(), 0);
    EXPECT_EQ(table(2).speakerId, Jan);
    EXPECT_EQ(table(2).askedStamp, 9);
    EXPECT_EQ(table(2).confirmedStamp, 9);

    // By "Annuleer wissel".
    p.pressCongregationOrSwap();
    ASSERT_EQ(p.swapSource(), sheet + 1);
    p.pressClearOrCancel();
    EXPECT_EQ(p.swapSource(), 0);
    EXPECT_EQ(table(2).speakerId, Jan);
    EXPECT_EQ(table(2).askedStamp, 9);
    const auto v = p.view();
    EXPECT_EQ(v.clearOrCancel.text, "Maak selectie ongedaan");
    EXPECT_TRUE(v.chooseTalk.visible);

    // By "Wissel" pressed again.
    p.pressCongregationOrSwap();
    p.pressCongregationOrSwap();
    EXPECT_EQ(p.swapSource(), 0);
    p.changeSelection(3);
    EXPECT_EQ(table(3).speakerId, 0);
}

TEST_F(LocalTalksPageTest, ClearEmptiesTheWeekButKeepsItsOtherDuties) {
    plan(0, 5, Jan, Assen);
    rowWeek(0).askedStamp = 9;
    rowWeek(0).confirmedStamp = 9;
    rowWeek(0).remindedStamp = 9;
    rowWeek(0).chairmanId = Anton;
    auto& p = open();
    p.changeSelection(0);
    p.pressClearOrCancel();
    const WeekRecord& w = table(0);
    EXPECT_EQ(w.talkNo, 0);
    EXPECT_EQ(w.speakerId, 0);
    EXPECT_EQ(w.speakerCongId, 0);
    EXPECT_EQ(w.askedStamp, 0);
    EXPECT_EQ(w.confirmedStamp, 0);
    EXPECT_EQ(w.remindedStamp, 0);
    EXPECT_EQ(w.chairmanId, Anton);
    EXPECT_EQ(p.focus(), P::List);
    EXPECT_FALSE(p.view().clearOrCancel.visible);
}

TEST_F(LocalTalksPageTest, SiblingsAreRefreshedWhenTheConflictMarksChange) {
    plan(0, 5, Jan, Assen);
    rowWeek(0).chairmanId = Jan;
    auto& p = open();
    // The first build found a conflict where none was before.
    EXPECT_EQ(sheetLink.refreshes, 1);
    EXPECT_EQ(sheetLink.last, &p);

    // Rebuilds that leave the marks as they were say nothing.
    p.clickList(0, 325);
    EXPECT_EQ(sheetLink.refreshes, 1);

    // Clearing the week removes the only conflict.
    p.pressClearOrCancel();
    EXPECT_EQ(sheetLink.refreshes, 2);
    EXPECT_FALSE(p.anyConflict());

    // Choosing Anton, who reads that week, brings one back.
    rowWeek(0).readerId = Anton;
    tp.screens.onSpeakerPicker = [&](SpeakerPicker& picker) {
        picker.selectRow(rowOfBrother(picker, Anton));
        picker.ok();
        return picker.accepted();
    };
    p.pressChooseSpeaker();
    EXPECT_EQ(sheetLink.refreshes, 3);
    EXPECT_TRUE(p.view().list.rows[0].find("# Anton Zwart") != std::string::npos);

    // A sibling's change seen through SiblingRefresh is remembered but not sent on.
    rowWeek(0).readerId = 0;
    p.siblingRefresh();
    EXPECT_EQ(sheetLink.refreshes, 3);
    EXPECT_FALSE(p.anyConflict());
    p.clickList(0, 325);
    EXPECT_EQ(sheetLink.refreshes, 3);
}

TEST_F(LocalTalksPageTest, SiblingRefreshFollowsTheSheetsFirstWeek) {
    plan(10, 5, Jan, Assen);
    auto& p = open();
    doc->setSheetWeek(sheet + 10);
    p.siblingRefresh();
    EXPECT_EQ(p.firstIndex(), sheet + 9);
    EXPECT_EQ(p.view().list.rows[0], date(10) + "\t5\tJan Bakker\tAssen\t[\t]\t[\t]\t[\t]");
    // A tick now holds the new first week.
    p.clickList(0, 325);
    EXPECT_EQ(table(10).askedStamp, sheet + 10);

    // A page not yet shown ignores the refresh; the sheet's row selection shows it.
    P later(*doc, tp.platform);
    later.siblingRefresh();
    EXPECT_FALSE(later.initialised());
    later.selectRow(4);
    EXPECT_TRUE(later.initialised());
    EXPECT_EQ(later.selectedRow(), 4);
    EXPECT_EQ(later.firstIndex(), sheet + 9);
}

TEST_F(LocalTalksPageTest, SheetOkWritesWeeksAndEvents) {
    SpecialEventRecord event;
    event.weekIndex = static_cast<std::uint16_t>(sheet - 1 + 8);
    event.eventFlags = WeekRecord::kAssembly;
    event.who = "Kringvergadering";
    doc->specials().storeSpecial(event, doc->weeks());
    auto& p = open();
    tp.screens.onSpeakerPicker = [&](SpeakerPicker& picker) {
        picker.selectRow(rowOfBrother(picker, Piet));
        picker.ok();
        return picker.accepted();
    };
    p.changeSelection(2);
    p.pressChooseSpeaker();
    p.sheetOk();

    std::vector<int> onDisk;
    for (const auto& w : weeksOnDisk()) {
        onDisk.push_back(w.week);
        if (w.week == sheet + 2) {
            EXPECT_EQ(w.speakerId, Piet);
            EXPECT_EQ(w.speakerCongId, Hoorn);
        }
    }
    // Kees's earlier visit, the new plan and the assembly week, in order.
    EXPECT_EQ(onDisk, (std::vector<int>{sheet - 10, sheet + 2, sheet + 8}));
    const auto events = dir.read("special.dat");
    ASSERT_EQ(events.size(), SpecialEventRecord::kSize);
    const auto stored = SpecialEventRecord::decode(events);
    EXPECT_EQ(stored.weekIndex, sheet - 1 + 8);
    EXPECT_EQ(stored.who, "Kringvergadering");
    EXPECT_TRUE(tp.messages.shown.empty());
}

TEST_F(LocalTalksPageTest, SheetCancelReadsTheFilesBack) {
    plan(0, 0, Jan, Assen);
    auto& p = open();
    p.sheetOk();
    const auto saved = dir.read("history.dat");

    tp.screens.onSpeakerPicker = [&](SpeakerPicker& picker) {
        picker.selectRow(rowOfBrother(picker, Anton));
        picker.ok();
        return picker.accepted();
    };
    p.pressChooseSpeaker();
    p.clickList(3, 325);
    SpecialEventRecord event;
    event.weekIndex = static_cast<std::uint16_t>(sheet + 4);
    event.eventFlags = WeekRecord::kCircuitVisit;
    doc->specials().storeSpecial(event, doc->weeks());
    ASSERT_EQ(table(0).speakerId, Anton);

    p.sheetCancel();
    EXPECT_EQ(table(0).speakerId, Jan);
    EXPECT_EQ(table(0).speakerCongId, Assen);
    EXPECT_EQ(table(3).askedStamp, 0);
    EXPECT_EQ(doc->specials().count(), 0u);
    // Nothing was written.
    EXPECT_EQ(dir.read("history.dat"), saved);
}

TEST_F(LocalTalksPageTest, ButtonsOpenTheirScreensWithoutChangingTheWeek) {
    plan(0, 5, Kees, Emmen);
    unavailable(Kees, sheet);
    const WeekRecord before = table(0);
    auto& p = open();
    p.changeSelection(0);
    std::int16_t shownBrother = -1;
    tp.screens.onAvailabilityDialog = [&](AvailabilityDialog& d) {
        shownBrother = d.view().caption == "Kees Visser" ? Kees : 0;
        return false;
    };
    tp.screens.onSpeakerHistoryDialog = [](SpeakerHistoryDialog&) { return false; };
    tp.screens.onTalkHistoryDialog = [](TalkHistoryDialog&) { return false; };
    tp.screens.onContactCard = [](ContactCard&) { return false; };
    p.pressAvailability();
    p.pressSpeakerHistory();
    p.pressTalkHistory();
    p.pressContact();
    EXPECT_EQ(shownBrother, Kees);
    EXPECT_EQ(tp.screens.opened,
              (std::vector<std::string>{"AvailabilityDialog", "SpeakerHistoryDialog",
                                        "TalkHistoryDialog", "ContactCard"}));
    EXPECT_EQ(table(0), before);

    // An empty week opens none of them.
    p.changeSelection(5);
    p.pressAvailability();
    p.pressSpeakerHistory();
    p.pressTalkHistory();
    p.pressContact();
    EXPECT_EQ(tp.screens.opened.size(), 4u);
}

}  // namespace
}  // namespace ambon
