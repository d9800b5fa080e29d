// The talk history: countLocalTalks and its window, the talk list and its title rule,
// local and outgoing rows with their values and windows, the speaker filter, button 3 and
// the double click, and the week picker with its OK.
#include "reference/talk_history_dialog.h"

#include <gtest/gtest.h>

#include "reference/speaker_history_dialog.h"
#include "support/brother_fixture.h"

namespace ambon {
namespace {

using T = TalkHistoryDialog;
using test::BrotherFixture;
using Rows = std::vector<std::string>;

class TalkHistoryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.writeStandardWorld();
        f.start();
        s = f.doc->sheetWeek();  // 1406: week index 1406 is the week of Sunday 20 December 2026
        f.doc->talks().talk(4).title = "Wat is liefde?";
        f.doc->talks().talk(6).title = "Leven in vrede";
    }
    WeekRecord& at(int index) { return f.week(index + 1); }
    void local(int index, std::int16_t speaker, int talk, std::int16_t cong) {
        at(index).speakerId = speaker;
        at(index).talkNo = static_cast<std::uint16_t>(talk);
        at(index).speakerCongId = cong;
    }
    void outgoing(int index, int slot, std::int16_t speaker, int talk, std::int16_t cong) {
        auto k = static_cast<std::size_t>(slot);
        at(index).outSpeakerId[k] = speaker;
        at(index).outTalkNo[k] = static_cast<std::uint16_t>(talk);
        at(index).outCongId[k] = cong;
    }
    int rowOfTalk(const T& dialog, const std::string& numberText) {
        const auto& rows = dialog.view().talks.rows;
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r] == numberText) return static_cast<int>(r);
        return -1;
    }

    BrotherFixture f;
    int s = 0;
};

TEST_F(TalkHistoryDialogTest, CountLocalTalksCoversTheTableUpToTwentyWeeksPastTheSheet) {
    const int first = f.doc->firstWeek();
    local(s + 20, BrotherFixture::Piet, 5, 0);
    local(s + 21, BrotherFixture::Piet, 5, 0);
    local(first + 1, BrotherFixture::Piet, 0, 0);  // a week without a talk still counts
    local(first, BrotherFixture::Piet, 5, 0);      // the table's first week is never counted
    at(s).outSpeakerId[0] = BrotherFixture::Piet;  // going out is not a local talk
    EXPECT_EQ(countLocalTalks(*f.doc, BrotherFixture::Piet), 2);
    EXPECT_EQ(countLocalTalks(*f.doc, BrotherFixture::Kees), 0);
    // Id 0 would match every empty week.
    EXPECT_EQ(countLocalTalks(*f.doc, 0), 0);
}

TEST_F(TalkHistoryDialogTest, TalkListOffersTalksWithARealTitleUpToTwoHundred) {
    f.doc->talks().talk(2).title = "Negen tek";                           // talk 3: nine characters
    f.doc->talks().talk(3).title = "Tien tekst";                          // talk 4: ten characters
    f.doc->talks().talk(9).title = "\u00e9\u00e9n \u00e9\u00e9n \u00e9";  // 9 characters, 14 bytes
    f.doc->talks().talk(229).title = "A long enough title";               // talk 230: beyond 200
    local(s, BrotherFixture::Piet, 4, BrotherFixture::Emmen);
    local(s - 1, BrotherFixture::Kees, 5, BrotherFixture::Assen);

    T dialog(*f.doc, f.tp.platform, 0, false, false, false);
    auto v = dialog.view();
    ASSERT_GE(v.talks.rows.size(), 5u);
    EXPECT_EQ((Rows{v.talks.rows.begin(), v.talks.rows.begin() + 5}),
              (Rows{"Allen", "1", "2", "4", "5"}));
    EXPECT_EQ(rowOfTalk(dialog, "10"), -1);
    EXPECT_EQ(rowOfTalk(dialog, "230"), -1);
    EXPECT_EQ(v.talks.selected, std::vector<int>{0});
    EXPECT_EQ(v.talksLabel.text, "Lezing");

    // The row after "2" carries talk 4, not talk 3.
    dialog.selectTalkRow(3);
    EXPECT_EQ(dialog.chosenTalk(), 4);
    v = dialog.view();
    EXPECT_EQ(v.history.rows, Rows{"Dec 20, 2026\tPiet Smit\tEmmen"});
    EXPECT_EQ(v.talkLabel.text, "Tien tekst ( 4 ) ");
    EXPECT_EQ(v.talks.selected, std::vector<int>{3});
}

TEST_F(TalkHistoryDialogTest, AllTalksShowTheNumberAfterTheSpeakerWithinTheWindow) {
    local(s + 20, BrotherFixture::Kees, 5, BrotherFixture::Assen);
    local(s + 21, BrotherFixture::Kees, 5, BrotherFixture::Assen);  // beyond the window
    local(s, BrotherFixture::Piet, 7, BrotherFixture::Emmen);
    local(s - 1, 99, 5, 77);                    // speaker and congregation no longer exist
    at(s - 2).speakerId = BrotherFixture::Jan;  // no talk: not a row

    T dialog(*f.doc, f.tp.platform, 0, false, false, false);
    auto v = dialog.view();
    EXPECT_EQ(v.caption, "Geschiedenis Lokale Lezingen");
    EXPECT_EQ(v.headings, (Rows{"Week", "Spreker", "Gemeente"}));
    EXPECT_EQ(v.history.tabStops, (std::vector<int>{60, 170}));
    EXPECT_EQ(v.history.rows,
              (Rows{"Mei 09, 2027\tKees Visser ( 5 )\tAssen",
                    "Dec 20, 2026\tPiet Smit ( 7 )\tEmmen", "Dec 13, 2026\t ( 5 )\t"}));
    EXPECT_EQ(dialog.historyValues(), (std::vector<int>{s + 20, s, s - 1}));
    EXPECT_EQ(v.history.selected, std::vector<int>{0});
    // Without a chosen talk the label follows the selected row's talk.
    EXPECT_EQ(v.talkLabel.text, "Wat is liefde? ( 5 ) ");
    dialog.selectRow(1);
    EXPECT_EQ(dialog.view().talkLabel.text, "Leven in vrede ( 7 ) ");
    EXPECT_FALSE(dialog.view().speakers.visible);
    EXPECT_FALSE(dialog.view().ok.visible);
    EXPECT_EQ(dialog.focus(), T::TalkList);

    // A chosen talk keeps its own label and drops the number from the rows.
    T talk5(*f.doc, f.tp.platform, 5, false, false, false);
    EXPECT_EQ(talk5.view().history.rows,
              (Rows{"Mei 09, 2027\tKees Visser\tAssen", "Dec 13, 2026\t\t"}));
    talk5.selectRow(1);
    EXPECT_EQ(talk5.view().talkLabel.text, "Wat is liefde? ( 5 ) ");
    EXPECT_EQ(talk5.view().talks.selected, std::vector<int>{rowOfTalk(talk5, "5")});
}

TEST_F(TalkHistoryDialogTest, ShowHistoryButtonNeedsTwoLocalTalksAndOpensTheSpeaker) {
    local(s, BrotherFixture::Kees, 5, BrotherFixture::Assen);
    local(s - 10, BrotherFixture::Kees, 7, BrotherFixture::Assen);
    local(s - 5, BrotherFixture::Piet, 5, BrotherFixture::Emmen);  // his only local talk

    T dialog(*f.doc, f.tp.platform, 5, false, false, false);
    auto v = dialog.view();
    ASSERT_EQ(v.history.rows.size(), 2u);
    EXPECT_TRUE(v.showHistory.visible);
    EXPECT_EQ(v.showHistory.text, "Toon geschiedenis - Kees Visser");

    int shown = -1;
    f.tp.screens.onSpeakerHistoryDialog = [&](SpeakerHistoryDialog& history) {
        shown = history.currentBrotherIndex();
        history.close();
        return false;
    };
    dialog.pressShowHistory();
    EXPECT_EQ(shown, static_cast<int>(f.indexOf(BrotherFixture::Kees)));

    // Exactly one local talk: no button, and a double click opens nothing.
    dialog.selectRow(1);
    EXPECT_FALSE(dialog.view().showHistory.visible);
    dialog.pressShowHistory();
    dialog.doubleClickRow(1);
    EXPECT_EQ(f.tp.screens.opened, Rows{"SpeakerHistoryDialog"});

    // The double click on Kees opens his history, the dialog stays open.
    dialog.doubleClickRow(0);
    EXPECT_EQ(f.tp.screens.opened.size(), 2u);
    EXPECT_FALSE(dialog.closed());

    // Choosing another talk hides the button until a row with a speaker selects.
    dialog.selectTalkRow(rowOfTalk(dialog, "3"));
    EXPECT_TRUE(dialog.view().history.rows.empty());
    EXPECT_FALSE(dialog.view().showHistory.visible);

    // The letter's picker never offers the button, nor opens the history.
    T letter(*f.doc, f.tp.platform, 5, false, true, false);
    EXPECT_EQ(letter.view().caption, "Local Talk History");
    EXPECT_FALSE(letter.view().showHistory.visible);
    letter.doubleClickRow(0);
    EXPECT_EQ(f.tp.screens.opened.size(), 2u);
}

TEST_F(TalkHistoryDialogTest, OutgoingModeListsSlotsWithTheSpeakerFilter) {
    outgoing(s, 1, BrotherFixture::Jan, 5, BrotherFixture::Emmen);
    outgoing(s, 3, BrotherFixture::Kees, 7, BrotherFixture::Hoorn);
    outgoing(s - 4, 0, BrotherFixture::Kees, 5, BrotherFixture::Emmen);
    outgoing(s - 6, 2, BrotherFixture::Jan, 0, BrotherFixture::Hoorn);   // no talk yet
    outgoing(s + 21, 0, BrotherFixture::Jan, 5, BrotherFixture::Emmen);  // beyond the window
    local(s - 1, BrotherFixture::Piet, 5, BrotherFixture::Emmen);        // not outgoing

    T dialog(*f.doc, f.tp.platform, 0, true, false, false);
    auto v = dialog.view();
    EXPECT_EQ(v.caption, "Geschiedenis uitzendspreker");
    EXPECT_TRUE(v.speakers.visible);
    EXPECT_EQ(v.speakers.rows,
              (Rows{"Alle sprekers", "Jan Bakker", "Bert de Vries", "Henk Mol", "Kees Visser"}));
    EXPECT_EQ(v.speakers.selected, std::vector<int>{0});
    EXPECT_EQ(v.history.rows, (Rows{"Dec 20, 2026\tJan Bakker ( 5 )\tEmmen",
                                    "Dec 20, 2026\tKees Visser ( 7 )\tHoorn",
                                    "Nov 22, 2026\tKees Visser ( 5 )\tEmmen"}));
    EXPECT_EQ(dialog.historyValues(), (std::vector<int>{s | (1 << 16), s | (3 << 16), s - 4}));
    // Kees has local talks enough, but this view never offers his history.
    local(s - 30, BrotherFixture::Kees, 5, BrotherFixture::Assen);
    local(s - 31, BrotherFixture::Kees, 5, BrotherFixture::Assen);
    dialog.selectRow(1);
    EXPECT_FALSE(dialog.view().showHistory.visible);
    EXPECT_EQ(dialog.view().talkLabel.text, "Leven in vrede ( 7 ) ");
    dialog.doubleClickRow(1);
    EXPECT_TRUE(f.tp.screens.opened.empty());

    dialog.chooseSpeaker(4);  // Kees
    EXPECT_EQ(dialog.historyValues(), (std::vector<int>{s | (3 << 16), s - 4}));
    dialog.selectTalkRow(rowOfTalk(dialog, "5"));
    EXPECT_EQ(dialog.view().history.rows, Rows{"Nov 22, 2026\tKees Visser\tEmmen"});
    dialog.chooseSpeaker(0);
    EXPECT_EQ(dialog.historyValues(), (std::vector<int>{s | (1 << 16), s - 4}));
}

TEST_F(TalkHistoryDialogTest, PickModeOffersTwentyOneWeeksFromTheSheetOldestFirst) {
    local(s - 2, BrotherFixture::Piet, 5, BrotherFixture::Emmen);   // before the sheet
    local(s - 1, BrotherFixture::Piet, 5, BrotherFixture::Emmen);   // the sheet's first week
    local(s + 19, BrotherFixture::Kees, 7, BrotherFixture::Assen);  // its 21st week
    local(s + 20, BrotherFixture::Kees, 7, BrotherFixture::Assen);
    local(s + 5, BrotherFixture::Kees, 5, BrotherFixture::Assen);

    T letter(*f.doc, f.tp.platform, 0, false, true, true);
    auto v = letter.view();
    EXPECT_EQ(v.caption, "Selecteer Spreker");
    EXPECT_FALSE(v.talks.visible);
    EXPECT_FALSE(v.talksLabel.visible);
    EXPECT_FALSE(v.speakers.visible);
    EXPECT_TRUE(v.ok.visible);
    EXPECT_EQ(v.ok.text, "OK");
    EXPECT_EQ(letter.focus(), T::History);
    EXPECT_EQ(letter.historyValues(), (std::vector<int>{s - 1, s + 5, s + 19}));
    letter.selectRow(1);
    letter.ok();
    EXPECT_TRUE(letter.accepted());
    EXPECT_EQ(letter.chosenValue(), s + 5);

    // A double click picks the row at once.
    T again(*f.doc, f.tp.platform, 0, false, true, true);
    again.doubleClickRow(2);
    EXPECT_TRUE(again.accepted());
    EXPECT_EQ(again.chosenValue(), s + 19);
    EXPECT_TRUE(f.tp.screens.opened.empty());

    // The outgoing note's picker returns the slot 0..5 with the week.
    outgoing(s + 3, 4, BrotherFixture::Jan, 5, BrotherFixture::Hoorn);
    T note(*f.doc, f.tp.platform, 0, true, false, true);
    EXPECT_EQ(note.view().caption, "Selecteer Spreker");
    EXPECT_FALSE(note.view().speakers.visible);
    note.ok();
    EXPECT_EQ(note.chosenValue(), (s + 3) | (4 << 16));

    // Nothing to pick: OK is Cancel.
    f.doc->setSheetWeek(s + 100);
    T empty(*f.doc, f.tp.platform, 0, false, true, true);
    EXPECT_TRUE(empty.view().history.rows.empty());
    empty.ok();
    EXPECT_TRUE(empty.closed());
    EXPECT_FALSE(empty.accepted());
    EXPECT_EQ(empty.chosenValue(), -1);
}

}  // namespace
}  // namespace ambon
