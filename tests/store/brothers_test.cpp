// The brother table on disk: load order and sort, slot allocation and reuse, the extra
// records of "xtend.dat", stale entries, refused and failed writes, and the conversion of
// the older "extend.dat".
#include "store/brothers.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include "support/store_fixtures.h"

namespace ambon {
namespace {

using test::brotherBlock;
using test::BrotherImage;
using test::ByteImage;
using test::ByteVector;
using test::concat;
using test::i16At;
using test::slice;
using test::slotFile;
using test::u16At;
using test::zeroBlock;

// Size of one slot of "speakers.dat"; slot k starts at byte k * 256, so slot 3 begins at 768. Slot
// 0 is the header block, not a brother.
constexpr std::size_t kBlock = 256;
// Size of one "xtend.dat" record; records count from 1, so record n starts at (n - 1) * 128 and
// record 2 begins at byte 128.
constexpr std::size_t kExtra = 128;

// Expected bytes of one extra record: the owner's id at offset 0, the mobile at 2 and the remark
// at 82, all else zero. Skype and e-mail stay empty here, so tests that need them build the image
// by hand.
ByteVector extraRecord(std::int16_t owner, std::string_view mobile = {},
                       std::string_view remark = {}) {
    return ByteImage(kExtra).i16(0, owner).text(2, mobile).text(82, remark);
}

// Only the two names are set, so the id, extra number and all other fields are left for Brothers
// to decide.
BrotherRecord newBrother(const std::string& first, const std::string& last) {
    BrotherRecord r;
    r.firstName = first;
    r.lastName = last;
    return r;
}

// brotherId keeps its default; tests that call allocateExtra or writeExtra set it themselves,
// because those calls check the record's owner.
BrotherExtraRecord extraDetails(const std::string& mobile, const std::string& skype = {},
                                const std::string& email = {}, const std::string& remark = {}) {
    BrotherExtraRecord e;
    e.mobile = mobile;
    e.skype = skype;
    e.email = email;
    e.remark = remark;
    return e;
}

// Each test gets a fresh fixture and so a fresh StoreWorld w, with its own temporary files, io,
// name order and list of shown messages; the helpers read back what Brothers wrote.
class BrothersTest : public ::testing::Test {
protected:
    // Builds over the world's io and order and loads at call time, so each call sees the files as
    // they are then.
    Brothers loaded() {
        Brothers b(w.io, w.order);
        b.load();
        return b;
    }
    // Passing true asks brotherName for the "Last, First" form, as the lookup test shows.
    static std::vector<std::string> namesOf(const Brothers& b) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < b.count(); ++i) names.push_back(b.brotherName(i, true));
        return names;
    }
    // Rereads the whole file on each call, so it reflects every write made so far; slot 0 is the
    // header.
    ByteVector block(std::size_t slot) {
        return slice(w.temp.read("speakers.dat"), slot * kBlock, kBlock);
    }
    // number counts from 1, as extraNo does, so record 1 is the first 128 bytes.
    ByteVector extraAt(std::size_t number) {
        return slice(w.temp.read("xtend.dat"), (number - 1) * kExtra, kExtra);
    }

    test::StoreWorld w;
};

// Block 0 carries id 9 yet is the header and must not load; slot 2 is free and skipped.
TEST_F(BrothersTest, LoadSkipsTheHeaderAndFreeSlotsThenSortsByLastAndFirstName) {
    ByteVector speakers = concat({
        brotherBlock({.brotherId = 9, .firstName = "Kop", .lastName = "Blok"}),  // block 0
        brotherBlock({.brotherId = 1,
                      .firstName = "Piet",
                      .lastName = "Jansen",
                      .congId = 4,
                      .extraNo = 2,
                      .flags = 0x21}),
        zeroBlock(),
        brotherBlock({.brotherId = 3, .firstName = "Anna", .lastName = "Jansen"}),
        brotherBlock({.brotherId = 4, .firstName = "Karel", .lastName = "de Boer", .flags = 2}),
    });
    // A short last block is read zero-filled and still counts as a block.
    ByteVector last = brotherBlock({.brotherId = 5, .firstName = "Zeno", .lastName = "Aalders"});
    // Only 210 of the 256 bytes of slot 5 are written; the load still yields Zeno and counts 6
    // blocks, header included.
    speakers.insert(speakers.end(), last.begin(), last.begin() + 210);
    w.temp.write("speakers.dat", speakers);
    // 3 * 128 + 10 = 394 bytes: three whole records and a 10-byte tail, so extraCount is 3, not 4.
    w.temp.write("xtend.dat", ByteVector(3 * kExtra + 10, 0));

    Brothers b = loaded();
    // Sorted by last name, then first name for the two Jansens, so Anna comes before Piet although
    // Piet's slot is lower.
    EXPECT_EQ(namesOf(b), (std::vector<std::string>{"Aalders, Zeno", "de Boer, Karel",
                                                    "Jansen, Anna", "Jansen, Piet"}));
    std::vector<int> slots;
    for (const auto& e : b.entries()) slots.push_back(e.slot);
    // The slots follow the sorted order: Zeno in 5, Karel in 4, Anna in 3, Piet in 1.
    EXPECT_EQ(slots, (std::vector<int>{5, 4, 3, 1}));
    EXPECT_EQ(b.speakerBlocks(), 6);
    EXPECT_EQ(b.extraCount(), 3);
    // The header's id 9 gives no entry.
    EXPECT_EQ(b.findBrother(9), kNoBrother);

    // Index 3 is Piet, last in the order; his flags 0x21 are expected to give office 1 and
    // suspended, while Karel's flags 2 give office 2 and not suspended.
    const BrotherEntry& piet = b.entry(3);
    EXPECT_EQ(piet.brotherId, 1);
    EXPECT_EQ(piet.congId, 4);
    EXPECT_EQ(piet.extraNo, 2);
    EXPECT_EQ(piet.office, 1);
    EXPECT_TRUE(piet.suspended);
    EXPECT_EQ(b.entry(1).office, 2);
    EXPECT_FALSE(b.entry(1).suspended);
    EXPECT_TRUE(w.messages.shown.empty());
}

// Names as other programs leave them: blanks around, accented letters in both cases,
// case differences, equal names, empty names, a name that fills its field without a
// terminator. The table is in the stable order of the name order over the brothers in
// file order, in both forms of brotherName, with and without the latin fold.
TEST_F(BrothersTest, LoadOrderIsTheStableNameOrderOfTheNamesInBothForms) {
    // Names are drawn at random from these pools, so ties, blanks and case differences meet each
    // other many times over the 400 slots.
    const std::string_view firsts[] = {"Jan",      "jan",         "  Jan",
                                       "Jan  ",    "\xC9mile",    "\xE9mile",
                                       "",         "   ",         "Abcdefghijklmnopqrs",
                                       "Jos\xE9",  "JOS\xC9",     "\x8Aimon",
                                       "\x9Aimon", "Van der Meer"};
    const std::string_view lasts[] = {"de Vries",
                                      "De Vries",
                                      " de vries ",
                                      "van der Heijden",
                                      "Van der Heijden",
                                      "\xD6zt\xFCrk",
                                      "\xF6zt\xFCrk",
                                      "",
                                      "  ",
                                      "Aalders",
                                      "aalders",
                                      "Zzzzzzzzzzzzzzzzzzzz",
                                      "Jan"};
    // A fixed seed gives the same 400 names on every run, so a failure can be reproduced.
    std::mt19937 rng(3000);
    std::vector<ByteVector> blocks;
    for (int slot = 1; slot <= 400; ++slot) {
        // Every 17th slot (17, 34, ...) is left free, 23 of the 400, so gaps must not disturb the
        // file order of the rest.
        blocks.push_back(slot % 17 == 0
                             ? zeroBlock()
                             : brotherBlock({.brotherId = static_cast<std::int16_t>(slot),
                                             .firstName = firsts[rng() % std::size(firsts)],
                                             .lastName = lasts[rng() % std::size(lasts)]}));
    }
    w.temp.write("speakers.dat", slotFile(blocks));

    // All four combinations of latin fold and name form are checked against the same file.
    for (bool latin : {false, true}) {
        for (bool firstNameOrder : {false, true}) {
            // The fold is set before this round's Brothers is built, and the expected list is
            // sorted with the same w.order.
            w.order.setLatinFold(latin);
            std::vector<std::pair<std::string, int>> expected;
            // The expected list decodes the written blocks in file order and skips free slots,
            // whose id is 0.
            for (int slot = 1; slot <= 400; ++slot) {
                auto record = BrotherRecord::decode(blocks[static_cast<std::size_t>(slot - 1)]);
                if (record.brotherId == 0) continue;
                expected.emplace_back(firstNameOrder ? record.firstName + " " + record.lastName
                                                     : record.lastName + ", " + record.firstName,
                                      slot);
            }
            // stable_sort keeps file order among names the order calls equal; the load must match
            // exactly that, which a plain sort would not guarantee.
            std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
                return w.order.less(a.first, b.first);
            });

            // The name form chosen before load decides the sort key: "First Last" with
            // firstNameOrder, else "Last, First".
            Brothers b(w.io, w.order);
            b.setFirstNameOrder(firstNameOrder);
            b.load();
            std::vector<std::pair<std::string, int>> actual;
            for (std::size_t i = 0; i < b.count(); ++i)
                actual.emplace_back(b.brotherName(i, !firstNameOrder), b.entry(i).slot);
            EXPECT_EQ(actual, expected)
                << "latin " << latin << ", first name order " << firstNameOrder;
        }
    }
}

// Anna Bakker sorts before Piet Jansen, so index 0 holds id 2 and index 1 holds id 1.
TEST_F(BrothersTest, LookupsAnswerByIdAndByIndex) {
    w.temp.write(
        "speakers.dat",
        slotFile(
            {brotherBlock(
                 {.brotherId = 1, .firstName = "Piet", .lastName = "Jansen", .phone = "020-123"}),
             brotherBlock({.brotherId = 2, .firstName = "Anna", .lastName = "Bakker"})}));
    Brothers b = loaded();
    // findBrother answers with the table index, not the slot: Piet is in slot 1 and also happens
    // to be index 1.
    EXPECT_EQ(b.findBrother(1), 1u);
    EXPECT_EQ(b.findBrother(3), kNoBrother);
    EXPECT_EQ(b.brotherIdAt(0), 2);
    // An index past the end gives id 0, an empty name and an empty phone rather than failing.
    EXPECT_EQ(b.brotherIdAt(2), 0);
    EXPECT_EQ(b.brotherName(1, false), "Piet Jansen");
    EXPECT_EQ(b.brotherName(1, true), "Jansen, Piet");
    EXPECT_EQ(b.brotherName(2, true), "");
    EXPECT_EQ(b.brotherPhone(1), "020-123");
    EXPECT_EQ(b.brotherPhone(7), "");
}

// The parameter chooses between an empty "speakers.dat" (true) and none at all (false).
class FreshSpeakersFile : public BrothersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FreshSpeakersFile, FirstTwoBrothersGetIdsOneAndTwoAndBothSurviveAReload) {
    const bool emptyFileExists = GetParam();
    if (emptyFileExists) w.temp.write("speakers.dat", {});
    Brothers b = loaded();
    // A missing file is created holding one zero header block, so speakerBlocks is 1.
    if (!emptyFileExists) {
        EXPECT_EQ(w.temp.read("speakers.dat"), zeroBlock());
        EXPECT_EQ(b.speakerBlocks(), 1);
    }
    // The first free slots after the header are 1 and 2, and each id equals its slot; the file
    // grows to the header plus two blocks.
    b.addBrother(newBrother("Piet", "Jansen"), {});
    b.addBrother(newBrother("Anna", "Bakker"), {});
    EXPECT_EQ(b.entry(0).brotherId, 1);
    EXPECT_EQ(b.entry(1).brotherId, 2);
    EXPECT_EQ(b.speakerBlocks(), 3);

    EXPECT_EQ(w.temp.size("speakers.dat"), 3 * kBlock);
    // The header stays all zero after both adds.
    EXPECT_EQ(block(0), zeroBlock());
    EXPECT_EQ(
        block(1),
        ByteVector(brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen"})));
    EXPECT_EQ(
        block(2),
        ByteVector(brotherBlock({.brotherId = 2, .firstName = "Anna", .lastName = "Bakker"})));

    // A fresh load reads both records back from disk and sorts them by last name.
    Brothers again = loaded();
    EXPECT_EQ(namesOf(again), (std::vector<std::string>{"Bakker, Anna", "Jansen, Piet"}));
    // A third one goes after them.
    again.addBrother(newBrother("Kees", "Vos"), {});
    EXPECT_EQ(again.entry(2).brotherId, 3);
    EXPECT_TRUE(w.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(MissingOrEmpty, FreshSpeakersFile, ::testing::Bool());

// Seven slots with the first name at 0, the last name at 20 and the id at 204.
TEST_F(BrothersTest, AFreedSlotIsReusedBeforeTheFileGrows) {
    std::vector<ByteVector> blocks;
    for (std::int16_t id = 1; id <= 7; ++id) {
        std::string last = "Naam" + std::to_string(id);
        blocks.push_back(ByteImage(256).text(20, last).text(0, "X").i16(204, id));
    }
    // Slot 5 is zeroed, so the load finds 6 brothers.
    blocks[4] = zeroBlock();  // brother 5 deleted
    w.temp.write("speakers.dat", slotFile(blocks));
    Brothers b = loaded();
    ASSERT_EQ(b.count(), 6u);

    // The new brother is appended at index 6, not sorted in: "Een" would sort before every "Naam"
    // name.
    b.addBrother(newBrother("Nieuw", "Een"), {});
    // Free slot 5 is reused, and the id equals the slot.
    EXPECT_EQ(b.entry(6).brotherId, 5);
    EXPECT_EQ(b.entry(6).slot, 5);
    // No slot among 1 to 7 is free now, so the file grows by slot 8 to 9 blocks with the header.
    b.addBrother(newBrother("Nieuw", "Twee"), {});
    EXPECT_EQ(b.entry(7).brotherId, 8);
    EXPECT_EQ(b.speakerBlocks(), 9);
    EXPECT_EQ(w.temp.size("speakers.dat"), 9 * kBlock);
    EXPECT_EQ(i16At(block(5), 204), 5);
    EXPECT_EQ(i16At(block(8), 204), 8);

    // Deleting again by zeroing the slot frees it for the next one.
    ASSERT_TRUE(b.writeBrotherSlot(3, BrotherRecord{}));
    b.removeEntry(b.findBrother(3));
    b.addBrother(newBrother("Nieuw", "Drie"), {});
    EXPECT_EQ(b.entry(b.count() - 1).brotherId, 3);
    // 6 loaded, plus two added, minus one removed, plus one added gives 8 on reload.
    EXPECT_EQ(loaded().count(), 8u);
}

// Loading without "xtend.dat" creates it as one all-zero record, yet extraCount is 0.
TEST_F(BrothersTest, ExtraDetailsGoToTheZeroRecordOfAFreshFileThenAppend) {
    Brothers b = loaded();
    ASSERT_EQ(w.temp.read("xtend.dat"), ByteVector(kExtra, 0));
    EXPECT_EQ(b.extraCount(), 0);

    // The first details take that zero record as number 1, so the file stays 128 bytes; slot 1
    // stores the number at offset 206.
    b.addBrother(newBrother("Piet", "Jansen"), extraDetails("06-1"));
    EXPECT_EQ(b.entry(0).extraNo, 1);
    EXPECT_EQ(w.temp.size("xtend.dat"), kExtra);
    EXPECT_EQ(extraAt(1), extraRecord(1, "06-1"));
    EXPECT_EQ(u16At(block(1), 206), 1);

    // A remark alone still counts as details, so record 2 is appended with owner 2.
    b.addBrother(newBrother("Anna", "Bakker"), extraDetails("", "", "", "Komt op vrijdag"));
    EXPECT_EQ(b.entry(1).extraNo, 2);
    EXPECT_EQ(extraAt(2), extraRecord(2, "", "Komt op vrijdag"));

    // Texts of spaces only are no extra details.
    b.addBrother(newBrother("Kees", "Vos"), extraDetails("  ", " ", "", "   "));
    EXPECT_EQ(b.entry(2).extraNo, 0);
    EXPECT_EQ(u16At(block(3), 206), 0);
    EXPECT_EQ(w.temp.size("xtend.dat"), 2 * kExtra);
    EXPECT_EQ(b.extraCount(), 2);
}

TEST_F(BrothersTest, AllocateExtraTakesTheFirstFreeRecordElseAppends) {
    // Record 2 has owner 0 and so counts as free.
    w.temp.write("xtend.dat", concat({extraRecord(1, "a"), extraRecord(0), extraRecord(3, "c")}));
    Brothers b = loaded();
    ASSERT_EQ(b.extraCount(), 3);

    BrotherExtraRecord e = extraDetails("x");
    e.brotherId = 7;
    // The first free record, 2, is overwritten; the count stays 3.
    EXPECT_EQ(b.allocateExtra(e), 2);
    EXPECT_EQ(extraAt(2), extraRecord(7, "x"));
    e.brotherId = 8;
    // No record is free now, so record 4 is appended and counted.
    EXPECT_EQ(b.allocateExtra(e), 4);
    EXPECT_EQ(b.extraCount(), 4);
    EXPECT_EQ(extraAt(4), extraRecord(8, "x"));

    const ByteVector before = w.temp.read("xtend.dat");
    // Owner 0 is refused: 0 is returned and nothing is written.
    e.brotherId = 0;
    EXPECT_EQ(b.allocateExtra(e), 0);
    EXPECT_EQ(w.temp.read("xtend.dat"), before);
    EXPECT_EQ(b.extraCount(), 4);
}

TEST_F(BrothersTest, ExtraRecordsAreReadWrittenAndFreedOnlyWithinTheRules) {
    // All four texts are filled here, at offsets 2, 18, 34 and 82.
    const ByteVector file = concat({ByteImage(kExtra)
                                        .i16(0, 4)
                                        .text(2, "06-4")
                                        .text(18, "sk4")
                                        .text(34, "p@x.nl")
                                        .text(82, "opm"),
                                    extraRecord(5, "06-5")});
    w.temp.write("xtend.dat", file);
    Brothers b = loaded();
    ASSERT_EQ(b.extraCount(), 2);

    BrotherExtraRecord out;
    // readExtra succeeds only when record 1 belongs to brother 4.
    ASSERT_TRUE(b.readExtra(1, 4, out));
    EXPECT_EQ(out.mobile, "06-4");
    EXPECT_EQ(out.skype, "sk4");
    EXPECT_EQ(out.email, "p@x.nl");
    EXPECT_EQ(out.remark, "opm");
    // With the wrong owner it returns false and clears out to a default record, which encodes as
    // all zero.
    EXPECT_FALSE(b.readExtra(1, 5, out));
    EXPECT_EQ(out.brotherId, 0);
    EXPECT_EQ(out.mobile, "");
    EXPECT_EQ(out.encode(), (RecordBytes<kExtra>{}));
    // Number 0 is no record.
    EXPECT_FALSE(b.readExtra(0, 4, out));

    struct WriteCase {
        std::uint16_t number;
        std::int16_t brotherId;
        std::uint16_t result;
    };
    // Number 0, owner 0 and number 3 past a count of 2 are each refused with 0 and leave the file
    // byte for byte.
    for (WriteCase c : {WriteCase{0, 4, 0}, WriteCase{1, 0, 0}, WriteCase{3, 4, 0}}) {
        BrotherExtraRecord e = extraDetails("nieuw");
        e.brotherId = c.brotherId;
        EXPECT_EQ(b.writeExtra(c.number, e), c.result) << c.number << "/" << c.brotherId;
        EXPECT_EQ(w.temp.read("xtend.dat"), file);
    }
    BrotherExtraRecord e = extraDetails("nieuw");
    e.brotherId = 5;
    // Record 2 written for its own owner 5 returns its number.
    EXPECT_EQ(b.writeExtra(2, e), 2);
    EXPECT_EQ(w.temp.read("xtend.dat"), concat({slice(file, 0, kExtra), extraRecord(5, "nieuw")}));

    const ByteVector beforeFree = w.temp.read("xtend.dat");
    // freeExtra does nothing for the wrong owner, a number past the count or number 0, and shows
    // no message.
    b.freeExtra(1, 5);  // not his
    b.freeExtra(3, 4);  // beyond the count
    b.freeExtra(0, 0);
    EXPECT_EQ(w.temp.read("xtend.dat"), beforeFree);
    // Freeing zeroes the whole record, owner included, so it counts as free again.
    b.freeExtra(1, 4);
    EXPECT_EQ(w.temp.read("xtend.dat"), concat({ByteVector(kExtra, 0), extraRecord(5, "nieuw")}));
    EXPECT_TRUE(w.messages.shown.empty());
}

TEST_F(BrothersTest, UpdateKeepsIdExtraNumberAndUninterpretedBytesFromTheFile) {
    // Bytes 168 to 199 and 208 to 255 get markers that Brothers does not interpret; an update must
    // carry them over from disk.
    ByteVector piet =
        ByteImage(
            brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen", .extraNo = 1}))
            .fill(168, 32, 0xA5)
            .fill(208, 48, 0x5A);
    w.temp.write(
        "speakers.dat",
        slotFile(
            {piet, brotherBlock({.brotherId = 2, .firstName = "Anna", .lastName = "Bakker"})}));
    w.temp.write("xtend.dat", extraRecord(1, "06-1"));
    Brothers b = loaded();
    const std::size_t pietIndex = b.findBrother(1);

    BrotherRecord changed = newBrother("Pieter", "Jansen");
    changed.brotherId = 99;  // ignored: the id is his slot's
    changed.extraNo = 77;    // ignored: the number comes from the file
    changed.congId = 6;
    // On disk the id at 204 and the number at 206 stay 1 despite the changed fields, the
    // congregation at 202 becomes 6, and both marker ranges survive.
    b.updateBrother(pietIndex, changed, extraDetails("07-1"));
    const ByteVector onDisk = block(1);
    EXPECT_EQ(i16At(onDisk, 204), 1);
    EXPECT_EQ(u16At(onDisk, 206), 1);
    EXPECT_EQ(i16At(onDisk, 202), 6);
    EXPECT_EQ(slice(onDisk, 168, 32), ByteVector(32, 0xA5));
    EXPECT_EQ(slice(onDisk, 208, 48), ByteVector(48, 0x5A));
    // Record 1 is overwritten in place with the new mobile and keeps owner 1.
    EXPECT_EQ(extraAt(1), extraRecord(1, "07-1"));
    EXPECT_EQ(b.entry(pietIndex).firstName, "Pieter");
    EXPECT_EQ(b.entry(pietIndex).congId, 6);

    // Without extra record yet: one is allocated.
    const std::size_t annaIndex = b.findBrother(2);
    // Anna had no number, so record 2 is appended with owner 2 and stored in her slot.
    b.updateBrother(annaIndex, newBrother("Anna", "Bakker"), extraDetails("", "anna.b"));
    EXPECT_EQ(b.entry(annaIndex).extraNo, 2);
    EXPECT_EQ(u16At(block(2), 206), 2);
    EXPECT_EQ(i16At(extraAt(2), 0), 2);
}

// Blank details detach the record: the number becomes 0 in the table and in slot 1, but record 1
// stays in the file with its owner and old texts.
TEST_F(BrothersTest, UpdateWithEmptyExtraTextsDropsTheNumberButNotTheRecord) {
    w.temp.write("speakers.dat",
                 slotFile({brotherBlock(
                     {.brotherId = 1, .firstName = "Piet", .lastName = "Jansen", .extraNo = 1})}));
    const ByteVector extra = extraRecord(1, "06-1", "oud");
    w.temp.write("xtend.dat", extra);
    Brothers b = loaded();
    b.updateBrother(0, newBrother("Piet", "Jansen"), extraDetails(" ", "", "  ", ""));
    EXPECT_EQ(b.entry(0).extraNo, 0);
    EXPECT_EQ(u16At(block(1), 206), 0);
    EXPECT_EQ(w.temp.read("xtend.dat"), extra);
}

TEST_F(BrothersTest, ReadBrotherGivesTheRecordOrSlotZeroForAStaleEntry) {
    // Anna's block also carries an address at offset 40.
    w.temp.write(
        "speakers.dat",
        slotFile(
            {brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen"}),
             ByteImage(brotherBlock({.brotherId = 2, .firstName = "Anna", .lastName = "Bakker"}))
                 .text(40, "Dorpsstraat 3")}));
    Brothers b = loaded();
    BrotherRecord r;
    // readBrother returns the slot's id when the slot still holds that brother.
    EXPECT_EQ(b.readBrother(b.findBrother(2), r), 2);
    EXPECT_EQ(r.address1, "Dorpsstraat 3");
    // Index 5 is past the table's end, so 0 is returned.
    EXPECT_EQ(b.readBrother(5, r), 0);

    // Another program freed block 2 underneath: the entry is stale.
    ByteVector file = w.temp.read("speakers.dat");
    // Slot 2 is zeroed behind the loaded table, which still lists Anna.
    std::fill(file.begin() + 2 * kBlock, file.end(), 0);
    w.temp.write("speakers.dat", file);
    r.firstName = "left over";
    // The stale read returns 0 and clears the record, so the old first name is gone.
    EXPECT_EQ(b.readBrother(b.findBrother(2), r), 0);
    EXPECT_EQ(r.firstName, "");
    EXPECT_EQ(r.brotherId, 0);
}

TEST_F(BrothersTest, UpdatingAStaleEntryStoresTheBrotherAsNew) {
    w.temp.write(
        "speakers.dat",
        slotFile({brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen"}),
                  brotherBlock({.brotherId = 2, .firstName = "Anna", .lastName = "Bakker"}),
                  brotherBlock({.brotherId = 3, .firstName = "Kees", .lastName = "Vos"})}));
    Brothers b = loaded();
    ASSERT_EQ(b.count(), 3u);
    // Block 1 was freed underneath, so Piet's entry no longer matches his slot.
    ByteVector file = w.temp.read("speakers.dat");
    // Only slot 1 is zeroed; Anna and Kees stay as loaded.
    std::fill(file.begin() + kBlock, file.begin() + 2 * kBlock, 0);
    w.temp.write("speakers.dat", file);

    // His slot no longer holds id 1, so the update stores him as new: appended as index 3, in slot
    // 1 as the lowest free one, so he gets id 1 again; the stale entry stays, giving a count of 4.
    b.updateBrother(b.findBrother(1), newBrother("Piet", "Jansen-Nieuw"), {});
    ASSERT_EQ(b.count(), 4u);
    EXPECT_EQ(b.entry(3).lastName, "Jansen-Nieuw");
    EXPECT_EQ(b.entry(3).brotherId, 1);
    EXPECT_EQ(block(1), ByteVector(brotherBlock(
                            {.brotherId = 1, .firstName = "Piet", .lastName = "Jansen-Nieuw"})));
    EXPECT_TRUE(w.messages.shown.empty());
}

TEST_F(BrothersTest, SlotZeroIsRefusedWithTheOhNoMessage) {
    Brothers b = loaded();
    const ByteVector before = w.temp.read("speakers.dat");
    // Slot 0 is refused and the file is left as it was.
    EXPECT_FALSE(b.writeBrotherSlot(0, newBrother("Piet", "Jansen")));
    EXPECT_EQ(w.temp.read("speakers.dat"), before);
    ASSERT_EQ(w.messages.shown.size(), 1u);
    const std::string& text = w.messages.shown[0].text;
    // The expected message is checked by its head and tail only; between them stands an e-mail
    // address, hence the search for '@'.
    const std::string head = "Oh no!\n\nYou can't do that!\n\nPlease email ";
    const std::string tail = " and explain what you were doing.";
    EXPECT_EQ(text.substr(0, head.size()), head);
    ASSERT_GT(text.size(), head.size() + tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_NE(text.find('@'), std::string::npos);
    EXPECT_EQ(w.messages.shown[0].buttons, MsgButtons::Ok);
}

TEST_F(BrothersTest, AnUnwritableFileShowsMessage1231WithItsFullPath) {
    Brothers b = loaded();
    // The fixture makes the file unwritable; the message must be writeErrorText for that file.
    test::blockFile(w.temp, "speakers.dat");
    EXPECT_FALSE(b.writeBrotherSlot(1, newBrother("Piet", "Jansen")));
    ASSERT_EQ(w.messages.shown.size(), 1u);
    EXPECT_EQ(w.messages.shown[0].text, test::writeErrorText(w.temp, "speakers.dat"));
    EXPECT_EQ(w.messages.shown[0].buttons, MsgButtons::Ok);
}

TEST_F(BrothersTest, AReadOnlyFileShowsMessage1231) {
    // Root ignores the mode bits, so the refusal could not be seen.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    Brothers b = loaded();
    const ByteVector before = w.temp.read("speakers.dat");
    ::chmod(w.temp.file("speakers.dat").c_str(), 0444);
    // With mode 0444 the write is refused and the file keeps its bytes.
    EXPECT_FALSE(b.writeBrotherSlot(1, newBrother("Piet", "Jansen")));
    EXPECT_EQ(w.temp.read("speakers.dat"), before);
    ASSERT_EQ(w.messages.shown.size(), 1u);
    EXPECT_EQ(w.messages.shown[0].text, test::writeErrorText(w.temp, "speakers.dat"));
}

// --- Contact details that cannot be written ---

// Files cannot grow past the given size while it lives, as on a full disk; writes that
// would are refused with EFBIG instead of the signal that would end the test.
class FileSizeLimit {
public:
    // Saves the current limits and the SIGXFSZ handler, ignores that signal so over-limit writes
    // fail with EFBIG, then lowers only the soft limit.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the handler, so that ignoring SIGXFSZ lasts as long as the lowered
    // limit.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    // Both the soft and the hard limit are saved; only the soft one is changed.
    rlimit before_{};
    void (*previousHandler_)(int) = nullptr;
};

// Piet has record 1 of "xtend.dat"; Anna has none.
class FailedContactDetails : public BrothersTest {
protected:
    // Piet, in slot 1, owns record 1; Anna, in slot 2, has extra number 0.
    void SetUp() override {
        w.temp.write(
            "speakers.dat",
            slotFile(
                {brotherBlock(
                     {.brotherId = 1, .firstName = "Piet", .lastName = "Jansen", .extraNo = 1}),
                 brotherBlock({.brotherId = 2, .firstName = "Anna", .lastName = "Bakker"})}));
        w.temp.write("xtend.dat", extraFile);
    }
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : w.messages.shown) texts.push_back(m.text);
        return texts;
    }
    // The message expected whenever "xtend.dat" cannot be written.
    std::string xtendError() const { return test::writeErrorText(w.temp, "xtend.dat"); }

    // Member initializers run before SetUp, so SetUp can write these bytes.
    const ByteVector extraFile = extraRecord(1, "06-1", "oud");
};

// A brother stored while his details could not be written has no extra number: on disk he
// points at no record that was never made.
TEST_F(FailedContactDetails, AreReportedAndTheBrotherIsStoredWithoutThem) {
    Brothers b = loaded();
    test::blockFile(w.temp, "xtend.dat");

    // addBrother still succeeds: Kees gets slot and id 3, but number 0 on disk and in the table,
    // with one message.
    ASSERT_TRUE(b.addBrother(newBrother("Kees", "Vos"), extraDetails("06-3")));
    EXPECT_EQ(shownTexts(), std::vector<std::string>{xtendError()});
    EXPECT_EQ(u16At(block(3), 206), 0);
    EXPECT_EQ(i16At(block(3), 204), 3);
    EXPECT_EQ(b.entry(b.findBrother(3)).extraNo, 0);

    // The record allocated for Anna cannot be written either: a second message, number 0, and
    // extraCount stays 1.
    b.updateBrother(b.findBrother(2), newBrother("Anna", "Bakker"), extraDetails("06-2"));
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{xtendError(), xtendError()}));
    EXPECT_EQ(u16At(block(2), 206), 0);
    EXPECT_EQ(b.entry(b.findBrother(2)).extraNo, 0);
    EXPECT_EQ(b.extraCount(), 1);
}

TEST_F(FailedContactDetails, ARecordThatCannotTakeNewDetailsStaysHisWithTheOldOnes) {
    Brothers b = loaded();
    // Writes of "xtend.dat" are refused; "speakers.dat" takes them.
    w.dir.leaveUntouched("xtend.dat");
    BrotherRecord piet = newBrother("Piet", "Jansen");
    piet.phone = "050-1";
    // Piet's record 1 cannot take the new mobile, so he keeps number 1 and its old texts, while
    // his slot is still rewritten.
    b.updateBrother(b.findBrother(1), piet, extraDetails("06-9"));
    EXPECT_EQ(shownTexts(), std::vector<std::string>{xtendError()});
    EXPECT_EQ(w.temp.read("xtend.dat"), extraFile);
    EXPECT_EQ(u16At(block(1), 206), 1);
    // The phone "050-1" and its terminator at offset 120 show that the slot write went through.
    EXPECT_EQ(slice(block(1), 120, 6), ByteVector({'0', '5', '0', '-', '1', 0}));
    EXPECT_EQ(b.entry(b.findBrother(1)).extraNo, 1);
}

// The limit of 192 bytes leaves room for half of record 2; after the refusal the file must be
// exactly its 128 bytes again and the count 1.
TEST_F(FailedContactDetails, OnAFullDiskNoHalfRecordStaysBehindAndTheNumberIsNotUsedUp) {
    Brothers b = loaded();
    ASSERT_EQ(b.extraCount(), 1);
    BrotherExtraRecord kees = extraDetails("06-3");
    kees.brotherId = 3;
    {
        // Room for half a record more.
        FileSizeLimit full(kExtra + kExtra / 2);
        // Allocation fails and returns 0, with a single message.
        EXPECT_EQ(b.allocateExtra(kees), 0);
    }
    EXPECT_EQ(shownTexts(), std::vector<std::string>{xtendError()});
    EXPECT_EQ(w.temp.read("xtend.dat"), extraFile);
    EXPECT_EQ(b.extraCount(), 1);

    // With room again the record goes where the failed one should have gone.
    EXPECT_EQ(b.allocateExtra(kees), 2);
    EXPECT_EQ(w.temp.read("xtend.dat"), concat({extraFile, extraRecord(3, "06-3")}));
}

TEST_F(FailedContactDetails, AReadOnlyFileIsReportedAndNotPointedAt) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    Brothers b = loaded();
    ::chmod(w.temp.file("xtend.dat").c_str(), 0444);
    // With "xtend.dat" read-only, both the add and the update report a message.
    ASSERT_TRUE(b.addBrother(newBrother("Kees", "Vos"), extraDetails("06-3")));
    b.updateBrother(b.findBrother(1), newBrother("Piet", "Jansen"), extraDetails("06-9"));
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{xtendError(), xtendError()}));
    // Kees points at no record, and Piet keeps number 1 with the file unchanged.
    EXPECT_EQ(u16At(block(3), 206), 0);
    EXPECT_EQ(u16At(block(1), 206), 1);
    EXPECT_EQ(w.temp.read("xtend.dat"), extraFile);
}

// --- The highest id ---

// Every slot up to the highest id that fits the signed id field is in use, but for the
// given one (0: none).
ByteVector speakersFullUpTo(std::size_t freeSlot) {
    // A zero header plus slots 1 to kHighestSlotId; a skipped slot stays zero and so free, and
    // freeSlot 0 is the header, leaving none free.
    ByteVector file((kHighestSlotId + 1) * kBlock, 0);
    for (std::size_t k = 1; k <= kHighestSlotId; ++k) {
        if (k == freeSlot) continue;
        const ByteVector block =
            brotherBlock({.brotherId = static_cast<std::int16_t>(k), .lastName = "Broeder"});
        std::copy(block.begin(), block.end(),
                  file.begin() + static_cast<std::ptrdiff_t>(k * kBlock));
    }
    return file;
}

TEST_F(BrothersTest, NoIdBeyondTheHighestIsHandedOut) {
    struct Case {
        std::size_t freeSlot;
        bool added;
    };
    // No free slot is refused; the highest id and a middle slot are each taken.
    for (Case c : {Case{0, false}, Case{kHighestSlotId, true}, Case{100, true}}) {
        // Each case has its own world, so files and messages do not carry over.
        test::StoreWorld world;
        const ByteVector file = speakersFullUpTo(c.freeSlot);
        world.temp.write("speakers.dat", file);
        Brothers b(world.io, world.order);
        b.load();
        const std::size_t before = b.count();

        // Details are passed too, so the refused case can also check that "xtend.dat" stays
        // untouched.
        EXPECT_EQ(b.addBrother(newBrother("Nieuw", "Broeder"), extraDetails("06")), c.added)
            << c.freeSlot;
        if (c.added) {
            // The appended entry has the free slot's id, and the slot on disk stores it at 204.
            EXPECT_EQ(b.entries().back().brotherId, static_cast<std::int16_t>(c.freeSlot));
            EXPECT_EQ(
                i16At(slice(world.temp.read("speakers.dat"), c.freeSlot * kBlock, kBlock), 204),
                static_cast<std::int16_t>(c.freeSlot));
            EXPECT_TRUE(world.messages.shown.empty());
            continue;
        }
        // Refused: the count and both files are unchanged, and one message names 32767.
        EXPECT_EQ(b.count(), before);
        EXPECT_EQ(world.temp.read("speakers.dat"), file);
        EXPECT_EQ(world.temp.read("xtend.dat"), ByteVector(kExtra, 0));
        ASSERT_EQ(world.messages.shown.size(), 1u);
        EXPECT_EQ(world.messages.shown[0].text,
                  "Er kan geen broeder meer worden toegevoegd: alle nummers tot en met 32767 "
                  "zijn in gebruik.");
    }
}

TEST_F(BrothersTest, AnUnreadableFileIsNotReplacedByAnEmptyOne) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const ByteVector file =
        slotFile({brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen"})});
    w.temp.write("speakers.dat", file);
    ::chmod(w.temp.file("speakers.dat").c_str(), 0200);
    Brothers b = loaded();
    // Nothing is loaded, and the file must not be replaced by a zero header as a missing one would
    // be.
    EXPECT_EQ(b.count(), 0u);
    ::chmod(w.temp.file("speakers.dat").c_str(), 0600);
    EXPECT_EQ(w.temp.read("speakers.dat"), file);
}

// --- The older extra file ---

TEST_F(BrothersTest, OldExtraFileIsConvertedOnceAndLeftInPlace) {
    // Old records are 96 bytes: owner at 0, mobile at 2, skype at 18, e-mail at 34. The second has
    // 62 bytes of e-mail with no terminator, and the 20-byte tail makes no record.
    const ByteVector old = concat({ByteImage(96)
                                       .i16(0, 3)
                                       .text(2, "06-3")
                                       .text(18, "sk3")
                                       .text(34, "drie@x.nl")
                                       .fill(60, 36, 'z'),  // after the e-mail's terminator
                                   ByteImage(96).i16(0, 7).fill(34, 62, 'e'),
                                   ByteVector(20, 0x77)});  // a short tail is no record
    w.temp.write("extend.dat", old);
    Brothers b(w.io, w.order);
    // Conversion writes "xtend.dat" from the old file without loading the table first.
    b.convertOldExtraFile();

    // The old file is left byte for byte.
    EXPECT_EQ(w.temp.read("extend.dat"), old);
    const ByteVector converted = w.temp.read("xtend.dat");
    ASSERT_EQ(converted.size(), 2 * kExtra);
    // Texts are copied up to their terminators, so the 'z' bytes after the first e-mail are
    // dropped.
    EXPECT_EQ(slice(converted, 0, kExtra),
              ByteVector(ByteImage(kExtra).i16(0, 3).text(2, "06-3").text(18, "sk3").text(
                  34, "drie@x.nl")));
    // The long e-mail is cut to its field; nothing reaches the remark.
    EXPECT_EQ(slice(converted, kExtra, kExtra),
              ByteVector(ByteImage(kExtra).i16(0, 7).fill(34, 47, 'e')));
    // After conversion a load counts both records.
    b.load();
    EXPECT_EQ(b.extraCount(), 2);

    // Never again once "xtend.dat" exists.
    w.temp.write("xtend.dat", extraRecord(1, "eigen"));
    // An existing "xtend.dat" stops the conversion, so its own record survives.
    b.convertOldExtraFile();
    EXPECT_EQ(w.temp.read("xtend.dat"), extraRecord(1, "eigen"));
}

TEST_F(BrothersTest, OldExtraFileShorterThanOneRecordIsNotConverted) {
    // 95 bytes is less than one 96-byte record, so no "xtend.dat" is made.
    w.temp.write("extend.dat", ByteVector(95, 1));
    Brothers b(w.io, w.order);
    b.convertOldExtraFile();
    EXPECT_FALSE(w.temp.exists("xtend.dat"));
}

}  // namespace
}  // namespace ambon
