// The congregation screen: adding, renaming, the duplicate and overwrite rules, deleting
// with everything that refers to the congregation, the meeting schedule fields,
// navigation, what the screen shows, and its brothers list and role pickers.
#include "reference/congregation_dialog.h"

#include <gtest/gtest.h>

#include "reference/brother_dialog.h"
#include "reference/brother_list_dialog.h"
#include "reference/congregation_list_dialog.h"
#include "reference/map_dialog.h"
#include "reference/name_list_dialog.h"
#include "support/congregation_fixture.h"

namespace ambon {
namespace {

using test::brother;
using test::congregation;
using test::CongregationFixture;
using C = CongregationDialog;

// Each test starts with one circuit, three congregations and three brothers; Emmen refers to Jan
// and to a brother number that does not exist.
class CongregationDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.writeCircuits({{"Noord", 30001}});
        auto assen = congregation("Assen", 1, 30001);
        assen.hallAddress1 = "Kerkstraat 1";
        assen.mapFile = "assen.jpg";
        assen.raw[240] = 0x5A;  // a byte the program does not interpret
        auto emmen = congregation("Emmen", 2);
        // Emmen's elder coordinator is Jan, number 1.
        emmen.elderCoordinatorId = 1;
        emmen.talkCoordinatorId = 9;  // no longer in the brother table
        f.writeCongregations({assen, emmen, congregation("Hoorn", 3)});
        // Jan and Piet are in Emmen (2) and Kees in Assen (1), so Emmen lists two brothers.
        f.writeBrothers({brother("Jan", "Jansen", 1, 2), brother("Piet", "Pieters", 2, 2),
                         brother("Kees", "Smit", 3, 1)});
        f.start();
    }

    // The list in edit mode with a row selected, and the screen on it.
    std::unique_ptr<CongregationListDialog> list(int row = 0) {
        // false opens the list in edit mode; the pick-mode list at the end passes true.
        auto l = std::make_unique<CongregationListDialog>(*f.doc, f.tp.platform, false, row);
        l->setSelection(row);
        return l;
    }

    CongregationFixture f;
};

TEST_F(CongregationDialogTest, AddingStoresInTheFirstFreeSlotAndSortsTheTable) {
    auto l = list();
    // true is add mode: an empty form that stores into a new slot.
    C dialog(*f.doc, f.tp.platform, *l, true);
    dialog.setText(C::Name, "Delft");
    dialog.setText(C::Address1, "Markt 5");
    dialog.setText(C::Phone1, "015-1234567");
    dialog.ok();

    EXPECT_TRUE(dialog.closed());
    EXPECT_TRUE(dialog.changed());
    EXPECT_TRUE(f.doc->dataChanged());
    // Slot 4 is the first free one after the three set up, and it also becomes the congregation
    // number.
    CongregationRecord stored = f.congSlot(4);
    EXPECT_EQ(stored.name, "Delft");
    EXPECT_EQ(stored.congId, 4);
    EXPECT_EQ(stored.hallAddress1, "Markt 5");
    EXPECT_EQ(stored.phone1, "015-1234567");
    // The table is sorted by name after the addition, so Delft goes second.
    EXPECT_EQ(f.congregationNames(),
              (std::vector<std::string>{"Assen", "Delft", "Emmen", "Hoorn"}));
    // The list shows the new congregation, selected.
    EXPECT_EQ(l->view().list.rows.size(), 4u);
    // Row 1 is Delft's place in the sorted list.
    EXPECT_EQ(l->selection(), 1);
}

TEST_F(CongregationDialogTest, AFreedSlotAndItsIdGoToTheNextCongregation) {
    auto l = list(1);  // Emmen, slot 2
    C del(*f.doc, f.tp.platform, *l, false);
    f.tp.messages.answer(MsgResult::Yes);
    // Yes is prepared before pressing, so the deletion goes through at once.
    del.pressDelete();

    C add(*f.doc, f.tp.platform, *l, true);
    add.setText(C::Name, "Zwolle");
    add.ok();
    // The freed slot 2 and its number go to Zwolle, and the file still holds four records.
    EXPECT_EQ(f.congSlot(2).name, "Zwolle");
    EXPECT_EQ(f.congSlot(2).congId, 2);
    EXPECT_EQ(f.dir.size("cong.dat"), 4u * 256);
}

TEST_F(CongregationDialogTest, ADuplicateNewNameMayOverwriteTheExistingCongregation) {
    auto l = list();
    const auto before = f.dir.read("cong.dat");

    C refused(*f.doc, f.tp.platform, *l, true);
    // Matching ignores case: ASSEN finds Assen.
    refused.setText(C::Name, "ASSEN");
    refused.setText(C::Phone1, "0592-999999");
    f.tp.messages.answer(MsgResult::No);
    refused.ok();
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    // The message spells the name Assen, while the overwrite below stores the typed ASSEN
    // unchanged.
    EXPECT_EQ(f.tp.messages.shown[0].text,
              "Assen Dubbele naam.\n\nOverschrijven met nieuwe gegevens?");
    EXPECT_EQ(f.tp.messages.shown[0].defaultButton, MsgResult::No);
    EXPECT_EQ(f.dir.read("cong.dat"), before);
    EXPECT_FALSE(f.doc->dataChanged());
    // Refused, the list stays on its first row.
    EXPECT_EQ(l->selection(), 0);

    C accepted(*f.doc, f.tp.platform, *l, true);
    accepted.setText(C::Name, "ASSEN");
    accepted.setText(C::Phone1, "0592-999999");
    f.tp.messages.answer(MsgResult::Yes);
    accepted.ok();
    // Same number and slot; the record is the new one, so the old circuit, address, map
    // and uninterpreted bytes are gone.
    CongregationRecord stored = f.congSlot(1);
    EXPECT_EQ(stored.congId, 1);
    EXPECT_EQ(stored.name, "ASSEN");
    EXPECT_EQ(stored.phone1, "0592-999999");
    EXPECT_EQ(stored.circuitId, 0);
    EXPECT_EQ(stored.hallAddress1, "");
    EXPECT_EQ(stored.mapFile, "");
    EXPECT_EQ(stored.raw[240], 0);
    EXPECT_EQ(f.dir.size("cong.dat"), 4u * 256);
    // Still three congregations in four records, and memory has lost the old circuit as well.
    EXPECT_EQ(f.doc->congregations().count(), 3u);
    EXPECT_EQ(f.doc->congregations().entry(0).circuitId, 0);
}

TEST_F(CongregationDialogTest, RenamingKeepsEverythingElseAndTheTableOrder) {
    auto l = list(0);  // Assen
    C dialog(*f.doc, f.tp.platform, *l, false);
    // Only the name changes; the other fields and the uninterpreted byte at 240 come through
    // unchanged.
    dialog.setText(C::Name, "Zuidlaren");
    dialog.ok();

    CongregationRecord stored = f.congSlot(1);
    EXPECT_EQ(stored.name, "Zuidlaren");
    EXPECT_EQ(stored.congId, 1);
    EXPECT_EQ(stored.circuitId, 30001);
    EXPECT_EQ(stored.hallAddress1, "Kerkstraat 1");
    EXPECT_EQ(stored.mapFile, "assen.jpg");
    EXPECT_EQ(stored.raw[240], 0x5A);
    EXPECT_TRUE(dialog.changed());
    // Renamed in place; the order is restored only by the next addition.
    EXPECT_EQ(f.congregationNames(), (std::vector<std::string>{"Zuidlaren", "Emmen", "Hoorn"}));
}

TEST_F(CongregationDialogTest, AFileThatCannotBeWrittenIsReportedAndMemoryStillChanges) {
    // A folder in place of "cong.dat": nothing can be read or written.
    std::filesystem::remove(f.dir.file("cong.dat"));
    std::filesystem::create_directory(f.dir.file("cong.dat"));
    auto l = list(0);
    C dialog(*f.doc, f.tp.platform, *l, false);
    // What memory knows is shown and kept.
    EXPECT_EQ(dialog.view().circuit.text, "Kring - Noord");
    dialog.setText(C::Name, "Zuidlaren");
    dialog.ok();
    // Exactly one message, naming the file that could not be updated.
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.shown[0].text.rfind("Unable to update file: ", 0), 0u);
    EXPECT_NE(f.tp.messages.shown[0].text.find("cong.dat"), std::string::npos);
    // The in-memory entry takes the new name while keeping its circuit and number.
    EXPECT_EQ(f.doc->congregations().entry(0).name, "Zuidlaren");
    EXPECT_EQ(f.doc->congregations().entry(0).circuitId, 30001);
    EXPECT_EQ(f.doc->congregations().entry(0).congId, 1);
}

TEST_F(CongregationDialogTest, InvalidNamesAreNotStoredButOkStillCloses) {
    struct Case {
        const char* name;
        const char* message;  // nullptr: silent
    };
    // An empty name, one with a leading space, and another congregation's name typed in lower
    // case.
    for (Case c :
         {Case{"", nullptr}, Case{" Assen", nullptr}, Case{"emmen", "Emmen Dubbele naam.\n\n"}}) {
        f.tp.messages.shown.clear();
        const auto before = f.dir.read("cong.dat");
        auto l = list(0);
        C dialog(*f.doc, f.tp.platform, *l, false);
        dialog.setText(C::Name, c.name);
        dialog.ok();
        // Unlike the brother screen, OK closes even when nothing is stored.
        EXPECT_TRUE(dialog.closed()) << c.name;
        EXPECT_FALSE(dialog.changed()) << c.name;
        EXPECT_EQ(f.dir.read("cong.dat"), before) << c.name;
        if (c.message) {
            ASSERT_EQ(f.tp.messages.shown.size(), 1u);
            EXPECT_EQ(f.tp.messages.shown[0].text, c.message);
            // The duplicate message offers only an OK button, with no overwrite question.
            EXPECT_EQ(f.tp.messages.shown[0].buttons, MsgButtons::Ok);
        } else {
            EXPECT_TRUE(f.tp.messages.shown.empty()) << c.name;
        }
    }
}

TEST_F(CongregationDialogTest, DeletingClearsTheBrothersAndEveryWeek) {
    CAmbDoc& doc = *f.doc;
    // Two weeks refer to Emmen: the first week of the table and one 300 weeks later, both saved to
    // history.dat.
    const int first = doc.firstWeek();
    WeekRecord oldest = doc.getWeek(first);
    oldest.speakerCongId = 2;
    doc.commitWeek(oldest, first);
    WeekRecord later = doc.getWeek(first + 300);
    later.speakerCongId = 2;
    // Emmen (2) appears twice among the outgoing congregations, next to Assen and Hoorn.
    later.outCongId = {1, 2, 3, 2, 0, 0};
    doc.commitWeek(later, first + 300);
    // Saved first, so the deletion has to change the weeks on disk.
    ASSERT_TRUE(doc.saveWeeks());

    auto l = list(1);  // Emmen
    C dialog(doc, f.tp.platform, *l, false);
    dialog.pressDelete();  // the question's default is No
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.shown[0].text, "Wil je Emmen echt verwijderen?");
    EXPECT_EQ(f.tp.messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_FALSE(dialog.closed());
    // Not answered, nothing is deleted: slot 2 still holds Emmen's number.
    EXPECT_EQ(f.congSlot(2).congId, 2);

    f.tp.messages.answer(MsgResult::Yes);
    dialog.pressDelete();
    EXPECT_TRUE(dialog.closed());
    EXPECT_TRUE(doc.dataChanged());
    // The deleted slot is rewritten as an empty record, byte for byte.
    EXPECT_EQ(f.congSlot(2).encode(), CongregationRecord{}.encode());
    EXPECT_EQ(f.congregationNames(), (std::vector<std::string>{"Assen", "Hoorn"}));
    EXPECT_EQ(l->view().list.rows, (std::vector<std::string>{"Assen", "Hoorn"}));
    // His brothers stay, without a congregation.
    EXPECT_EQ(f.brotherSlot(1).congId, 0);
    EXPECT_EQ(f.brotherSlot(1).lastName, "Jansen");
    EXPECT_EQ(f.brotherSlot(2).congId, 0);
    EXPECT_EQ(f.brotherSlot(3).congId, 1);
    EXPECT_EQ(doc.brothers().count(), 3u);
    // In memory only Kees, of Assen, keeps a congregation.
    for (const auto& b : doc.brothers().entries()) EXPECT_EQ(b.congId, b.brotherId == 3 ? 1 : 0);
    // history.dat: the oldest week of the table loses it as well as the later one.
    auto bytes = f.dir.read("history.dat");
    // Exactly the two saved weeks are read back.
    ASSERT_EQ(bytes.size(), 2 * WeekRecord::kSize);
    WeekRecord w0 = WeekRecord::decode(std::span(bytes.data(), WeekRecord::kSize));
    WeekRecord w1 =
        WeekRecord::decode(std::span(bytes.data() + WeekRecord::kSize, WeekRecord::kSize));
    EXPECT_EQ(w0.speakerCongId, 0);
    EXPECT_EQ(w1.speakerCongId, 0);
    // Only the entries equal to 2 are zeroed; Assen and Hoorn keep their places.
    EXPECT_EQ(w1.outCongId, (std::array<std::int16_t, 6>{1, 0, 3, 0, 0, 0}));
}

TEST_F(CongregationDialogTest, DeletingTheOwnCongregationLetsTheNextOneTakeItsPlace) {
    // Emmen (2) is made the home congregation and the document restarted to read it.
    f.writeHomeCongregation(2);
    f.start();
    auto l = list(1);
    C del(*f.doc, f.tp.platform, *l, false);
    f.tp.messages.answer(MsgResult::Yes);
    del.pressDelete();
    // The home number stays 2 after the deletion.
    EXPECT_EQ(f.doc->homeCongId(), 2);

    C add(*f.doc, f.tp.platform, *l, true);
    add.setText(C::Name, "Nieuw");
    add.pressDay(C::DayOdd);  // Sunday -> Monday
    add.pressDay(C::DayOdd);  // Tuesday
    add.ok();
    EXPECT_EQ(f.congSlot(2).name, "Nieuw");
    // The new congregation takes slot 2 and so becomes home: the odd-year Tuesday reads back as 1
    // and the untouched even-year Sunday as 6.
    EXPECT_EQ(f.doc->homeMeetingDayOdd(), 1);
    EXPECT_EQ(f.doc->homeMeetingDayEven(), 6);
}

TEST_F(CongregationDialogTest, WeekdaysAreStoredWithSundayAsZero) {
    struct Case {
        std::uint8_t stored;
        int presses;
        const char* shown;
        std::uint8_t written;
    };
    // Each case gives the stored day, the presses of the even-year day button, the name shown and
    // the day written. Presses wrap Saturday to Sunday: 2 plus 12 is 14, two full weeks, so
    // Sunday.
    const Case cases[] = {
        {0, 0, "Sunday", 0}, {1, 0, "Monday", 1},    {6, 0, "Saturday", 6}, {6, 1, "Sunday", 0},
        {0, 1, "Monday", 1}, {3, 7, "Wednesday", 3}, {0, 7, "Sunday", 0},   {2, 12, "Sunday", 0},
    };
    for (const Case& c : cases) {
        auto hoorn = congregation("Hoorn", 3);
        hoorn.meetingDayEven = c.stored;
        hoorn.meetingDayOdd = c.stored;
        // Each case writes the files afresh and restarts the document.
        f.writeCongregations({congregation("Assen", 1), congregation("Emmen", 2), hoorn});
        f.start();
        auto l = list(2);
        C dialog(*f.doc, f.tp.platform, *l, false);
        for (int i = 0; i < c.presses; ++i) dialog.pressDay(C::DayEven);
        EXPECT_EQ(dialog.view().dayEven.text, c.shown) << int(c.stored) << "+" << c.presses;
        // The record changes only when stored.
        EXPECT_EQ(dialog.working().meetingDayEven, c.stored);
        dialog.ok();
        EXPECT_EQ(f.congSlot(3).meetingDayEven, c.written) << int(c.stored) << "+" << c.presses;
        // Only the even-year day was pressed; the odd-year day is written back as it was.
        EXPECT_EQ(f.congSlot(3).meetingDayOdd, c.stored);
    }
}

TEST_F(CongregationDialogTest, AMeetingTimeForOneKindOfYearHoldsForBoth) {
    struct Case {
        const char* even;
        const char* odd;
        const char* shownEven;
        const char* shownOdd;
    };
    // An empty time takes the other kind of year's time, both on screen and when stored; two empty
    // times stay empty.
    const Case cases[] = {
        {"19:30", "", "19:30", "19:30"},
        {"", "10:00", "10:00", "10:00"},
        {"19:30", "10:00", "19:30", "10:00"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        auto hoorn = congregation("Hoorn", 3);
        hoorn.meetingTimeEven = c.even;
        hoorn.meetingTimeOdd = c.odd;
        f.writeCongregations({congregation("Assen", 1), congregation("Emmen", 2), hoorn});
        f.start();
        auto l = list(2);
        C dialog(*f.doc, f.tp.platform, *l, false);
        EXPECT_EQ(dialog.view().timeEven.text, c.shownEven);
        EXPECT_EQ(dialog.view().timeOdd.text, c.shownOdd);
        dialog.ok();
        EXPECT_EQ(f.congSlot(3).meetingTimeEven, c.shownEven);
        EXPECT_EQ(f.congSlot(3).meetingTimeOdd, c.shownOdd);
    }
}

TEST_F(CongregationDialogTest, FieldsAreCutToTheirStoredLength) {
    auto l = list(2);
    C dialog(*f.doc, f.tp.platform, *l, false);
    // Each é is two UTF-8 bytes, so the name has 49 characters in 51 bytes.
    const std::string name49 = std::string(47, 'x') + "\xC3\xA9\xC3\xA9";  // 49 characters
    dialog.setText(C::Name, name49 + "yyy");
    dialog.setText(C::Phone1, "0123456789012345");
    dialog.setText(C::Address1, std::string(45, 'a'));
    dialog.setText(C::TimeEven, "19:30 uur extra");
    // The screen keeps 49 characters and drops the three y.
    EXPECT_EQ(dialog.view().name.text, name49);
    EXPECT_EQ(dialog.view().phone1.text, "012345678901234");
    dialog.ok();
    CongregationRecord stored = f.congSlot(3);
    // The stored name keeps whole characters only: 47 x and one é, 49 bytes.
    EXPECT_EQ(stored.name, std::string(47, 'x') + "\xC3\xA9");
    // Phone: 16 typed, 15 on screen, 14 stored; the first address is cut to 40.
    EXPECT_EQ(stored.phone1, "01234567890123");
    EXPECT_EQ(stored.hallAddress1, std::string(40, 'a'));
    // The stored time is cut to 19:30 uur.
    EXPECT_EQ(stored.meetingTimeEven, "19:30 uur");
}

TEST_F(CongregationDialogTest, PreviousAndNextStoreAndWrapAround) {
    auto l = list(0);
    C dialog(*f.doc, f.tp.platform, *l, false);
    dialog.setText(C::Phone1, "0592-111111");
    dialog.previous();  // before the first: the last
    EXPECT_EQ(l->selection(), 2);
    EXPECT_EQ(dialog.view().name.text, "Hoorn");
    // Leaving Assen stored its new phone.
    EXPECT_EQ(f.congSlot(1).phone1, "0592-111111");
    dialog.next();  // after the last: the first
    EXPECT_EQ(l->selection(), 0);
    EXPECT_EQ(dialog.view().name.text, "Assen");
    EXPECT_EQ(dialog.view().phone1.text, "0592-111111");
    dialog.next();
    EXPECT_EQ(dialog.view().name.text, "Emmen");

    // An invalid name keeps the screen where it is.
    dialog.setText(C::Name, "");
    dialog.next();
    // next refuses to move, and nothing reaches slot 2.
    EXPECT_EQ(l->selection(), 1);
    EXPECT_EQ(f.congSlot(2).name, "Emmen");
}

TEST_F(CongregationDialogTest, ApplyStoresAndLeavesAddMode) {
    auto l = list();
    C dialog(*f.doc, f.tp.platform, *l, true);
    EXPECT_FALSE(dialog.view().apply.visible);
    // Apply is offered only from three characters: Ge and Gi do not show it, Gee does.
    dialog.setText(C::Name, "Ge");
    EXPECT_FALSE(dialog.view().apply.visible);
    dialog.setText(C::Name, "Gee");
    EXPECT_TRUE(dialog.view().apply.visible);
    dialog.setText(C::Name, "Gi");
    EXPECT_FALSE(dialog.view().apply.visible);
    dialog.setText(C::Name, "Groningen");
    // Apply stores the new congregation in slot 4 and turns the screen into an edit screen on it.
    dialog.apply();

    EXPECT_FALSE(dialog.closed());
    EXPECT_FALSE(dialog.addMode());
    EXPECT_TRUE(dialog.changed());
    EXPECT_EQ(f.congSlot(4).name, "Groningen");
    auto v = dialog.view();
    EXPECT_EQ(v.name.text, "Groningen");
    EXPECT_FALSE(v.apply.visible);
    EXPECT_TRUE(v.del.visible);
    EXPECT_TRUE(v.circuit.visible);
    // A new congregation has no brothers.
    EXPECT_EQ(v.brothers.text, "Broeders ( 0 )");
    // Editing the name shows it again.
    dialog.setText(C::Name, "Groningen-Oost");
    EXPECT_TRUE(dialog.view().apply.visible);
    // The second apply rewrites slot 4, so the file grows by only one record, to five.
    dialog.apply();
    EXPECT_EQ(f.congSlot(4).name, "Groningen-Oost");
    EXPECT_EQ(f.dir.size("cong.dat"), 5u * 256);
}

TEST_F(CongregationDialogTest, ButtonTextsAndVisibility) {
    auto l = list(1);  // Emmen: two brothers, an elder coordinator, a lost talk coordinator
    C emmen(*f.doc, f.tp.platform, *l, false);
    auto v = emmen.view();
    // An edit screen on Emmen has an empty caption.
    EXPECT_EQ(v.caption, "");
    EXPECT_EQ(v.brothers.text, "Broeders ( 2 )");
    EXPECT_EQ(v.elderCoordinator.text, "Coordinator van het lichaam van ouderlingen - Jan Jansen");
    // Talk coordinator 9 is not in the brother table, so no name follows the dash.
    EXPECT_EQ(v.talkCoordinator.text, "Lezing Coordinator - ");
    // Without a secretary or a circuit only the word is shown, with no dash.
    EXPECT_EQ(v.secretary.text, "Secretaris");
    EXPECT_EQ(v.circuit.text, "Kring");
    for (const ControlView* c : {&v.brothers, &v.elderCoordinator, &v.talkCoordinator, &v.secretary,
                                 &v.circuit, &v.map, &v.del, &v.previous, &v.next})
        EXPECT_TRUE(c->visible) << c->text;
    for (const ControlView* c :
         {&v.brothers, &v.elderCoordinator, &v.talkCoordinator, &v.secretary, &v.circuit, &v.map})
        EXPECT_TRUE(c->enabled) << c->text;
    EXPECT_FALSE(v.apply.visible);
    EXPECT_FALSE(v.nameReadOnly);
    EXPECT_EQ(v.dayEven.text, "Sunday");

    l->setSelection(2);  // Hoorn: no brothers, so no role buttons
    C hoorn(*f.doc, f.tp.platform, *l, false);
    v = hoorn.view();
    EXPECT_EQ(v.brothers.text, "Broeders ( 0 )");
    EXPECT_FALSE(v.elderCoordinator.visible);
    EXPECT_FALSE(v.secretary.visible);

    // Adding shows only the plain fields and OK and Cancel.
    C adding(*f.doc, f.tp.platform, *l, true);
    v = adding.view();
    EXPECT_EQ(v.name.text, "");
    for (const ControlView* c : {&v.brothers, &v.elderCoordinator, &v.talkCoordinator, &v.secretary,
                                 &v.circuit, &v.map, &v.del, &v.previous, &v.next, &v.apply})
        EXPECT_FALSE(c->visible) << c->text;
    for (const ControlView* c :
         {&v.name, &v.timeEven, &v.address1, &v.phone2, &v.ok, &v.cancel, &v.dayEven})
        EXPECT_TRUE(c->visible) << c->text;

    // Fixed to one congregation (Assen): no navigation, no deletion, name read-only.
    C fixed(*f.doc, f.tp.platform, 1);
    v = fixed.view();
    EXPECT_EQ(v.name.text, "Assen");
    EXPECT_EQ(v.circuit.text, "Kring - Noord");
    EXPECT_EQ(v.brothers.text, "Broeders ( 1 )");
    EXPECT_TRUE(v.nameReadOnly);
    EXPECT_TRUE(v.brothers.visible);
    EXPECT_FALSE(v.del.visible);
    EXPECT_FALSE(v.previous.visible);
    fixed.setText(C::Name, "Anders");
    fixed.setText(C::Phone2, "0592-222222");
    fixed.ok();
    // The name change is ignored; the phone is stored.
    EXPECT_EQ(f.congSlot(1).name, "Assen");
    EXPECT_EQ(f.congSlot(1).phone2, "0592-222222");

    // Opened from a pick list, the brothers button is not offered.
    CongregationListDialog pick(*f.doc, f.tp.platform, true, 0);
    C picked(*f.doc, f.tp.platform, pick, false);
    EXPECT_FALSE(picked.view().brothers.visible);
}

TEST_F(CongregationDialogTest, TheMapScreenGivesTheNameStoredWithTheCongregation) {
    const std::string longName = "kaart-van-de-gemeente-12.jpg";  // 28 characters
    // Picture files for the fake decoder, so the map screen can open both.
    f.dir.writeText("assen.jpg", test::FakePictureDecoder::pictureBytes(2540, 2540));
    f.dir.writeText(longName, test::FakePictureDecoder::pictureBytes(2540, 2540));
    auto l = list(0);  // Assen, map "assen.jpg"
    C dialog(*f.doc, f.tp.platform, *l, false);
    std::string opened;
    // The next file dialog answers with the long name's full path.
    f.tp.files.answers.push_back(f.dir.file(longName).string());
    f.tp.screens.onMapDialog = [&](MapDialog& map) {
        opened = map.fileName();
        // pressSelect takes that file; the callback returns whether the map screen was accepted.
        map.pressSelect();
        map.ok();
        return map.accepted();
    };
    dialog.pressMap();
    EXPECT_EQ(opened, "assen.jpg");
    // Only the file name, cut to 27 characters, goes into the working record.
    EXPECT_EQ(dialog.working().mapFile, longName.substr(0, 27));
    EXPECT_EQ(f.congSlot(1).mapFile, "assen.jpg");  // not before the congregation is stored
    dialog.ok();
    EXPECT_EQ(f.congSlot(1).mapFile, longName.substr(0, 27));

    // A congregation being added has no map button, and pressing it does nothing.
    C adding(*f.doc, f.tp.platform, *l, true);
    adding.pressMap();
    // Only the map screen opened above is recorded; the adding screen opened none.
    EXPECT_EQ(f.tp.screens.opened, std::vector<std::string>{"MapDialog"});
}

TEST_F(CongregationDialogTest, TheCircuitComesFromThePickList) {
    f.writeCircuits({{"Noord", 30001}, {"Oost", 30002}});
    // A second circuit, and a restart so the document knows it.
    f.start();
    auto l = list(0);  // Assen, circuit Noord
    C dialog(*f.doc, f.tp.platform, *l, false);
    int preselected = -2;
    f.tp.screens.onNameListDialog = [&](NameListDialog& picker) {
        // Records which row the picker preselects: 0, Noord, for Assen.
        preselected = picker.view().list.current();
        EXPECT_TRUE(picker.pickMode());
        picker.selectRow(1);
        picker.ok();
        return picker.accepted();
    };
    dialog.pressCircuit();
    EXPECT_EQ(preselected, 0);
    EXPECT_EQ(dialog.view().circuit.text, "Kring - Oost");
    EXPECT_EQ(f.congSlot(1).circuitId, 30001);  // not before it is stored
    dialog.ok();
    EXPECT_EQ(f.congSlot(1).circuitId, 30002);

    // Cancelled: nothing changes; OK without a selection: no circuit.
    l->setSelection(1);  // Emmen, no circuit
    C emmen(*f.doc, f.tp.platform, *l, false);
    f.tp.screens.onNameListDialog = [&](NameListDialog& picker) {
        preselected = picker.view().list.current();
        picker.cancel();
        return false;
    };
    emmen.pressCircuit();
    // With no circuit nothing is preselected, and the cancel leaves the circuit at 0.
    EXPECT_EQ(preselected, -1);
    EXPECT_EQ(emmen.working().circuitId, 0);

    // A circuit that is gone shows no name; OK without a selection means no circuit.
    auto hoorn = congregation("Hoorn", 3, 30099);
    f.writeCongregations({congregation("Assen", 1), congregation("Emmen", 2), hoorn});
    f.start();
    auto l2 = list(2);
    C lost(*f.doc, f.tp.platform, *l2, false);
    EXPECT_EQ(lost.view().circuit.text, "Kring");
    f.tp.screens.onNameListDialog = [&](NameListDialog& picker) {
        preselected = picker.view().list.current();
        picker.ok();
        return picker.accepted();
    };
    lost.pressCircuit();
    EXPECT_EQ(preselected, -1);
    lost.ok();
    // OK in the picker with no row selected stores circuit 0.
    EXPECT_EQ(f.congSlot(3).circuitId, 0);
}

TEST_F(CongregationDialogTest, BrothersButtonNeedsANameThenOpensTheFilteredList) {
    auto l = list(1);  // Emmen
    C dialog(*f.doc, f.tp.platform, *l, false);
    dialog.setText(C::Name, "");
    // An empty name stops the button with a message and puts the focus on the name; no screen
    // opens and nothing changes.
    dialog.pressBrothers();
    EXPECT_EQ(f.tp.messages.lastText(), "Vul de naam van de gemeente in");
    EXPECT_EQ(dialog.focus(), C::Name);
    EXPECT_TRUE(f.tp.screens.opened.empty());
    EXPECT_FALSE(dialog.changed());

    // Another congregation's name: only its own message.
    dialog.clearFocusRequest();
    dialog.setText(C::Name, "assen");
    dialog.pressBrothers();
    EXPECT_EQ(f.tp.messages.lastText(), "Assen Dubbele naam.\n\n");
    EXPECT_EQ(dialog.focus(), C::Name);
    EXPECT_TRUE(f.tp.screens.opened.empty());

    dialog.setText(C::Name, "Emmen");
    // Jan, the elder coordinator, is deleted; a new brother added through the list takes
    // his number.
    f.tp.screens.onBrotherDialog = [](BrotherDialog& d) {
        if (d.addMode()) {
            d.setText(BrotherDialog::FirstName, "Gert");
            d.setText(BrotherDialog::LastName, "Jonker");
            d.ok();
        } else {
            d.pressDelete();
        }
        return true;
    };
    // One callback serves two lists: the congregation's own list, and the select-mode list that
    // Add opens from it.
    f.tp.screens.onBrotherListDialog = [&](BrotherListDialog& brothers) {
        if (brothers.options().selectMode) {
            // The speakers of other congregations, from which "Nieuwe Spreker" adds.
            EXPECT_EQ(brothers.options().excludeCong, 2);
            // Add in the select list opens a brother screen in add mode, handled above.
            brothers.pressAdd();
            return brothers.accepted();
        }
        // The congregation's own list holds only its brothers, filtered on number 2.
        EXPECT_EQ(brothers.options().congFilter, 2);
        EXPECT_EQ(brothers.view().list.rows,
                  (std::vector<std::string>{"Jan Jansen", "Piet Pieters"}));
        brothers.selectRow(0);
        f.tp.messages.answer(MsgResult::Yes);
        // OK on Jan opens his edit screen, which deletes him after the prepared Yes.
        brothers.ok();
        // Add then opens the select list, from which Gert Jonker is added with Jan's freed number
        // 1 and congregation 2.
        brothers.pressAdd();
        EXPECT_EQ(brothers.view().list.rows,
                  (std::vector<std::string>{"Gert Jonker", "Piet Pieters"}));
        // The list is cancelled, yet the congregation screen is still marked changed.
        brothers.cancel();
        return false;
    };
    dialog.pressBrothers();
    EXPECT_TRUE(dialog.changed());
    EXPECT_EQ(dialog.view().brothers.text, "Broeders ( 2 )");
    EXPECT_EQ(f.brotherSlot(1).lastName, "Jonker");
    EXPECT_EQ(f.brotherSlot(1).congId, 2);
    // The working record forgot the deleted coordinator, so storing keeps him gone.
    EXPECT_EQ(dialog.working().elderCoordinatorId, 0);
    EXPECT_EQ(dialog.view().elderCoordinator.text, "Coordinator van het lichaam van ouderlingen");
    dialog.ok();
    EXPECT_EQ(f.congSlot(2).elderCoordinatorId, 0);
}

TEST_F(CongregationDialogTest, RoleButtonsChooseAHolderAmongTheCongregationsBrothers) {
    auto l = list(1);  // Emmen
    C dialog(*f.doc, f.tp.platform, *l, false);
    struct Case {
        int control;
        int role;
        std::int16_t holder;  // preselected
    };
    // Each role button is tried in turn with the holder it should preselect: Jan (1), the missing
    // number 9, and none (0).
    for (Case c : {Case{C::ElderCoordinator, BrotherListDialog::kElderCoordinator, 1},
                   Case{C::TalkCoordinator, BrotherListDialog::kTalkCoordinator, 9},
                   Case{C::Secretary, BrotherListDialog::kSecretary, 0}}) {
        f.tp.screens.onBrotherListDialog = [&](BrotherListDialog& pick) {
            EXPECT_EQ(pick.options().role, c.role);
            EXPECT_EQ(pick.options().congFilter, 2);
            EXPECT_EQ(pick.options().preselectId, c.holder);
            // The caption joins the select word and the role's word.
            EXPECT_EQ(pick.view().caption, "Selecteer " + BrotherListDialog::roleWord(c.role));
            pick.selectRow(1);  // Piet Pieters
            pick.ok();
            return pick.accepted();
        };
        dialog.pressRole(c.control);
    }
    // All three roles now hold Piet (2), in the working record only.
    EXPECT_EQ(dialog.working().elderCoordinatorId, 2);
    EXPECT_EQ(dialog.working().talkCoordinatorId, 2);
    EXPECT_EQ(dialog.working().secretaryId, 2);
    EXPECT_EQ(dialog.view().secretary.text, "Secretaris - Piet Pieters");
    EXPECT_EQ(f.congSlot(2).secretaryId, 0);  // not before it is stored

    // Cancelled: the holder stays.
    f.tp.screens.onBrotherListDialog = [](BrotherListDialog& pick) {
        pick.cancel();
        return false;
    };
    // A cancelled pick leaves the secretary as chosen before.
    dialog.pressRole(C::Secretary);
    EXPECT_EQ(dialog.working().secretaryId, 2);
    dialog.ok();
    // OK writes the working roles to slot 2.
    EXPECT_EQ(f.congSlot(2).secretaryId, 2);
    EXPECT_EQ(f.congSlot(2).talkCoordinatorId, 2);
}

}  // namespace
}  // namespace ambon
