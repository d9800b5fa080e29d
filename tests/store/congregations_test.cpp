// The congregation table on disk: load order and sort, slot allocation and reuse, stale
// entries, refused and failed writes, and the weekday coding of the meeting days.
#include "store/congregations.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/store_fixtures.h"

namespace ambon {
namespace {

using test::ByteImage;
using test::ByteVector;
using test::congregationBlock;
using test::i16At;
using test::slice;
using test::slotFile;
using test::zeroBlock;

// Size of one slot block in cong.dat. Slot n starts at byte n * 256, so block(2) covers bytes 512
// to 767, and block 0 is the header.
constexpr std::size_t kBlock = 256;

// Only the name is set. The id keeps the record's default so that addCongregation assigns it, as
// the fresh-file test shows with ids 1 and 2.
CongregationRecord newCongregation(const std::string& name) {
    CongregationRecord r;
    r.name = name;
    return r;
}

class CongregationsTest : public ::testing::Test {
protected:
    // Builds a new table over the same io and order and loads it, so each call sees the file as it
    // now is on disk, including writes made through another instance.
    Congregations loaded() {
        Congregations c(w.io, w.order);
        c.load();
        return c;
    }
    static std::vector<std::string> namesOf(const Congregations& c) {
        std::vector<std::string> names;
        for (const auto& e : c.entries()) names.push_back(e.name);
        return names;
    }
    // Re-reads the whole file on each call, so it reflects the latest write.
    ByteVector block(std::size_t slot) {
        return slice(w.temp.read("cong.dat"), slot * kBlock, kBlock);
    }

    test::StoreWorld w;
};

// The five given blocks land in slots 1 to 5 after a header block, which makes six blocks. Slot 2
// is zero and yields no entry. The bytes at offsets 182, 184 and 186 are the three officer ids
// checked below.
TEST_F(CongregationsTest, LoadSkipsFreeSlotsSortsByNameAndCopiesTheEntryFields) {
    w.temp.write("cong.dat",
                 slotFile({congregationBlock({.congId = 1, .name = "Zuid"}), zeroBlock(),
                           ByteImage(congregationBlock({.congId = 3,
                                                        .name = "amstelveen",
                                                        .circuitId = 30002,
                                                        .meetingTimeOdd = "10:00",
                                                        .meetingTimeEven = "13:30",
                                                        .meetingDayOdd = 0,
                                                        .meetingDayEven = 6}))
                               .i16(182, 11)
                               .i16(184, 12)
                               .i16(186, 13),
                           congregationBlock({.congId = 4, .name = "Breda"}),
                           congregationBlock({.congId = 5, .name = "  Noord "})}));
    Congregations c = loaded();
    // Leading blanks and case do not count in the order.
    EXPECT_EQ(namesOf(c), (std::vector<std::string>{"amstelveen", "Breda", "  Noord ", "Zuid"}));
    EXPECT_EQ(c.congBlocks(), 6);
    const CongregationEntry& a = c.entry(0);
    EXPECT_EQ(a.congId, 3);
    // The entry keeps the slot it came from, here the third given block.
    EXPECT_EQ(a.slot, 3);
    EXPECT_EQ(a.circuitId, 30002);
    EXPECT_EQ(a.elderCoordinatorId, 11);
    EXPECT_EQ(a.secretaryId, 12);
    EXPECT_EQ(a.talkCoordinatorId, 13);
    EXPECT_EQ(a.meetingTimeOdd, "10:00");
    EXPECT_EQ(a.meetingTimeEven, "13:30");
    EXPECT_EQ(a.meetingDayOdd, 0);
    EXPECT_EQ(a.meetingDayEven, 6);

    // findCongregation takes a congregation id and answers a one-based table position. Id 4
    // (Breda) is second, so the answer is 2. Id 2 has no entry because slot 2 is free, and id 0
    // matches nothing; both give 0.
    EXPECT_EQ(c.findCongregation(4), 2u);
    EXPECT_EQ(c.findCongregation(2), 0u);
    EXPECT_EQ(c.findCongregation(0), 0u);
    // congregationName takes a zero-based position, so 1 is Breda; the true flag prefixes
    // "Gemeente - ".
    EXPECT_EQ(c.congregationName(1, false), "Breda");
    EXPECT_EQ(c.congregationName(1, true), "Gemeente - Breda");
}

// Names with blanks around, accents in both cases, case differences and duplicates:
// the table is in the stable name order of the congregations in file order.
TEST_F(CongregationsTest, LoadOrderIsTheStableNameOrderOfTheNames) {
    // Each name is drawn at random for many slots, so equal names and names equal after folding
    // meet often, and the stable tie order is exercised.
    const std::string_view names[] = {"Amsterdam-Noord",
                                      "amsterdam-noord",
                                      "  Amsterdam-Noord ",
                                      "\xC9pinal",
                                      "\xE9pinal",
                                      "Epinal",
                                      "",
                                      "   ",
                                      "\x8A"
                                      "abac",
                                      "\x9A"
                                      "abac",
                                      "Zaandam Oost 12",
                                      "Zaandam Oost 2"};
    // A fixed seed keeps the drawn file the same on every run.
    std::mt19937 rng(600);
    std::vector<ByteVector> blocks;
    for (int slot = 1; slot <= 200; ++slot) {
        // Every thirteenth slot is left free, 15 of the 200, so free slots sit between entries.
        blocks.push_back(slot % 13 == 0
                             ? zeroBlock()
                             : congregationBlock({.congId = static_cast<std::int16_t>(slot),
                                                  .name = names[rng() % std::size(names)]}));
    }
    w.temp.write("cong.dat", slotFile(blocks));

    // The expected order is built with the same order object after each fold setting. The test
    // therefore checks that load uses that order and keeps file order among ties, not that it
    // follows any particular collation.
    for (bool latin : {false, true}) {
        w.order.setLatinFold(latin);
        std::vector<std::pair<std::string, int>> expected;
        for (int slot = 1; slot <= 200; ++slot) {
            // Decoding the written block gives the name as stored and an id of 0 for a free slot,
            // which is skipped just as load skips it.
            auto record = CongregationRecord::decode(blocks[static_cast<std::size_t>(slot - 1)]);
            if (record.congId != 0) expected.emplace_back(record.name, slot);
        }
        std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
            return w.order.less(a.first, b.first);
        });
        // Reloaded after setLatinFold so that the new setting applies.
        Congregations c = loaded();
        std::vector<std::pair<std::string, int>> actual;
        for (const auto& e : c.entries()) actual.emplace_back(e.name, e.slot);
        EXPECT_EQ(actual, expected) << "latin " << latin;
    }
}

// The bool parameter chooses whether cong.dat starts as an empty file or is absent.
class FreshCongFile : public CongregationsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FreshCongFile, FirstTwoCongregationsGetIdsOneAndTwo) {
    const bool emptyFileExists = GetParam();
    if (emptyFileExists) w.temp.write("cong.dat", {});
    Congregations c = loaded();
    // A missing file is created on load as a single zero header block.
    if (!emptyFileExists) EXPECT_EQ(w.temp.read("cong.dat"), zeroBlock());

    // addCongregation returns the new entry's position and does not re-sort the table. Noord
    // therefore lands after Zuid at position 1, although a reload puts it first.
    EXPECT_EQ(c.addCongregation(newCongregation("Zuid")), 0u);
    EXPECT_EQ(c.addCongregation(newCongregation("Noord")), 1u);
    EXPECT_EQ(c.entry(0).congId, 1);
    EXPECT_EQ(c.entry(1).congId, 2);
    // One header block plus two slots gives 3 blocks, 768 bytes.
    EXPECT_EQ(c.congBlocks(), 3);
    EXPECT_EQ(w.temp.size("cong.dat"), 3 * kBlock);
    EXPECT_EQ(block(1), congregationBlock({.congId = 1, .name = "Zuid"}));
    EXPECT_EQ(block(2), congregationBlock({.congId = 2, .name = "Noord"}));
    EXPECT_EQ(namesOf(loaded()), (std::vector<std::string>{"Noord", "Zuid"}));
}

INSTANTIATE_TEST_SUITE_P(MissingOrEmpty, FreshCongFile, ::testing::Bool());

TEST_F(CongregationsTest, AFreedSlotIsReusedBeforeTheFileGrows) {
    w.temp.write("cong.dat", slotFile({congregationBlock({.congId = 1, .name = "A"}),
                                       congregationBlock({.congId = 2, .name = "B"}),
                                       congregationBlock({.congId = 3, .name = "C"})}));
    Congregations c = loaded();
    // findCongregation is one-based, so one is subtracted to get the entry position of id 2.
    const std::size_t b = c.findCongregation(2) - 1;
    // Zeroing the slot on disk and dropping the entry from the table are separate steps. Both are
    // done so that the slot is free in the file and in memory.
    ASSERT_TRUE(c.writeCongregationSlot(c.entry(b).slot, CongregationRecord{}));
    c.removeEntry(b);
    EXPECT_EQ(block(2), zeroBlock());

    // The lowest free slot, 2, is handed out before the file grows. The next add appends slot 4,
    // which makes five blocks, with id 4 stored at offset 174 of block 4.
    const std::size_t d = c.addCongregation(newCongregation("D"));
    EXPECT_EQ(c.entry(d).congId, 2);
    const std::size_t e = c.addCongregation(newCongregation("E"));
    EXPECT_EQ(c.entry(e).congId, 4);
    EXPECT_EQ(c.congBlocks(), 5);
    EXPECT_EQ(i16At(block(4), 174), 4);
}

TEST_F(CongregationsTest, NoIdBeyondTheHighestIsHandedOut) {
    struct Case {
        std::size_t freeSlot;  // 0: every slot up to the highest id is in use
        bool added;
    };
    // With all ids taken the add is refused; with only the highest id free, that id is used; with
    // slot 7 free, slot 7 is used.
    for (Case c : {Case{0, false}, Case{kHighestSlotId, true}, Case{7, true}}) {
        test::StoreWorld world;
        // A header plus one block per id from 1 to kHighestSlotId, all filled except the free
        // slot.
        ByteVector file((kHighestSlotId + 1) * kBlock, 0);
        for (std::size_t k = 1; k <= kHighestSlotId; ++k) {
            if (k == c.freeSlot) continue;
            const ByteVector one =
                congregationBlock({.congId = static_cast<std::int16_t>(k), .name = "Gemeente"});
            std::copy(one.begin(), one.end(),
                      file.begin() + static_cast<std::ptrdiff_t>(k * kBlock));
        }
        world.temp.write("cong.dat", file);
        Congregations congs(world.io, world.order);
        congs.load();
        const std::size_t before = congs.count();

        // With a free slot, the new id equals its slot number. With none, the call returns
        // kNotAdded, leaves the count and the file bytes as they were, and shows exactly one
        // message.
        const std::size_t index = congs.addCongregation(newCongregation("Nieuw"));
        if (c.added) {
            ASSERT_NE(index, Congregations::kNotAdded) << c.freeSlot;
            EXPECT_EQ(congs.entry(index).congId, static_cast<std::int16_t>(c.freeSlot));
            EXPECT_EQ(i16At(slice(world.temp.read("cong.dat"), c.freeSlot * kBlock, kBlock), 174),
                      static_cast<std::int16_t>(c.freeSlot));
            EXPECT_TRUE(world.messages.shown.empty());
            continue;
        }
        EXPECT_EQ(index, Congregations::kNotAdded);
        EXPECT_EQ(congs.count(), before);
        EXPECT_EQ(world.temp.read("cong.dat"), file);
        ASSERT_EQ(world.messages.shown.size(), 1u);
        EXPECT_EQ(world.messages.shown[0].text,
                  "Er kan geen gemeente meer worden toegevoegd: alle nummers tot en met 32767 "
                  "zijn in gebruik.");
    }
}

// hallAddress1 sits at offset 50 of the block and mapFile at offset 198.
TEST_F(CongregationsTest, ReadCongregationGivesTheRecordOrSlotZeroForAStaleEntry) {
    w.temp.write("cong.dat", slotFile({ByteImage(congregationBlock({.congId = 1, .name = "Zuid"}))
                                           .text(50, "Kerkweg 1")
                                           .text(198, "zuid.jpg")}));
    Congregations c = loaded();
    CongregationRecord r;
    EXPECT_EQ(c.readCongregation(0, r), 1);
    EXPECT_EQ(r.hallAddress1, "Kerkweg 1");
    EXPECT_EQ(r.mapFile, "zuid.jpg");
    // Position 1 is past the end of the one-entry table, so the answer is 0.
    EXPECT_EQ(c.readCongregation(1, r), 0);

    // The file is rewritten behind the loaded table: slot 1 now holds id 5, not the entry's 1. The
    // read therefore returns 0 and resets r, which clears the leftover name.
    w.temp.write("cong.dat", slotFile({congregationBlock({.congId = 5, .name = "Ander"})}));
    r.name = "left over";
    EXPECT_EQ(c.readCongregation(0, r), 0);
    EXPECT_EQ(r.name, "");
    EXPECT_EQ(r.congId, 0);
}

TEST_F(CongregationsTest, UpdateWritesTheEntrySlotOnlyAndFailsSilently) {
    const ByteVector file = slotFile({congregationBlock({.congId = 1, .name = "Zuid"}),
                                      congregationBlock({.congId = 2, .name = "Noord"})});
    w.temp.write("cong.dat", file);
    Congregations c = loaded();
    CongregationRecord r;
    ASSERT_EQ(c.readCongregation(c.findCongregation(2) - 1, r), 2);
    r.phone1 = "076-1";
    // Only the entry's slot 2 is rewritten. The header and slot 1 keep their bytes, and the phone
    // change shows at offset 132.
    c.updateCongregation(c.findCongregation(2) - 1, r);
    EXPECT_EQ(slice(w.temp.read("cong.dat"), 0, 2 * kBlock), slice(file, 0, 2 * kBlock));
    EXPECT_EQ(block(2), ByteVector(ByteImage(slice(file, 2 * kBlock, kBlock)).text(132, "076-1")));

    // After blockFile, writes to cong.dat fail. updateCongregation shows no message for that,
    // unlike writeCongregationSlot in the next test.
    test::blockFile(w.temp, "cong.dat");
    c.updateCongregation(0, r);
    EXPECT_TRUE(w.messages.shown.empty());
}

TEST_F(CongregationsTest, SlotZeroIsRefusedSilentlyAndAFailedWriteShowsMessage1231) {
    Congregations c = loaded();
    // Slot 0 is the header and is refused without a message. The file stays the single zero block
    // that load created.
    EXPECT_FALSE(c.writeCongregationSlot(0, newCongregation("Kop")));
    EXPECT_EQ(w.temp.read("cong.dat"), zeroBlock());
    EXPECT_TRUE(w.messages.shown.empty());

    test::blockFile(w.temp, "cong.dat");
    EXPECT_FALSE(c.writeCongregationSlot(1, newCongregation("Zuid")));
    ASSERT_EQ(w.messages.shown.size(), 1u);
    EXPECT_EQ(w.messages.shown[0].text, test::writeErrorText(w.temp, "cong.dat"));
}

// Mode 0200 allows writing but not reading, so load cannot read the file. The table stays empty,
// and the file keeps its bytes instead of being replaced as a missing file would be. The test is
// skipped for root because permission bits do not stop root from reading.
TEST_F(CongregationsTest, AnUnreadableFileIsNotReplacedByAnEmptyOne) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const ByteVector file = slotFile({congregationBlock({.congId = 1, .name = "Zuid"})});
    w.temp.write("cong.dat", file);
    ::chmod(w.temp.file("cong.dat").c_str(), 0200);
    Congregations c = loaded();
    EXPECT_EQ(c.count(), 0u);
    ::chmod(w.temp.file("cong.dat").c_str(), 0600);
    // This comparison works only because read access was restored just before.
    EXPECT_EQ(w.temp.read("cong.dat"), file);
}

// Stored days count from Sunday as 0, and the index counts from Monday as 0. The cases fit index =
// (stored + 6) mod 7 and stored = (index + 1) mod 7: stored 0 gives index 6, and stored 5 gives
// index 4.
TEST(CongregationWeekdays, StoredSundayIsZeroAndTheIndexRunsMondayToSunday) {
    struct Case {
        int stored;
        int index;
    };
    for (Case c : {Case{0, 6}, Case{1, 0}, Case{2, 1}, Case{5, 4}, Case{6, 5}}) {
        EXPECT_EQ(weekdayIndexOfStored(c.stored), c.index) << "stored " << c.stored;
        EXPECT_EQ(storedWeekdayOfIndex(c.index), c.stored) << "index " << c.index;
    }
}

}  // namespace
}  // namespace ambon
