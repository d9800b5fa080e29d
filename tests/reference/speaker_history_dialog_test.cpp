// The speaker history: the brother list with its circuit and congregation filters and
// the rule for the own congregation's brothers, the history rows with their values and
// window, and the two labels of a selected row.
#include "reference/speaker_history_dialog.h"

#include <gtest/gtest.h>

#include "support/brother_fixture.h"

namespace ambon {
namespace {

using S = SpeakerHistoryDialog;
using test::BrotherFixture;
using Rows = std::vector<std::string>;

class SpeakerHistoryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.writeStandardWorld();
        // Assen and Emmen in circuit Noord, Hoorn in Zuid.
        f.writeCongregations({test::congregation("Assen", BrotherFixture::Assen, 30001),
                              test::congregation("Emmen", BrotherFixture::Emmen, 30001),
                              test::congregation("Hoorn", BrotherFixture::Hoorn, 30002)});
        f.writeCircuits({{"Noord", 30001}, {"Zuid", 30002}});
        f.start();
        s = f.doc->sheetWeek();  // 1406: week index 1406 is the week of Sunday 20 December 2026
        f.doc->talks().talk(4).title = "Wat is liefde?";
        f.doc->talks().talk(6).title = "Leven in vrede";
    }
    // The week with that index, marked in use.
    WeekRecord& at(int index) { return f.week(index + 1); }
    int index(std::int16_t brotherId) const { return static_cast<int>(f.indexOf(brotherId)); }

    BrotherFixture f;
    int s = 0;
};

TEST_F(SpeakerHistoryDialogTest, OwnSpeakerShowsLocalAndOutgoingRowsNewestFirst) {
    at(s).speakerId = BrotherFixture::Kees;
    at(s).talkNo = 5;
    // Two slots in one week: each gets its row, after the local row of that week.
    at(s - 2).speakerId = BrotherFixture::Kees;
    at(s - 2).outSpeakerId[2] = BrotherFixture::Kees;
    at(s - 2).outCongId[2] = BrotherFixture::Emmen;
    at(s - 2).outTalkNo[2] = 7;
    at(s - 2).outSpeakerId[4] = BrotherFixture::Kees;
    at(s - 2).outCongId[4] = 77;  // a congregation that no longer exists
    // Somebody else's week.
    at(s - 1).speakerId = BrotherFixture::Piet;
    at(s - 1).talkNo = 5;

    S dialog(*f.doc, f.tp.platform, index(BrotherFixture::Kees));
    auto v = dialog.view();
    EXPECT_EQ(v.caption, "Geschiedenis - Kees Visser - Assen");
    EXPECT_EQ(v.history.rows,
              (Rows{"Dec 20, 2026\t5", "Dec 06, 2026\t", "Dec 06, 2026  ( Outgoing )\t7",
                    "Dec 06, 2026  ( Outgoing )\t"}));
    EXPECT_EQ(dialog.historyValues(),
              (std::vector<int>{s, s - 2, (s - 2) | (3 << 16), (s - 2) | (5 << 16)}));
    EXPECT_EQ(v.history.tabStops, (std::vector<int>{132, 302}));
    EXPECT_EQ(v.history.selected, std::vector<int>{0});
    EXPECT_EQ(v.talkLabel.text, "December 20, 2026 - Wat is liefde? ( 5 ) ");
    EXPECT_EQ(v.placeLabel.text, "");

    // A local row without a talk empties the talk label.
    dialog.selectHistoryRow(1);
    EXPECT_EQ(dialog.view().talkLabel.text, "");
    dialog.selectHistoryRow(2);
    EXPECT_EQ(dialog.view().talkLabel.text, "December 06, 2026 - Leven in vrede ( 7 ) ");
    EXPECT_EQ(dialog.view().placeLabel.text, "in Emmen");
    dialog.selectHistoryRow(3);
    EXPECT_EQ(dialog.view().talkLabel.text, "December 06, 2026 - ");
    EXPECT_EQ(dialog.view().placeLabel.text, "in ");
    dialog.selectHistoryRow(9);  // no such row: nothing changes
    EXPECT_EQ(dialog.view().history.selected, std::vector<int>{3});
}

TEST_F(SpeakerHistoryDialogTest, HistoryReachesFiftyTwoWeeksPastTheSheet) {
    at(s + 52).speakerId = BrotherFixture::Piet;
    at(s + 53).speakerId = BrotherFixture::Piet;
    at(s + 300).speakerId = BrotherFixture::Piet;
    at(s - 400).speakerId = BrotherFixture::Piet;
    // Piet is not of the own congregation: his outgoing slots are not his history here.
    at(s - 3).outSpeakerId[0] = BrotherFixture::Piet;

    S dialog(*f.doc, f.tp.platform, index(BrotherFixture::Piet));
    EXPECT_EQ(dialog.historyValues(), (std::vector<int>{s + 52, s - 400}));
    EXPECT_EQ(dialog.view().caption, "Geschiedenis - Piet Smit - Emmen");
}

TEST_F(SpeakerHistoryDialogTest, BrotherListLeavesOutOwnBrothersWithoutTalksUntilFiltered) {
    // Henk (own congregation, no talks) is shown when asked for, but not listed.
    S dialog(*f.doc, f.tp.platform, index(BrotherFixture::Henk));
    auto v = dialog.view();
    EXPECT_EQ(v.brothers.rows, (Rows{"Bakker, Jan ( DB ) ", "de Vries, Bert", "Smit, Piet",
                                     "Visser, Kees", "Zwart, Anton"}));
    EXPECT_TRUE(v.brothers.selected.empty());
    EXPECT_EQ(v.caption, "Geschiedenis - Henk Mol - Assen");
    EXPECT_EQ(v.circuits.rows, (Rows{"Alle Kringen", "Noord", "Zuid"}));
    EXPECT_EQ(v.congregations.rows, (Rows{"Alle Gemeenten", "Assen", "Emmen", "Hoorn"}));
    EXPECT_EQ(dialog.focus(), S::BrotherList);

    // Filtered on the own congregation, all its brothers are listed.
    dialog.chooseCongregation(1);
    v = dialog.view();
    EXPECT_EQ(v.brothers.rows,
              (Rows{"Bakker, Jan ( DB ) ", "de Vries, Bert", "Mol, Henk", "Visser, Kees"}));
    EXPECT_EQ(v.brothers.selected, std::vector<int>{0});
    EXPECT_EQ(dialog.currentBrotherIndex(), index(BrotherFixture::Jan));
    EXPECT_EQ(v.caption, "Geschiedenis - Jan Bakker - Assen");

    dialog.chooseCongregation(2);
    EXPECT_EQ(dialog.view().brothers.rows, Rows{"Smit, Piet"});
    dialog.chooseCongregation(0);
    EXPECT_EQ(dialog.view().brothers.rows.size(), 5u);
    EXPECT_EQ(dialog.view().congregations.selected, std::vector<int>{0});

    dialog.selectBrother(3);
    EXPECT_EQ(dialog.currentBrotherIndex(), index(BrotherFixture::Kees));
    EXPECT_EQ(dialog.view().brothers.selected, std::vector<int>{3});
}

TEST_F(SpeakerHistoryDialogTest, CircuitFilterNarrowsCongregationsAndBrothers) {
    at(s).speakerId = BrotherFixture::Jan;
    S dialog(*f.doc, f.tp.platform, index(BrotherFixture::Kees));

    dialog.chooseCircuit(1);  // Noord
    auto v = dialog.view();
    EXPECT_EQ(v.circuits.selected, std::vector<int>{1});
    EXPECT_EQ(v.congregations.rows, (Rows{"2 Gemeenten in kring Noord", "Assen", "Emmen"}));
    EXPECT_EQ(v.congregations.selected, std::vector<int>{0});
    EXPECT_EQ(v.brothers.rows,
              (Rows{"Bakker, Jan ( DB ) ", "de Vries, Bert", "Smit, Piet", "Visser, Kees"}));
    // The first brother is shown at once.
    EXPECT_EQ(v.caption, "Geschiedenis - Jan Bakker - Assen");
    EXPECT_EQ(dialog.historyValues(), std::vector<int>{s});

    dialog.chooseCongregation(2);  // Emmen, within the circuit
    EXPECT_EQ(dialog.view().brothers.rows, Rows{"Smit, Piet"});

    // A circuit without brothers: nobody is shown and the caption is emptied.
    dialog.chooseCircuit(2);
    v = dialog.view();
    EXPECT_EQ(v.congregations.rows, (Rows{"1 Gemeenten in kring Zuid", "Hoorn"}));
    EXPECT_TRUE(v.brothers.rows.empty());
    EXPECT_EQ(v.caption, "");
    EXPECT_TRUE(v.history.rows.empty());
    EXPECT_EQ(dialog.currentBrotherIndex(), -1);

    dialog.chooseCircuit(0);
    EXPECT_EQ(dialog.view().congregations.rows.front(), "Alle Gemeenten");
    EXPECT_EQ(dialog.view().brothers.rows.size(), 5u);
    dialog.chooseCircuit(3);  // beyond the combo: ignored
    EXPECT_EQ(dialog.view().circuits.selected, std::vector<int>{0});
}

TEST_F(SpeakerHistoryDialogTest, NoBrotherShowsNothing) {
    for (int bad : {-1, 6, 500}) {
        S dialog(*f.doc, f.tp.platform, bad);
        auto v = dialog.view();
        EXPECT_EQ(v.caption, "") << bad;
        EXPECT_TRUE(v.history.rows.empty()) << bad;
        EXPECT_EQ(v.brothers.rows.size(), 5u) << bad;
        EXPECT_EQ(v.close.text, "Sluiten");
    }
}

}  // namespace
}  // namespace ambon
