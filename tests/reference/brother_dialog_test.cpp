// The brother screen: the name rules while typing, adding with the duplicate rule,
// storing the record and the extra record, the office boxes, moving to another
// congregation, navigation, deleting, the nested screens, and input that does not fit.
#include "reference/brother_dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "reference/brother_list_dialog.h"
#include "reference/congregation_list_dialog.h"
#include "schedule/availability_dialog.h"
#include "schedule/talk_list_dialog.h"
#include "support/brother_fixture.h"
#include "support/store_fixtures.h"

namespace ambon {
namespace {

using B = BrotherDialog;
using L = BrotherListDialog;
using test::BrotherFixture;

class BrotherDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.writeStandardWorld();
        f.start();
    }
    // The full list with the brother selected.
    std::unique_ptr<L> listOn(std::int16_t brotherId, L::Options options = {}) {
        auto l = std::make_unique<L>(*f.doc, f.tp.platform, options);
        l->selectBrother(brotherId);
        return l;
    }
    std::unique_ptr<L> list = nullptr;

    BrotherFixture f;
};

TEST_F(BrotherDialogTest, OpeningShowsTheStoredBrother) {
    list = listOn(BrotherFixture::Jan);
    // The last argument is add mode: false loads the selected brother for editing, true opens an
    // empty form.
    B d(*f.doc, f.tp.platform, *list, false);
    auto v = d.view();
    EXPECT_EQ(v.caption, "Bewerk Broeder Informatie");
    EXPECT_EQ(v.firstName.text, "Jan");
    EXPECT_EQ(v.lastName.text, "Bakker");
    EXPECT_EQ(v.phone.text, "0592-123456");
    EXPECT_EQ(v.mobile.text, "06-11112222");
    EXPECT_EQ(v.email.text, "jan@example.org");
    EXPECT_FALSE(v.elder.checked);
    EXPECT_TRUE(v.servant.checked);
    EXPECT_EQ(v.congregation.text, "Gemeente - Assen");
    // The number in parentheses is the count of talks set for the brother.
    EXPECT_EQ(v.talks.text, "Bekijk / Selecteer Lezingen ( 1 )");
    EXPECT_EQ(v.availability.text, "Altijd beschikbaar");
    EXPECT_TRUE(v.del.visible);
    EXPECT_EQ(v.ok.text, "&OK");
    // The first name field takes the focus when the screen opens.
    EXPECT_EQ(d.focus(), B::FirstName);

    list = listOn(BrotherFixture::Anton);
    // In add mode the selection is ignored: Anton is selected, yet nothing of his is shown and
    // delete, previous and next are hidden.
    B anton(*f.doc, f.tp.platform, *list, true);
    v = anton.view();
    EXPECT_EQ(v.firstName.text, "");
    EXPECT_FALSE(v.del.visible);
    EXPECT_FALSE(v.previous.visible);
    EXPECT_FALSE(v.next.visible);
    EXPECT_EQ(v.congregation.text, "Gemeente - ");
    EXPECT_FALSE(v.availability.enabled);  // no number to record weeks under yet
}

// One row of the name table: the language given at start-up, the autoCap setting, what is typed,
// and the text and caret position expected afterwards.
struct CapCase {
    const char* language;
    int autoCap;
    const char* typed;
    const char* shown;
    // Expected caret position; it is -1 in every row where automatic capitals do not act.
    int caret;
};

class BrotherNameRules : public ::testing::TestWithParam<CapCase> {};

TEST_P(BrotherNameRules, AutoCapAndTheLanguageExceptions) {
    const CapCase& c = GetParam();
    BrotherFixture f;
    f.writeStandardWorld();
    // A fresh document replaces the fixture's, so the row's language is the one given when it
    // starts up.
    f.doc = std::make_unique<CAmbDoc>(f.tp.clock, f.tp.messages);
    StartOptions options;
    options.languageCode = c.language;
    ASSERT_TRUE(f.doc->startUp(f.dir.path(), options));
    // autoCap is set after start-up, in the settings of the running document.
    f.doc->settings().autoCap = c.autoCap;
    L list(*f.doc, f.tp.platform, {});
    B d(*f.doc, f.tp.platform, list, true);
    // Both name fields follow the same rules, so every row is checked in each of them.
    for (int control : {B::FirstName, B::LastName}) {
        d.setText(control, c.typed);
        auto v = d.view();
        EXPECT_EQ((control == B::FirstName ? v.firstName : v.lastName).text, c.shown);
        EXPECT_EQ(control == B::FirstName ? v.firstNameCaret : v.lastNameCaret, c.caret);
    }
}

// Only the dutch and polish rows gain a capital; every other language code listed, and a name
// starting with é, is kept as typed. The 14-character cut comes with the capital, so the greek
// long name keeps all 17 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrotherNameRules,
    ::testing::Values(CapCase{"dutch", 1, "jan", "Jan", 1}, CapCase{"dutch", 0, "jan", "jan", -1},
                      CapCase{"polish", 1, "jan", "Jan", 1}, CapCase{"greek", 1, "jan", "jan", -1},
                      CapCase{"G", 1, "jan", "jan", -1}, CapCase{"Ukr", 1, "jan", "jan", -1},
                      CapCase{"finnish", 1, "jan", "jan", -1}, CapCase{"rus", 1, "jan", "jan", -1},
                      CapCase{"turkish", 1, "jan", "jan", -1},
                      CapCase{"dutch", 1, "\u00e9mile", "\u00e9mile", -1},
                      // Automatic capitals also keep the name to 14 characters.
                      CapCase{"dutch", 1, "abcdefghijklmnopq", "Abcdefghijklmn", 14},
                      CapCase{"dutch", 1, "Abcdefghijklmnop", "Abcdefghijklmn", 14},
                      CapCase{"greek", 1, "abcdefghijklmnopq", "abcdefghijklmnopq", -1},
                      // The field takes 18 characters in any case.
                      CapCase{"dutch", 0, "abcdefghijklmnopqrstu", "abcdefghijklmnopqr", -1}));

TEST_F(BrotherDialogTest, LongNamesTogetherShortenTheFirstNameToItsInitial) {
    // Off, so the 14-character limit of automatic capitals does not cut the 18-character names
    // used here.
    f.doc->settings().autoCap = 0;
    list = listOn(BrotherFixture::Jan);
    B d(*f.doc, f.tp.platform, *list, true);
    d.setText(B::FirstName, "Wilhelminaustinusxx");  // 20 typed, 18 kept
    EXPECT_EQ(d.view().firstName.text, "Wilhelminaustinusx");
    // 36 is one more than the 35 that fit together (see the last case), so the first name becomes
    // its initial and a full stop.
    d.setText(B::LastName, "Oldenbarneveldtsch");  // 18: together 36
    EXPECT_EQ(d.view().firstName.text, "W.");

    // Typed the other way round, the first name is shortened when it loses the focus.
    B e(*f.doc, f.tp.platform, *list, true);
    e.setText(B::LastName, "Oldenbarneveldtsch");
    e.setText(B::FirstName, "Wilhelminaustinusx");
    EXPECT_EQ(e.view().firstName.text, "Wilhelminaustinusx");
    // Leaving the first name field applies the same 35-character rule that typing the last name
    // applied above.
    e.firstNameFocusLost();
    EXPECT_EQ(e.view().firstName.text, "W.");

    // 35 together still fit.
    B g(*f.doc, f.tp.platform, *list, true);
    // 17 plus 18 characters is 35, the most that is kept in full.
    g.setText(B::FirstName, "Wilhelminaustinus");
    g.setText(B::LastName, "Oldenbarneveldtsch");
    EXPECT_EQ(g.view().firstName.text, "Wilhelminaustinus");
}

// In the standard world slot 7 is the first free brother slot, so the new brother gets number 7.
TEST_F(BrotherDialogTest, AddingStoresEveryFieldInTheFirstFreeSlot) {
    list = listOn(BrotherFixture::Jan);
    // A row other than the first is selected so the test can see the list return to row 0 after
    // the addition.
    list->selectRow(3);
    B d(*f.doc, f.tp.platform, *list, true);
    // Names typed in lower case are stored as Wim and Kok, because automatic capitals are on.
    d.setText(B::FirstName, "wim");
    d.setText(B::LastName, "kok");
    d.setText(B::Address1, "Dorpsstraat 1");
    d.setText(B::Address2, "9401 AB Assen");
    d.setText(B::Phone, "0592-654321");
    d.setText(B::Skype, "wim.kok");
    d.setText(B::Email, "wim@example.org");
    d.setText(B::Remark, "Alleen zondag");
    d.setChecked(B::Elder, true);
    d.ok();

    EXPECT_TRUE(d.accepted());
    // storedNew reports that a record was written from this add screen.
    EXPECT_TRUE(d.storedNew());
    EXPECT_TRUE(f.doc->dataChanged());
    BrotherRecord r = f.brotherSlot(7);
    EXPECT_EQ(r.brotherId, 7);
    EXPECT_EQ(r.firstName, "Wim");
    EXPECT_EQ(r.lastName, "Kok");
    EXPECT_EQ(r.address1, "Dorpsstraat 1");
    EXPECT_EQ(r.address2, "9401 AB Assen");
    EXPECT_EQ(r.phone, "0592-654321");
    // office() gives 2 for an elder, matching the Elder box checked above.
    EXPECT_EQ(r.office(), 2);
    // No congregation was picked, so the record holds congregation 0.
    EXPECT_EQ(r.congId, 0);
    // The extra record goes to extra slot 2 because slot 1 holds Jan's contact details.
    ASSERT_EQ(r.extraNo, 2);
    BrotherExtraRecord x = f.extraSlot(2);
    EXPECT_EQ(x.brotherId, 7);
    EXPECT_EQ(x.skype, "wim.kok");
    EXPECT_EQ(x.email, "wim@example.org");
    EXPECT_EQ(x.remark, "Alleen zondag");
    // Sorted in, and the list back on its first row.
    EXPECT_EQ(list->view().list.rows[2], "* Kok, Wim");  // no congregation yet
    EXPECT_EQ(list->selection(), 0);
}

TEST_F(BrotherDialogTest, AddingADuplicateNameOverwritesOnlyWhenAllowed) {
    list = listOn(BrotherFixture::Jan);
    // A copy of the whole file, so a refused overwrite can be checked to change no byte.
    const auto before = f.dir.read("speakers.dat");
    B refused(*f.doc, f.tp.platform, *list, true);
    refused.setText(B::FirstName, "piet");
    // Name matching ignores case: piet SMIT finds the stored Piet Smit, and the message shows the
    // name capitalized.
    refused.setText(B::LastName, "SMIT");
    refused.setText(B::Phone, "050-1111111");
    // The prepared answer is given to the next question; No refuses the overwrite.
    f.tp.messages.answer(MsgResult::No);
    refused.ok();
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.shown[0].text,
              "Piet Smit Dubbele naam.\n\nOverschrijven met nieuwe gegevens?");
    // No is the default button, so a plain Enter would not overwrite.
    EXPECT_EQ(f.tp.messages.shown[0].defaultButton, MsgResult::No);
    // A refused overwrite still closes the add screen, unlike a duplicate met while editing
    // further down.
    EXPECT_TRUE(refused.closed());
    EXPECT_FALSE(refused.storedNew());
    EXPECT_EQ(f.dir.read("speakers.dat"), before);
    EXPECT_FALSE(f.doc->dataChanged());

    // Piet is the visiting speaker in a week; overwritten into Hoorn, the week follows.
    const int week = f.doc->todayWeek() + 4;
    f.week(week).speakerId = BrotherFixture::Piet;
    f.week(week).speakerCongId = BrotherFixture::Emmen;
    B accepted(*f.doc, f.tp.platform, *list, true);
    accepted.setText(B::FirstName, "Piet");
    accepted.setText(B::LastName, "Smit");
    accepted.setText(B::Phone, "050-1111111");
    // The congregation pick list is answered by this callback, which picks row 2 and presses OK.
    f.tp.screens.onCongregationListDialog = [](CongregationListDialog& c) {
        c.selectRow(2);  // Hoorn
        c.ok();
        return true;
    };
    accepted.pressCongregation();
    f.tp.messages.answer(MsgResult::Yes);
    // Yes overwrites Piet's own record instead of adding a new one.
    accepted.ok();
    EXPECT_TRUE(accepted.storedNew());
    BrotherRecord r = f.brotherSlot(BrotherFixture::Piet);
    EXPECT_EQ(r.brotherId, BrotherFixture::Piet);
    EXPECT_EQ(r.phone, "050-1111111");
    EXPECT_EQ(r.congId, BrotherFixture::Hoorn);
    // Still seven 256-byte records and six brothers: the overwrite used Piet's slot.
    EXPECT_EQ(f.dir.size("speakers.dat"), 7u * 256);
    EXPECT_EQ(f.doc->brothers().count(), 6u);
    // Only the week set up above is checked; its speaker congregation must now be Hoorn.
    for (const auto& w : f.weeksOnDisk())
        if (w.week == week) EXPECT_EQ(w.speakerCongId, BrotherFixture::Hoorn);
}

TEST_F(BrotherDialogTest, TheExtraRecordIsCreatedRewrittenAndFreed) {
    list = listOn(BrotherFixture::Kees);
    {
        // Each block opens, edits and closes its own screen on Kees, so every step starts from
        // what the step before stored.
        B d(*f.doc, f.tp.platform, *list, false);
        d.setText(B::Email, "kees@example.org");
        d.ok();
    }
    BrotherRecord kees = f.brotherSlot(BrotherFixture::Kees);
    // Kees had no extra record; the first free extra slot is 2, since slot 1 is Jan's.
    ASSERT_EQ(kees.extraNo, 2);
    EXPECT_EQ(f.extraSlot(2).brotherId, BrotherFixture::Kees);
    EXPECT_EQ(f.extraSlot(2).email, "kees@example.org");
    // The in-memory table gets the extra number too, not only the file.
    EXPECT_EQ(f.doc->brothers().entry(f.indexOf(BrotherFixture::Kees)).extraNo, 2);
    {
        B d(*f.doc, f.tp.platform, *list, false);
        EXPECT_EQ(d.view().email.text, "kees@example.org");
        // Clearing one field while filling another keeps the extra record in use.
        d.setText(B::Email, "");
        d.setText(B::Mobile, "06-99998888");
        d.ok();
    }
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Kees).extraNo, 2);  // rewritten in place
    EXPECT_EQ(f.extraSlot(2).mobile, "06-99998888");
    EXPECT_EQ(f.extraSlot(2).email, "");
    {
        B d(*f.doc, f.tp.platform, *list, false);
        // Whitespace alone counts as empty, and with the email already cleared no contact detail
        // remains, so the extra record is released.
        d.setText(B::Mobile, "   ");
        d.ok();
    }
    // Released means the brother points at extra 0 and the slot's owner becomes 0, while Jan's
    // record in slot 1 is untouched.
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Kees).extraNo, 0);
    EXPECT_EQ(f.extraSlot(2).brotherId, 0);  // freed
    EXPECT_EQ(f.extraSlot(1).brotherId, BrotherFixture::Jan);
    EXPECT_TRUE(f.doc->dataChanged());
}

// With a folder where "xtend.dat" should be, no contact details can be written.
TEST_F(BrotherDialogTest, ContactDetailsThatCannotBeWrittenAreReportedOnceAndNotPointedAt) {
    // Computed before the file is blocked: the exact message a failed write is expected to show.
    const std::string refused = test::writeErrorText(f.dir, "xtend.dat");

    // Jan keeps the number of his record, which holds his old details.
    list = listOn(BrotherFixture::Jan);
    {
        B d(*f.doc, f.tp.platform, *list, false);
        d.setText(B::Mobile, "06-55556666");
        // Blocked only after the screen opened, so Jan's old details were still read in.
        test::blockFile(f.dir, "xtend.dat");
        d.ok();
    }
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.shown[0].text, refused);
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Jan).extraNo, 1);

    // Kees had none and gets none.
    list = listOn(BrotherFixture::Kees);
    {
        B d(*f.doc, f.tp.platform, *list, false);
        d.setText(B::Email, "kees@example.org");
        d.ok();
    }
    // One message per failed OK: the second screen adds exactly one more.
    ASSERT_EQ(f.tp.messages.shown.size(), 2u);
    EXPECT_EQ(f.tp.messages.shown[1].text, refused);
    // Neither the file nor the in-memory table gives Kees an extra number.
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Kees).extraNo, 0);
    EXPECT_EQ(f.doc->brothers().entry(f.indexOf(BrotherFixture::Kees)).extraNo, 0);
}

TEST_F(BrotherDialogTest, AnExtraRecordOfAnotherBrotherIsLeftAlone) {
    // Kees's record points at Jan's extra record.
    BrotherRecord kees = f.brotherSlot(BrotherFixture::Kees);
    kees.extraNo = 1;
    // Writes the changed record straight into Kees's slot in the file.
    f.doc->brothers().writeBrotherSlot(BrotherFixture::Kees, kees);
    list = listOn(BrotherFixture::Kees);
    B d(*f.doc, f.tp.platform, *list, false);
    // An extra record owned by another brother is not shown, so Jan's email does not appear for
    // Kees.
    EXPECT_EQ(d.view().email.text, "");
    d.setText(B::Email, "kees@example.org");
    d.ok();
    // Jan's extra record keeps its owner and email; Kees gets a new one in slot 2 instead.
    EXPECT_EQ(f.extraSlot(1).brotherId, BrotherFixture::Jan);
    EXPECT_EQ(f.extraSlot(1).email, "jan@example.org");
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Kees).extraNo, 2);
    EXPECT_EQ(f.extraSlot(2).email, "kees@example.org");
}

TEST_F(BrotherDialogTest, OfficeBoxesExcludeEachOtherAndElderWins) {
    // A record with both office bits shows, and stores, an elder.
    BrotherRecord piet = f.brotherSlot(BrotherFixture::Piet);
    // Both office bits set, plus 0x40 as an unrelated bit that storing must keep.
    piet.flags = 3 | 0x40;
    f.doc->brothers().writeBrotherSlot(BrotherFixture::Piet, piet);
    list = listOn(BrotherFixture::Piet);
    {
        B d(*f.doc, f.tp.platform, *list, false);
        EXPECT_TRUE(d.view().elder.checked);
        EXPECT_FALSE(d.view().servant.checked);
        // OK with nothing changed still rewrites the flags, dropping the bit of value 1 and
        // keeping the elder's 2.
        d.ok();
    }
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Piet).flags, 2 | 0x40);  // other bits kept

    // Jan goes from ministerial servant to elder: the "DB" mark goes at once.
    L::Options outgoing;
    outgoing.congFilter = BrotherFixture::Assen;
    outgoing.role = L::kOutgoingSpeaker;
    outgoing.week = f.doc->todayWeek() + 5;
    EXPECT_EQ(L(*f.doc, f.tp.platform, outgoing).view().list.rows[0], "Jan Bakker (DB)");
    list = listOn(BrotherFixture::Jan);
    B d(*f.doc, f.tp.platform, *list, false);
    // Checking one office box clears the other, in both directions.
    d.setChecked(B::Elder, true);
    EXPECT_FALSE(d.view().servant.checked);
    d.setChecked(B::Servant, true);
    EXPECT_FALSE(d.view().elder.checked);
    d.setChecked(B::Elder, true);
    d.ok();
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Jan).office(), 2);
    // A fresh list built after OK no longer shows the mark, so the list reads the stored office.
    EXPECT_EQ(L(*f.doc, f.tp.platform, outgoing).view().list.rows[0], "Jan Bakker");
}

TEST_F(BrotherDialogTest, ChangingCongregationRetagsHisWeeksButKeepsHisOldRoles) {
    const int week = f.doc->todayWeek() + 6;
    f.week(week).speakerId = BrotherFixture::Kees;
    f.week(week).speakerCongId = BrotherFixture::Assen;
    list = listOn(BrotherFixture::Kees);
    B d(*f.doc, f.tp.platform, *list, false);
    f.tp.screens.onCongregationListDialog = [](CongregationListDialog& c) {
        // The picker opens in pick mode with the brother's current congregation selected.
        EXPECT_TRUE(c.pickMode());
        EXPECT_EQ(c.selection(), 0);  // Assen preselected
        c.selectRow(1);               // Emmen
        c.ok();
        return true;
    };
    // Pressing the button changes only the screen's working copy; the file keeps Assen until OK.
    d.pressCongregation();
    EXPECT_EQ(d.view().congregation.text, "Gemeente - Emmen");
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Kees).congId, BrotherFixture::Assen);  // not yet
    d.ok();

    EXPECT_EQ(f.brotherSlot(BrotherFixture::Kees).congId, BrotherFixture::Emmen);
    // The in-memory table follows the file.
    EXPECT_EQ(f.doc->brothers().entry(f.indexOf(BrotherFixture::Kees)).congId,
              BrotherFixture::Emmen);
    bool seen = false;
    // seen makes the test fail if the loop never finds the week at all.
    for (const auto& w : f.weeksOnDisk()) {
        if (w.week != week) continue;
        seen = true;
        EXPECT_EQ(w.speakerCongId, BrotherFixture::Emmen);
    }
    EXPECT_TRUE(seen);
    // A role he holds in his old congregation is not cleared by the move.
    EXPECT_EQ(f.congSlot(BrotherFixture::Assen).talkCoordinatorId, BrotherFixture::Kees);
}

TEST_F(BrotherDialogTest, EnterInAFieldMovesTheFocusInsteadOfClosing) {
    list = listOn(BrotherFixture::Jan);
    B d(*f.doc, f.tp.platform, *list, false);
    d.setText(B::Email, "nieuw@example.org");
    // ok with a field id acts as Enter in that field: it moves the focus to the next control and
    // stores nothing.
    d.ok(B::Email);
    EXPECT_FALSE(d.closed());
    EXPECT_EQ(d.focus(), B::Remark);
    d.clearFocusRequest();
    // From the servant box the focus moves on to the talks button.
    d.ok(B::Servant);
    EXPECT_EQ(d.focus(), B::Talks);
    EXPECT_EQ(f.extraSlot(1).email, "jan@example.org");  // nothing stored yet
    // ok with the OK button itself stores and closes.
    d.ok(B::Ok);
    EXPECT_TRUE(d.accepted());
    EXPECT_EQ(f.extraSlot(1).email, "nieuw@example.org");

    // In add mode the focus skips what is not offered.
    B add(*f.doc, f.tp.platform, *list, true);
    add.ok(B::Talks);
    EXPECT_EQ(add.focus(), B::Congregation);
}

TEST_F(BrotherDialogTest, AnInvalidBrotherIsNotStoredAndTheScreenStays) {
    list = listOn(BrotherFixture::Jan);
    const auto before = f.dir.read("speakers.dat");
    // An empty last name and one with a leading space are both refused without any message.
    for (const char* last : {"", " Bakker"}) {
        B d(*f.doc, f.tp.platform, *list, false);
        d.setText(B::LastName, last);
        d.ok();
        EXPECT_FALSE(d.closed()) << last;
        // Navigation stores first, so an invalid name keeps the screen on Jan as well.
        d.next();
        EXPECT_EQ(d.view().firstName.text, "Jan");
    }
    EXPECT_TRUE(f.tp.messages.shown.empty());

    // Another brother's name: his message, and nothing stored.
    B d(*f.doc, f.tp.platform, *list, false);
    d.setText(B::FirstName, "kees");
    d.setText(B::LastName, "visser");
    d.ok();
    EXPECT_FALSE(d.closed());
    // In edit mode the duplicate message comes without the overwrite question, and the screen
    // stays open.
    EXPECT_EQ(f.tp.messages.lastText(), "Kees Visser Dubbele naam.\n\n");
    EXPECT_EQ(f.dir.read("speakers.dat"), before);
    EXPECT_FALSE(f.doc->dataChanged());
}

TEST_F(BrotherDialogTest, PreviousAndNextStoreAndWrapAround) {
    list = listOn(BrotherFixture::Jan);  // row 0
    B d(*f.doc, f.tp.platform, *list, false);
    d.setText(B::Phone, "0592-000000");
    // previous stores the edited phone before moving; from row 0 it wraps to row 5, the last of
    // six.
    d.previous();
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Jan).phone, "0592-000000");
    EXPECT_EQ(list->selection(), 5);
    EXPECT_EQ(d.view().lastName.text, "Zwart");
    d.next();
    EXPECT_EQ(list->selection(), 0);
    EXPECT_EQ(d.view().lastName.text, "Bakker");

    // A new name sorts him elsewhere; the list follows him before moving on.
    d.setText(B::LastName, "Wouters");
    d.next();
    EXPECT_EQ(list->view().list.rows[4], "Wouters, Jan");
    EXPECT_EQ(d.view().lastName.text, "Zwart");
    // The document's own table is re-sorted as well: Jan is no longer its first entry.
    EXPECT_EQ(f.doc->brothers().entry(0).lastName, "de Vries");
}

TEST_F(BrotherDialogTest, DeletingAsksAndClearsEveryReferenceAndFreesHisNumber) {
    // Kees is secretary of Emmen and chairman in a week.
    CongregationRecord emmen = f.congSlot(BrotherFixture::Emmen);
    emmen.secretaryId = BrotherFixture::Kees;
    f.doc->congregations().writeCongregationSlot(BrotherFixture::Emmen, emmen);
    // The slot is written and the in-memory entry refreshed, so both agree on the secretary.
    f.doc->refreshCongregationEntry(f.congIndex(BrotherFixture::Emmen), BrotherFixture::Emmen,
                                    emmen);
    const int week = f.doc->todayWeek() + 2;
    f.week(week).chairmanId = BrotherFixture::Kees;

    list = listOn(BrotherFixture::Kees);
    B d(*f.doc, f.tp.platform, *list, false);
    // Answering No leaves the screen open and the record in place.
    f.tp.messages.answer(MsgResult::No);
    d.pressDelete();
    EXPECT_EQ(f.tp.messages.lastText(), "Wil je Kees Visser echt verwijderen?");
    EXPECT_FALSE(d.closed());
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Kees).brotherId, BrotherFixture::Kees);

    f.tp.messages.answer(MsgResult::Yes);
    // Yes deletes and closes; every reference checked below is cleared in the same step.
    d.pressDelete();
    EXPECT_TRUE(d.closed());
    EXPECT_TRUE(f.doc->dataChanged());
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Kees).brotherId, 0);
    EXPECT_EQ(f.congSlot(BrotherFixture::Emmen).secretaryId, 0);
    // His talk coordinator role in Assen from the standard world is cleared too.
    EXPECT_EQ(f.congSlot(BrotherFixture::Assen).talkCoordinatorId, 0);
    for (const auto& w : f.weeksOnDisk()) EXPECT_NE(w.chairmanId, BrotherFixture::Kees);
    // Six rows before the deletion, five after.
    EXPECT_EQ(list->rowCount(), 5);

    // A brother added afterwards gets Kees's freed slot, and the cleared secretary reference does
    // not attach to him.
    B add(*f.doc, f.tp.platform, *list, true);
    add.setText(B::FirstName, "Gert");
    add.setText(B::LastName, "Jonker");
    add.ok();
    EXPECT_EQ(f.brotherSlot(BrotherFixture::Kees).lastName, "Jonker");
    EXPECT_EQ(f.congSlot(BrotherFixture::Emmen).secretaryId, 0);
}

TEST_F(BrotherDialogTest, InputThatDoesNotFitIsCutOrReplaced) {
    f.doc->settings().autoCap = 0;  // which would keep names to 14 characters
    list = listOn(BrotherFixture::Anton);
    B d(*f.doc, f.tp.platform, *list, false);
    const std::string fifty(50, 'x');
    // Omega has no Windows-1252 byte, so it is stored as a question mark.
    d.setText(B::FirstName, "\u03a9mega");  // not in Windows-1252
    d.setText(B::LastName, std::string(25, 'z'));
    d.setText(B::Address1, fifty);
    d.setText(B::Address2, "Stra\u00dfe " + fifty);
    // 19 characters typed, 15 kept on screen, 14 stored.
    d.setText(B::Phone, "0123456789012345678");
    d.setText(B::Mobile, "0612345678901234");
    d.setText(B::Email, std::string(60, 'e') + "@x");
    d.setText(B::Remark, fifty);
    // On screen the first address keeps 39 of the 50 characters.
    EXPECT_EQ(d.view().address1.text.size(), 39u);
    EXPECT_EQ(d.view().phone.text, "012345678901234");
    d.ok();
    ASSERT_TRUE(d.accepted());

    auto bytes = f.dir.read("speakers.dat");
    // Anton's record starts at his number times 256, and each field sits at a fixed offset within
    // it.
    const std::size_t at = BrotherFixture::Anton * 256;
    EXPECT_EQ(getText(bytes, at, 20), "?mega");
    // Last name 18 characters in 20 bytes at offset 20, first address 39 in 40 at offset 40, phone
    // 14 in 16 at offset 120.
    EXPECT_EQ(getText(bytes, at + 20, 20), std::string(18, 'z'));
    EXPECT_EQ(getText(bytes, at + 40, 40), std::string(39, 'x'));
    // Offset 84: after the four bytes of Stra, ß takes a single byte instead of its two UTF-8
    // bytes.
    EXPECT_EQ(bytes[at + 80 + 4], 0xDF);  // ß in Windows-1252
    EXPECT_EQ(getText(bytes, at + 120, 16), "01234567890123");
    BrotherRecord anton = f.brotherSlot(BrotherFixture::Anton);
    BrotherExtraRecord x = f.extraSlot(anton.extraNo);
    // Mobile 16 to 14 characters; the 62-character email keeps its first 45 and loses the @x; the
    // remark goes from 50 to 45.
    EXPECT_EQ(x.mobile, "06123456789012");
    EXPECT_EQ(x.email, std::string(45, 'e'));
    EXPECT_EQ(x.remark, std::string(45, 'x'));
    // Memory holds what the file holds.
    EXPECT_EQ(f.doc->brothers().entry(f.indexOf(BrotherFixture::Anton)).firstName, "?mega");
}

TEST_F(BrotherDialogTest, TalksAndAvailabilityComeBackFromTheirScreens) {
    list = listOn(BrotherFixture::Kees);
    B d(*f.doc, f.tp.platform, *list, false);
    f.tp.screens.onTalkListDialog = [](TalkListDialog& t) {
        EXPECT_EQ(t.brother().firstName, "Kees");
        // The talk list opens in its edit-set view for Kees; setting three entries updates the
        // count on the button.
        EXPECT_TRUE(t.editSetView());
        t.setSetSelection({0, 1, 2});
        t.ok();
        return true;
    };
    d.pressTalks();
    EXPECT_EQ(d.view().talks.text, "Bekijk / Selecteer Lezingen ( 3 )");

    // The availability screen shows the full name as caption and offers the suspend box, unchecked
    // for Kees.
    f.tp.screens.onAvailabilityDialog = [&](AvailabilityDialog& a) {
        EXPECT_EQ(a.view().caption, "Kees Visser");
        EXPECT_TRUE(a.view().suspend.visible);
        EXPECT_FALSE(a.view().suspend.checked);
        a.setSelection({1});
        a.setSuspend(true);
        a.ok();
        return true;
    };
    d.pressAvailability();
    EXPECT_EQ(d.view().availability.text, "Suspended");
    // A cancelled screen leaves the state as it was.
    f.tp.screens.onAvailabilityDialog = [](AvailabilityDialog& a) {
        a.setSuspend(false);
        a.cancel();
        return false;
    };
    d.pressAvailability();
    // workingSuspended reads the screen's copy, which the cancelled screen left suspended.
    EXPECT_TRUE(d.workingSuspended());
    d.ok();

    BrotherRecord kees = f.brotherSlot(BrotherFixture::Kees);
    EXPECT_TRUE(kees.suspended());
    EXPECT_EQ(countBits(kees.talks), 3);
    // After storing the one week selected, blackout.dat is expected to hold exactly 8 bytes.
    EXPECT_EQ(f.dir.size("blackout.dat"), 8u);

    // Unsuspended, his unavailable week shows on the button.
    B e(*f.doc, f.tp.platform, *list, false);
    f.tp.screens.onAvailabilityDialog = [](AvailabilityDialog& a) {
        a.setSuspend(false);
        a.ok();
        return true;
    };
    e.pressAvailability();
    EXPECT_EQ(e.view().availability.text, "Click voor onbeschikbare datums");
}

TEST_F(BrotherDialogTest, AStaleEntryIsRefusedWithItsMessage) {
    // The file no longer holds Piet where the table says.
    BrotherRecord other = f.brotherSlot(BrotherFixture::Piet);
    // A different brother number is encoded into Piet's slot, so the file no longer matches the
    // table entry.
    other.brotherId = 42;
    auto bytes = f.dir.read("speakers.dat");
    auto block = other.encode();
    std::copy(block.begin(), block.end(), bytes.begin() + BrotherFixture::Piet * 256);
    f.dir.write("speakers.dat", bytes);

    list = listOn(BrotherFixture::Piet);
    B d(*f.doc, f.tp.platform, *list, false);
    // The screen still shows Piet from memory; only storing meets the mismatch.
    EXPECT_EQ(d.view().lastName.text, "Smit");
    d.setText(B::Phone, "050-2222222");
    d.ok();
    // Only the start of the message is compared: rfind at position 0 returns 0 when the text
    // begins with it.
    EXPECT_EQ(f.tp.messages.lastText().rfind("Oh no!\n\nYou can't do that!\n\nPlease email ", 0),
              0u);
    // The file is exactly as the test wrote it, so nothing was stored.
    EXPECT_EQ(f.dir.read("speakers.dat"), bytes);
}

}  // namespace
}  // namespace ambon
