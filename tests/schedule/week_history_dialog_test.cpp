// The week history editor over real files: where it opens and how far the list reaches,
// when a week goes back into the table, every button with its chooser answered OK and
// Cancel, the packing of the outgoing slots, "Clear", and what OK, Cancel and the
// command write to "history.dat".
#include "schedule/week_history_dialog.h"

#include <gtest/gtest.h>

#include "calendar/bits.h"
#include "print/amb_view.h"
#include "reference/brother_list_dialog.h"
#include "reference/congregation_list_dialog.h"
#include "reference/name_list_dialog.h"
#include "schedule/talk_list_dialog.h"
#include "shell/command_ids.h"
#include "shell/main_frame.h"
#include "support/brother_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using W = WeekHistoryDialog;

// Lists the 1-based talk numbers whose bit is set in the set, where bit n stands for talk n + 1,
// scanning upward so the result is ascending; bits 4 and 6 set give {5, 7}.
std::vector<int> talksOf(const TalkSet& set) {
    std::vector<int> talks;
    for (int t = 1; t <= kTalkCount; ++t)
        if (testBit(set, t - 1)) talks.push_back(t);
    return talks;
}

// The standard brothers (Assen is the own congregation; Jan and Kees are its outgoing
// speakers), two hospitality families, and an editor opened on the week before today.
class WeekHistoryTest : public ::testing::Test {
protected:
    // The hospitality file goes to disk between the standard world and f.start(), and today is
    // read only after start because it comes from f.doc. Both planning switches are set to 1 so
    // the reader and hospitality buttons are shown; the test that sets them to 0 sees both buttons
    // hidden.
    void SetUp() override {
        f.writeStandardWorld();
        NamedIdRecord jansen, pieters;
        // The file holds the leading "~", yet the editor's label shows "Fam. Jansen", so the tests
        // check the shown name, not the stored one.
        jansen.name = "~Fam. Jansen";
        jansen.id = 30001;
        pieters.name = "Fam. Pieters";
        pieters.id = 30002;
        std::vector<std::uint8_t> hosts;
        // Each record is encoded on its own and the bytes are appended, so the file is the two
        // records back to back, Jansen first.
        for (const auto& r : {jansen, pieters}) {
            auto bytes = r.encode();
            hosts.insert(hosts.end(), bytes.begin(), bytes.end());
        }
        f.dir.write("hospital.dat", hosts);
        f.start();
        f.doc->settings().planReaders = 1;
        f.doc->settings().planHospitality = 1;
        today = f.doc->todayWeek();
    }

    // The week index the editor opens on, and the one after it.
    int openIndex() const { return today - 2; }
    // The document's own in-memory week, not the editor's copy: tests set it up before open() and
    // read it afterwards to see what the editor committed.
    WeekRecord& table(int weekIndex) { return f.doc->getWeek(weekIndex); }

    // Assigning a new editor destroys the one before it, so a reference returned by an earlier
    // call must not be used after the next call.
    W& open() {
        editor = std::make_unique<W>(*f.doc, f.tp.platform);
        return *editor;
    }

    // The brother list picks this brother with OK (0: OK with no brother chosen) or is
    // cancelled (-1); its options are kept.
    void brotherListAnswers(std::int16_t brotherId) {
        // The handler keeps brotherId by value and runs each time the editor opens the brother
        // list. It records the list's options and starting row before answering, so a test can
        // check the role and congregation filter even when the answer is Cancel. A negative id
        // cancels; any other id, 0 included, is selected and confirmed, and the editor is told
        // whether the list accepted.
        f.tp.screens.onBrotherListDialog = [this, brotherId](BrotherListDialog& list) {
            options = list.options();
            preselected = list.selectedIndex();
            if (brotherId < 0) {
                list.cancel();
                return false;
            }
            list.selectBrother(brotherId);
            list.ok();
            return list.accepted();
        };
    }
    // Turns the row the brother list started on into a brother id; -1, the value before any list
    // opened, gives 0.
    std::int16_t preselectedId() const {
        return preselected >= 0
                   ? f.doc->brothers().brotherIdAt(static_cast<std::size_t>(preselected))
                   : 0;
    }

    // The stored week number is the index plus one, so index today - 2 is week today - 1, the
    // number onDisk looks for.
    WeekRecord blankWeek(int weekIndex) const {
        WeekRecord w;
        w.week = static_cast<std::uint16_t>(weekIndex + 1);
        return w;
    }
    // Week number n as "history.dat" holds it, null when the file does not.
    const WeekRecord* onDisk(int weekNumber) const {
        // The file is read into the mutable member so the returned pointer outlives the call; each
        // call re-reads it and leaves pointers from the previous call dangling.
        for (const auto& w : disk = f.weeksOnDisk())
            if (w.week == weekNumber) return &w;
        return nullptr;
    }

    BrotherFixture f;
    int today = 0;
    std::unique_ptr<W> editor;
    // Filled by the brother list handler on each opening; they keep the values of the most recent
    // list.
    BrotherListDialog::Options options;
    int preselected = -1;
    mutable std::vector<WeekRecord> disk;
};

// The editor opens on index today - 2, whose week number and row text are today - 1. Position
// counts from the document's first week, and rows show the date of index + 1, so the first row is
// firstWeek + 1 and the 32nd row after the start, index today + 29, shows today + 30.
TEST_F(WeekHistoryTest, OpensOnTheWeekBeforeTodayAndReachesThirtyWeeksAhead) {
    WeekRecord& before = table(openIndex());
    before.speakerId = BrotherFixture::Piet;
    // The copy must equal the table week flag included, so the editor copies the week as it
    // stands.
    before.flags |= WeekRecord::kInUse;
    W& w = open();

    EXPECT_EQ(w.weekIndexOf(w.position()), today - 2);
    EXPECT_EQ(w.position(), today - 2 - f.doc->firstWeek());
    EXPECT_EQ(w.positionCount(), w.position() + 32);
    EXPECT_EQ(w.copy(), before);
    EXPECT_TRUE(w.view().slotList.selected.empty());
    EXPECT_EQ(w.focus(), W::Weeks);

    auto v = w.view();
    ASSERT_EQ(static_cast<int>(v.weeks.rows.size()), w.positionCount());
    EXPECT_EQ(v.weeks.rows.front(), f.doc->dateText(f.doc->firstWeek() + 1, 26));
    EXPECT_EQ(v.weeks.rows.back(), f.doc->dateText(today + 30, 26));
    EXPECT_EQ(v.weeks.selected, std::vector<int>{w.position()});
    EXPECT_EQ(v.weeks.rows[static_cast<std::size_t>(w.position())], f.doc->dateText(today - 1, 26));
    EXPECT_EQ(v.caption, "Assen - " + f.doc->dateText(today - 1, 26));
    EXPECT_EQ(v.speaker.text, "Spreker - Piet Smit");

    // The list's last week and its first are ends: "Volgende" and "Vorige" stop there.
    w.selectWeek(w.positionCount() - 1);
    // At the last row Next is disabled, and pressing it anyway leaves the position where it was;
    // Previous behaves the same at row 0.
    EXPECT_FALSE(w.view().next.enabled);
    w.pressNext();
    EXPECT_EQ(w.position(), w.positionCount() - 1);
    w.selectWeek(0);
    EXPECT_FALSE(w.view().previous.enabled);
    w.pressPrevious();
    EXPECT_EQ(w.position(), 0);
    EXPECT_EQ(w.weekIndexOf(0), f.doc->firstWeek());
}

// The three weeks carry a talk but no kInUse flag, so the flag shows exactly which weeks were
// committed.
TEST_F(WeekHistoryTest, LeavingAWeekCommitsItOnlyOnceSomethingWasPressed) {
    // Weeks with a plan but not marked in use: a commit is what marks them.
    const int k = openIndex();
    for (int i : {k, k + 1, k + 2}) table(i).talkNo = 12;
    W& w = open();

    // Moving back and forth without any button press commits nothing and leaves changed() false.
    w.pressNext();
    w.pressPrevious();
    EXPECT_EQ(table(k).flags & WeekRecord::kInUse, 0) << "nothing pressed, nothing committed";
    EXPECT_EQ(table(k + 1).flags & WeekRecord::kInUse, 0);
    EXPECT_FALSE(w.changed());

    // A chooser closed with Cancel still counts as a change.
    brotherListAnswers(-1);
    // The cancelled chooser sets changed(), but the commit happens only when the week is left; the
    // committed week keeps speaker 0 because Cancel left the copy alone.
    w.pressSpeaker();
    EXPECT_TRUE(w.changed());
    EXPECT_EQ(table(k).flags & WeekRecord::kInUse, 0) << "not before the week is left";
    w.pressNext();
    EXPECT_NE(table(k).flags & WeekRecord::kInUse, 0);
    EXPECT_EQ(table(k).speakerId, 0);
    EXPECT_EQ(w.position(), k + 1 - f.doc->firstWeek());

    // The flag lasts until OK: the next week left is written back too, as it was.
    w.selectWeek(w.position() + 1);
    EXPECT_NE(table(k + 1).flags & WeekRecord::kInUse, 0);
    EXPECT_EQ(table(k + 1).talkNo, 12);
    EXPECT_TRUE(f.weeksOnDisk().empty()) << "moving writes no file";
}

TEST_F(WeekHistoryTest, PersonButtonsTakeTheBrotherChosenWithOkAndKeepTheWeekOnCancel) {
    // Each case names the press method and the week field as member pointers, with the role and
    // congregation filter the list must be opened with; the speaker list is unfiltered (0), the
    // chairman and reader lists are limited to Assen.
    struct Case {
        const char* name;
        void (W::*press)();
        int role;
        std::int16_t congFilter;
        std::int16_t WeekRecord::*field;
        std::string caption;  // after Jan was chosen
        std::string (*text)(const W::View&);
    };
    const Case cases[] = {
        {"speaker", &W::pressSpeaker, BrotherListDialog::kSpeaker, 0, &WeekRecord::speakerId,
         "Spreker - Jan Bakker", [](const W::View& v) { return v.speaker.text; }},
        {"chairman", &W::pressChairman, BrotherListDialog::kChairman, BrotherFixture::Assen,
         &WeekRecord::chairmanId, "Voorzitter - Jan Bakker",
         [](const W::View& v) { return v.chairman.text; }},
        {"reader", &W::pressReader, BrotherListDialog::kReader, BrotherFixture::Assen,
         &WeekRecord::readerId, "Lezer - Jan Bakker",
         [](const W::View& v) { return v.reader.text; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kees starts in the field so the list's preselection and the unchanged copy after Cancel
        // can both be checked against him.
        table(openIndex()).*c.field = BrotherFixture::Kees;
        W& w = open();

        brotherListAnswers(-1);
        (w.*c.press)();
        EXPECT_EQ(options.role, c.role);
        EXPECT_EQ(options.congFilter, c.congFilter);
        EXPECT_EQ(preselectedId(), BrotherFixture::Kees);
        EXPECT_EQ(w.copy().*c.field, BrotherFixture::Kees);
        EXPECT_TRUE(w.changed());

        brotherListAnswers(BrotherFixture::Jan);
        (w.*c.press)();
        EXPECT_EQ(w.copy().*c.field, BrotherFixture::Jan);
        EXPECT_EQ(c.text(w.view()), c.caption);
        // The table still has Kees: choosing in the list alters only the editor's copy until the
        // week is committed.
        EXPECT_EQ(table(openIndex()).*c.field, BrotherFixture::Kees) << "only the copy changed";
        // The week is reset to blank, keeping its number, so the next case starts from a clean
        // table.
        table(openIndex()) = blankWeek(openIndex());
    }

    // The visiting speaker brings his congregation along.
    W& w = open();
    brotherListAnswers(BrotherFixture::Piet);
    w.pressSpeaker();
    EXPECT_EQ(w.copy().speakerCongId, BrotherFixture::Emmen);
    EXPECT_EQ(w.view().chairman.text, "Voorzitter");
}

TEST_F(WeekHistoryTest, HospitalityTakesTheChosenFamilyOrNone) {
    table(openIndex()).hostId = 30001;
    W& w = open();
    EXPECT_EQ(w.view().hospitality.text, "Gastgezin - Fam. Jansen");

    // Takes one off what find returns for an id to get the list row; the test expects this row for
    // 30001 to be the one the list starts on.
    const auto rowOf = [this](std::uint16_t hostId) {
        return static_cast<int>(f.doc->hosts().find(hostId)) - 1;
    };
    // Starts at -2 so a list that never opened cannot pass for one with no current row (-1).
    int firstSelected = -2;
    // Installs a fresh name list handler per call; it checks pick mode and caption, records the
    // starting row before answering, and with OK selects a row only when row is not negative.
    auto answer = [&](int row, bool ok) {
        f.tp.screens.onNameListDialog = [&firstSelected, row, ok](NameListDialog& list) {
            EXPECT_TRUE(list.pickMode());
            EXPECT_EQ(list.view().caption, "Gastgezin");
            firstSelected = list.view().list.current();
            if (!ok) {
                list.cancel();
                return false;
            }
            if (row >= 0) list.selectRow(row);
            list.ok();
            return true;
        };
    };
    answer(rowOf(30002), false);
    w.pressHospitality();
    EXPECT_EQ(firstSelected, rowOf(30001)) << "the current family is preselected";
    EXPECT_EQ(w.copy().hostId, 30001);
    EXPECT_TRUE(w.changed());

    answer(rowOf(30002), true);
    w.pressHospitality();
    EXPECT_EQ(w.copy().hostId, 30002);
    EXPECT_EQ(w.view().hospitality.text, "Gastgezin - Fam. Pieters");

    // A family that is gone: nothing is preselected, and OK without a choice means none.
    table(openIndex() + 1).hostId = 30099;
    w.pressNext();
    EXPECT_EQ(w.view().hospitality.text, "Gastgezin");
    answer(-1, true);
    w.pressHospitality();
    EXPECT_EQ(firstSelected, -1);
    EXPECT_EQ(w.copy().hostId, 0);
}

TEST_F(WeekHistoryTest, LocalTalkComesFromAllTalks) {
    f.doc->talks().talk(11).title = "Leef in harmonie";
    W& w = open();
    EXPECT_EQ(w.view().talk.text, "Lezing");

    int selectedTalk = -1;
    auto answer = [&](int talkNo, bool ok) {
        f.tp.screens.onTalkListDialog = [&selectedTalk, talkNo, ok](TalkListDialog& list) {
            // listTalks holds zero-based talk indices, so the current row's entry plus one is the
            // talk number the list started on.
            selectedTalk =
                static_cast<int>(
                    list.listTalks()[static_cast<std::size_t>(list.view().list.current())]) +
                1;
            if (!ok) {
                list.cancel();
                return false;
            }
            const auto& talks = list.listTalks();
            // Selects the row whose index is talkNo - 1; if the talk is not listed no row is
            // selected before OK.
            for (std::size_t r = 0; r < talks.size(); ++r)
                if (talks[r] == static_cast<std::size_t>(talkNo - 1))
                    list.selectRow(static_cast<int>(r));
            list.ok();
            return list.accepted();
        };
    };
    answer(12, false);
    w.pressTalk();
    // A week without a talk starts the list on talk 1, and Cancel keeps talkNo at 0.
    EXPECT_EQ(selectedTalk, 1) << "talk 1 when the week has none";
    EXPECT_EQ(w.copy().talkNo, 0);

    answer(12, true);
    w.pressTalk();
    EXPECT_EQ(w.copy().talkNo, 12);
    EXPECT_EQ(w.view().talk.text, "Leef in harmonie ( 12 ) ");

    // Requesting 30 but cancelling shows the list started on the week's talk 12 and left it in
    // place.
    answer(30, false);
    w.pressTalk();
    EXPECT_EQ(selectedTalk, 12) << "the week's talk is selected";
    EXPECT_EQ(w.copy().talkNo, 12);
}

TEST_F(WeekHistoryTest, OutgoingSlotsArePackedAndAddedReplacedAndRemoved) {
    // Jan, a gap, then Kees with his congregation and talk.
    WeekRecord& week = table(openIndex());
    // Slot 1 is empty in the table; opening packs the filled slots to the front, keeping each
    // speaker's congregation and talk in the same slot as him.
    week.outSpeakerId = {BrotherFixture::Jan, 0, BrotherFixture::Kees, 0, 0, 0};
    week.outCongId = {BrotherFixture::Emmen, 0, BrotherFixture::Hoorn, 0, 0, 0};
    week.outTalkNo = {5, 0, 7, 0, 0, 0};
    W& w = open();
    using Slots = std::array<std::int16_t, 6>;
    EXPECT_EQ(w.copy().outSpeakerId,
              (Slots{BrotherFixture::Jan, BrotherFixture::Kees, 0, 0, 0, 0}));
    EXPECT_EQ(w.copy().outCongId,
              (Slots{BrotherFixture::Emmen, BrotherFixture::Hoorn, 0, 0, 0, 0}));
    EXPECT_EQ(w.copy().outTalkNo, (std::array<std::uint16_t, 6>{5, 7, 0, 0, 0, 0}));
    auto v = w.view();
    EXPECT_EQ(v.slotList.rows, (std::vector<std::string>{"Jan Bakker", "Kees Visser"}));
    // The first slot is selected and its congregation shown; the spin is visible with two slots
    // and hidden later when one is left.
    EXPECT_EQ(v.slotList.selected, std::vector<int>{0});
    EXPECT_TRUE(v.spin.visible);
    EXPECT_TRUE(v.replace.visible && v.remove.visible && v.slotTalk.visible);
    EXPECT_EQ(v.slotCongregation.text, "Emmen");

    // Adding a brother who already goes out this week does nothing.
    brotherListAnswers(BrotherFixture::Kees);
    // Kees already fills a slot, so the add leaves two rows, yet the week still counts as changed.
    // The outgoing list is filtered to the own congregation, Assen.
    w.pressAdd();
    EXPECT_EQ(options.role, BrotherListDialog::kOutgoingSpeaker);
    EXPECT_EQ(options.congFilter, BrotherFixture::Assen);
    EXPECT_EQ(w.view().slotList.rows.size(), 2u);
    EXPECT_TRUE(w.changed());

    // The spin moves the selection within the list only.
    w.stepSpin(1);
    EXPECT_EQ(w.selectedSlot(), 1);
    EXPECT_EQ(w.view().slotCongregation.text, "Hoorn");
    w.stepSpin(1);
    EXPECT_EQ(w.selectedSlot(), 1);

    // Replacing by the same brother keeps his congregation and talk.
    w.pressReplace();
    EXPECT_EQ(w.copy().outCongId[1], BrotherFixture::Hoorn);
    EXPECT_EQ(w.copy().outTalkNo[1], 7);

    // Removing the first slot moves the second up with what it carries.
    w.selectSlot(0);
    w.pressRemove();
    EXPECT_EQ(w.copy().outSpeakerId, (Slots{BrotherFixture::Kees, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w.copy().outCongId, (Slots{BrotherFixture::Hoorn, 0, 0, 0, 0, 0}));
    v = w.view();
    EXPECT_FALSE(v.spin.visible);
    EXPECT_EQ(v.slotList.rows, std::vector<std::string>{"Kees Visser"});

    // Another brother clears the slot's congregation and talk.
    brotherListAnswers(BrotherFixture::Jan);
    // With a different brother the slot's congregation and talk become 0 and their labels fall
    // back to "Gemeente" and "Lezing".
    w.pressReplace();
    EXPECT_EQ(w.copy().outSpeakerId[0], BrotherFixture::Jan);
    EXPECT_EQ(w.copy().outCongId[0], 0);
    EXPECT_EQ(w.copy().outTalkNo[0], 0);
    EXPECT_EQ(w.view().slotTalk.text, "Lezing");
    EXPECT_EQ(w.view().slotCongregation.text, "Gemeente");

    // A new brother goes into the first empty slot; the last one removed leaves no entry.
    brotherListAnswers(BrotherFixture::Kees);
    // Kees lands in slot 1, the first empty one after Jan.
    w.pressAdd();
    EXPECT_EQ(w.copy().outSpeakerId,
              (Slots{BrotherFixture::Jan, BrotherFixture::Kees, 0, 0, 0, 0}));
    w.selectSlot(1);
    // Removing the last row moves the selection back to slot 0; removing that empties the list,
    // leaving Add as the only slot button and all six ids at 0.
    w.pressRemove();
    EXPECT_EQ(w.selectedSlot(), 0);
    w.pressRemove();
    v = w.view();
    EXPECT_TRUE(v.slotList.rows.empty());
    EXPECT_FALSE(v.replace.visible || v.remove.visible || v.slotTalk.visible ||
                 v.slotCongregation.visible);
    EXPECT_TRUE(v.add.visible);
    EXPECT_EQ(w.copy().outSpeakerId, (Slots{}));
}

TEST_F(WeekHistoryTest, SixSlotsTakeNoSeventhBrother) {
    // The ids need not be known brothers; six filled slots are enough to turn the add away
    // unchanged.
    table(openIndex()).outSpeakerId = {101, 102, 103, 104, 105, 106};
    W& w = open();
    brotherListAnswers(BrotherFixture::Jan);
    w.pressAdd();
    EXPECT_EQ(w.copy().outSpeakerId, (std::array<std::int16_t, 6>{101, 102, 103, 104, 105, 106}));
}

TEST_F(WeekHistoryTest, SlotTalkComesFromTheSpeakersTalksAndHisSetEditsAreStored) {
    table(openIndex()).outSpeakerId[0] = BrotherFixture::Kees;
    W& w = open();
    // The raw bytes of the speaker file are kept to prove later that nothing rewrote it.
    const auto before = f.dir.read("speakers.dat");

    f.tp.screens.onTalkListDialog = [](TalkListDialog& list) {
        list.cancel();
        return false;
    };
    w.pressSlotTalk();
    EXPECT_EQ(w.copy().outTalkNo[0], 0);
    EXPECT_EQ(f.dir.read("speakers.dat"), before) << "an unchanged set is not written";

    // Talk 7 of his two talks, and talk 9 added to his set on the way.
    f.tp.screens.onTalkListDialog = [](TalkListDialog& list) {
        // The list offers Kees's two talks as zero-based indices 4 and 6, talks 5 and 7. In the
        // set view talks 5, 7 and 9 are marked, OK returns to the list, and row 1 there is talk 7.
        EXPECT_EQ(list.view().caption, "Selecteer lezing");
        EXPECT_EQ(list.listTalks(), (std::vector<std::size_t>{4, 6}));
        list.pressSwitch();
        std::vector<int> rows;
        for (std::size_t r = 0; r < list.setTalks().size(); ++r)
            if (list.setTalks()[r] == 4 || list.setTalks()[r] == 6 || list.setTalks()[r] == 8)
                rows.push_back(static_cast<int>(r));
        list.setSetSelection(rows);
        list.ok();  // back to the list
        list.selectRow(1);
        list.ok();
        return list.accepted();
    };
    w.pressSlotTalk();
    EXPECT_EQ(w.copy().outTalkNo[0], 7);
    EXPECT_EQ(w.view().slotTalk.text, "Lezing - " + f.doc->talks().talk(6).title + " ( 7 ) ");
    // The edited set reaches both the brother's stored slot and the document's brother list, and
    // no message is shown along the way.
    EXPECT_EQ(talksOf(f.brotherSlot(BrotherFixture::Kees).talks), (std::vector<int>{5, 7, 9}));
    EXPECT_EQ(talksOf(f.doc->brothers().entry(f.indexOf(BrotherFixture::Kees)).talks),
              (std::vector<int>{5, 7, 9}));
    EXPECT_TRUE(f.tp.messages.shown.empty());
}

TEST_F(WeekHistoryTest, SlotTalkOfABrotherWhoIsGoneWritesNoRecord) {
    // With brother 40 unknown the list has nothing to offer; the speaker file must stay byte for
    // byte the same and no message may appear.
    table(openIndex()).outSpeakerId[0] = 40;  // no such brother
    W& w = open();
    const auto before = f.dir.read("speakers.dat");
    f.tp.screens.onTalkListDialog = [](TalkListDialog& list) {
        EXPECT_TRUE(list.listTalks().empty());
        list.ok();  // nothing to choose: acts as Cancel
        return list.accepted();
    };
    w.pressSlotTalk();
    EXPECT_EQ(f.dir.read("speakers.dat"), before);
    EXPECT_TRUE(f.tp.messages.shown.empty());
}

TEST_F(WeekHistoryTest, SlotCongregationIsPickedFromTheCongregationList) {
    WeekRecord& week = table(openIndex());
    week.outSpeakerId[0] = BrotherFixture::Jan;
    week.outCongId[0] = BrotherFixture::Hoorn;
    W& w = open();
    int preselectedRow = -1;
    auto answer = [&](int row, bool ok) {
        f.tp.screens.onCongregationListDialog = [&preselectedRow, row,
                                                 ok](CongregationListDialog& list) {
            EXPECT_TRUE(list.pickMode());
            preselectedRow = list.selection();
            if (!ok) {
                list.cancel();
                return false;
            }
            list.selectRow(row);
            list.ok();
            return list.accepted();
        };
    };
    answer(1, false);
    w.pressSlotCongregation();
    // The list starts on the row of the slot's current congregation, Hoorn, and Cancel keeps it.
    EXPECT_EQ(preselectedRow, static_cast<int>(f.congIndex(BrotherFixture::Hoorn)));
    EXPECT_EQ(w.copy().outCongId[0], BrotherFixture::Hoorn);

    answer(static_cast<int>(f.congIndex(BrotherFixture::Emmen)), true);
    w.pressSlotCongregation();
    EXPECT_EQ(w.copy().outCongId[0], BrotherFixture::Emmen);
    EXPECT_EQ(w.view().slotCongregation.text, "Emmen");
}

TEST_F(WeekHistoryTest, ClearEmptiesTheWeekEventIncludedButLeavesTheEventTable) {
    // An assembly event stored for the opened week marks it as an assembly; askedStamp and a
    // reserved byte are set too, so Clear must reset even fields the editor shows nowhere.
    SpecialEventRecord assembly;
    assembly.weekIndex = static_cast<std::uint16_t>(openIndex());
    assembly.eventFlags = WeekRecord::kAssembly;
    assembly.who = "Kringvergadering";
    f.doc->specials().storeSpecial(assembly, f.doc->weeks());
    WeekRecord& week = table(openIndex());
    week.chairmanId = BrotherFixture::Jan;
    week.askedStamp = 3;
    week.reserved[0] = 9;
    ASSERT_TRUE(week.isAssembly());
    f.doc->saveWeeks();
    // The week is on disk before clearing, so its absence after the later save shows Clear's
    // effect.
    ASSERT_NE(onDisk(today - 1), nullptr);

    W& w = open();
    EXPECT_TRUE(w.view().clear.visible);
    w.pressClear();
    WeekRecord blank;
    blank.week = static_cast<std::uint16_t>(today - 1);
    // Clear writes to the table at once, resetting everything but the week number, while the event
    // table keeps its one entry; with nothing left to clear the button is hidden.
    EXPECT_EQ(table(openIndex()), blank) << "committed at once, no longer in use";
    EXPECT_EQ(w.copy(), blank);
    EXPECT_FALSE(w.view().clear.visible);
    EXPECT_EQ(f.doc->specials().count(), 1u);

    // Cancel keeps the cleared week: it was committed before.
    w.cancel();
    EXPECT_TRUE(w.closed());
    f.doc->saveWeeks();
    EXPECT_EQ(onDisk(today - 1), nullptr);
}

TEST_F(WeekHistoryTest, WithoutHospitalityTheButtonIsHiddenButClearStillEmptiesTheFamily) {
    // Both planning switches at 0 hide the hospitality and reader buttons; the family and in-use
    // flag alone keep Clear visible, and clearing zeroes both.
    f.doc->settings().planHospitality = 0;
    f.doc->settings().planReaders = 0;
    WeekRecord& week = table(openIndex());
    week.hostId = 30002;
    week.flags = WeekRecord::kInUse;
    W& w = open();
    auto v = w.view();
    EXPECT_FALSE(v.hospitality.visible);
    EXPECT_FALSE(v.reader.visible);
    EXPECT_TRUE(v.clear.visible) << "the family alone makes the week worth clearing";
    w.pressClear();
    EXPECT_EQ(table(openIndex()).hostId, 0);
    EXPECT_EQ(table(openIndex()).flags, 0);
}

TEST_F(WeekHistoryTest, OkWritesTheWeekAndCancelDropsOnlyTheCurrentCopy) {
    W& w = open();
    brotherListAnswers(BrotherFixture::Piet);
    // After OK the change flag is reset and the file holds the week with Piet, his congregation
    // Emmen and kInUse.
    w.pressSpeaker();
    w.ok();
    EXPECT_TRUE(w.accepted());
    EXPECT_FALSE(w.changed());
    const WeekRecord* saved = onDisk(today - 1);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->speakerId, BrotherFixture::Piet);
    EXPECT_EQ(saved->speakerCongId, BrotherFixture::Emmen);
    EXPECT_NE(saved->flags & WeekRecord::kInUse, 0);

    // Cancel: the week left with a change stays in the table, the current one is dropped.
    W& again = open();
    // Jan is chosen as chairman on two weeks; the first is committed by leaving it, the second is
    // still only in the copy when Cancel comes.
    brotherListAnswers(BrotherFixture::Jan);
    again.pressChairman();
    again.pressNext();
    again.pressChairman();
    again.cancel();
    EXPECT_TRUE(again.closed());
    EXPECT_FALSE(again.accepted());
    EXPECT_EQ(table(openIndex()).chairmanId, BrotherFixture::Jan);
    EXPECT_EQ(table(openIndex() + 1).chairmanId, 0);
    // The file still has the chairman 0 written by the previous OK.
    EXPECT_EQ(onDisk(today - 1)->chairmanId, 0) << "Cancel itself writes nothing";
}

class WeekHistoryCommand : public WeekHistoryTest {
protected:
    class Host : public ShellHost {
    public:
        void requestWindowClose() override {}
        void openHelp(bool) override {}
        void enterContextHelp() override {}
        void refreshViews() override { ++refreshes; }
        void viewModeChanged() override {}
        void printDocument() override {}
        void previewDocument() override {}
        bool writeDocumentPdf(const std::string&) override { return false; }
        int refreshes = 0;
    };
    CAmbView view;
    Host host;
};

TEST_F(WeekHistoryCommand, WritesTheWeeksHoweverTheEditorClosesAndNeedsAnOwnCongregation) {
    CMainFrame frame(*f.doc, f.tp.platform, view, host);
    ASSERT_TRUE(frame.isEnabled(cmd::EditHistory));
    ASSERT_TRUE(frame.isPanelButtonEnabled(panel::EditHistory));
    brotherListAnswers(BrotherFixture::Kees);
    // The editor run by the command chooses Kees as chairman, leaves the week, chooses him as
    // reader, then cancels.
    f.tp.screens.onWeekHistoryDialog = [](W& w) {
        w.pressChairman();
        w.pressNext();
        w.pressReader();
        w.cancel();
        return false;
    };
    frame.pressPanelButton(panel::EditHistory);
    EXPECT_EQ(
        f.tp.screens.opened,
        (std::vector<std::string>{"WeekHistoryDialog", "BrotherListDialog", "BrotherListDialog"}));
    // The command writes the history file even though the editor was cancelled: the left week with
    // Kees is saved, the cancelled one is not, and views refresh once.
    ASSERT_NE(onDisk(today - 1), nullptr) << "written after a Cancel too";
    EXPECT_EQ(onDisk(today - 1)->chairmanId, BrotherFixture::Kees);
    EXPECT_EQ(onDisk(today), nullptr) << "the cancelled week is not";
    EXPECT_EQ(host.refreshes, 1);

    // Without an own congregation the panel button is off and the menu command does
    // nothing at all.
    f.doc->settings().homeCongId = 0;
    f.tp.screens.opened.clear();
    std::filesystem::remove(f.dir.file("history.dat"));
    EXPECT_FALSE(frame.isPanelButtonEnabled(panel::EditHistory));
    EXPECT_TRUE(frame.isEnabled(cmd::EditHistory));
    frame.execute(cmd::EditHistory);
    EXPECT_TRUE(f.tp.screens.opened.empty());
    EXPECT_FALSE(f.dir.exists("history.dat"));
}

}  // namespace
}  // namespace ambon
