// The talk picker: which talks it offers under each filter, the wishlist limit and when
// it switches itself off, the details of a talk, and what single-choice and set mode
// give back.
#include "schedule/talk_picker.h"

#include <gtest/gtest.h>

#include "reference/talk_history_dialog.h"
#include "support/picker_fixture.h"

namespace ambon {
namespace {

class TalkPickerTest : public ::testing::Test, public test::PickerFixture {
protected:
    TalkPickerTest() { startPickerWorld(); }

    TalkPicker open(TalkPickerOptions o) { return TalkPicker(*doc, tp.platform, std::move(o)); }

    static std::vector<int> talksOf(const TalkSet& set) {
        std::vector<int> talks;
        for (int t = 1; t <= kTalkCount; ++t)
            if (testBit(set, t - 1)) talks.push_back(t);
        return talks;
    }
    static TalkSet setOf(std::initializer_list<int> talkNos) {
        TalkSet set{};
        for (int t : talkNos) setBit(set, t - 1, true);
        return set;
    }
    // The talks of the selected rows of the list the mode shows.
    static std::vector<int> selectedTalks(const TalkPicker& p) {
        const auto v = p.view();
        const ListView& list = v.list.visible ? v.list : v.setList;
        std::vector<int> talks;
        for (int r : list.selected) talks.push_back(p.rowTalks()[static_cast<std::size_t>(r)]);
        return talks;
    }
    static int rowOf(const TalkPicker& p, int talkNo) {
        for (std::size_t r = 0; r < p.rowTalks().size(); ++r)
            if (p.rowTalks()[r] == talkNo) return static_cast<int>(r);
        return -1;
    }
    void plan(int weekNumber, int talkNo) {
        week(weekNumber).talkNo = static_cast<std::uint16_t>(talkNo);
    }
};

TEST_F(TalkPickerTest, NeverOffersTalksAboveTwoHundredNorTalksWithoutTitle) {
    doc->talks().talk(199).title = "Talk two hundred";
    doc->talks().talk(200).title = "Talk two hundred and one";
    doc->talks().talk(10).title = "   ";  // talk 11: no title
    auto p = open({});
    const auto& rows = p.rowTalks();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), 200);
    EXPECT_EQ(rowOf(p, 11), -1);
    EXPECT_EQ(rowOf(p, 10), 9);
    EXPECT_EQ(p.view().list.rows[0], "  1");
    EXPECT_EQ(p.view().list.rows[9], "  10");

    // Piet gives 7 and 201: only 7 is offered for him and for his congregation.
    TalkPickerOptions forPiet;
    forPiet.brotherId = Piet;
    EXPECT_EQ(open(forPiet).rowTalks(), std::vector<int>{7});
    TalkPickerOptions forHoorn;
    forHoorn.congId = Hoorn;
    EXPECT_EQ(open(forHoorn).rowTalks(), std::vector<int>{7});
}

TEST_F(TalkPickerTest, SpeakerAndCongregationFilters) {
    struct Case {
        std::int16_t brotherId;
        std::int16_t congId;
        std::vector<int> talks;
    };
    const Case cases[] = {
        {Jan, 0, {5, 7}},
        {Kees, 0, {5, 12}},
        {Henk, 0, {}},
        {Bert, 0, {5}},  // a suspended brother's talks are still his
        {99, 0, {}},     // an unknown brother gives nothing
        {0, Assen, {5, 7, 12}},
        {0, Emmen, {5, 12}},
        {0, Urk, {}},
        {0, 77, {}},
        {Jan, Emmen, {5}},  // both filters apply
    };
    for (const Case& c : cases) {
        TalkPickerOptions o;
        o.brotherId = c.brotherId;
        o.congId = c.congId;
        EXPECT_EQ(open(o).rowTalks(), c.talks) << c.brotherId << "/" << c.congId;
    }
}

TEST_F(TalkPickerTest, TopicAndRecencyFiltersRefill) {
    // Talk 7 belongs to the first topic of the table, 5 and 12 to none.
    const TopicRecord& topic = doc->topics().records()[0];
    for (int t : {5, 7, 12}) doc->talks().talk(static_cast<std::size_t>(t - 1)).topicNos = {};
    doc->talks().talk(6).topicNos[3] = topic.topicNo;

    TalkPickerOptions o;
    o.congId = Assen;
    auto p = open(o);
    auto v = p.view();
    ASSERT_EQ(v.topics.rows.size(), doc->topics().count() + 1);
    EXPECT_EQ(v.topics.rows[0], "Alle Onderwerpen");
    EXPECT_EQ(v.topics.rows[1], topic.name);
    EXPECT_EQ(v.topics.selected, std::vector<int>{0});
    EXPECT_EQ(v.recency.rows, (std::vector<std::string>{
                                  "Alle lezingen", "Niet in huidige schema",
                                  "Niet in de laatste 6 maanden", "Niet in de laatste 12 maanden",
                                  "Niet in de laatste 18 maanden", "Niet in de laatste  2 jaren",
                                  "Niet in de laatste  3 jaren", "Niet in de laatste  4 jaren"}));
    EXPECT_EQ(v.recency.selected, std::vector<int>{0});

    p.chooseTopic(1);
    EXPECT_EQ(p.rowTalks(), std::vector<int>{7});
    p.chooseTopic(0);
    EXPECT_EQ(p.rowTalks(), (std::vector<int>{5, 7, 12}));

    // Talk 5 was given ten weeks ago (week sheet - 10); talk 12 is planned for the
    // sheet's third week; talk 7 thirty weeks ago.
    plan(sheet + 2, 12);
    plan(doc->todayWeek() - 30, 7);
    struct Case {
        int row;
        std::vector<int> talks;
    };
    const Case cases[] = {
        {1, {5, 7}},  // not in the current schedule
        {2, {7}},     // not in the last 6 months
        {3, {}},      // not in the last 12 months
        {7, {}},     {0, {5, 7, 12}},
    };
    for (const Case& c : cases) {
        p.chooseRecency(c.row);
        EXPECT_EQ(p.rowTalks(), c.talks) << c.row;
        EXPECT_EQ(p.view().recency.selected, std::vector<int>{c.row});
    }
}

TEST_F(TalkPickerTest, WishlistLimitOffersUnplannedWishesAndShowsTheirPriority) {
    WishList wishes;
    wishes.wanted = setOf({5, 7, 12, 150});
    wishes.high = setOf({7});
    wishes.low = setOf({150});
    doc->wishList().setWishList(wishes);

    TalkPickerOptions o;
    o.limit = true;
    o.talks = wishes.wanted;
    auto p = open(o);
    // Talk 5 was given ten weeks ago, so it is not offered under the limit.
    EXPECT_EQ(p.rowTalks(), (std::vector<int>{7, 12, 150}));
    auto v = p.view();
    EXPECT_TRUE(v.limit.visible);
    EXPECT_TRUE(v.limit.checked);
    EXPECT_EQ(v.limit.text, "Limiet aan lezingen in Wensenlijst");

    const std::pair<int, const char*> priorities[] = {
        {7, "High Priority"}, {12, "Medium Priority"}, {150, "Low Priority"}};
    for (const auto& [talk, text] : priorities) {
        p.hoverRow(rowOf(p, talk));
        EXPECT_EQ(p.view().priority.text, text) << talk;
    }

    // Switching the limit off offers every talk and drops the priority.
    p.setLimit(false);
    EXPECT_GT(p.rowTalks().size(), 190u);
    EXPECT_NE(rowOf(p, 5), -1);
    p.hoverRow(rowOf(p, 7));
    EXPECT_EQ(p.view().priority.text, "");
    p.setLimit(true);
    EXPECT_EQ(p.rowTalks(), (std::vector<int>{7, 12, 150}));
}

TEST_F(TalkPickerTest, LimitSwitchesItselfOffWhenEveryWishWasPlannedRecently) {
    plan(sheet + 30, 150);  // talk 5 was given at sheet - 10
    TalkPickerOptions o;
    o.limit = true;
    o.talks = setOf({5, 150, 230});  // 230 lies beyond what the picker looks at
    doc->talks().talk(229).title = "Talk 230";
    auto p = open(o);
    EXPECT_FALSE(p.limit());
    EXPECT_FALSE(p.view().limit.checked);
    EXPECT_GT(p.rowTalks().size(), 190u);

    // With one wish still free the limit stays.
    o.talks = setOf({5, 150, 160});
    auto kept = open(o);
    EXPECT_TRUE(kept.limit());
    EXPECT_EQ(kept.rowTalks(), std::vector<int>{160});

    // A hidden limit is never switched off: the list is simply empty.
    o.talks = setOf({5, 150});
    o.hideLimit = true;
    auto hidden = open(o);
    EXPECT_TRUE(hidden.limit());
    EXPECT_FALSE(hidden.view().limit.visible);
    EXPECT_TRUE(hidden.rowTalks().empty());
    hidden.setLimit(false);  // no box to click
    EXPECT_TRUE(hidden.limit());
}

TEST_F(TalkPickerTest, SingleChoiceShowsTheChosenTalkAndItsHistory) {
    TalkPickerOptions o;
    o.caption = "Week - Kees Visser";
    o.brotherId = Kees;
    o.talkNo = 5;
    auto p = open(o);
    auto v = p.view();
    EXPECT_EQ(v.caption, "Week - Kees Visser");
    EXPECT_TRUE(v.list.visible);
    EXPECT_FALSE(v.setList.visible);
    EXPECT_EQ(v.list.rows, (std::vector<std::string>{"  5", "  12"}));
    EXPECT_EQ(v.list.selected, std::vector<int>{0});
    EXPECT_EQ(v.list.topRow, 0);
    EXPECT_EQ(v.title.text, "Openbare lezing 5 ( 5 ) ");
    EXPECT_EQ(v.lastWeek.text, "Laatste:  " + doc->dateText(sheet - 10, 26));
    EXPECT_EQ(v.lastSpeaker.text, "Kees Visser - Emmen");
    EXPECT_EQ(v.priority.text, "");  // no limit
    EXPECT_TRUE(v.history.visible);
    EXPECT_EQ(v.history.text, "Toon geschiedenis - Lezing 5");

    // Talk 12 was never planned: no history button, empty week labels.
    p.selectRow(1);
    v = p.view();
    EXPECT_FALSE(v.history.visible);
    EXPECT_EQ(v.lastWeek.text, "");
    EXPECT_EQ(v.lastSpeaker.text, "");
    EXPECT_NE(v.title.text, "");

    // Hovering shows another talk; leaving shows the chosen one again.
    p.hoverRow(0);
    EXPECT_EQ(p.view().lastSpeaker.text, "Kees Visser - Emmen");
    p.hoverLeave();
    EXPECT_EQ(p.view().title.text, v.title.text);
    EXPECT_EQ(p.view().lastSpeaker.text, "");

    p.ok();
    EXPECT_TRUE(p.accepted());
    EXPECT_EQ(p.chosenTalkNo(), 12);
}

TEST_F(TalkPickerTest, HistoryButtonOpensTheHistoryOfTheChosenTalk) {
    int shownTalk = -1;
    tp.screens.onTalkHistoryDialog = [&](TalkHistoryDialog& history) {
        shownTalk = history.chosenTalk();
        return false;
    };
    TalkPickerOptions o;
    o.brotherId = Kees;
    o.talkNo = 5;
    auto p = open(o);
    p.pressHistory();
    EXPECT_EQ(tp.screens.opened, std::vector<std::string>{"TalkHistoryDialog"});
    EXPECT_EQ(shownTalk, 5);
    EXPECT_FALSE(p.closed());
    EXPECT_EQ(p.chosenTalkNo(), 5);

    // Talk 12 has no history: the hidden button opens nothing.
    p.selectRow(1);
    p.pressHistory();
    EXPECT_EQ(tp.screens.opened.size(), 1u);
}

TEST_F(TalkPickerTest, LastSpeakerWithoutCongregationOrUnknownShowsWhatExists) {
    WeekRecord& w = week(sheet + 3);
    w.talkNo = 160;
    w.speakerId = Wim;  // no congregation
    WeekRecord& unknown = week(sheet + 4);
    unknown.talkNo = 161;
    unknown.speakerId = 99;
    auto p = open({});
    p.hoverRow(rowOf(p, 160));
    EXPECT_EQ(p.view().lastSpeaker.text, "Wim Kok");
    EXPECT_EQ(p.view().lastWeek.text, "Laatste:  " + doc->dateText(sheet + 3, 26));
    p.hoverRow(rowOf(p, 161));
    EXPECT_EQ(p.view().lastSpeaker.text, "");
    EXPECT_EQ(p.view().lastWeek.text, "Laatste:  " + doc->dateText(sheet + 4, 26));
}

// A talk the list does not show is not selected, but OK without a selection keeps it:
// hiding a talk is no choice to drop it.
TEST_F(TalkPickerTest, OkWithoutASelectionKeepsTheGivenTalk) {
    TalkPickerOptions o;
    o.brotherId = Jan;
    o.talkNo = 12;  // not one of Jan's
    auto p = open(o);
    auto v = p.view();
    EXPECT_TRUE(v.list.selected.empty());
    EXPECT_FALSE(v.history.visible);
    EXPECT_EQ(v.title.text, "");
    EXPECT_EQ(v.lastWeek.text, "");
    p.ok();
    EXPECT_TRUE(p.accepted());
    EXPECT_EQ(p.chosenTalkNo(), 12);

    // A filter that hides the chosen talk drops its selection, not the talk.
    o.talkNo = 5;
    auto q = open(o);
    EXPECT_EQ(selectedTalks(q), std::vector<int>{5});
    q.chooseRecency(2);  // talk 5 was given ten weeks ago
    EXPECT_EQ(q.rowTalks(), std::vector<int>{7});
    EXPECT_TRUE(q.view().list.selected.empty());
    EXPECT_FALSE(q.view().history.visible);
    q.chooseRecency(0);
    EXPECT_TRUE(q.view().list.selected.empty());
    q.ok();
    EXPECT_EQ(q.chosenTalkNo(), 5);

    // A week without a talk stays without one.
    o.talkNo = 0;
    auto none = open(o);
    none.ok();
    EXPECT_EQ(none.chosenTalkNo(), 0);
}

TEST_F(TalkPickerTest, DoubleClickActsAsOkAndCancelKeepsTheGivenTalk) {
    TalkPickerOptions o;
    o.brotherId = Jan;
    o.talkNo = 5;
    auto p = open(o);
    p.selectRow(1);
    p.cancel();
    EXPECT_FALSE(p.accepted());
    EXPECT_EQ(p.chosenTalkNo(), 5);

    auto q = open(o);
    q.doubleClickRow(1);
    EXPECT_TRUE(q.accepted());
    EXPECT_EQ(q.chosenTalkNo(), 7);
}

TEST_F(TalkPickerTest, SetModeEditsTheSetAcrossFilters) {
    // A topic of talk 7 alone, last in the topic list.
    TopicRecord topic;
    topic.name = "Zending";
    topic.topicNo = 50;
    doc->topics().records().push_back(topic);
    const int topicRow = static_cast<int>(doc->topics().count());
    doc->talks().talk(6).topicNos[5] = topic.topicNo;

    TalkPickerOptions o;
    o.caption = "Wenselijke Lezingen";
    o.singleChoice = false;
    o.hideLimit = true;
    o.talkNo = 5;  // has no meaning in set mode
    o.talks = setOf({5, 230});
    auto p = open(o);
    auto v = p.view();
    EXPECT_FALSE(v.list.visible);
    EXPECT_TRUE(v.setList.visible);
    EXPECT_FALSE(v.history.visible);
    EXPECT_EQ(v.title.text, "");
    EXPECT_EQ(selectedTalks(p), std::vector<int>{5});

    // Add 7 and 12, take 5 out.
    p.setSetSelection({rowOf(p, 7), rowOf(p, 12)});
    // Narrowing to a topic and back keeps what was chosen before.
    p.chooseTopic(topicRow);
    EXPECT_EQ(p.rowTalks(), std::vector<int>{7});
    EXPECT_EQ(selectedTalks(p), std::vector<int>{7});
    p.setSetSelection({});  // 7 out again, while only 7 is shown
    p.chooseTopic(0);
    EXPECT_EQ(selectedTalks(p), std::vector<int>{12});

    // Hovering shows details; leaving shows nothing (no chosen talk in set mode).
    p.hoverRow(rowOf(p, 5));
    EXPECT_EQ(p.view().lastSpeaker.text, "Kees Visser - Emmen");
    p.hoverLeave();
    EXPECT_EQ(p.view().title.text, "");

    // Before OK the caller's set is untouched; talk 230 is never listed and keeps its bit.
    EXPECT_EQ(talksOf(p.talks()), (std::vector<int>{5, 230}));
    p.ok();
    EXPECT_TRUE(p.accepted());
    EXPECT_EQ(talksOf(p.talks()), (std::vector<int>{12, 230}));
}

TEST_F(TalkPickerTest, SetModeCancelGivesTheSetBack) {
    TalkPickerOptions o;
    o.singleChoice = false;
    o.talks = setOf({5});
    auto p = open(o);
    p.setSetSelection({rowOf(p, 7)});
    p.cancel();
    EXPECT_FALSE(p.accepted());
    EXPECT_EQ(talksOf(p.talks()), std::vector<int>{5});
}

}  // namespace
}  // namespace ambon
