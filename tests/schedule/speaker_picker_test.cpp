// The speaker picker: who is listed under which filter, the row marks and last visit,
// the buttons that follow the chosen brother, the refusal of an unavailable brother and
// the talk chosen through the picker's own button.
#include "schedule/speaker_picker.h"

#include <gtest/gtest.h>

#include "reference/contact_card.h"
#include "reference/speaker_history_dialog.h"
#include "schedule/availability_dialog.h"
#include "schedule/talk_picker.h"
#include "support/picker_fixture.h"

namespace ambon {
namespace {

// Each test builds its own picker world through the fixture constructor. weekIndex is the
// zero-based index the picker and getWeek take, while unavailable and dateText are given the week
// number, which is one higher.
class SpeakerPickerTest : public ::testing::Test, public test::PickerFixture {
protected:
    SpeakerPickerTest() {
        startPickerWorld();
        weekIndex = sheet + 1;  // week number sheet + 2
    }

    // A zero talkNo, preselect or restriction means no talk filter, no preselected brother and no
    // congregation restriction; open() with no arguments therefore lists every speaker the combos
    // allow.
    SpeakerPicker open(int talkNo = 0, std::int16_t preselect = 0, std::int16_t restriction = 0) {
        return SpeakerPicker(*doc, tp.platform, "Kies", talkNo, preselect, restriction, weekIndex);
    }
    // Names come in row order, so each comparison checks both who is listed and the order in which
    // they are listed.
    std::vector<std::string> names(const SpeakerPicker& p) const {
        std::vector<std::string> out;
        for (std::size_t b : p.rowBrothers()) out.push_back(doc->brothers().brotherName(b, false));
        return out;
    }
    // Gives -1 for a brother who is not listed, such as the suspended Bert, so tests can show that
    // a row is missing as well as find one.
    int rowOf(const SpeakerPicker& p, std::int16_t brotherId) const {
        for (std::size_t r = 0; r < p.rowBrothers().size(); ++r)
            if (doc->brothers().entry(p.rowBrothers()[r]).brotherId == brotherId)
                return static_cast<int>(r);
        return -1;
    }
    // The refusal message and the talk picker's caption both show the week in this form.
    std::string weekDate() const { return doc->dateText(weekIndex + 1, 2); }

    int weekIndex = 0;
};

// Jan is unavailable in the picker's own week, so his row starts with "* ". Kees is unavailable
// only in the following week, so his row has no mark but does show his last visit: the date ten
// weeks before the sheet and talk 5 in brackets.
TEST_F(SpeakerPickerTest, RowsCarryMarksCongregationAndLastVisit) {
    unavailable(Jan, weekIndex + 1);
    unavailable(Kees, weekIndex + 2);  // another week: no mark
    auto p = open();
    auto v = p.view();
    EXPECT_EQ(v.caption, "Kies");
    EXPECT_EQ(v.headings, (std::vector<std::string>{"Spreker", "Gemeente", "Laatste Bezoek"}));
    EXPECT_EQ(v.list.tabStops, (std::vector<int>{132, 302}));
    // Not listed: Bert (suspended), Wim (no congregation), Henk (no talks).
    EXPECT_EQ(v.list.rows, (std::vector<std::string>{
                               "* Jan Bakker ( DB ) \tAssen\t",
                               "Piet Smit\tHoorn\t",
                               "Kees Visser\tEmmen\t" + doc->dateText(sheet - 10, 10) + " ( 5 ) ",
                               "Anton Zwart\tAssen\t",
                           }));
    EXPECT_TRUE(v.list.selected.empty());
    EXPECT_FALSE(v.history.visible);
    EXPECT_FALSE(v.availability.visible);
    EXPECT_FALSE(v.contact.visible);
    EXPECT_FALSE(v.chooseTalk.visible);
    EXPECT_EQ(v.remark.text, "");
    EXPECT_EQ(v.circuits.rows, (std::vector<std::string>{"Alle Kringen", "Noord", "Zuid"}));
    EXPECT_EQ(v.congregations.rows, (std::vector<std::string>{"Alle Gemeenten", "Assen", "Emmen",
                                                              "Hoorn", "Urk", "Zwolle"}));
    EXPECT_EQ(v.circuits.selected, std::vector<int>{0});
    EXPECT_EQ(v.congregations.selected, std::vector<int>{0});
    EXPECT_TRUE(v.circuits.visible);
    EXPECT_TRUE(v.congregations.visible);

    // A visit without a talk shows the date alone.
    week(sheet - 4).speakerId = Piet;
    EXPECT_EQ(open().view().list.rows[1], "Piet Smit\tHoorn\t" + doc->dateText(sheet - 4, 10));
}

// Talk 12 is held by Kees and Anton, and talk 5 by Jan and Kees. Nobody holds talk 160, so the
// list is empty.
TEST_F(SpeakerPickerTest, TalkFilterListsOnlyItsSpeakers) {
    EXPECT_EQ(names(open(12)), (std::vector<std::string>{"Kees Visser", "Anton Zwart"}));
    EXPECT_EQ(names(open(5)), (std::vector<std::string>{"Jan Bakker", "Kees Visser"}));
    EXPECT_TRUE(names(open(160)).empty());
}

// Choosing a circuit refills the congregation combo. A heading with the count takes entry 0 and is
// selected, so the list is filtered by circuit alone. Congregation entries are counted from that
// heading, so entry 2 under Noord is Emmen.
TEST_F(SpeakerPickerTest, CircuitThenCongregationNarrowTheList) {
    auto p = open();
    p.chooseCircuit(1);  // Noord
    auto v = p.view();
    EXPECT_EQ(v.circuits.selected, std::vector<int>{1});
    EXPECT_EQ(v.congregations.rows,
              (std::vector<std::string>{"2 Gemeenten in kring Noord", "Assen", "Emmen"}));
    EXPECT_EQ(v.congregations.selected, std::vector<int>{0});
    EXPECT_EQ(names(p), (std::vector<std::string>{"Jan Bakker", "Kees Visser", "Anton Zwart"}));

    p.chooseCongregation(2);  // Emmen, within Noord
    EXPECT_EQ(names(p), std::vector<std::string>{"Kees Visser"});
    EXPECT_EQ(p.view().congregations.selected, std::vector<int>{2});

    // Another circuit starts again at its first entry.
    p.chooseCircuit(2);  // Zuid
    EXPECT_EQ(p.view().congregations.rows,
              (std::vector<std::string>{"2 Gemeenten in kring Zuid", "Hoorn", "Urk"}));
    EXPECT_EQ(names(p), std::vector<std::string>{"Piet Smit"});
    p.chooseCongregation(2);  // Urk: Henk has no talks
    EXPECT_TRUE(names(p).empty());

    // Back to every circuit: a congregation entry alone filters too.
    p.chooseCircuit(0);
    EXPECT_EQ(p.view().congregations.rows.front(), "Alle Gemeenten");
    p.chooseCongregation(1);  // Assen
    EXPECT_EQ(names(p), (std::vector<std::string>{"Jan Bakker", "Anton Zwart"}));
}

// With a restriction the combos are hidden rather than preset, and only brothers of that
// congregation are listed.
TEST_F(SpeakerPickerTest, ARestrictionHidesTheCombos) {
    auto p = open(0, 0, Emmen);
    auto v = p.view();
    EXPECT_FALSE(v.circuits.visible);
    EXPECT_FALSE(v.congregations.visible);
    EXPECT_EQ(names(p), std::vector<std::string>{"Kees Visser"});
}

// Kees gave talk 5 here, so his history button is shown. He is free in this week, so there is no
// availability button. The talk button stays hidden because Kees was chosen by preselection, not
// by the user.
TEST_F(SpeakerPickerTest, PreselectedSpeakerIsChosenWithoutTheTalkButton) {
    auto p = open(0, Kees);
    auto v = p.view();
    EXPECT_EQ(v.list.selected, std::vector<int>{rowOf(p, Kees)});
    EXPECT_EQ(p.chosenBrotherId(), Kees);
    EXPECT_TRUE(v.history.visible);
    EXPECT_EQ(v.history.text, "Toon geschiedenis - Kees Visser");
    EXPECT_FALSE(v.availability.visible);
    EXPECT_TRUE(v.contact.visible);
    EXPECT_EQ(v.contact.text, "Gegegevens");
    EXPECT_FALSE(v.chooseTalk.visible);
    EXPECT_EQ(v.remark.text, "");

    // The user choosing a row offers a talk of his.
    p.selectRow(rowOf(p, Jan));
    v = p.view();
    EXPECT_TRUE(v.chooseTalk.visible);
    // The count in brackets matches the two talks, 5 and 7, that the talk picker later lists for
    // Jan.
    EXPECT_EQ(v.chooseTalk.text, "Kies een lezing   - Jan Bakker ( 2 )");
    EXPECT_FALSE(v.history.visible);  // Jan never spoke here
    EXPECT_EQ(v.remark.text, " - Belt liever 's avonds -");

    // With a talk given there is nothing to choose.
    auto q = open(5);
    q.selectRow(0);
    EXPECT_FALSE(q.view().chooseTalk.visible);
    EXPECT_TRUE(q.view().contact.visible);
}

// Bert is suspended and has no row, so the preselection falls back to row 0, which is Jan. Because
// Jan is unavailable that week, the availability button is shown instead of any refusal.
TEST_F(SpeakerPickerTest, ASuspendedPreselectedSpeakerLeavesTheFirstRowChosen) {
    unavailable(Jan, weekIndex + 1);
    auto p = open(0, Bert);
    EXPECT_EQ(rowOf(p, Bert), -1);
    auto v = p.view();
    EXPECT_EQ(v.list.selected, std::vector<int>{0});
    EXPECT_EQ(p.chosenBrotherId(), Jan);
    EXPECT_TRUE(v.availability.visible);
    EXPECT_EQ(v.availability.text, "Toon beschikbaarheid - Jan Bakker");
    EXPECT_EQ(v.remark.text, " - Belt liever 's avonds -");
    EXPECT_FALSE(v.chooseTalk.visible);

    // No rows at all: nothing is chosen and OK is Cancel.
    auto empty = open(160, Bert);
    EXPECT_TRUE(empty.view().list.selected.empty());
    empty.ok();
    EXPECT_EQ(empty.result(), ScreenResult::Cancel);
}

// A combo refill clears the user's selection and hides every brother button. OK with nothing
// chosen then ends as Cancel, and chosenIndex is kNoBrother.
TEST_F(SpeakerPickerTest, ChangingAComboHidesTheBrotherButtons) {
    auto p = open();
    p.selectRow(rowOf(p, Jan));
    ASSERT_TRUE(p.view().contact.visible);
    p.chooseCircuit(1);
    auto v = p.view();
    EXPECT_TRUE(v.list.selected.empty());
    EXPECT_FALSE(v.contact.visible);
    EXPECT_FALSE(v.chooseTalk.visible);
    EXPECT_EQ(v.remark.text, "");
    p.ok();
    EXPECT_EQ(p.result(), ScreenResult::Cancel);
    EXPECT_EQ(p.chosenIndex(), kNoBrother);

    // With a preselected speaker the refill chooses him again.
    auto q = open(0, Kees);
    q.chooseCongregation(2);  // Emmen
    EXPECT_EQ(q.chosenBrotherId(), Kees);
    EXPECT_TRUE(q.view().contact.visible);
}

// A double-click on an unavailable brother shows a message and keeps the picker open. Choosing
// Kees afterwards is accepted with no second message, so the count stays at one.
TEST_F(SpeakerPickerTest, AnUnavailableBrotherIsRefusedAndTheOthersAccepted) {
    unavailable(Jan, weekIndex + 1);
    auto p = open();
    p.doubleClickRow(rowOf(p, Jan));
    EXPECT_FALSE(p.closed());
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.lastText(), "Jan Bakker is niet beschikbaar - " + weekDate());

    p.selectRow(rowOf(p, Kees));
    p.ok();
    EXPECT_TRUE(p.accepted());
    EXPECT_EQ(p.chosenBrotherId(), Kees);
    EXPECT_EQ(tp.messages.shown.size(), 1u);
}

// The talk picker lists Jan's talks 5 and 7, and a double-click on row 1 stores talk 7. The week
// is marked in use although Jan is then refused, so the talk is written before the availability
// check.
TEST_F(SpeakerPickerTest, ChoosingATalkStoresItInTheWeekBeforeTheRefusal) {
    unavailable(Jan, weekIndex + 1);
    tp.screens.onTalkPicker = [&](TalkPicker& picker) {
        auto v = picker.view();
        EXPECT_EQ(v.caption, weekDate() + " - Jan Bakker");
        EXPECT_TRUE(v.list.visible);
        EXPECT_FALSE(picker.limit());
        EXPECT_EQ(picker.rowTalks(), (std::vector<int>{5, 7}));
        picker.doubleClickRow(1);
        return picker.accepted();
    };
    auto p = open();
    p.selectRow(rowOf(p, Jan));
    p.pressChooseTalk();
    EXPECT_EQ(doc->getWeek(weekIndex).talkNo, 7);
    EXPECT_TRUE(doc->getWeek(weekIndex).flags & WeekRecord::kInUse);
    EXPECT_FALSE(p.closed());
    EXPECT_EQ(tp.messages.lastText(), "Jan Bakker is niet beschikbaar - " + weekDate());

    // For an available brother the talk goes in and the picker closes with him.
    tp.screens.onTalkPicker = [](TalkPicker& picker) {
        picker.doubleClickRow(1);  // talk 12
        return picker.accepted();
    };
    p.selectRow(rowOf(p, Kees));
    p.pressChooseTalk();
    EXPECT_EQ(doc->getWeek(weekIndex).talkNo, 12);
    EXPECT_TRUE(p.accepted());
    EXPECT_EQ(p.chosenBrotherId(), Kees);
}

// Cancelling the talk picker leaves the week's talk at 0, and the speaker picker stays open.
TEST_F(SpeakerPickerTest, CancellingTheTalkPickerChangesNothing) {
    tp.screens.onTalkPicker = [](TalkPicker& picker) {
        picker.selectRow(0);
        picker.cancel();
        return false;
    };
    auto p = open();
    p.selectRow(rowOf(p, Kees));
    p.pressChooseTalk();
    EXPECT_EQ(doc->getWeek(weekIndex).talkNo, 0);
    EXPECT_FALSE(p.closed());
}

// Clearing Jan's unavailable weeks removes the "* " mark from his row while row 0 stays selected.
// The availability button then gives way to the talk button, and OK accepts Jan.
TEST_F(SpeakerPickerTest, AvailabilityEditedFromThePickerUpdatesTheMark) {
    unavailable(Jan, weekIndex + 1);
    tp.screens.onAvailabilityDialog = [&](AvailabilityDialog& dialog) {
        EXPECT_EQ(dialog.view().caption, "Jan Bakker");
        EXPECT_TRUE(dialog.view().ok.visible);  // editable
        dialog.setSelection({});
        dialog.ok();
        return true;
    };
    auto p = open();
    p.selectRow(rowOf(p, Jan));
    ASSERT_TRUE(p.view().availability.visible);
    p.pressAvailability();
    auto v = p.view();
    EXPECT_EQ(v.list.rows[0], "Jan Bakker ( DB ) \tAssen\t");
    EXPECT_EQ(v.list.selected, std::vector<int>{0});
    EXPECT_FALSE(v.availability.visible);
    EXPECT_TRUE(v.chooseTalk.visible);
    p.ok();
    EXPECT_TRUE(p.accepted());
    EXPECT_EQ(p.chosenBrotherId(), Jan);
}

// The history dialog receives the chosen brother's index. Returning false from it leaves the
// picker open with Kees still chosen.
TEST_F(SpeakerPickerTest, HistoryButtonOpensHisHistory) {
    int shown = -1;
    tp.screens.onSpeakerHistoryDialog = [&](SpeakerHistoryDialog& history) {
        shown = history.currentBrotherIndex();
        return false;
    };
    auto p = open();
    p.selectRow(rowOf(p, Kees));
    ASSERT_TRUE(p.view().history.visible);
    p.pressHistory();
    EXPECT_EQ(tp.screens.opened, std::vector<std::string>{"SpeakerHistoryDialog"});
    EXPECT_EQ(shown, static_cast<int>(indexOf(Kees)));
    EXPECT_FALSE(p.closed());
    EXPECT_EQ(p.chosenBrotherId(), Kees);

    // Jan never spoke here: his hidden button opens nothing.
    p.selectRow(rowOf(p, Jan));
    p.pressHistory();
    EXPECT_EQ(tp.screens.opened.size(), 1u);
}

// The contact card's caption is the brother's congregation, and its speaker group names him.
TEST_F(SpeakerPickerTest, ContactButtonOpensHisCard) {
    std::string group;
    std::string caption;
    tp.screens.onContactCard = [&](ContactCard& card) {
        group = card.view().speaker.group.text;
        caption = card.view().caption;
        return true;
    };
    auto p = open();
    p.selectRow(rowOf(p, Kees));
    p.pressContact();
    EXPECT_EQ(group, " Spreker - Kees Visser ");
    EXPECT_EQ(caption, "Emmen");
    EXPECT_FALSE(p.closed());
}

}  // namespace
}  // namespace ambon
