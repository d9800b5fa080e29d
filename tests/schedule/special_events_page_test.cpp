// The special events page and its event editor over real files: what each kind of event
// cancels in its week and the question that lists it, the editor's two refusals and its
// 104 weeks, the kinds' names and allowed assistants, adding, editing and removing with
// the list and buttons that follow, and what the sheet's OK and Cancel do to "special.dat"
// and "history.dat".
#include <gtest/gtest.h>

#include "calendar/text_services.h"
#include "schedule/special_event_dialog.h"
#include "schedule/special_events_page.h"
#include "support/brother_fixture.h"
#include "support/byte_image.h"
#include "support/store_fixtures.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::ByteImage;
using test::ByteVector;
using E = SpecialEventDialog;

constexpr std::int16_t kJansen = 30001;
constexpr std::int16_t kPieters = 30002;

// A sheet that only counts the refreshes a page asks for.
class CountingSheet : public SheetLink {
public:
    void refreshSiblings(const SchedulePage& from) override {
        ++refreshes;
        lastFrom = &from;
    }
    void setActivePage(int) override {}
    SchedulePage* page(int) override { return nullptr; }
    int refreshes = 0;
    const SchedulePage* lastFrom = nullptr;
};

const char* const kClosing =
    "\nklik OK to accept these changes or CANCEL to \nselect another event.\n\n";

// The standard brothers and two hospitality families. Week "planned" (three weeks ahead)
// has a visiting speaker with his talk and congregation, a chairman and a family; week
// "full" (five weeks ahead) has all of that, a reader and two outgoing speakers.
class SpecialEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.writeStandardWorld();
        ByteVector hosts = test::concat({test::namedIdRecord("Fam. Jansen", kJansen),
                                         test::namedIdRecord("Fam. Pieters", kPieters)});
        f.dir.write("hospital.dat", hosts);
        f.start();
        today = f.doc->todayWeek();
        planned = today + 3;
        full = today + 5;

        WeekRecord& p = f.week(planned);
        p.speakerId = BrotherFixture::Piet;
        p.talkNo = 5;
        p.speakerCongId = BrotherFixture::Emmen;
        p.askedStamp = static_cast<std::int16_t>(today);
        p.confirmedStamp = static_cast<std::int16_t>(today);
        p.chairmanId = BrotherFixture::Kees;
        p.hostId = kJansen;

        WeekRecord& w = f.week(full);
        w = p;
        w.week = static_cast<std::uint16_t>(full);
        w.readerId = BrotherFixture::Jan;
        w.hostId = kPieters;
        w.outSpeakerId[0] = BrotherFixture::Henk;
        w.outCongId[0] = BrotherFixture::Hoorn;
        w.outTalkNo[0] = 7;
        w.outSpeakerId[1] = BrotherFixture::Bert;

        page = std::make_unique<CCovisit>(*f.doc, f.tp.platform);
        page->setLink(&sheet);
        page->initialise();
    }

    // The combo entry of week number n.
    int entryOf(int weekNumber) const { return weekNumber - today; }
    WeekRecord& week(int weekNumber) { return f.doc->getWeek(weekNumber - 1); }
    std::string date(int weekNumber, int flags) const { return f.doc->dateText(weekNumber, flags); }

    // The editor answers by choosing this week and kind, typing a name when one is given,
    // and pressing OK; the texts of the boxes it showed are kept.
    void editorChooses(int weekNumber, std::uint16_t kind, std::string name = {}) {
        f.tp.screens.onSpecialEventDialog = [=, this](E& editor) {
            editor.selectWeek(entryOf(weekNumber));
            editor.chooseKind(kind);
            if (!name.empty()) editor.setWho(name);
            editor.ok();
            return editor.accepted();
        };
    }
    std::string question(int weekNumber, const std::string& who, const std::string& lines) const {
        return "Adding the " + who + " will require the following \nchanges to the " +
               date(weekNumber, 2) + " schedule:    \n\n" + lines + kClosing;
    }

    BrotherFixture f;
    CountingSheet sheet;
    std::unique_ptr<CCovisit> page;
    int today = 0;
    int planned = 0;
    int full = 0;
};

TEST_F(SpecialEventsTest, CircuitVisitCancelsOnlyTheLocalTalkUntilHospitalityIsUnchecked) {
    const WeekRecord before = week(planned);
    bool closedAfterCancel = true;
    f.tp.screens.onSpecialEventDialog = [&](E& editor) {
        editor.selectWeek(entryOf(planned));
        editor.chooseKind(WeekRecord::kCircuitVisit);
        f.tp.messages.answer(MsgResult::Cancel);
        editor.ok();
        closedAfterCancel = editor.closed();
        EXPECT_EQ(week(planned), before);
        editor.setAllowHospitality(false);
        f.tp.messages.answer(MsgResult::Ok);
        editor.ok();
        return editor.accepted();
    };
    page->pressAdd();

    ASSERT_EQ(f.tp.messages.shown.size(), 2u);
    const auto& first = f.tp.messages.shown[0];
    EXPECT_EQ(first.text,
              question(planned, "KO Bezoek", "* Cancel plaatselijke spreker Piet Smit *\n"));
    EXPECT_EQ(first.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(first.icon, MsgIcon::Question);
    // Cancel on the question keeps the editor open and the week as it was.
    EXPECT_FALSE(closedAfterCancel);
    EXPECT_EQ(f.tp.messages.shown[1].text, question(planned, "KO Bezoek",
                                                    "* Cancel plaatselijke spreker Piet Smit *\n"
                                                    "* Cancel Gastgezin Fam. Jansen *\n"));

    const WeekRecord& after = week(planned);
    EXPECT_EQ(after.speakerId, 0);
    EXPECT_EQ(after.talkNo, 0);
    EXPECT_EQ(after.speakerCongId, 0);
    EXPECT_EQ(after.hostId, 0);
    EXPECT_EQ(after.chairmanId, BrotherFixture::Kees);
    // When the speaker was asked and confirmed stays recorded.
    EXPECT_EQ(after.askedStamp, before.askedStamp);
    EXPECT_EQ(after.confirmedStamp, before.confirmedStamp);
    EXPECT_EQ(after.flags,
              WeekRecord::kInUse | WeekRecord::kCircuitVisit | WeekRecord::kAllowChairman);

    ASSERT_EQ(f.doc->specials().count(), 1u);
    const SpecialEventRecord& e = f.doc->specials().event(0);
    EXPECT_EQ(e.weekIndex, planned - 1);
    EXPECT_EQ(e.eventFlags, WeekRecord::kCircuitVisit | WeekRecord::kAllowChairman);
    EXPECT_EQ(e.who, "KO Bezoek");
}

TEST_F(SpecialEventsTest, AssemblyCancelsTalkAndAllAssistantsButNoOutgoingSpeaker) {
    const WeekRecord before = week(full);
    editorChooses(full, WeekRecord::kAssembly);
    page->pressAdd();

    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.lastText(), question(full, "Assembly",
                                                 "* Cancel plaatselijke spreker Piet Smit *\n"
                                                 "* Cancel voorzitter Kees Visser *\n"
                                                 "* Cancel Gastgezin Fam. Pieters *\n"
                                                 "* Cancel Lezer Jan Bakker *\n"));
    const WeekRecord& after = week(full);
    EXPECT_EQ(after.speakerId, 0);
    EXPECT_EQ(after.talkNo, 0);
    EXPECT_EQ(after.speakerCongId, 0);
    EXPECT_EQ(after.chairmanId, 0);
    EXPECT_EQ(after.hostId, 0);
    EXPECT_EQ(after.readerId, 0);
    EXPECT_EQ(after.outSpeakerId, before.outSpeakerId);
    EXPECT_EQ(after.outCongId, before.outCongId);
    EXPECT_EQ(after.outTalkNo, before.outTalkNo);
    // The cancellation marks are the editor's own: neither the event nor the week keeps them.
    EXPECT_EQ(after.flags, WeekRecord::kInUse | WeekRecord::kAssembly);
    EXPECT_EQ(f.doc->specials().event(0).eventFlags, WeekRecord::kAssembly);
}

TEST_F(SpecialEventsTest, OtherEventCancelsOnlyWhatItDoesNotAllow) {
    // Another event allows nobody by default; allowing the reader and the chairman keeps
    // them, and an allowed assistant the week does not have changes nothing.
    f.tp.screens.onSpecialEventDialog = [&](E& editor) {
        editor.selectWeek(entryOf(full));
        editor.chooseKind(WeekRecord::kOtherEvent);
        editor.setWho("Gemeentedag");
        editor.setAllowReader(true);
        editor.setAllowChairman(true);
        editor.ok();
        return editor.accepted();
    };
    page->pressAdd();
    EXPECT_EQ(f.tp.messages.lastText(), question(full, "Gemeentedag",
                                                 "* Cancel plaatselijke spreker Piet Smit *\n"
                                                 "* Cancel Gastgezin Fam. Pieters *\n"));
    EXPECT_EQ(week(full).readerId, BrotherFixture::Jan);
    EXPECT_EQ(week(full).chairmanId, BrotherFixture::Kees);
    EXPECT_EQ(week(full).hostId, 0);
}

TEST_F(SpecialEventsTest, QuestionForAnEventWithoutNameStillNamesItsWeek) {
    // The name field emptied after choosing the kind: the question keeps no "%1" and
    // still tells which week changes.
    f.tp.screens.onSpecialEventDialog = [&](E& editor) {
        editor.selectWeek(entryOf(planned));
        editor.chooseKind(WeekRecord::kAssembly);
        editor.setWho("");
        editor.ok();
        return editor.accepted();
    };
    page->pressAdd();
    EXPECT_EQ(f.tp.messages.lastText(), question(planned, "",
                                                 "* Cancel plaatselijke spreker Piet Smit *\n"
                                                 "* Cancel voorzitter Kees Visser *\n"
                                                 "* Cancel Gastgezin Fam. Jansen *\n"));
}

TEST_F(SpecialEventsTest, AnEmptyWeekAsksNothing) {
    editorChooses(today + 1, WeekRecord::kAssembly);
    page->pressAdd();
    EXPECT_TRUE(f.tp.messages.shown.empty());
    ASSERT_EQ(f.doc->specials().count(), 1u);
    EXPECT_EQ(f.doc->specials().event(0).weekIndex, today);
    EXPECT_EQ(week(today + 1).flags, WeekRecord::kInUse | WeekRecord::kAssembly);
}

TEST_F(SpecialEventsTest, EditorRefusesOkWithoutWeekOrKind) {
    E editor(*f.doc, f.tp.messages);
    editor.ok();
    EXPECT_EQ(f.tp.messages.lastText(), "Selecteer een week");
    EXPECT_FALSE(editor.closed());

    editor.chooseKind(WeekRecord::kAssembly);
    editor.ok();
    EXPECT_EQ(f.tp.messages.lastText(), "Selecteer een week");
    EXPECT_FALSE(editor.closed());

    E noKind(*f.doc, f.tp.messages);
    noKind.selectWeek(2);
    noKind.ok();
    EXPECT_EQ(f.tp.messages.lastText(), "Selecteer een gebeurtenis");
    EXPECT_FALSE(noKind.closed());
    // Going back to "Selecteer Week" is refused again.
    noKind.chooseKind(WeekRecord::kOtherEvent);
    noKind.selectWeek(0);
    noKind.ok();
    EXPECT_EQ(f.tp.messages.lastText(), "Selecteer een week");
    EXPECT_FALSE(noKind.closed());
    EXPECT_EQ(f.tp.messages.shown.size(), 4u);
    EXPECT_EQ(f.doc->specials().count(), 0u);
}

TEST_F(SpecialEventsTest, ComboOffersTheHundredAndFourWeeksAfterThisOne) {
    E editor(*f.doc, f.tp.messages);
    auto v = editor.view();
    ASSERT_EQ(v.weeks.rows.size(), 105u);
    EXPECT_EQ(v.weeks.rows[0], "Selecteer Week");
    EXPECT_EQ(v.weeks.selected, std::vector<int>{0});
    // The current week is not offered: the list starts with the following one.
    EXPECT_EQ(v.weeks.rows[1], date(today + 1, 10));
    EXPECT_EQ(v.weeks.rows[104], date(today + 104, 10));
    EXPECT_EQ(v.caption, "Bewerk gebeurtenis");

    editor.selectWeek(104);
    editor.chooseKind(WeekRecord::kAssembly);
    editor.ok();
    ASSERT_TRUE(editor.accepted());
    EXPECT_EQ(editor.event().weekIndex, today + 103);

    // An edited event selects its week's entry; one outside the weeks offered selects
    // nothing (the current week shows "Selecteer Week") and is refused until a week is
    // chosen.
    struct Case {
        int weekIndex;
        int entry;
    } cases[] = {
        {today, 1}, {today + 103, 104}, {today - 1, 0}, {today - 30, -1}, {today + 104, -1}};
    for (const auto& c : cases) {
        SpecialEventRecord event;
        event.weekIndex = static_cast<std::uint16_t>(c.weekIndex);
        event.eventFlags = WeekRecord::kAssembly;
        E edit(*f.doc, f.tp.messages, event);
        EXPECT_EQ(edit.weekEntry(), c.entry) << c.weekIndex - today;
        const auto shown = edit.view().weeks;
        EXPECT_EQ(shown.current(), c.entry) << c.weekIndex - today;
        if (c.entry <= 0) {
            edit.ok();
            EXPECT_FALSE(edit.closed());
            EXPECT_EQ(f.tp.messages.lastText(), "Selecteer een week");
        }
    }
}

TEST_F(SpecialEventsTest, KindsSetTheirNameAndWhoMayStillBePlanned) {
    struct Case {
        std::uint16_t kind;
        const char* name;
        bool group, chairman, hospitality, reader;  // shown
        bool chairmanOn, hospitalityOn;             // checked by default
    } cases[] = {
        {WeekRecord::kAssembly, "Assembly", false, false, false, false, false, false},
        {WeekRecord::kCircuitVisit, "KO Bezoek", true, true, true, false, true, true},
        {WeekRecord::kOtherEvent, "Speciale gebeurtenis", true, true, true, true, false, false},
    };
    for (const auto& c : cases) {
        E editor(*f.doc, f.tp.messages);
        // A new event has no kind yet: nothing to allow.
        EXPECT_FALSE(editor.view().allowGroup.visible);
        editor.setWho("Eigen naam");
        editor.setAllowReader(true);
        editor.chooseKind(c.kind);
        auto v = editor.view();
        EXPECT_EQ(v.who.text, c.name);
        EXPECT_EQ(v.assembly.checked, c.kind == WeekRecord::kAssembly);
        EXPECT_EQ(v.circuitVisit.checked, c.kind == WeekRecord::kCircuitVisit);
        EXPECT_EQ(v.other.checked, c.kind == WeekRecord::kOtherEvent);
        EXPECT_EQ(v.allowGroup.visible, c.group) << c.name;
        EXPECT_EQ(v.allowGroup.text, " Planning Toestaan ");
        EXPECT_EQ(v.allowChairman.visible, c.chairman) << c.name;
        EXPECT_EQ(v.allowHospitality.visible, c.hospitality) << c.name;
        EXPECT_EQ(v.allowReader.visible, c.reader) << c.name;
        EXPECT_EQ(v.allowChairman.checked, c.chairmanOn) << c.name;
        EXPECT_EQ(v.allowHospitality.checked, c.hospitalityOn) << c.name;
        // The reader ticked before the kind was chosen is reset with the kind.
        EXPECT_FALSE(v.allowReader.checked) << c.name;
    }

    // Choosing another kind after typing replaces the typed name.
    E editor(*f.doc, f.tp.messages);
    editor.chooseKind(WeekRecord::kCircuitVisit);
    editor.setWho("Broeder de Groot");
    editor.chooseKind(WeekRecord::kOtherEvent);
    EXPECT_EQ(editor.view().who.text, "Speciale gebeurtenis");
    EXPECT_FALSE(editor.view().circuitVisit.checked);
    EXPECT_FALSE(editor.view().allowChairman.checked);
}

TEST_F(SpecialEventsTest, EditorShowsAnEventAndCutsLongTexts) {
    SpecialEventRecord event;
    event.weekIndex = static_cast<std::uint16_t>(today + 9);
    event.eventFlags = WeekRecord::kCircuitVisit | WeekRecord::kAllowHospitality;
    event.who = "Br. de Groot";
    event.talkTitle = "Blijf waakzaam";
    E editor(*f.doc, f.tp.messages, event);
    auto v = editor.view();
    EXPECT_EQ(v.weeks.current(), 10);
    EXPECT_TRUE(v.circuitVisit.checked);
    EXPECT_EQ(v.who.text, "Br. de Groot");
    EXPECT_EQ(v.title.text, "Blijf waakzaam");
    EXPECT_FALSE(v.allowChairman.checked);
    EXPECT_TRUE(v.allowHospitality.checked);
    EXPECT_FALSE(v.allowReader.visible);

    // Limits count characters, not bytes.
    std::string longName, longTitle;
    for (int i = 0; i < 45; ++i) longName += "é";
    for (int i = 0; i < 100; ++i) longTitle += "ë";
    editor.setWho(longName);
    editor.setTitle(longTitle);
    editor.ok();
    ASSERT_TRUE(editor.accepted());
    EXPECT_EQ(utf8Length(editor.event().who), E::kWhoLimit);
    EXPECT_EQ(utf8Length(editor.event().talkTitle), E::kTitleLimit);
    EXPECT_EQ(editor.event().eventFlags, WeekRecord::kCircuitVisit | WeekRecord::kAllowHospitality);
}

TEST_F(SpecialEventsTest, ListAndButtonsFollowTheSelectionAndEveryChange) {
    auto v = page->view();
    EXPECT_EQ(page->caption(), "Grote Vergaderingen, KO Bezoek, etc");
    EXPECT_TRUE(v.events.rows.empty());
    EXPECT_EQ(v.events.tabStops, std::vector<int>{60});
    EXPECT_EQ(v.weekHeading, "Week");
    EXPECT_EQ(v.eventHeading, "Gebeurtenis");
    EXPECT_TRUE(v.add.visible);
    EXPECT_FALSE(v.edit.visible);
    EXPECT_FALSE(v.remove.visible);

    editorChooses(today + 20, WeekRecord::kOtherEvent, "Gemeentedag");
    page->pressAdd();
    editorChooses(today + 2, WeekRecord::kAssembly);
    page->pressAdd();
    EXPECT_EQ(sheet.refreshes, 2);
    EXPECT_EQ(sheet.lastFrom, page.get());
    EXPECT_TRUE(page->changed());

    v = page->view();
    EXPECT_EQ(v.events.rows, (std::vector<std::string>{date(today + 2, 10) + "\tAssembly",
                                                       date(today + 20, 10) + "\tGemeentedag"}));
    EXPECT_TRUE(v.events.selected.empty());
    EXPECT_FALSE(v.edit.visible);

    page->selectEvent(1);
    v = page->view();
    EXPECT_EQ(v.events.selected, std::vector<int>{1});
    EXPECT_EQ(v.edit.text, "Bewerken");
    EXPECT_TRUE(v.edit.visible);
    EXPECT_EQ(v.remove.text, "Verwijderen");
    EXPECT_TRUE(v.remove.visible);

    // A sibling's refresh keeps the selection and sends nothing back.
    page->siblingRefresh();
    EXPECT_EQ(page->selectedRow(), 1);
    EXPECT_EQ(sheet.refreshes, 2);

    // The overview's row counts weeks from the sheet's first week.
    f.doc->setSheetWeek(today + 1);
    page->selectRow(1);
    EXPECT_EQ(page->selectedRow(), 0);
    page->selectRow(19);
    EXPECT_EQ(page->selectedRow(), 1);
    page->selectRow(3);
    EXPECT_EQ(page->selectedRow(), -1);

    // A cancelled editor changes nothing and refreshes nobody.
    page->selectEvent(0);
    f.tp.screens.onSpecialEventDialog = [](E& editor) {
        editor.cancel();
        return false;
    };
    page->pressEdit();
    EXPECT_EQ(sheet.refreshes, 2);
    EXPECT_EQ(page->selectedRow(), 0);

    page->pressRemove();
    EXPECT_EQ(sheet.refreshes, 3);
    v = page->view();
    EXPECT_EQ(v.events.rows, std::vector<std::string>{date(today + 20, 10) + "\tGemeentedag"});
    EXPECT_FALSE(v.remove.visible);
    EXPECT_EQ(f.tp.screens.opened.size(), 3u);
}

TEST_F(SpecialEventsTest, RemovingAnEventClearsItsMarksButRestoresNothing) {
    editorChooses(full, WeekRecord::kAssembly);
    page->pressAdd();
    page->selectEvent(0);
    page->pressRemove();

    EXPECT_EQ(f.doc->specials().count(), 0u);
    const WeekRecord& after = week(full);
    EXPECT_EQ(after.flags, WeekRecord::kInUse);
    EXPECT_FALSE(after.hasEvent());
    EXPECT_EQ(after.speakerId, 0);
    EXPECT_EQ(after.chairmanId, 0);
    EXPECT_EQ(after.hostId, 0);
    EXPECT_EQ(after.readerId, 0);
    EXPECT_EQ(after.outSpeakerId[0], BrotherFixture::Henk);
}

TEST_F(SpecialEventsTest, EditingKeepsOneEventAndMovesItWithItsWeek) {
    editorChooses(today + 8, WeekRecord::kOtherEvent, "Gemeentedag");
    page->pressAdd();

    // Same week: the event is replaced.
    page->selectEvent(0);
    f.tp.screens.onSpecialEventDialog = [&](E& editor) {
        EXPECT_EQ(editor.weekEntry(), 8);
        EXPECT_EQ(editor.view().who.text, "Gemeentedag");
        editor.setWho("Jeugddag");
        editor.ok();
        return editor.accepted();
    };
    page->pressEdit();
    ASSERT_EQ(f.doc->specials().count(), 1u);
    EXPECT_EQ(f.doc->specials().event(0).who, "Jeugddag");

    // Another week: the event goes there and leaves its old week without marks.
    page->selectEvent(0);
    f.tp.screens.onSpecialEventDialog = [&](E& editor) {
        editor.selectWeek(entryOf(today + 12));
        editor.ok();
        return editor.accepted();
    };
    page->pressEdit();
    ASSERT_EQ(f.doc->specials().count(), 1u);
    EXPECT_EQ(f.doc->specials().event(0).weekIndex, today + 11);
    EXPECT_EQ(f.doc->specials().event(0).who, "Jeugddag");
    EXPECT_EQ(week(today + 8).flags, WeekRecord::kInUse);
    EXPECT_EQ(week(today + 12).flags, WeekRecord::kInUse | WeekRecord::kOtherEvent);
    EXPECT_EQ(sheet.refreshes, 3);
}

TEST_F(SpecialEventsTest, SheetOkWritesBothFilesAndCancelReadsThemBack) {
    editorChooses(planned, WeekRecord::kCircuitVisit, "Br. de Groot");
    page->pressAdd();
    // Nothing reaches the disk before the sheet ends.
    EXPECT_FALSE(f.dir.exists("special.dat"));
    EXPECT_FALSE(f.dir.exists("history.dat"));

    page->sheetOk();
    EXPECT_FALSE(page->changed());
    const ByteVector special = f.dir.read("special.dat");
    EXPECT_EQ(special,
              ByteVector(ByteImage(144)
                             .u16(0, static_cast<std::uint16_t>(planned - 1))
                             .u16(2, WeekRecord::kCircuitVisit | WeekRecord::kAllowChairman |
                                         WeekRecord::kAllowHospitality)
                             .text(4, "Br. de Groot")));

    // Both planned weeks are in use; the event's week lost its visiting speaker and kept
    // its stamps, chairman and family.
    const ByteVector history = f.dir.read("history.dat");
    ASSERT_EQ(history.size(), 128u);
    const std::uint16_t flags = WeekRecord::kInUse | WeekRecord::kCircuitVisit |
                                WeekRecord::kAllowChairman | WeekRecord::kAllowHospitality;
    EXPECT_EQ(test::slice(history, 0, 64),
              ByteVector(ByteImage(64)
                             .u16(0, static_cast<std::uint16_t>(planned))
                             .i16(8, static_cast<std::int16_t>(today))
                             .i16(10, static_cast<std::int16_t>(today))
                             .i16(14, BrotherFixture::Kees)
                             .i16(18, kJansen)
                             .u16(20, flags)));
    EXPECT_EQ(test::u16At(history, 64), full);
    EXPECT_EQ(test::i16At(history, 64 + 2), BrotherFixture::Piet);

    // A change after the save is undone by Cancel: both files are read back.
    editorChooses(full, WeekRecord::kAssembly);
    page->pressAdd();
    EXPECT_EQ(week(full).speakerId, 0);
    page->selectEvent(0);
    page->sheetCancel();
    EXPECT_FALSE(page->changed());
    EXPECT_EQ(page->selectedRow(), -1);
    ASSERT_EQ(f.doc->specials().count(), 1u);
    EXPECT_EQ(f.doc->specials().event(0).weekIndex, planned - 1);
    EXPECT_EQ(week(full).speakerId, BrotherFixture::Piet);
    EXPECT_EQ(week(full).readerId, BrotherFixture::Jan);
    EXPECT_FALSE(week(full).hasEvent());
    EXPECT_EQ(f.dir.read("special.dat"), special);
}

TEST_F(SpecialEventsTest, ApplyWritesAndClearsTheChangedMark) {
    editorChooses(today + 1, WeekRecord::kAssembly);
    page->pressAdd();
    ASSERT_TRUE(page->changed());
    page->apply();
    EXPECT_FALSE(page->changed());
    EXPECT_EQ(f.dir.size("special.dat"), 144u);
    EXPECT_EQ(test::u16At(f.dir.read("history.dat"), 20),
              WeekRecord::kInUse | WeekRecord::kAssembly);

    // A file that cannot be written is reported and keeps the page marked changed.
    page->selectEvent(0);
    page->pressRemove();
    test::blockFile(f.dir, "special.dat");
    page->apply();
    EXPECT_TRUE(page->changed());
    EXPECT_EQ(f.tp.messages.lastText(), test::writeErrorText(f.dir, "special.dat"));
}

}  // namespace
}  // namespace ambon
