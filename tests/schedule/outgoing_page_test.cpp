// The outgoing speakers page over real files: the week rows with their marks and event
// texts, the slot list and its buttons, adding, replacing and removing speakers with
// their talk and congregation, the swap (also into free space), the refreshing of the
// sibling pages, and what the sheet's OK and Cancel do to "history.dat".
#include "schedule/outgoing_page.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "calendar/bits.h"
#include "reference/brother_list_dialog.h"
#include "reference/congregation_list_dialog.h"
#include "reference/contact_card.h"
#include "reference/speaker_history_dialog.h"
#include "schedule/availability_dialog.h"
#include "schedule/talk_list_dialog.h"
#include "support/brother_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using B = BrotherFixture;

// Counts what a page asks of its sheet.
class FakeSheet : public SheetLink {
public:
    void refreshSiblings(const SchedulePage&) override { ++refreshes; }
    void setActivePage(int index) override { activePage = index; }
    SchedulePage* page(int) override { return nullptr; }
    int refreshes = 0;
    int activePage = -1;
};

std::uint16_t u16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The standard brothers (Assen is the own congregation; Jan and Kees are its outgoing
// speakers with talks), Emmen meeting on Wednesdays, and a page in a sheet.
class OutgoingPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.writeStandardWorld();
        auto assen = test::congregation("Assen", B::Assen);
        assen.talkCoordinatorId = B::Kees;
        auto emmen = test::congregation("Emmen", B::Emmen);
        emmen.meetingDayOdd = 3;
        emmen.meetingDayEven = 3;
        f.writeCongregations({assen, emmen, test::congregation("Hoorn", B::Hoorn)});
        f.start();
        sheet = f.doc->sheetWeek();
        page = std::make_unique<CSched>(*f.doc, f.tp.platform);
        page->setLink(&link);
    }

    // Week number of a row, and its record (marked in use).
    int number(int row) const { return sheet + row; }
    WeekRecord& week(int row) { return f.week(number(row)); }
    static void assign(WeekRecord& w, std::size_t slot, std::int16_t speaker, std::int16_t cong,
                       std::uint16_t talk) {
        w.outSpeakerId[slot] = speaker;
        w.outCongId[slot] = cong;
        w.outTalkNo[slot] = talk;
    }
    std::string date(int row, int style = 26) const { return f.doc->dateText(number(row), style); }
    CSched::View view() const { return page->view(); }
    std::string row(int r) const { return view().weeks.rows[static_cast<std::size_t>(r)]; }

    // The brother list picks this brother (-1: Cancel) and keeps its options.
    void brotherListAnswers(std::int16_t brotherId) {
        f.tp.screens.onBrotherListDialog = [this, brotherId](BrotherListDialog& list) {
            options = list.options();
            if (brotherId < 0) {
                list.cancel();
                return false;
            }
            list.selectBrother(brotherId);
            list.ok();
            return list.accepted();
        };
    }
    void talkListAnswers(int talkNo) {
        f.tp.screens.onTalkListDialog = [talkNo](TalkListDialog& list) {
            const auto& talks = list.listTalks();
            for (std::size_t r = 0; r < talks.size(); ++r)
                if (talks[r] == static_cast<std::size_t>(talkNo - 1))
                    list.selectRow(static_cast<int>(r));
            list.ok();
            return list.accepted();
        };
    }
    void congregationListAnswers(std::int16_t congId) {
        f.tp.screens.onCongregationListDialog = [this, congId](CongregationListDialog& list) {
            EXPECT_TRUE(list.pickMode());
            list.setSelection(static_cast<int>(f.congIndex(congId)));
            list.ok();
            return list.accepted();
        };
    }

    BrotherFixture f;
    FakeSheet link;
    std::unique_ptr<CSched> page;
    int sheet = 0;
    BrotherListDialog::Options options;
};

TEST_F(OutgoingPageTest, RowsShowTalkSpeakerAndCongregationWithTheirMarksAndEvents) {
    assign(week(0), 0, B::Jan, B::Emmen, 5);
    assign(week(0), 1, B::Kees, B::Hoorn, 7);
    // A circuit overseer's week hides even a full plan.
    week(1).flags |= WeekRecord::kCircuitVisit;
    assign(week(1), 0, B::Jan, B::Emmen, 5);
    week(2).flags |= WeekRecord::kAssembly;
    week(3).flags |= WeekRecord::kAssembly;
    assign(week(3), 0, B::Kees, B::Hoorn, 7);
    week(4).flags |= WeekRecord::kOtherEvent;
    // Unavailable and chairman too: only the "*" is written.
    assign(week(5), 0, B::Jan, B::Hoorn, 5);
    week(5).chairmanId = B::Jan;
    f.doc->unavailability().addUnavailable(B::Jan, number(5), f.doc->todayWeek());
    // The visiting speaker here as well as outgoing.
    assign(week(6), 0, B::Kees, B::Emmen, 0);
    week(6).speakerId = B::Kees;
    page->initialise();

    const auto v = view();
    ASSERT_EQ(v.weeks.rows.size(), 26u);
    EXPECT_EQ(v.headings, (std::vector<std::string>{"Week", "Lezing", "Spreker"}));
    EXPECT_EQ(v.weeks.tabStops, (std::vector<int>{62, 95, 190}));
    const std::vector<std::string> expected = {
        date(0) + "\t5\tJan Bakker (+...)\tEmmen",
        date(1) + "\t\tKO Bezoek",
        date(2) + "\t\tAssembly",
        date(3) + "\t7\t# Kees Visser\tHoorn",
        date(4) + "\t\tSpeciale gebeurtenis",
        date(5) + "\t5\t* Jan Bakker\tHoorn",
        date(6) + "\t   \t# Kees Visser\tEmmen",
        date(7) + "\t   \t\t",
    };
    for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(v.weeks.rows[r], expected[r]);
    EXPECT_EQ(v.weeks.rows[25], date(25) + "\t   \t\t");

    // The first week lacking a speaker or his talk: the circuit overseer's full week is
    // passed over, the assembly week without a speaker is taken.
    EXPECT_EQ(v.weeks.selected, std::vector<int>{2});
    EXPECT_EQ(v.date.text, date(2, 24));
    EXPECT_TRUE(v.unavailableLegend.visible);
    EXPECT_EQ(v.unavailableLegend.text, "( * = Spreker Niet Beschikbaar ! )");
    EXPECT_TRUE(v.conflict.visible);
    EXPECT_EQ(v.conflict.text, "# Schema Conflict") << "no speaker here to name";
    EXPECT_TRUE(v.slotList.rows.empty());
    for (const ControlView& c : {v.replace, v.remove, v.slotTalk, v.slotCongregation, v.swap,
                                 v.doSwap, v.swapPrompt, v.availability, v.history, v.details})
        EXPECT_FALSE(c.visible);
    EXPECT_TRUE(v.add.visible);
    EXPECT_EQ(page->focus(), CSched::Weeks);
}

TEST_F(OutgoingPageTest, TheConflictLabelNamesTheOtherRoleOrTheEvent) {
    week(3).flags |= WeekRecord::kAssembly;
    assign(week(3), 0, B::Kees, B::Hoorn, 7);
    week(4).flags |= WeekRecord::kOtherEvent;
    assign(week(4), 0, B::Jan, B::Hoorn, 5);
    assign(week(5), 0, B::Jan, B::Hoorn, 5);
    week(5).chairmanId = B::Jan;
    f.doc->unavailability().addUnavailable(B::Jan, number(5), f.doc->todayWeek());
    assign(week(6), 0, B::Kees, B::Emmen, 5);
    week(6).speakerId = B::Kees;
    assign(week(7), 0, B::Kees, B::Emmen, 5);
    week(7).readerId = B::Kees;
    assign(week(8), 0, B::Jan, B::Emmen, 5);
    page->initialise();

    struct Case {
        int row;
        std::string word;  // empty: the plain legend
    };
    for (const Case& c :
         {Case{3, "Assembly"}, Case{4, "Speciale gebeurtenis"}, Case{5, "Voorzitter"},
          Case{6, "Spreker"}, Case{7, "Lezer"}, Case{8, ""}}) {
        SCOPED_TRACE(c.row);
        page->selectRow(c.row);
        const auto v = view();
        EXPECT_TRUE(v.conflict.visible);
        const std::string speaker =
            c.row == 3 || c.row == 6 || c.row == 7 ? "Kees Visser" : "Jan Bakker";
        EXPECT_EQ(v.conflict.text, c.word.empty()
                                       ? "# Schema Conflict"
                                       : "# Schema Conflict  " + date(c.row, 8) + "\n" + speaker +
                                             "\n" + c.word + " - Uitzendspreker");
    }

    // Row 5: the availability button takes the legend's place.
    page->selectRow(5);
    auto v = view();
    EXPECT_TRUE(v.availability.visible);
    EXPECT_EQ(v.availability.text, "Toon beschikbaarheid - Jan Bakker");
    EXPECT_FALSE(v.unavailableLegend.visible);
    page->selectRow(6);
    v = view();
    EXPECT_FALSE(v.availability.visible);
    EXPECT_TRUE(v.unavailableLegend.visible);
}

TEST_F(OutgoingPageTest, SlotListNamesTheMeetingWeekdayAndTheButtonsFollowTheSlot) {
    assign(week(0), 0, B::Jan, B::Emmen, 5);
    assign(week(0), 1, B::Kees, B::Hoorn, 0);
    assign(week(0), 2, B::Henk, 0, 0);
    // Kees went out before: his history button shows.
    assign(week(-3), 0, B::Kees, B::Emmen, 7);
    page->initialise();
    page->selectRow(0);

    auto v = view();
    EXPECT_EQ(v.slotList.rows,
              (std::vector<std::string>{"Jan Bakker - Wednesday", "Kees Visser", "Henk Mol"}));
    EXPECT_EQ(v.slotList.selected, std::vector<int>{0});
    EXPECT_EQ(v.slotTalk.text, "Lezing - " + f.doc->talks().talk(4).title + " ( 5 ) ");
    EXPECT_EQ(v.slotCongregation.text, "Emmen");
    EXPECT_TRUE(v.details.visible);
    EXPECT_EQ(v.details.text, "Gegevens");
    EXPECT_FALSE(v.history.visible);
    EXPECT_TRUE(v.swap.visible);
    EXPECT_EQ(v.swap.text, "Wissel");
    for (const ControlView& c : {v.add, v.replace, v.remove, v.slotTalk, v.slotCongregation})
        EXPECT_TRUE(c.visible);

    page->selectSlot(1);
    EXPECT_EQ(page->focus(), CSched::Slots);
    v = view();
    EXPECT_EQ(v.slotTalk.text, "Lezing");
    EXPECT_EQ(v.slotCongregation.text, "Hoorn");
    EXPECT_TRUE(v.history.visible);
    EXPECT_EQ(v.history.text, "Toon geschiedenis - Kees Visser");
    EXPECT_EQ(row(0), date(0) + "\t   \tKees Visser (+...)\tHoorn") << "the row shows the slot";

    page->selectSlot(2);
    v = view();
    EXPECT_EQ(v.slotCongregation.text, "Gemeente");
    EXPECT_FALSE(v.details.visible);
    page->selectSlot(3);  // no such entry
    EXPECT_EQ(page->selectedEntry(), 2);

    // Another row keeps the entry as far as that week has entries; rows of weeks not
    // selected show their first slot.
    page->selectRow(1);
    EXPECT_EQ(page->selectedEntry(), 0);
    EXPECT_EQ(row(0), date(0) + "\t5\tJan Bakker (+...)\tEmmen");

    // The other buttons open their screens for the slot's speaker.
    f.doc->unavailability().addUnavailable(B::Kees, number(0), f.doc->todayWeek());
    page->selectRow(0);
    page->selectSlot(1);
    std::int16_t shown = 0;
    f.tp.screens.onAvailabilityDialog = [&](AvailabilityDialog& d) {
        shown = B::Kees;
        EXPECT_FALSE(d.view().ok.visible) << "view only";
        return false;
    };
    page->pressAvailability();
    EXPECT_EQ(shown, B::Kees);
    f.tp.screens.onSpeakerHistoryDialog = [](SpeakerHistoryDialog&) { return false; };
    page->pressHistory();
    f.tp.screens.onContactCard = [](ContactCard&) { return false; };
    page->pressDetails();
    EXPECT_EQ(
        f.tp.screens.opened,
        (std::vector<std::string>{"AvailabilityDialog", "SpeakerHistoryDialog", "ContactCard"}));
}

TEST_F(OutgoingPageTest, AddsUpToSixSpeakersEachWithTalkAndCongregation) {
    page->initialise();
    ASSERT_EQ(page->selectedRow(), 0) << "an empty window selects its first row";

    brotherListAnswers(-1);
    page->pressAdd();
    EXPECT_TRUE(view().slotList.rows.empty()) << "Cancel adds nobody";
    EXPECT_EQ(options.role, BrotherListDialog::kOutgoingSpeaker);
    EXPECT_EQ(options.congFilter, B::Assen);
    EXPECT_EQ(options.week, number(0));

    brotherListAnswers(B::Jan);
    page->pressAdd();
    talkListAnswers(5);
    page->pressSlotTalk();
    congregationListAnswers(B::Emmen);
    page->pressSlotCongregation();
    EXPECT_EQ(row(0), date(0) + "\t5\tJan Bakker\tEmmen");

    // The same brother may go out twice; every new one becomes the selected entry.
    for (std::int16_t id : {B::Kees, B::Jan, B::Kees, B::Jan, B::Kees}) {
        brotherListAnswers(id);
        page->pressAdd();
        EXPECT_EQ(page->selectedEntry(), static_cast<int>(view().slotList.rows.size()) - 1);
    }
    const WeekRecord& w = f.doc->getWeek(number(0) - 1);
    EXPECT_EQ(w.outSpeakerId,
              (std::array<std::int16_t, 6>{B::Jan, B::Kees, B::Jan, B::Kees, B::Jan, B::Kees}));
    EXPECT_EQ(w.outCongId[0], B::Emmen);
    EXPECT_EQ(w.outTalkNo[0], 5);
    EXPECT_EQ(row(0), date(0) + "\t   \tKees Visser (+...)\t");

    // A seventh adds nothing and goes back to the first.
    brotherListAnswers(B::Jan);
    page->pressAdd();
    EXPECT_EQ(view().slotList.rows.size(), 6u);
    EXPECT_EQ(page->selectedEntry(), 0);
    EXPECT_EQ(f.doc->getWeek(number(0) - 1).outSpeakerId[5], B::Kees);
}

TEST_F(OutgoingPageTest, CircuitOverseerWeekOffersNoAdd) {
    week(0).flags |= WeekRecord::kCircuitVisit;
    assign(week(0), 0, B::Jan, B::Emmen, 5);
    page->initialise();
    page->selectRow(0);
    const auto v = view();
    EXPECT_FALSE(v.add.visible);
    EXPECT_EQ(v.slotList.rows, std::vector<std::string>{"Jan Bakker - Wednesday"});
    EXPECT_EQ(row(0), date(0) + "\t\tKO Bezoek");
    page->pressAdd();
    EXPECT_TRUE(f.tp.screens.opened.empty());
}

TEST_F(OutgoingPageTest, ReplaceAndRemoveKeepTheSlotsPacked) {
    WeekRecord& w = week(0);
    assign(w, 0, B::Jan, B::Emmen, 5);
    assign(w, 1, B::Kees, B::Hoorn, 7);
    assign(w, 2, B::Henk, B::Emmen, 9);
    assign(w, 3, B::Kees, B::Assen, 11);
    assign(w, 4, B::Jan, B::Hoorn, 13);
    page->initialise();
    page->selectRow(0);

    // Removing the third of five moves the fourth and fifth up.
    page->selectSlot(2);
    page->pressRemove();
    const WeekRecord& r = f.doc->getWeek(number(0) - 1);
    EXPECT_EQ(r.outSpeakerId,
              (std::array<std::int16_t, 6>{B::Jan, B::Kees, B::Kees, B::Jan, 0, 0}));
    EXPECT_EQ(r.outCongId,
              (std::array<std::int16_t, 6>{B::Emmen, B::Hoorn, B::Assen, B::Hoorn, 0, 0}));
    EXPECT_EQ(r.outTalkNo, (std::array<std::uint16_t, 6>{5, 7, 11, 13, 0, 0}));
    EXPECT_EQ(page->selectedEntry(), 2);

    // Replacing a speaker by himself keeps his congregation and talk; by another, not.
    brotherListAnswers(B::Kees);
    page->pressReplace();
    EXPECT_EQ(r.outCongId[2], B::Assen);
    EXPECT_EQ(r.outTalkNo[2], 11);
    brotherListAnswers(B::Jan);
    page->pressReplace();
    EXPECT_EQ(r.outSpeakerId[2], B::Jan);
    EXPECT_EQ(r.outCongId[2], 0);
    EXPECT_EQ(r.outTalkNo[2], 0);

    // The last one removed leaves the week without entries and buttons.
    page->selectSlot(3);
    page->pressRemove();
    EXPECT_EQ(page->selectedEntry(), 2);
    for (int i = 0; i < 3; ++i) page->pressRemove();
    const auto v = view();
    EXPECT_TRUE(v.slotList.rows.empty());
    EXPECT_FALSE(v.remove.visible);
    EXPECT_EQ(r.outSpeakerId, (std::array<std::int16_t, 6>{}));
    page->pressRemove();  // nothing left to remove
    EXPECT_EQ(r.outSpeakerId, (std::array<std::int16_t, 6>{}));
}

TEST_F(OutgoingPageTest, TalkListEditsReachTheBrotherRecord) {
    assign(week(0), 0, B::Kees, B::Emmen, 0);
    page->initialise();
    page->selectRow(0);
    const auto before = f.dir.read("speakers.dat");
    f.tp.screens.onTalkListDialog = [](TalkListDialog& list) {
        list.cancel();
        return false;
    };
    page->pressSlotTalk();
    EXPECT_EQ(f.doc->getWeek(number(0) - 1).outTalkNo[0], 0);
    EXPECT_EQ(f.dir.read("speakers.dat"), before) << "an unchanged set is not written";

    // Talk 7 of his two, and talk 9 added to his set on the way.
    f.tp.screens.onTalkListDialog = [](TalkListDialog& list) {
        EXPECT_EQ(list.listTalks(), (std::vector<std::size_t>{4, 6}));
        list.pressSwitch();
        std::vector<int> rows;
        for (std::size_t r = 0; r < list.setTalks().size(); ++r)
            if (list.setTalks()[r] == 4 || list.setTalks()[r] == 6 || list.setTalks()[r] == 8)
                rows.push_back(static_cast<int>(r));
        list.setSetSelection(rows);
        list.ok();
        list.selectRow(1);
        list.ok();
        return list.accepted();
    };
    page->pressSlotTalk();
    EXPECT_EQ(f.doc->getWeek(number(0) - 1).outTalkNo[0], 7);
    EXPECT_TRUE(testBit(f.brotherSlot(B::Kees).talks, 8));
    EXPECT_EQ(row(0), date(0) + "\t7\tKees Visser\tEmmen");

    // A speaker no longer in the table: nothing is written for him.
    WeekRecord& w = f.doc->getWeek(number(0) - 1);
    w.outSpeakerId[0] = 42;
    const auto now = f.dir.read("speakers.dat");
    f.tp.screens.onTalkListDialog = [](TalkListDialog& list) {
        EXPECT_TRUE(list.listTalks().empty());
        list.ok();
        return list.accepted();
    };
    page->pressSlotTalk();
    EXPECT_EQ(f.dir.read("speakers.dat"), now);
    EXPECT_TRUE(f.tp.messages.shown.empty());
}

TEST_F(OutgoingPageTest, SwapExchangesTwoAssignmentsBetweenWeeks) {
    assign(week(0), 0, B::Jan, B::Emmen, 5);
    assign(week(0), 1, B::Henk, B::Hoorn, 9);
    assign(week(2), 0, B::Kees, B::Hoorn, 7);
    page->initialise();
    page->selectRow(0);
    page->pressSwap();
    ASSERT_TRUE(page->swapPending());
    auto v = view();
    const std::string source = "Jan Bakker (" + date(0, 9) + ")";
    EXPECT_TRUE(v.swapPrompt.visible);
    EXPECT_EQ(v.swapPrompt.text, "Selecteer een spreker om te ruilen met " + source + " of -> ");
    EXPECT_EQ(v.swap.text, "Annuleer wissel");
    EXPECT_FALSE(v.doSwap.visible) << "not with the source week itself";
    for (const ControlView& c : {v.add, v.replace, v.remove}) EXPECT_FALSE(c.visible);

    page->selectRow(2);
    v = view();
    EXPECT_EQ(v.slotList.rows, (std::vector<std::string>{"Kees Visser", " +..."}));
    EXPECT_TRUE(v.doSwap.visible);
    EXPECT_EQ(v.doSwap.text, "Wissel " + source + " <-> Kees Visser (" + date(2, 9) + ")");

    page->pressDoSwap();
    EXPECT_FALSE(page->swapPending());
    EXPECT_EQ(row(0), date(0) + "\t7\tKees Visser (+...)\tHoorn");
    EXPECT_EQ(row(2), date(2) + "\t5\tJan Bakker\tEmmen");
    v = view();
    EXPECT_FALSE(v.swapPrompt.visible);
    EXPECT_FALSE(v.doSwap.visible);
    EXPECT_EQ(v.swap.text, "Wissel");
    EXPECT_TRUE(v.add.visible);

    // Started and cancelled: nothing moves.
    page->pressSwap();
    page->selectRow(0);
    page->pressSwap();
    EXPECT_FALSE(page->swapPending());
    EXPECT_EQ(row(2), date(2) + "\t5\tJan Bakker\tEmmen");
    page->pressDoSwap();
    EXPECT_EQ(row(0), date(0) + "\t7\tKees Visser (+...)\tHoorn");
}

TEST_F(OutgoingPageTest, SwapIntoFreeSpaceLeavesAGapThatIsPackedLater) {
    assign(week(0), 0, B::Jan, B::Emmen, 5);
    assign(week(0), 1, B::Henk, B::Hoorn, 9);
    assign(week(2), 0, B::Kees, B::Hoorn, 7);
    page->initialise();
    page->selectRow(0);
    page->pressSwap();
    page->selectRow(2);
    page->selectSlot(1);  // " +..."
    auto v = view();
    EXPECT_FALSE(v.slotTalk.visible) << "the free entry has no talk to set";
    EXPECT_EQ(v.doSwap.text, "Wissel Jan Bakker (" + date(0, 9) + ") <->  (" + date(2, 9) + ")");
    page->pressDoSwap();

    const WeekRecord& from = f.doc->getWeek(number(0) - 1);
    const WeekRecord& to = f.doc->getWeek(number(2) - 1);
    EXPECT_EQ(to.outSpeakerId[1], B::Jan);
    EXPECT_EQ(to.outCongId[1], B::Emmen);
    EXPECT_EQ(to.outTalkNo[1], 5);
    EXPECT_EQ(from.outSpeakerId[0], 0);
    EXPECT_EQ(from.outSpeakerId[1], B::Henk);
    EXPECT_EQ(row(0), date(0) + "\t   \t (+...)\t");
    EXPECT_EQ(view().slotList.rows,
              (std::vector<std::string>{"Kees Visser", "Jan Bakker - Wednesday"}));

    page->selectRow(0);
    EXPECT_EQ(from.outSpeakerId, (std::array<std::int16_t, 6>{B::Henk, 0, 0, 0, 0, 0}));
    EXPECT_EQ(from.outCongId[0], B::Hoorn);
    EXPECT_EQ(from.outTalkNo[0], 9);
    EXPECT_EQ(row(0), date(0) + "\t9\tHenk Mol\tHoorn");
}

// Where the free entry would point past the six slots, or into a week without
// entries, the swap still lands in a real slot of the week.
TEST_F(OutgoingPageTest, SwapTargetsAreAlwaysRealSlots) {
    assign(week(0), 0, B::Jan, B::Emmen, 5);
    for (std::size_t s = 0; s < 6; ++s) assign(week(1), s, B::Kees, B::Hoorn, 7);
    // A week whose only speaker sits behind an empty slot (as a swap leaves it).
    assign(week(3), 1, B::Henk, B::Hoorn, 9);
    page->initialise();
    page->selectRow(0);
    page->pressSwap();

    // A full week offers no free entry.
    page->selectRow(1);
    EXPECT_EQ(view().slotList.rows.size(), 6u);
    page->selectSlot(6);
    EXPECT_EQ(page->selectedEntry(), 0);

    // An empty week offers its first slot.
    page->selectRow(2);
    auto v = view();
    EXPECT_EQ(v.slotList.rows, std::vector<std::string>{" +..."});
    EXPECT_TRUE(v.doSwap.visible);
    EXPECT_FALSE(v.slotCongregation.visible);

    // A week with a gap: its entry swaps the speaker it names.
    page->selectRow(3);
    v = view();
    EXPECT_EQ(v.slotList.rows, (std::vector<std::string>{"Henk Mol", " +..."}));
    EXPECT_EQ(page->selectedSlot(), 1);
    EXPECT_EQ(v.doSwap.text,
              "Wissel Jan Bakker (" + date(0, 9) + ") <-> Henk Mol (" + date(3, 9) + ")");
    page->pressDoSwap();
    EXPECT_EQ(f.doc->getWeek(number(0) - 1).outSpeakerId[0], B::Henk);
    EXPECT_EQ(f.doc->getWeek(number(3) - 1).outSpeakerId,
              (std::array<std::int16_t, 6>{B::Jan, 0, 0, 0, 0, 0}));

    // And into the empty week: the assignment becomes its first slot.
    page->pressSwap();
    page->selectRow(2);
    page->pressDoSwap();
    const WeekRecord& empty = f.doc->getWeek(number(2) - 1);
    EXPECT_EQ(empty.outSpeakerId[0], B::Jan);
    EXPECT_EQ(empty.outCongId[0], B::Emmen);
    EXPECT_EQ(empty.outTalkNo[0], 5);
    EXPECT_EQ(f.doc->getWeek(number(3) - 1).outSpeakerId[0], 0);
    const WeekRecord& full = f.doc->getWeek(number(1) - 1);
    for (std::size_t s = 0; s < 6; ++s) EXPECT_EQ(full.outSpeakerId[s], B::Kees);
    EXPECT_EQ(full.reserved, (std::array<std::uint8_t, 6>{}));
}

TEST_F(OutgoingPageTest, ConflictChangesRefreshTheSiblingsExceptOnTheirOwnRefresh) {
    assign(week(0), 0, B::Jan, B::Emmen, 5);
    week(0).chairmanId = B::Jan;
    page->initialise();
    EXPECT_EQ(link.refreshes, 1) << "the first build found a conflict";
    page->selectRow(3);
    EXPECT_EQ(link.refreshes, 1) << "no change, no refresh";

    // The sheet moves 26 weeks on: no conflict there, and no refresh sent back.
    f.doc->setSheetWeek(sheet + 26);
    page->siblingRefresh();
    EXPECT_EQ(page->firstIndex(), sheet + 25);
    EXPECT_EQ(row(0), f.doc->dateText(sheet + 26, 26) + "\t   \t\t");
    EXPECT_FALSE(view().conflict.visible);
    EXPECT_EQ(link.refreshes, 1);

    // Kees, chairman in row 3 of these weeks, is added as an outgoing speaker there.
    f.week(sheet + 29).chairmanId = B::Kees;
    brotherListAnswers(B::Kees);
    page->pressAdd();
    EXPECT_EQ(row(3), f.doc->dateText(sheet + 29, 26) + "\t   \t# Kees Visser\t");
    EXPECT_EQ(link.refreshes, 2);
    page->pressRemove();
    EXPECT_EQ(link.refreshes, 3) << "and again when the conflict is gone";
}

// The sheet may refresh a page before it was ever shown, and the overview may pick one
// of its rows: the page takes the sheet's first week only then.
TEST_F(OutgoingPageTest, APageNotShownYetWaitsForTheSheetsFirstWeek) {
    assign(week(1), 1, B::Jan, B::Emmen, 5);  // a gap, packed only once the week is selected
    f.doc->setSheetWeek(sheet + 1);
    page->siblingRefresh();
    EXPECT_FALSE(page->initialised());
    EXPECT_TRUE(view().weeks.rows.empty());
    EXPECT_FALSE(view().add.visible);
    page->pressAdd();
    EXPECT_TRUE(f.tp.screens.opened.empty());
    EXPECT_EQ(f.doc->getWeek(number(1) - 1).outSpeakerId[1], B::Jan);

    page->selectRow(0);
    EXPECT_TRUE(page->initialised());
    EXPECT_EQ(page->firstIndex(), sheet);
    EXPECT_EQ(page->selectedRow(), 0);
    EXPECT_EQ(f.doc->getWeek(number(1) - 1).outSpeakerId[0], B::Jan);
    EXPECT_EQ(row(0), date(1) + "\t5\tJan Bakker\tEmmen");
}

TEST_F(OutgoingPageTest, SheetOkCommitsTheSelectedWeekAndWritesBothFiles) {
    assign(week(5), 0, B::Kees, B::Hoorn, 7);
    ASSERT_TRUE(f.doc->saveWeeks());
    page->initialise();
    ASSERT_EQ(page->selectedRow(), 0);
    // A week nobody planned: adding marks nothing in use until the week is committed.
    brotherListAnswers(B::Jan);
    page->pressAdd();
    congregationListAnswers(B::Emmen);
    page->pressSlotCongregation();
    talkListAnswers(5);
    page->pressSlotTalk();
    // Whatever left the week unmarked, OK commits it before writing.
    f.doc->getWeek(number(0) - 1).flags = 0;
    std::filesystem::remove(f.dir.file("special.dat"));

    page->sheetOk();
    const auto bytes = f.dir.read("history.dat");
    ASSERT_EQ(bytes.size(), 128u);
    EXPECT_EQ(u16At(bytes, 0), number(0));
    EXPECT_EQ(u16At(bytes, 20), WeekRecord::kInUse);
    EXPECT_EQ(u16At(bytes, 28), B::Jan);
    EXPECT_EQ(u16At(bytes, 40), B::Emmen);
    EXPECT_EQ(u16At(bytes, 52), 5);
    for (std::size_t at = 30; at < 40; ++at) EXPECT_EQ(bytes[at], 0) << at;
    EXPECT_EQ(u16At(bytes, 64), number(5));
    EXPECT_EQ(u16At(bytes, 64 + 28), B::Kees);
    EXPECT_EQ(u16At(bytes, 64 + 52), 7);
    EXPECT_TRUE(f.dir.exists("special.dat"));
    EXPECT_TRUE(f.dir.read("special.dat").empty());
    EXPECT_TRUE(f.tp.messages.shown.empty());
}

TEST_F(OutgoingPageTest, SheetCancelReadsWeeksAndEventsBack) {
    assign(week(1), 0, B::Kees, B::Hoorn, 7);
    ASSERT_TRUE(f.doc->saveWeeks());
    const auto before = f.dir.read("history.dat");
    page->initialise();
    brotherListAnswers(B::Jan);
    page->pressAdd();
    page->selectRow(1);
    page->pressRemove();
    SpecialEventRecord event;
    event.weekIndex = static_cast<std::uint16_t>(number(2) - 1);
    event.eventFlags = WeekRecord::kAssembly;
    f.doc->specials().storeSpecial(event, f.doc->weeks());
    ASSERT_EQ(f.doc->specials().count(), 1u);

    page->sheetCancel();
    EXPECT_EQ(f.doc->specials().count(), 0u);
    EXPECT_EQ(f.doc->getWeek(number(0) - 1).outSpeakerId[0], 0);
    EXPECT_EQ(f.doc->getWeek(number(1) - 1).outSpeakerId[0], B::Kees);
    EXPECT_FALSE(f.doc->getWeek(number(2) - 1).isAssembly());
    EXPECT_EQ(f.dir.read("history.dat"), before);
}

}  // namespace
}  // namespace ambon
