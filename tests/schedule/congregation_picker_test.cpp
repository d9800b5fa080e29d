// The congregation picker: which congregations it lists for a talk, their speaker
// counts and last visitors, the circuit filter, and the speaker picked from here going
// into the week at once.
#include "schedule/congregation_picker.h"

#include <gtest/gtest.h>

#include "schedule/speaker_picker.h"
#include "support/picker_fixture.h"

namespace ambon {
namespace {

class CongregationPickerTest : public ::testing::Test, public test::PickerFixture {
protected:
    CongregationPickerTest() {
        startPickerWorld();
        weekIndex = sheet + 1;
    }

    // Each call builds a fresh picker over the shared document with the caption "Kies"; talkNo 0
    // lists congregations without filtering by talk, and weekIndex is the week that a picked
    // speaker is written into.
    CongregationPicker open(int talkNo = 0) {
        return CongregationPicker(*doc, tp.platform, "Kies", talkNo, weekIndex);
    }
    // Maps each row's congregation index to its name through the document, so tests compare names
    // rather than the tab-separated row texts.
    std::vector<std::string> names(const CongregationPicker& p) const {
        std::vector<std::string> out;
        for (std::size_t c : p.rowCongregations())
            out.push_back(doc->congregations().entry(c).name);
        return out;
    }

    // Set to sheet + 1 by the constructor; later tests read getWeek(weekIndex) to see whether a
    // speaker was stored.
    int weekIndex = 0;
};

TEST_F(CongregationPickerTest, RowsShowSpeakerCountsAndTheLastVisitor) {
    auto p = open();
    auto v = p.view();
    EXPECT_EQ(v.caption, "Kies");
    EXPECT_EQ(v.headings, (std::vector<std::string>{"Gemeente ( Sprekers )",
                                                    "Laatste Bezoeker ( Lezing )", "Week"}));
    EXPECT_EQ(v.list.tabStops, (std::vector<int>{170, 310}));
    EXPECT_EQ(v.circuits.rows, (std::vector<std::string>{"Alle Kringen", "Noord", "Zuid"}));
    EXPECT_EQ(v.circuits.selected, std::vector<int>{0});
    // Urk's only brother gives no talk and Zwolle has none: both are left out. Emmen's
    // count includes its suspended speaker.
    EXPECT_EQ(v.list.rows, (std::vector<std::string>{
                               "Assen ( 2 ) \t",
                               "Emmen ( 2 ) \tKees Visser ( 5 ) \t" + doc->dateText(sheet - 10, 10),
                               "Hoorn ( 1 ) \t",
                           }));
    // With no row selected at first, the button for picking a speaker stays hidden.
    EXPECT_TRUE(v.list.selected.empty());
    EXPECT_FALSE(v.pickSpeaker.visible);
}

TEST_F(CongregationPickerTest, ATalkListsOnlyCongregationsWithASpeakerForIt) {
    struct Case {
        int talkNo;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {5, {"Assen", "Emmen"}},
        {7, {"Assen", "Hoorn"}},
        {12, {"Assen", "Emmen"}},
        {201, {"Hoorn"}},
        {160, {}},
    };
    // A new picker is built for every case; the talk number is streamed with a failure to tell the
    // cases apart, and talk 160 yields an empty list.
    for (const Case& c : cases) EXPECT_EQ(names(open(c.talkNo)), c.names) << c.talkNo;
    // With talk 7 Hoorn is the second row, and its visitor and week columns stay empty.
    EXPECT_EQ(open(7).view().list.rows[1], "Hoorn ( 1 ) \t");
}

TEST_F(CongregationPickerTest, LastVisitByAnUnknownSpeakerWithoutTalk) {
    week(sheet + 20).speakerCongId = Hoorn;
    week(sheet + 20).speakerId = 99;
    // Beyond sheetWeek + 25 (as index) the search does not look.
    week(sheet + 30).speakerCongId = Assen;
    week(sheet + 30).speakerId = Jan;
    // Speaker 99 matches no brother, so Hoorn's row below has an empty visitor field and only the
    // date after the second tab.
    auto rows = open().view().list.rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], "Hoorn ( 1 ) \t\t" + doc->dateText(sheet + 20, 10));
    EXPECT_EQ(rows[0], "Assen ( 2 ) \t");
}

TEST_F(CongregationPickerTest, CircuitFilter) {
    auto p = open();
    // Index 0 is "Alle Kringen", so indexes 1 and 2 follow the circuit rows Noord and Zuid; index
    // 0 brings back all three congregations.
    p.chooseCircuit(2);  // Zuid
    EXPECT_EQ(names(p), std::vector<std::string>{"Hoorn"});
    EXPECT_EQ(p.view().circuits.selected, std::vector<int>{2});
    p.chooseCircuit(1);  // Noord
    EXPECT_EQ(names(p), (std::vector<std::string>{"Assen", "Emmen"}));
    p.chooseCircuit(0);
    EXPECT_EQ(names(p).size(), 3u);
}

TEST_F(CongregationPickerTest, SelectionOffersItsSpeakersAndOkGivesIt) {
    auto p = open();
    p.selectRow(1);
    auto v = p.view();
    EXPECT_EQ(v.list.selected, std::vector<int>{1});
    EXPECT_TRUE(v.pickSpeaker.visible);
    EXPECT_EQ(v.pickSpeaker.text, "Kies een spreker van Emmen");
    p.ok();
    EXPECT_TRUE(p.accepted());
    EXPECT_EQ(p.chosenCongId(), Emmen);

    auto q = open();
    // A double click accepts at once, without a separate ok().
    q.doubleClickRow(2);
    EXPECT_TRUE(q.accepted());
    EXPECT_EQ(q.chosenCongId(), Hoorn);
}

TEST_F(CongregationPickerTest, OkWithoutSelectionIsCancel) {
    auto p = open();
    p.selectRow(0);
    // Filtering to Zuid leaves only Hoorn and drops the earlier selection of Assen, so ok() below
    // has nothing to return.
    p.chooseCircuit(2);  // the refill drops the selection
    EXPECT_FALSE(p.view().pickSpeaker.visible);
    p.ok();
    EXPECT_EQ(p.result(), ScreenResult::Cancel);
    EXPECT_EQ(p.chosenCongId(), 0);
}

TEST_F(CongregationPickerTest, ASpeakerPickedHereGoesIntoTheWeekAtOnce) {
    // Scripted in place of the real screen: the callback checks the speaker picker's view,
    // double-clicks Jan and reports whether it accepted.
    tp.screens.onSpeakerPicker = [&](SpeakerPicker& picker) {
        auto v = picker.view();
        EXPECT_EQ(v.caption, doc->dateText(weekIndex + 1, 2) + " - Lezing 5");
        EXPECT_FALSE(v.circuits.visible);
        EXPECT_FALSE(v.chooseTalk.visible);
        EXPECT_EQ(picker.rowBrothers().size(), 1u);  // Jan; Anton does not give talk 5
        picker.doubleClickRow(0);
        return picker.accepted();
    };
    auto p = open(5);
    p.selectRow(0);  // Assen
    // The picked speaker is stored in the week before the congregation picker closes, and the
    // congregation picker then counts as accepted with Assen.
    p.pressPickSpeaker();
    EXPECT_EQ(tp.screens.opened, std::vector<std::string>{"SpeakerPicker"});
    EXPECT_EQ(doc->getWeek(weekIndex).speakerId, Jan);
    EXPECT_TRUE(p.accepted());
    EXPECT_EQ(p.chosenCongId(), Assen);
}

TEST_F(CongregationPickerTest, NoTalkMeansACaptionWithoutTalkAndACancelKeepsTheWeek) {
    // Without a talk the caption holds only the date, and both Assen brothers are listed.
    tp.screens.onSpeakerPicker = [&](SpeakerPicker& picker) {
        EXPECT_EQ(picker.view().caption, doc->dateText(weekIndex + 1, 2));
        EXPECT_EQ(picker.rowBrothers().size(), 2u);  // Jan and Anton
        picker.cancel();
        return false;
    };
    auto p = open();
    p.selectRow(0);
    p.pressPickSpeaker();
    // A cancelled speaker picker leaves the week without a speaker and the congregation picker
    // open.
    EXPECT_EQ(doc->getWeek(weekIndex).speakerId, 0);
    EXPECT_FALSE(p.closed());
}

}  // namespace
}  // namespace ambon
