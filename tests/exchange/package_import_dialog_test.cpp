// The package import screen over the standard brother world: what it shows on opening,
// what an import changes in the brother, extra and congregation files (moves, detaches,
// contact details, offices, weeks), the name and circuit actions, files that are no
// package, and random bytes fed through the reader and the import.
#include "exchange/package_import_dialog.h"

#include <gtest/gtest.h>

#include <random>

#include "reference/name_list_dialog.h"
#include "support/brother_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using D = PackageImportDialog;

// A congregation record with fixed hall details; circuit is the circuit name to look up, empty for
// none.
PackageRecord congRecord(const std::string& name, const std::string& circuit = "") {
    PackageRecord r;
    r.name = name;
    r.address1 = "Zaalweg 1";
    r.address2 = "9401 AB Assen";
    r.phone1 = "0592-000001";
    r.phone2 = "0592-000002";
    r.meetingTimeOdd = "09:30";
    r.meetingTimeEven = "13:30";
    r.circuitName = circuit;
    return r;
}

// A brother record whose address is built from the first name, e.g. "Janstraat 1" for Jan, which
// the import test checks on disk.
PackageRecord brotherRecord(const std::string& first, const std::string& last) {
    PackageRecord r;
    r.name = first;
    r.lastName = last;
    r.address1 = first + "straat 1";
    r.phone1 = "050-1111111";
    return r;
}

// Concatenates the encoded 384-byte records, in the given order, into the bytes of a package file.
std::vector<std::uint8_t> packageBytes(const std::vector<PackageRecord>& records) {
    std::vector<std::uint8_t> bytes;
    for (const auto& r : records) {
        const auto one = r.encode();
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

class PackageImportTest : public ::testing::Test, public BrotherFixture {
public:
    // The standard world plus two circuits, Drenthe 30001 and Noord 30002, which the circuit tests
    // look up by name.
    void SetUp() override {
        writeStandardWorld();
        writeCircuits({{"Drenthe", 30001}, {"Noord", 30002}});
        start();
    }
    // Reads the congregation from the brother table's entry rather than from brotherSlot, so the
    // tests can check both.
    std::int16_t congOf(std::int16_t brotherId) const {
        return doc->brothers().entry(indexOf(brotherId)).congId;
    }
    // Returns kNoBrother when no congregation has exactly that name.
    std::size_t congIndexByName(const std::string& name) const {
        for (std::size_t i = 0; i < doc->congregations().count(); ++i)
            if (doc->congregations().entry(i).name == name) return i;
        return kNoBrother;
    }
};

TEST_F(PackageImportTest, OpeningShowsTheBrothersAndWhatWillHappen) {
    // Jan and Kees are of Assen, Piet of Emmen; "Nieuw Lid" is unknown. Bert and Henk
    // are of Assen and not in the package.
    D d(*doc, tp.platform, "/tmp/Assen.c1d",
        {congRecord("ASSEN "), brotherRecord("Jan", "Bakker"), brotherRecord("piet", "SMIT"),
         brotherRecord(" Nieuw", "Lid "), brotherRecord("Kees", "Visser")});
    // Names match with case ignored and spaces trimmed: "ASSEN " finds Assen, "piet SMIT" finds
    // Piet Smit, and " Nieuw" "Lid " is shown trimmed and without the star as a new brother.
    const auto v = d.view();
    EXPECT_EQ(v.caption, "Importing - /tmp/Assen.c1d");
    EXPECT_EQ(v.name.text, "ASSEN");
    EXPECT_EQ(v.brothers.rows, (std::vector<std::string>{"* Jan Bakker", "* piet SMIT", "Nieuw Lid",
                                                         "* Kees Visser"}));
    // Every row starts selected.
    EXPECT_EQ(v.brothers.selected, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(v.exists.text,
              "Data van deze gemeente bestaat reeds. \nBestaande data wordt overschreven.");
    // The counts follow the selection: 4 selected, 3 of them known, 1 new.
    EXPECT_EQ(v.selectedCount.text, "4 of 4  broeder(s) zijn geselecteerd voor import.");
    EXPECT_EQ(v.duplicates.text.substr(0, 46), "3  Geselecteerder broeders zijn dubbele of ree");
    EXPECT_EQ(v.newCount.text, "1  nieuwe broeders worden toegevoegd.");
    EXPECT_EQ(v.clickOk.text, "Click OK to import selections.");
    // With no circuit name in the package and none on Assen, the circuit button asks for one, and
    // no missing-circuit text shows.
    EXPECT_EQ(v.circuit.text, "Selecteer kring");  // Assen has no circuit
    EXPECT_FALSE(v.circuitMissing.visible);
    EXPECT_TRUE(v.detachGroup.visible);
    // Bert and Henk, of Assen but absent from the package, are listed for detaching.
    EXPECT_EQ(v.detachCount.text, "2 broeder(s) zullen worden verwijdert van\nAssen.");
    EXPECT_EQ(v.detached.rows, (std::vector<std::string>{"Bert de Vries", "Henk Mol"}));
    EXPECT_EQ(v.ok.text, "OK");

    // Rows 3 and 2 are Kees and the new brother: 2 of 4, still one new.
    d.selectRows({3, 2});
    EXPECT_EQ(d.view().selectedCount.text, "2 of 4  broeder(s) zijn geselecteerd voor import.");
    EXPECT_EQ(d.view().newCount.text, "1  nieuwe broeders worden toegevoegd.");
    // Only the new brother is selected, so there are no duplicates and that text is empty.
    d.selectRows({2});
    EXPECT_EQ(d.view().duplicates.text, "");
    // Only known brothers are selected, so the new-count text is empty.
    d.selectRows({0, 3});
    EXPECT_EQ(d.view().newCount.text, "");
}

TEST_F(PackageImportTest, ImportMovesOverwritesAddsAndDetachesWithoutDeleting) {
    auto jan = brotherRecord("Jan", "Bakker");
    jan.phone2 = "06-99990000";
    jan.flags = 2;
    // The secretary bit is not kept in Jan's stored roles, which end up as 0x02; it becomes
    // Assen's secretaryId instead.
    jan.roles = 0x02 | PackageRecord::kSecretaryBit;
    setBit(jan.talks, 30, true);
    auto piet = brotherRecord("Piet", "Smit");  // of Emmen: moves into Assen
    piet.roles = PackageRecord::kElderCoordinatorBit;
    auto nieuw = brotherRecord("Nieuw", "Lid");
    nieuw.email = "nieuw@example.org";
    setBit(nieuw.talks, 1, true);
    const std::size_t before = doc->brothers().count();

    D d(*doc, tp.platform, "p.c1d",
        {congRecord("Assen"), jan, piet, nieuw, brotherRecord("Kees", "Visser")});
    // One Yes is queued for the own-congregation question that ok asks.
    tp.messages.answer(MsgResult::Yes);  // Assen is the own congregation
    d.ok();
    ASSERT_TRUE(d.imported());
    ASSERT_TRUE(d.closed());

    // Nobody is deleted; one brother is added.
    EXPECT_EQ(doc->brothers().count(), before + 1);
    // Jan's stored record takes the package's address, flags, roles and talk set.
    const auto janOnDisk = brotherSlot(Jan);
    EXPECT_EQ(janOnDisk.congId, Assen);
    EXPECT_EQ(janOnDisk.address1, "Janstraat 1");
    EXPECT_EQ(janOnDisk.flags, 2);
    EXPECT_EQ(janOnDisk.roles, 0x02);
    EXPECT_TRUE(testBit(janOnDisk.talks, 30));
    EXPECT_FALSE(testBit(janOnDisk.talks, 4));  // the package's set replaces his
    // His extra record now holds the package's contact details only.
    const auto janExtra = extraSlot(janOnDisk.extraNo);
    // Jan's extra record is rewritten: mobile from the package's phone2, and email empty because
    // the package gives none.
    EXPECT_EQ(janExtra.brotherId, Jan);
    EXPECT_EQ(janExtra.mobile, "06-99990000");
    EXPECT_EQ(janExtra.email, "");

    // Piet moves from Emmen; both his stored record and his table entry name Assen.
    EXPECT_EQ(brotherSlot(Piet).congId, Assen);
    EXPECT_EQ(congOf(Piet), Assen);
    // Kees and Jan are in the package: they stay. Bert and Henk are not: detached.
    EXPECT_EQ(brotherSlot(Kees).congId, Assen);
    // Detaching sets congId to 0 and keeps the record, so Bert's name is still there.
    EXPECT_EQ(brotherSlot(Bert).congId, 0);
    EXPECT_EQ(brotherSlot(Henk).congId, 0);
    EXPECT_EQ(brotherSlot(Bert).firstName, "Bert");

    std::size_t added = kNoBrother;
    for (std::size_t i = 0; i < doc->brothers().count(); ++i)
        if (doc->brothers().entry(i).firstName == "Nieuw") added = i;
    ASSERT_NE(added, kNoBrother);
    BrotherRecord fresh;
    // readBrother returns 0 when it cannot read the slot; the new brother also gets his own extra
    // record, holding the package's email and his brotherId.
    ASSERT_NE(doc->brothers().readBrother(added, fresh), 0);
    EXPECT_EQ(fresh.lastName, "Lid");
    EXPECT_EQ(fresh.congId, Assen);
    EXPECT_TRUE(testBit(fresh.talks, 1));
    ASSERT_NE(fresh.extraNo, 0);
    EXPECT_EQ(extraSlot(fresh.extraNo).email, "nieuw@example.org");
    EXPECT_EQ(extraSlot(fresh.extraNo).brotherId, fresh.brotherId);

    // Assen takes the package's hall details; the office bits set the secretary to Jan and the
    // elder coordinator to Piet, while the talk coordinator stays Kees.
    const auto assen = congSlot(Assen);
    EXPECT_EQ(assen.hallAddress1, "Zaalweg 1");
    EXPECT_EQ(assen.phone2, "0592-000002");
    EXPECT_EQ(assen.meetingTimeEven, "13:30");
    EXPECT_EQ(assen.secretaryId, Jan);
    EXPECT_EQ(assen.elderCoordinatorId, Piet);
    EXPECT_EQ(assen.talkCoordinatorId, Kees);  // no package brother claims it
    // The own congregation's list follows the moves.
    std::vector<std::int16_t> local;
    // localBrothers is checked separately from the table: Piet joins it and the detached Bert
    // leaves it.
    for (const auto& l : doc->localBrothers()) local.push_back(l.brotherId);
    EXPECT_NE(std::find(local.begin(), local.end(), Piet), local.end());
    EXPECT_EQ(std::find(local.begin(), local.end(), Bert), local.end());
}

// The own congregation's package holds only its outgoing speakers and office holders:
// importing it would take every other brother out of the congregation. That is asked
// first, and No changes nothing.
TEST_F(PackageImportTest, TheOwnCongregationsPackageIsImportedOnlyAfterAYes) {
    // Snapshot of the brother file, to show that answering No leaves it byte for byte the same.
    const auto speakersBefore = dir.read("speakers.dat");
    const std::vector<PackageRecord> own = {congRecord("Assen"), brotherRecord("Jan", "Bakker"),
                                            brotherRecord("Kees", "Visser")};
    D d(*doc, tp.platform, "Assen.c1d", own);
    // No answer is queued, so the question takes its default, No: the dialog stays open and
    // nothing is imported.
    d.ok();  // the question's default: No
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    // The 2 in the text is the size of the detach list, Bert and Henk.
    EXPECT_EQ(tp.messages.shown[0].text,
              "Dit is een pakket van je eigen gemeente Assen. Zo'n pakket bevat meestal alleen de "
              "uitzendsprekers en de broeders met een taak in de gemeente.\n\nBij het "
              "importeren komen 2 broeder(s) van Assen die niet in het pakket staan zonder "
              "gemeente te staan (zie de lijst onderaan). Ze worden dan niet meer als "
              "voorzitter of lezer voorgesteld.\n\nWil je het pakket toch importeren?");
    EXPECT_EQ(tp.messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(tp.messages.shown[0].defaultButton, MsgResult::No);
    EXPECT_FALSE(d.closed());
    EXPECT_FALSE(d.imported());
    EXPECT_EQ(dir.read("speakers.dat"), speakersBefore);
    EXPECT_EQ(congOf(Henk), Assen);

    tp.messages.answer(MsgResult::Yes);
    d.ok();
    EXPECT_TRUE(d.imported());
    EXPECT_EQ(brotherSlot(Bert).congId, 0);
    EXPECT_EQ(brotherSlot(Henk).congId, 0);
    EXPECT_EQ(brotherSlot(Jan).congId, Assen);

    // Another congregation's package, or one that names everybody, is not asked about.
    tp.messages.shown.clear();
    // Emmen's package without brothers would detach Piet, but Emmen is not the home congregation,
    // so no question is asked.
    D emmen(*doc, tp.platform, "Emmen.c1d", {congRecord("Emmen")});
    ASSERT_TRUE(emmen.view().detachGroup.visible);  // Piet would be detached
    emmen.ok();
    EXPECT_TRUE(emmen.imported());
    // After the first import Bert and Henk have no congregation, so the same Assen package now
    // detaches nobody and asks nothing.
    D whole(*doc, tp.platform, "Assen.c1d", own);
    ASSERT_FALSE(whole.view().detachGroup.visible);
    whole.ok();
    EXPECT_TRUE(whole.imported());
    // Neither of these two imports showed a message.
    EXPECT_TRUE(tp.messages.shown.empty());
}

// The package's "Jan" "van Dijk" must not match the table's "Jan van" "Dijk", although the full
// names read the same.
TEST_F(PackageImportTest, FirstAndLastNamesAreMatchedEachOnTheirOwn) {
    BrotherRecord vanDijk = test::brother("Jan van", "Dijk", 0, Hoorn);
    doc->brothers().addBrother(vanDijk, {});
    doc->brothers().sortBrothers();
    // No star in the row: he is not recognised.
    D d(*doc, tp.platform, "p.c1d", {congRecord("Emmen"), brotherRecord("Jan", "van Dijk")});
    EXPECT_EQ(d.view().brothers.rows, std::vector<std::string>{"Jan van Dijk"});
    // Emmen is not the home congregation, so ok imports without a question.
    d.ok();
    // "Jan van" "Dijk" stays in Hoorn; "Jan" "van Dijk" is a new brother.
    for (const auto& e : doc->brothers().entries()) {
        if (e.firstName == "Jan van") EXPECT_EQ(e.congId, Hoorn);
        if (e.firstName == "Jan" && e.lastName == "van Dijk") EXPECT_EQ(e.congId, Emmen);
    }
}

// Round 0 adds him; round 1 must match the stored brother again, so the count grows by one only.
TEST_F(PackageImportTest, AFirstNameLongerThanTheRecordFindsItsBrotherAgain) {
    const auto package = std::vector<PackageRecord>{
        congRecord("Emmen"), brotherRecord("Maximiliaan-Alexander", "Jansen"),
        brotherRecord("Piet", "Smit")};
    const std::size_t before = doc->brothers().count();
    for (int round = 0; round < 2; ++round) {
        D d(*doc, tp.platform, "p.c1d", package);
        if (round == 1) {
            EXPECT_EQ(d.view().brothers.rows[0], "* Maximiliaan-Alexander Jansen");
            // He is in the package: nobody leaves Emmen.
            EXPECT_FALSE(d.view().detachGroup.visible);
        }
        d.ok();
    }
    EXPECT_EQ(doc->brothers().count(), before + 1);
}

TEST_F(PackageImportTest, ContactDetailsAndTheRemark) {
    // Without contact details in the package: Jan's extra record (no remark) is freed.
    {
        D d(*doc, tp.platform, "p.c1d", {congRecord("Assen"), brotherRecord("Jan", "Bakker")});
        tp.messages.answer(MsgResult::Yes);  // Assen is the own congregation
        d.ok();
        // Freeing the extra record clears both his link and the slot's brotherId; the test expects
        // slot 1 to have been his.
        EXPECT_EQ(brotherSlot(Jan).extraNo, 0);
        EXPECT_EQ(extraSlot(1).brotherId, 0);
    }
    // A remark keeps the record; the contact details follow the package.
    BrotherExtraRecord extra;
    extra.brotherId = Kees;
    extra.mobile = "06-1";
    extra.remark = "Alleen zondag";
    // Kees gets an extra record with a remark: its number goes into his stored record, then the
    // table entry is refreshed to match.
    const std::uint16_t number = doc->brothers().allocateExtra(extra);
    auto kees = brotherSlot(Kees);
    kees.extraNo = number;
    doc->brothers().writeBrotherSlot(Kees, kees);
    doc->brothers().refreshBrotherEntry(indexOf(Kees), Kees, kees);
    D d(*doc, tp.platform, "p.c1d", {congRecord("Assen"), brotherRecord("Kees", "Visser")});
    tp.messages.answer(MsgResult::Yes);
    d.ok();
    // The remark keeps the same record, while mobile is cleared because the package has no phone2.
    EXPECT_EQ(brotherSlot(Kees).extraNo, number);
    EXPECT_EQ(extraSlot(number).remark, "Alleen zondag");
    EXPECT_EQ(extraSlot(number).mobile, "");
}

TEST_F(PackageImportTest, NewCongregationFindsItsCircuitByNameOrTellsItIsMissing) {
    {
        D d(*doc, tp.platform, "p.c1d",
            {congRecord("Zwolle", "noord"), brotherRecord("Anton", "Zwart")});
        // Zwolle is unknown, so a congregation is added and nobody is detached.
        EXPECT_EQ(d.view().exists.text, "Nieuwe gemeenten worden toegevoegd.");
        // The circuit name "noord" finds Noord with case ignored.
        EXPECT_EQ(d.view().circuit.text, "Noord");
        EXPECT_FALSE(d.view().detachGroup.visible);
        d.ok();
    }
    const std::size_t zwolle = congIndexByName("Zwolle");
    ASSERT_NE(zwolle, kNoBrother);
    const auto& entry = doc->congregations().entry(zwolle);
    EXPECT_EQ(entry.circuitId, 30002);
    // congSlot is indexed by the new congregation's id.
    EXPECT_EQ(congSlot(static_cast<std::size_t>(entry.congId)).hallAddress1, "Zaalweg 1");
    EXPECT_EQ(brotherSlot(Anton).congId, entry.congId);
    // Zwolle takes its place among the congregations in name order.
    EXPECT_EQ(congregationNames(), (std::vector<std::string>{"Assen", "Emmen", "Hoorn", "Zwolle"}));

    // Urk's circuit "Zuid" is not in the circuit file, so the missing text shows until a circuit
    // is picked.
    D d(*doc, tp.platform, "p.c1d", {congRecord("Urk", "Zuid")});
    EXPECT_TRUE(d.view().circuitMissing.visible);
    EXPECT_EQ(d.view().circuitMissing.text,
              "Vind geen kring - Zuid.  Selecteer een andere kring of voeg er een toe.");
    // The name list must open in pick mode; row 0 is Drenthe, circuit 30001.
    tp.screens.onNameListDialog = [](NameListDialog& list) {
        EXPECT_TRUE(list.pickMode());
        list.selectRow(0);
        list.ok();
        return true;
    };
    d.pressCircuit();
    EXPECT_EQ(d.view().circuit.text, "Drenthe");
    EXPECT_FALSE(d.view().circuitMissing.visible);
    d.ok();
    EXPECT_EQ(doc->congregations().entry(congIndexByName("Urk")).circuitId, 30001);
}

TEST_F(PackageImportTest, ANewNameIsConfirmedFirstAndChangesWhoIsDetached) {
    // The package of Hoorn (no brothers there) is imported under the name of Assen.
    D d(*doc, tp.platform, "p.c1d", {congRecord("Hoorn"), brotherRecord("Jan", "Bakker")});
    EXPECT_FALSE(d.view().detachGroup.visible);
    // A changed name switches OK to "Toepassen" and the detach list to the Assen brothers absent
    // from the package: Bert, Henk and Kees.
    d.setName("Assen");
    EXPECT_EQ(d.view().ok.text, "Toepassen");
    EXPECT_EQ(d.view().detached.rows,
              (std::vector<std::string>{"Bert de Vries", "Henk Mol", "Kees Visser"}));
    d.ok();  // only confirms the name
    EXPECT_FALSE(d.closed());
    EXPECT_EQ(d.view().ok.text, "OK");
    EXPECT_EQ(brotherSlot(Kees).congId, Assen);
    tp.messages.answer(MsgResult::Yes);  // Assen is the own congregation
    d.ok();
    EXPECT_TRUE(d.imported());
    // Kees, absent from the package, is now detached, while Piet of Emmen is untouched.
    EXPECT_EQ(brotherSlot(Kees).congId, 0);
    EXPECT_EQ(brotherSlot(Jan).congId, Assen);
    EXPECT_EQ(brotherSlot(Piet).congId, Emmen);
    // The import went into Assen: no congregation is added and Hoorn keeps its name.
    EXPECT_EQ(congregationNames(), (std::vector<std::string>{"Assen", "Emmen", "Hoorn"}));

    // An empty name imports nothing.
    D empty(*doc, tp.platform, "p.c1d", {congRecord("Hoorn")});
    // A name of only spaces counts as empty: the first ok confirms it and disables OK, and the
    // second imports nothing.
    empty.setName("  ");
    empty.ok();
    EXPECT_FALSE(empty.view().ok.enabled);
    empty.ok();
    EXPECT_FALSE(empty.imported());
}

// Jan's stored weeks today + 2 and today + 4 give way to the package's weeks, today + 20 stays,
// and the package's past week is not added.
TEST_F(PackageImportTest, PackageWeeksReplaceHisComingWeeksAndReachTheFile) {
    const int today = doc->todayWeek();
    auto& u = doc->unavailability();
    for (int w : {today + 2, today + 4, today + 20}) u.addUnavailable(Jan, w, today);
    u.save();
    auto jan = brotherRecord("Jan", "Bakker");
    jan.weeks[0] = static_cast<std::uint16_t>(today + 3);
    jan.weeks[1] = static_cast<std::uint16_t>(today - 5);  // past: not added
    jan.weeks[2] = static_cast<std::uint16_t>(today + 10);
    D d(*doc, tp.platform, "p.c1d", {congRecord("Assen"), jan});
    tp.messages.answer(MsgResult::Yes);  // Assen is the own congregation
    d.ok();
    // Read back from "blackout.dat".
    ASSERT_TRUE(doc->reloadAll());
    auto weeks = doc->unavailability().unavailableWeeks(Jan);
    std::sort(weeks.begin(), weeks.end());
    EXPECT_EQ(weeks, (std::vector<int>{today + 3, today + 10, today + 20}));
}

class PackageFileTest : public PackageImportTest {
public:
    // Snapshots the four data files an import can change; a missing file reads as empty, so the
    // comparison still works.
    std::vector<std::vector<std::uint8_t>> storedFiles() const {
        std::vector<std::vector<std::uint8_t>> out;
        for (const char* f : {"speakers.dat", "cong.dat", "xtend.dat", "circuit.dat"})
            out.push_back(dir.exists(f) ? dir.read(f) : std::vector<std::uint8_t>{});
        return out;
    }
};

TEST_F(PackageFileTest, FilesThatAreNoPackageAreRefusedWithAMessage) {
    const auto valid = packageBytes({congRecord("Assen"), brotherRecord("Jan", "Bakker")});
    auto noCongName = valid;
    // The congregation name becomes 49 spaces and a NUL, which counts as no name.
    std::fill(noCongName.begin(), noCongName.begin() + 50, std::uint8_t{' '});
    noCongName[49] = 0;
    // A default record as the only brother: brother 1, counted after the congregation record, has
    // no name.
    auto noBrotherName = packageBytes({congRecord("Assen"), PackageRecord{}});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* why;
    };
    std::vector<Case> cases = {
        {"empty", {}, "te kort"},
        {"short", std::vector<std::uint8_t>(100, 'A'), "te kort"},
        {"one byte over",
         [&] {
             auto b = valid;
             b.push_back(0);
             return b;
         }(),
         "grootte"},
        {"cut record", std::vector<std::uint8_t>(valid.begin(), valid.end() - 1), "grootte"},
        {"no congregation name", noCongName, "geen naam"},
        {"brother without name", noBrotherName, "broeder 1 heeft geen naam"},
        {"far too big", std::vector<std::uint8_t>(384 * 3000, 'x'), "grootte"},
    };
    const auto before = storedFiles();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("bad.c1d", c.bytes);
        tp.messages.shown.clear();
        // Every refusal returns nothing and shows exactly one message: the file is no usable
        // package, the reason, and that nothing was imported.
        EXPECT_FALSE(D::readPackage(*doc, dir.file("bad.c1d").string()).has_value());
        ASSERT_EQ(tp.messages.shown.size(), 1u);
        EXPECT_NE(tp.messages.lastText().find("geen bruikbaar gemeentepakket"), std::string::npos);
        EXPECT_NE(tp.messages.lastText().find(c.why), std::string::npos) << tp.messages.lastText();
        EXPECT_NE(tp.messages.lastText().find("Er is niets geïmporteerd."), std::string::npos);
    }
    tp.messages.shown.clear();
    // A missing file is refused with a read error instead.
    EXPECT_FALSE(D::readPackage(*doc, dir.file("missing.c1d").string()).has_value());
    EXPECT_NE(tp.messages.lastText().find("kan niet worden gelezen"), std::string::npos);
    // None of the refusals changed any data file.
    EXPECT_EQ(storedFiles(), before);

    dir.write("good.c1d", valid);
    const auto records = D::readPackage(*doc, dir.file("good.c1d").string());
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(records->size(), 2u);
}

TEST_F(PackageFileTest, RandomBytesNeverCrashAndOnlyPackagesAreImported) {
    // A fixed seed makes every run feed the same 300 inputs.
    std::mt19937 random(20261212);
    const auto valid = packageBytes({congRecord("Assen"), brotherRecord("Jan", "Bakker"),
                                     brotherRecord("Piet", "Smit"), brotherRecord("Nieuw", "Lid")});
    int imported = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::uint8_t> bytes;
        // Rounds cycle through three kinds of input: any length of noise, whole records of noise,
        // and a real package with 1 to 40 bytes overwritten.
        switch (round % 3) {
            case 0: {  // any bytes of any length
                bytes.resize(std::uniform_int_distribution<std::size_t>(0, 384 * 4)(random));
                for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
                break;
            }
            case 1: {  // whole records of random bytes
                bytes.resize(384 * std::uniform_int_distribution<std::size_t>(1, 4)(random));
                for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
                break;
            }
            default: {  // a real package with some bytes changed
                bytes = valid;
                const int changes = std::uniform_int_distribution<int>(1, 40)(random);
                for (int i = 0; i < changes; ++i)
                    bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
                break;
            }
        }
        // packageProblem must refuse every size that is not a non-zero multiple of 384; whole
        // records it may accept or refuse.
        const std::string problem = D::packageProblem(bytes);
        const bool whole = !bytes.empty() && bytes.size() % 384 == 0;
        if (!whole) {
            EXPECT_FALSE(problem.empty());
            continue;
        }
        if (!problem.empty()) continue;
        // Any bytes that packageProblem accepts must also parse.
        const auto records = parsePackage(bytes);
        ASSERT_TRUE(records.has_value());
        const std::size_t brothersBefore = doc->brothers().count();
        D d(*doc, tp.platform, "random.c1d", *records);
        std::vector<int> rows;
        // A random subset of the brother rows (record 0 is the congregation), plus one value from
        // -2 to 6 that may lie outside the rows.
        for (int r = 0; r < static_cast<int>(records->size()) - 1; ++r)
            if (random() % 2) rows.push_back(r);
        rows.push_back(static_cast<int>(random() % 9) - 2);  // out of range: ignored
        d.selectRows(rows);
        d.view();
        // Into the own congregation too.
        tp.messages.answers.assign(1, MsgResult::Yes);
        d.ok();
        if (d.imported()) ++imported;
        // Nobody is ever deleted, and every brother's slot still holds him.
        EXPECT_GE(doc->brothers().count(), brothersBefore);
        for (std::size_t i = 0; i < doc->brothers().count(); ++i) {
            BrotherRecord b;
            EXPECT_NE(doc->brothers().readBrother(i, b), 0) << i;
        }
    }
    // More than 20 of the 300 rounds must actually import, so the checks above also run on real
    // imports, not only on refusals.
    EXPECT_GT(imported, 20);
    // The table and the files agree after all of it.
    const std::size_t count = doc->brothers().count();
    // After reloading from the files the brother count matches the table, so the table and the
    // files agree.
    ASSERT_TRUE(doc->reloadAll());
    EXPECT_EQ(doc->brothers().count(), count);
}

}  // namespace
}  // namespace ambon
