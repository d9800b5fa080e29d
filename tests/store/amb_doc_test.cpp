// Start-up of the document: what a first start creates, the week window, the language
// behaviours, the full reload, and the operations that span several tables.
#include "store/amb_doc.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

#include <gtest/gtest.h>

#include "support/fake_messages.h"
#include "support/fixed_clock.h"
#include "support/named_pipes.h"
#include "support/store_fixtures.h"
#include "support/temp_data_dir.h"

namespace ambon {
namespace {

using test::brotherBlock;
using test::ByteImage;
using test::ByteVector;
using test::concat;
using test::congregationBlock;
using test::FakeMessages;
using test::FixedClock;
using test::i16At;
using test::slice;
using test::slotFile;
using test::TempDataDir;
using test::weekRecord;
using test::zeroBlock;

// A first start in an empty folder writes three zero-filled files, two of 256 bytes and one of
// 128, and nothing else: no settings file and no history file. The talk catalogue and the ten
// topics exist without any file on disk.
TEST(AmbDocStartUp, FirstStartCreatesOnlyTheSlotFilesAndBuildsTheCatalogue) {
    TempDataDir dir;
    FixedClock clock(2024, 3, 14);
    FakeMessages messages;
    CAmbDoc doc(clock, messages);
    ASSERT_TRUE(doc.startUp(dir.path()));

    EXPECT_EQ(dir.list(), (std::vector<std::string>{"cong.dat", "speakers.dat", "xtend.dat"}));
    EXPECT_EQ(dir.read("speakers.dat"), std::vector<std::uint8_t>(256, 0));
    EXPECT_EQ(dir.read("cong.dat"), std::vector<std::uint8_t>(256, 0));
    EXPECT_EQ(dir.read("xtend.dat"), std::vector<std::uint8_t>(128, 0));
    // From index 230 the talks carry S-numbers: 230 is S-31 and 255 is S-56, so index i reads
    // S-(i-199) over this range.
    EXPECT_EQ(doc.talks().talk(0).title, "Hoe goed ken je God?");
    EXPECT_EQ(doc.talks().talk(230).numberText, "S-31");
    EXPECT_EQ(doc.talks().talk(255).numberText, "S-56");
    EXPECT_EQ(doc.topics().count(), 10u);
    EXPECT_EQ(doc.brothers().count(), 0u);
    EXPECT_TRUE(messages.shown.empty());
}

// The first week index grows by 52 per year from 2009, so 2010 gives 52 and 2024 gives
// (2024-2009)*52 = 780. getWeek returns a record whose week field is one more than its index, and
// index firstWeek+999 still yields week firstWeek+1000.
TEST(AmbDocStartUp, WeekWindowFollowsTheYear) {
    struct Case {
        int year;
        int firstWeek;
    };
    for (Case c : {Case{2009, 0}, Case{2010, 52}, Case{2024, 780}}) {
        TempDataDir dir;
        FixedClock clock(c.year, 6, 1);
        FakeMessages messages;
        CAmbDoc doc(clock, messages);
        ASSERT_TRUE(doc.startUp(dir.path(), {.readOnly = true}));
        EXPECT_EQ(doc.firstWeek(), c.firstWeek) << c.year;
        EXPECT_EQ(doc.getWeek(c.firstWeek).week, c.firstWeek + 1);
        EXPECT_EQ(doc.getWeek(c.firstWeek + 999).week, c.firstWeek + 1000);
    }
}

// A read-only start creates no files at all, and the sheet begins at today's week.
TEST(AmbDocStartUp, ReadOnlyStartWritesNothing) {
    TempDataDir dir;
    FixedClock clock(2026, 12, 11);
    FakeMessages messages;
    CAmbDoc doc(clock, messages);
    ASSERT_TRUE(doc.startUp(dir.path(), {.readOnly = true}));
    EXPECT_TRUE(dir.list().empty());
    EXPECT_EQ(doc.todayWeek(), doc.sheetWeek());
}

// --- A document over a prepared data directory ---

class AmbDocTest : public ::testing::Test {
protected:
    // Starts the fixture document in the prepared folder. A language code, when given, selects the
    // language-dependent renaming at start-up.
    bool start(std::optional<std::string> language = std::nullopt) {
        return doc.startUp(dir.path(), {.languageCode = std::move(language)});
    }
    // Writes a minimal settings file naming the home congregation. It replaces any earlier
    // settings file in the folder.
    void setHome(int congId) {
        dir.writeText("ambon.ini", "[Congregation]\r\nNumber=" + std::to_string(congId) + "\r\n");
    }
    std::vector<std::string> brotherNames() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < doc.brothers().count(); ++i)
            names.push_back(doc.brothers().brotherName(i, false));
        return names;
    }
    // Data files are arrays of 256-byte slots, and this cuts out one of them. Slot 0 holds no
    // record, as the brother counts of size/256 - 1 elsewhere show.
    ByteVector block(const std::string& file, std::size_t slot) const {
        return slice(dir.read(file), slot * 256, 256);
    }

    TempDataDir dir;
    // The clock date lies in 2024, which puts the window's first index at 780.
    FixedClock clock{2024, 3, 14};
    FakeMessages messages;
    CAmbDoc doc{clock, messages};
};

// Under the "HT" code each older data-set name is moved to its standard name with its bytes
// unchanged, and the loaders then read the moved files.
TEST_F(AmbDocTest, HaitianDataSetsAreRenamedToTheStandardNames) {
    struct Pair {
        std::string older;  // as bytes on disk
        const char* standard;
    };
    const Pair pairs[] = {
        {"Orat\xE8.dat", "speakers.dat"},      {"Kong.dat", "cong.dat"},
        {"Sikonskripsyon.dat", "circuit.dat"}, {"Ospital.dat", "hospital.dat"},
        {"Sij\xC3\xA8.dat", "topic.dat"},  // written by a UTF-8 system
        {"Istwa.dat", "history.dat"},          {"Nou vle.dat", "wishlist.dat"},
        {"espesyal.dat", "special.dat"},
    };
    // Brothers and congregations need valid slot files. The other files get patterned bytes whose
    // length is 32 times one more than the pair index, so a swapped or altered file would show.
    std::vector<ByteVector> contents;
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        // Contents that each loader reads without rewriting.
        contents.push_back(
            i == 0   ? slotFile({brotherBlock(
                           {.brotherId = 1, .firstName = "Jean", .lastName = "Pierre"})})
            : i == 1 ? slotFile({congregationBlock({.congId = 1, .name = "Okap"})})
                     : test::patternBytes(32 * (i + 1), static_cast<std::uint8_t>(i)));
        dir.write(pairs[i].older, contents.back());
    }
    ASSERT_TRUE(start("HT"));
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        EXPECT_FALSE(dir.exists(pairs[i].older)) << pairs[i].standard;
        EXPECT_EQ(dir.read(pairs[i].standard), contents[i]) << pairs[i].standard;
    }
    EXPECT_EQ(brotherNames(), (std::vector<std::string>{"Jean Pierre"}));
    EXPECT_EQ(doc.congregations().congregationName(0, false), "Okap");
}

// Renaming happens only for the exact code "HT", whether the older name is stored as CP1252 or as
// UTF-8 bytes. It never replaces an existing speakers.dat, and lowercase "ht" counts as another
// language.
TEST_F(AmbDocTest, HaitianRenameLeavesAnExistingStandardFileAndOtherLanguagesAlone) {
    const std::string cp1252Name = "Orat\xE8.dat";
    const std::string utf8Name = "Orat\xC3\xA8.dat";
    struct Case {
        const char* language;
        const std::string& older;
        bool speakersExists;
        bool renamed;
    };
    for (const Case& c :
         {Case{"HT", cp1252Name, false, true}, Case{"HT", utf8Name, false, true},
          Case{"HT", cp1252Name, true, false}, Case{"HT", utf8Name, true, false},
          Case{"dutch", cp1252Name, false, false}, Case{"ht", cp1252Name, false, false}}) {
        TempDataDir d;
        FakeMessages m;
        CAmbDoc haitian(clock, m);
        const ByteVector older =
            slotFile({brotherBlock({.brotherId = 1, .firstName = "Jean", .lastName = "Pierre"})});
        const ByteVector standard =
            slotFile({brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen"})});
        d.write(c.older, older);
        if (c.speakersExists) d.write("speakers.dat", standard);
        ASSERT_TRUE(haitian.startUp(d.path(), {.languageCode = c.language}));
        // Case holds a reference to one of the two name strings, so comparing addresses tells
        // which spelling the case uses.
        const std::string what = std::string(c.language) + (&c.older == &utf8Name ? " utf-8" : "");
        EXPECT_EQ(d.exists(c.older), !c.renamed) << what;
        // When nothing was renamed and no speakers.dat existed, start-up creates the empty
        // 256-byte file.
        EXPECT_EQ(d.read("speakers.dat"), c.renamed          ? older
                                          : c.speakersExists ? standard
                                                             : zeroBlock())
            << what;
    }
}

// Under "italian", oratori.dat replaces speakers.dat only when speakers.dat is missing or strictly
// smaller. After a replacement oratori.dat is gone; otherwise both files stay as they were.
TEST_F(AmbDocTest, ItalianOratoriReplacesASmallerSpeakersFile) {
    const ByteVector two =
        slotFile({brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen"})});
    const ByteVector three =
        slotFile({brotherBlock({.brotherId = 1, .firstName = "Mario", .lastName = "Rossi"}),
                  brotherBlock({.brotherId = 2, .firstName = "Luigi", .lastName = "Bianchi"})});
    struct Case {
        const char* language;
        std::optional<ByteVector> speakers;
        ByteVector oratori;
        bool replaced;
    };
    const Case cases[] = {
        {"italian", two, three, true},
        {"italian", std::nullopt, two, true},
        {"italian", three, two, false},
        {"italian", two, ByteImage(two).u8(300, 9), false},  // same size
        {"dutch", two, three, false},
    };
    for (const auto& c : cases) {
        TempDataDir d;
        FakeMessages m;
        CAmbDoc italian(clock, m);
        if (c.speakers) d.write("speakers.dat", *c.speakers);
        d.write("oratori.dat", c.oratori);
        ASSERT_TRUE(italian.startUp(d.path(), {.languageCode = c.language}));
        EXPECT_EQ(d.read("speakers.dat"), c.replaced ? c.oratori : *c.speakers) << c.language;
        EXPECT_EQ(d.exists("oratori.dat"), !c.replaced);
        // Each file has one leading slot without a brother, so the count is size/256 - 1.
        EXPECT_EQ(italian.brothers().count(),
                  (c.replaced ? c.oratori : *c.speakers).size() / 256 - 1);
    }
}

// reloadAll drops unsaved changes in memory and reads every file again, the settings included.
// Unlike startUp, it does not convert extend.dat and creates an empty xtend.dat instead.
TEST_F(AmbDocTest, ReloadAllReadsEveryFileAgainButDoesNotConvertTheOldExtraFile) {
    dir.write(
        "speakers.dat",
        slotFile({brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen"})}));
    ASSERT_TRUE(start());
    ASSERT_EQ(brotherNames(), (std::vector<std::string>{"Piet Jansen"}));
    // This change to a week is never saved, so the reload must discard it.
    WeekRecord planned = doc.getWeek(800);
    planned.talkNo = 5;
    doc.commitWeek(planned, 800);

    // A restore replaces the files underneath.
    dir.write("speakers.dat",
              slotFile({brotherBlock({.brotherId = 1,
                                      .firstName = "Anna",
                                      .lastName = "Bakker",
                                      .congId = 1,
                                      .roles = 0x04}),
                        brotherBlock({.brotherId = 2, .firstName = "Kees", .lastName = "Vos"})}));
    dir.write("cong.dat",
              slotFile({congregationBlock(
                  {.congId = 1, .name = "Noord", .meetingDayOdd = 3, .meetingDayEven = 3})}));
    dir.write("circuit.dat", test::namedIdRecord("Kring 7", 30001));
    dir.write("hospital.dat", concat({test::namedIdRecord("Fam. Jansen", 30001),
                                      test::namedIdRecord("Fam. Vos", 30002)}));
    // This is a 48-byte topic record: a name at the start and the 16-bit value 1 at offset 46.
    dir.write("topic.dat", ByteImage(48).text(0, "Enig onderwerp").u16(46, 1));
    dir.write("history.dat", weekRecord({.week = 900, .talkNo = 33}));
    // This is one 8-byte unavailability record, with its week two after today's.
    dir.write("blackout.dat",
              ByteImage(8).i16(0, 2).u16(2, static_cast<std::uint16_t>(doc.todayWeek() + 2)));
    dir.write("special.dat", ByteImage(144).u16(0, 850).u16(2, 2).text(4, "Kringvergadering"));
    dir.write("wishlist.dat", ByteImage(96).u8(0, 1).u8(32, 1));
    setHome(1);
    std::filesystem::remove(dir.file("xtend.dat"));
    // The older 96-byte extra file is present again, with xtend.dat removed, so the result below
    // shows whether reloadAll converts it.
    dir.write("extend.dat", ByteImage(96).i16(0, 1).text(2, "06-1"));

    ASSERT_TRUE(doc.reloadAll());
    EXPECT_EQ(brotherNames(), (std::vector<std::string>{"Anna Bakker", "Kees Vos"}));
    EXPECT_EQ(doc.congregations().count(), 1u);
    EXPECT_EQ(doc.circuits().name(0), "Kring 7");
    EXPECT_EQ(doc.hosts().count(), 2u);
    EXPECT_EQ(doc.topics().count(), 1u);
    // The history record for week 900 lands at index 899.
    EXPECT_EQ(doc.getWeek(899).talkNo, 33);
    EXPECT_EQ(doc.getWeek(800).talkNo, 0) << "the change in memory is gone";
    EXPECT_EQ(doc.unavailability().count(), 1u);
    EXPECT_EQ(doc.specials().count(), 1u);
    EXPECT_EQ(doc.wishList().wishPriority(0), 1);
    EXPECT_EQ(doc.homeCongId(), 1);
    ASSERT_EQ(doc.localBrothers().size(), 1u);
    EXPECT_EQ(doc.localBrothers()[0].roles, 0x04);
    // The home congregation's stored day 3 is reported as 2, matching the day mapping shown in the
    // local-brothers test.
    EXPECT_EQ(doc.homeMeetingDayOdd(), 2);
    EXPECT_EQ(dir.read("xtend.dat"), ByteVector(128, 0)) << "created anew, not converted";
    EXPECT_TRUE(messages.shown.empty());
}

// Start-up copies the 96-byte extend.dat into a new 128-byte xtend.dat, keeping its content at the
// start and zeroing the rest. The old file stays in place.
TEST_F(AmbDocTest, StartUpConvertsTheOldExtraFile) {
    dir.write("extend.dat", ByteImage(96).i16(0, 1).text(2, "06-1"));
    ASSERT_TRUE(start());
    EXPECT_EQ(dir.read("xtend.dat"), ByteVector(ByteImage(128).i16(0, 1).text(2, "06-1")));
    EXPECT_EQ(doc.brothers().extraCount(), 1);
    EXPECT_TRUE(dir.exists("extend.dat"));
}

// Local brothers are those whose congregation id equals the home one. Each entry holds the brother
// id, the index in the name-sorted brother table, and the roles byte read as signed.
TEST_F(AmbDocTest, LocalBrothersFollowTheHomeCongregation) {
    dir.write(
        "speakers.dat",
        slotFile({brotherBlock({.brotherId = 1,
                                .firstName = "Piet",
                                .lastName = "Jansen",
                                .congId = 2,
                                .roles = 0x96}),
                  brotherBlock({.brotherId = 2,
                                .firstName = "Kees",
                                .lastName = "Vos",
                                .congId = 3,
                                .roles = 0x02}),
                  brotherBlock({.brotherId = 3,
                                .firstName = "Anna",
                                .lastName = "Bakker",
                                .congId = 2,
                                .roles = 0x06}),
                  brotherBlock(
                      {.brotherId = 4, .firstName = "Jan", .lastName = "Zonder", .roles = 0x10})}));
    dir.write(
        "cong.dat",
        slotFile({zeroBlock(),
                  congregationBlock(
                      {.congId = 2, .name = "Thuis", .meetingDayOdd = 0, .meetingDayEven = 3}),
                  congregationBlock(
                      {.congId = 3, .name = "Elders", .meetingDayOdd = 5, .meetingDayEven = 5})}));
    setHome(2);
    ASSERT_TRUE(start());

    struct Local {
        int brotherId;
        std::size_t index;
        int roles;
        bool operator==(const Local&) const = default;
    };
    auto locals = [&] {
        std::vector<Local> out;
        for (const auto& l : doc.localBrothers()) out.push_back({l.brotherId, l.index, l.roles});
        return out;
    };
    // Brother-table order: Bakker, Jansen, Vos, Zonder. Roles are sign-extended.
    EXPECT_EQ(locals(), (std::vector<Local>{{3, 0, 6}, {1, 1, -106}}));
    // Stored days 0 and 3 come back as 6 and 2, and below 5 comes back as 4: one less, with 0
    // wrapping to 6.
    EXPECT_EQ(doc.homeMeetingDayOdd(), 6);
    EXPECT_EQ(doc.homeMeetingDayEven(), 2);

    // Home id 0 selects the brothers stored without a congregation. With no congregation record
    // for that id, both days fall back to 6.
    doc.writeHomeCongregation(0);  // the brothers without a congregation
    EXPECT_EQ(locals(), (std::vector<Local>{{4, 3, 16}}));
    EXPECT_EQ(doc.homeMeetingDayOdd(), 6);
    EXPECT_EQ(doc.homeMeetingDayEven(), 6);

    doc.writeHomeCongregation(3);
    EXPECT_EQ(locals(), (std::vector<Local>{{2, 2, 2}}));
    EXPECT_EQ(doc.homeMeetingDayOdd(), 4);

    // An id with no record selects no brothers and gives the same fallback days as id 0.
    doc.writeHomeCongregation(9);  // not in the table
    EXPECT_TRUE(locals().empty());
    EXPECT_EQ(doc.homeMeetingDayOdd(), 6);
    EXPECT_EQ(doc.homeMeetingDayEven(), 6);
}

// saveLocalRoles rewrites only byte 201 of each local brother's block in place. The 0xAB filler at
// bytes 170..189 and every other byte must survive.
TEST_F(AmbDocTest, SaveLocalRolesWritesOnlyTheRolesByteOfEachLocalBrother) {
    dir.write("speakers.dat", slotFile({ByteImage(brotherBlock({.brotherId = 1,
                                                                .firstName = "Piet",
                                                                .lastName = "Jansen",
                                                                .congId = 2,
                                                                .roles = 0x02}))
                                            .fill(170, 20, 0xAB),
                                        brotherBlock({.brotherId = 2,
                                                      .firstName = "Kees",
                                                      .lastName = "Vos",
                                                      .congId = 3,
                                                      .roles = 0x02}),
                                        brotherBlock({.brotherId = 3,
                                                      .firstName = "Anna",
                                                      .lastName = "Bakker",
                                                      .congId = 2,
                                                      .roles = 0x00})}));
    setHome(2);
    ASSERT_TRUE(start());
    const ByteVector before = dir.read("speakers.dat");
    ASSERT_EQ(doc.localBrothers().size(), 2u);
    doc.localBrothers()[0].roles = 0x14;  // Anna
    doc.localBrothers()[1].roles = -106;  // Piet: the low byte is stored
    doc.saveLocalRoles();

    // Anna is the third block after the leading slot, so her roles byte sits at 3*256+201. Piet's
    // -106 is stored as its low byte, 0x96.
    ByteVector expected = before;
    expected[3 * 256 + 201] = 0x14;
    expected[1 * 256 + 201] = 0x96;
    EXPECT_EQ(dir.read("speakers.dat"), expected);

    // A local brother whose block was freed underneath is skipped, without a message.
    ByteVector freed = expected;
    // Zeroing slot 3 onward frees Anna's block on disk while the document still lists her as
    // local.
    std::fill(freed.begin() + 3 * 256, freed.end(), 0);
    dir.write("speakers.dat", freed);
    doc.localBrothers()[0].roles = 0x02;
    doc.saveLocalRoles();
    EXPECT_EQ(dir.read("speakers.dat"), freed);
    EXPECT_TRUE(messages.shown.empty());
}

// Deleting a congregation zeroes the 16-bit congregation id at offset 202 in each of its brothers
// and frees its slot in cong.dat. It also clears its ids from every history week that names it,
// while weeks naming other congregations stay untouched.
TEST_F(AmbDocTest, DeletingACongregationClearsEveryReferenceOnDisk) {
    const ByteVector piet =
        ByteImage(
            brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen", .congId = 2}))
            .fill(210, 40, 0x5C);
    const ByteVector kees =
        brotherBlock({.brotherId = 2, .firstName = "Kees", .lastName = "Vos", .congId = 1});
    const ByteVector anna =
        brotherBlock({.brotherId = 3, .firstName = "Anna", .lastName = "Bakker", .congId = 2});
    dir.write("speakers.dat", slotFile({piet, kees, anna}));
    const ByteVector noord = congregationBlock({.congId = 1, .name = "Noord"});
    const ByteVector west = congregationBlock({.congId = 3, .name = "West"});
    dir.write("cong.dat",
              slotFile({noord, congregationBlock({.congId = 2, .name = "Zuid"}), west}));
    // With the clock in 2024 the window's first slot is week 781.
    const ByteVector oldest = weekRecord({.week = 781, .speakerCongId = 2, .outCongId0 = 2});
    const ByteVector other = weekRecord({.week = 790, .speakerCongId = 1, .outCongId0 = 1});
    dir.write("history.dat", concat({oldest,
                                     weekRecord({.week = 782,
                                                 .speakerId = 1,
                                                 .talkNo = 3,
                                                 .speakerCongId = 2,
                                                 .outSpeakerId0 = 2,
                                                 .outCongId0 = 2,
                                                 .outCongId5 = 2}),
                                     other}));
    ASSERT_TRUE(start());
    // A first index of 780 makes index 780 the slot for week 781, the record called oldest.
    ASSERT_EQ(doc.firstWeek(), 780);
    // Anna's block is freed underneath: her entry is stale and must not be written back.
    ByteVector file = dir.read("speakers.dat");
    std::fill(file.begin() + 3 * 256, file.end(), 0);
    dir.write("speakers.dat", file);

    // findCongregation returns one more than the table index, and 0 once the id is gone.
    doc.deleteCongregation(doc.congregations().findCongregation(2) - 1);

    // Piet keeps his 0x5C filler; only the 16-bit id at offset 202 becomes 0.
    EXPECT_EQ(block("speakers.dat", 1), ByteVector(ByteImage(piet).i16(202, 0)));
    EXPECT_EQ(block("speakers.dat", 2), kees);
    // Anna's freed block stays zero rather than being rewritten from her stale entry.
    EXPECT_EQ(block("speakers.dat", 3), zeroBlock());
    for (std::size_t i = 0; i < doc.brothers().count(); ++i)
        EXPECT_NE(doc.brothers().entry(i).congId, 2) << doc.brothers().brotherName(i, false);

    EXPECT_EQ(dir.read("cong.dat"), slotFile({noord, zeroBlock(), west}));
    EXPECT_EQ(doc.congregations().count(), 2u);
    EXPECT_EQ(doc.congregations().findCongregation(2), 0u);

    // The oldest week of the table forgets it too.
    EXPECT_EQ(dir.read("history.dat"),
              concat({weekRecord({.week = 781}),
                      weekRecord({.week = 782, .speakerId = 1, .talkNo = 3, .outSpeakerId0 = 2}),
                      other}));
    EXPECT_TRUE(messages.shown.empty());

    // The freed number goes to the next congregation, which has no weeks, not even the
    // oldest.
    const std::size_t added =
        doc.congregations().addCongregation(CongregationRecord{.name = "Oost"});
    // The freed id 2 goes to the new congregation, so any week still naming 2 would now point to
    // it. Indexes 780 and 781 must therefore show 0.
    EXPECT_EQ(doc.congregations().entry(added).congId, 2);
    EXPECT_EQ(doc.getWeek(780).speakerCongId, 0);
    EXPECT_EQ(doc.getWeek(780).outCongId[0], 0);
    EXPECT_EQ(doc.getWeek(781).speakerCongId, 0);
}

// Time and day take the odd or even variant by the year's parity. With Service Year set, index
// 1239 switches to the even variant while 1222 keeps the odd one, so the year boundary moves for
// the weeks between them.
TEST_F(AmbDocTest, MeetingTimeAndDayFollowTheYearParity) {
    dir.write("cong.dat", slotFile({congregationBlock({.congId = 1,
                                                       .name = "Noord",
                                                       .meetingTimeOdd = "10:00",
                                                       .meetingTimeEven = "14:00",
                                                       .meetingDayOdd = 0,
                                                       .meetingDayEven = 4})}));
    ASSERT_TRUE(start());
    struct Case {
        bool serviceYear;
        int weekIndex;
        const char* time;
        int day;
    };
    // Index 1222 starts on 5 June 2023, 1274 on 3 June 2024, 1239 on 2 October 2023.
    for (Case c : {Case{false, 1222, "10:00", 0}, Case{false, 1274, "14:00", 4},
                   Case{false, 1239, "10:00", 0}, Case{true, 1239, "14:00", 4},
                   Case{true, 1222, "10:00", 0}}) {
        // Each case rewrites the settings and reloads, because reloadAll reads ambon.ini again.
        dir.writeText("ambon.ini", std::string("[Meeting Time Change]\r\nService Year=") +
                                       (c.serviceYear ? "1" : "0") + "\r\n");
        ASSERT_TRUE(doc.reloadAll());
        EXPECT_EQ(doc.meetingTime(1, c.weekIndex), c.time) << c.weekIndex << " " << c.serviceYear;
        EXPECT_EQ(doc.meetingDay(0, c.weekIndex), c.day) << c.weekIndex << " " << c.serviceYear;
        // Only congregation index 1 exists here, so indexes 0 and 2 give an empty time.
        EXPECT_EQ(doc.meetingTime(2, c.weekIndex), "");
        EXPECT_EQ(doc.meetingTime(0, c.weekIndex), "");
    }
}

// --- Folders and files the start cannot use ---

std::vector<std::string> shownTexts(const FakeMessages& messages) {
    // Collects just the texts of the shown messages, in the order they were shown.
    std::vector<std::string> texts;
    for (const auto& m : messages.shown) texts.push_back(m.text);
    return texts;
}

const std::string kLeftAlone =
    "\n\nAmbon laat ze ongemoeid; wijzigingen in hun gegevens worden niet opgeslagen.";

// An empty expected string means the folder can be used. Otherwise the message names the path,
// gives the system's error text, and says the program stops.
TEST(DataFolderProblem, NamesTheFolderAndTheSystemsReason) {
    TempDataDir dir;
    dir.writeText("plain.txt", "x");
    struct Case {
        std::filesystem::path folder;
        std::string reason;  // empty: the folder can be used
    };
    for (const Case& c : {Case{dir.file("missing"), "No such file or directory"},
                          Case{dir.file("plain.txt"), "Not a directory"}, Case{dir.path(), ""}}) {
        const std::string expected =
            c.reason.empty() ? ""
                             : "De gegevensmap " + c.folder.string() +
                                   " kan niet worden gebruikt: " + c.reason + ".\n\nAmbon stopt.";
        EXPECT_EQ(dataFolderProblem(c.folder), expected) << c.folder;
    }
}

// Mode 0555 removes writing and 0333 removes reading, and both are refused. Root is skipped
// because it bypasses these bits. Each folder is made 0700 again so that it can be removed.
TEST(DataFolderProblem, AnUnwritableOrUnreadableFolderIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads and writes every folder";
    for (mode_t mode : {0555, 0333}) {
        TempDataDir dir;
        ::chmod(dir.path().c_str(), mode);
        EXPECT_EQ(dataFolderProblem(dir.path()),
                  "De gegevensmap " + dir.path().string() +
                      " kan niet worden gebruikt: Permission denied.\n\nAmbon stopt.")
            << std::oct << mode;
        ::chmod(dir.path().c_str(), 0700);
    }
}

// Files that exist but cannot be read are listed in one message at start. The program then holds
// them as empty and refuses to write over them, so each later write reports its own error.
TEST_F(AmbDocTest, AnUnreadableDataFileIsNamedAtStartAndNeverWrittenOver) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const ByteVector speakers =
        slotFile({brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen"})});
    const ByteVector history = weekRecord({.week = 790, .speakerId = 1, .talkNo = 5});
    dir.write("speakers.dat", speakers);
    dir.write("history.dat", history);
    for (const char* name : {"speakers.dat", "history.dat"})
        ::chmod(dir.file(name).c_str(), 0200);  // written, never read

    ASSERT_TRUE(start());
    EXPECT_EQ(shownTexts(messages),
              std::vector<std::string>{"Deze bestanden kunnen niet worden gelezen:\n" +
                                       dir.file("speakers.dat").string() + ": Permission denied\n" +
                                       dir.file("history.dat").string() + ": Permission denied" +
                                       kLeftAlone});

    // What the program holds of them is empty; saving that must not replace the files.
    messages.shown.clear();
    // saveWeeks fails because history.dat was never read, and adding a brother fails for
    // speakers.dat. Each failure gives its own message, in that order.
    EXPECT_FALSE(doc.saveWeeks());
    doc.brothers().addBrother(BrotherRecord{.lastName = "Nieuw"}, {});
    EXPECT_EQ(shownTexts(messages),
              (std::vector<std::string>{test::writeErrorText(dir, "history.dat"),
                                        test::writeErrorText(dir, "speakers.dat")}));
    // Read permission is restored first so that the unchanged bytes can be checked.
    for (const char* name : {"speakers.dat", "history.dat"}) ::chmod(dir.file(name).c_str(), 0600);
    EXPECT_EQ(dir.read("speakers.dat"), speakers);
    EXPECT_EQ(dir.read("history.dat"), history);
}

// lstat is used, so a link at the path itself is not followed and the pipe is seen as it is.
bool isPipe(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Opening a named pipe for reading can block until a writer appears. The start and every writing
// path must treat pipes as not regular files, finish without waiting, and leave the pipes in
// place.
TEST_F(AmbDocTest, PipesInPlaceOfDataFilesOrSettingsNeitherHoldUpTheStartNorAreReplaced) {
    const std::vector<std::string> names = {"speakers.dat", "history.dat", "ambon.ini"};
    std::vector<std::filesystem::path> pipes;
    for (const auto& name : names) {
        pipes.push_back(dir.file(name));
        ASSERT_TRUE(test::makeNamedPipe(pipes.back()));
    }
    bool started = false;
    ASSERT_TRUE(test::finishesWithoutWaiting([&] { started = start(); }, pipes));
    ASSERT_TRUE(started);
    EXPECT_EQ(shownTexts(messages),
              std::vector<std::string>{
                  "Deze bestanden kunnen niet worden gelezen:\n" +
                  dir.file("speakers.dat").string() + ": geen gewoon bestand\n" +
                  dir.file("history.dat").string() + ": geen gewoon bestand\n" +
                  dir.file("ambon.ini").string() + ": geen gewoon bestand" + kLeftAlone});
    // With ambon.ini refused, every setting stays at its default.
    EXPECT_EQ(doc.settings(), Settings());

    // This runs each path that writes a file, plus a reload, to check that none of them opens or
    // replaces the pipes.
    auto saveEverything = [&] {
        doc.saveWeeks();
        doc.writeSettings();
        doc.writeHomeCongregation(3);
        doc.loadFonts(false);
        doc.saveFonts();
        doc.brothers().addBrother(BrotherRecord{.lastName = "Nieuw"}, {});
        EXPECT_TRUE(doc.reloadAll());
    };
    ASSERT_TRUE(test::finishesWithoutWaiting(saveEverything, pipes));
    // Each name must still be a pipe, not a regular file written in its place.
    for (const auto& pipe : pipes) EXPECT_TRUE(isPipe(pipe)) << pipe;
}

// Write errors are grouped per file within one operation: many records for one file give one
// message, and each new operation reports again.
TEST_F(AmbDocTest, OneFileThatRefusesAListOfRecordsGivesOneMessage) {
    dir.write("speakers.dat",
              slotFile({brotherBlock({.brotherId = 1, .lastName = "Jansen", .congId = 2}),
                        brotherBlock({.brotherId = 2, .lastName = "Vos", .congId = 2}),
                        brotherBlock({.brotherId = 3, .lastName = "Bakker", .congId = 2})}));
    dir.write("cong.dat",
              slotFile({zeroBlock(), congregationBlock({.congId = 2, .name = "Zuid"})}));
    setHome(2);
    // Nothing can be written in a read-only start: every write fails as on a locked folder.
    ASSERT_TRUE(doc.startUp(dir.path(), {.readOnly = true}));
    // Home congregation 2 holds all three brothers.
    ASSERT_EQ(doc.localBrothers().size(), 3u);
    for (auto& local : doc.localBrothers()) local.roles = 4;
    doc.saveLocalRoles();
    EXPECT_EQ(shownTexts(messages),
              std::vector<std::string>{test::writeErrorText(dir, "speakers.dat")});

    // Deleting the congregation writes its three brothers, the weeks and its slot: one
    // message for each file.
    messages.shown.clear();
    // Zuid is the only congregation in the table, at index 0.
    doc.deleteCongregation(0);
    EXPECT_EQ(shownTexts(messages), (std::vector<std::string>{
                                        test::writeErrorText(dir, "speakers.dat"),
                                        test::writeErrorText(dir, "history.dat"),
                                        test::writeErrorText(dir, "cong.dat"),
                                    }));

    // The next operation reports again.
    messages.shown.clear();
    doc.saveLocalRoles();
    // Two calls are two operations, so each one gives its own message.
    doc.saveLocalRoles();
    EXPECT_EQ(messages.shown.size(), 2u);
}

// Twenty brothers sit in a file made read-only after start. saveLocalRoles gives one message for
// the whole list and leaves the bytes unchanged.
TEST_F(AmbDocTest, AReadOnlySpeakersFileGivesOneMessageForTheWholeDutyList) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    std::vector<ByteVector> blocks;
    for (std::int16_t id = 1; id <= 20; ++id)
        blocks.push_back(brotherBlock({.brotherId = id, .lastName = "Broeder", .congId = 2}));
    const ByteVector speakers = slotFile(blocks);
    dir.write("speakers.dat", speakers);
    setHome(2);
    ASSERT_TRUE(start());
    ::chmod(dir.file("speakers.dat").c_str(), 0444);
    for (auto& local : doc.localBrothers()) local.roles = 2;
    doc.saveLocalRoles();
    EXPECT_EQ(shownTexts(messages),
              std::vector<std::string>{test::writeErrorText(dir, "speakers.dat")});
    EXPECT_EQ(dir.read("speakers.dat"), speakers);
}

// Data files and the settings file are found by name regardless of case, and writes go to the name
// found. A file that is missing is created under its standard lowercase name.
TEST_F(AmbDocTest, DataFilesAreFoundInAnyCaseAndWrittenBackUnderTheirOwnName) {
    dir.write(
        "SPEAKERS.DAT",
        slotFile({brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen"})}));
    dir.write("Cong.dat", slotFile({congregationBlock({.congId = 1, .name = "Noord"})}));
    dir.write("HISTORY.DAT", weekRecord({.week = 790, .speakerId = 1, .speakerCongId = 1}));
    dir.writeText("AMBON.INI",
                  "[Congregation]\r\nNumber=1\r\n[Schema formaat]\r\nTitel=Mijn schema\r\n");
    ASSERT_TRUE(start());
    EXPECT_EQ(brotherNames(), std::vector<std::string>{"Piet Jansen"});
    EXPECT_EQ(doc.congregations().count(), 1u);
    EXPECT_EQ(doc.homeCongId(), 1);
    EXPECT_EQ(doc.settings().title, "Mijn schema");
    EXPECT_EQ(doc.getWeek(789).speakerId, 1);
    EXPECT_TRUE(messages.shown.empty());

    ASSERT_TRUE(
        doc.brothers().addBrother(BrotherRecord{.firstName = "Kees", .lastName = "Vos"}, {}));
    WeekRecord week = doc.getWeek(790);
    week.talkNo = 12;
    doc.commitWeek(week, 790);
    ASSERT_TRUE(doc.saveWeeks());
    doc.settings().leftMargin = 33;
    doc.writeSettings();

    // "xtend.dat" was missing in every case and is made under its own name.
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"AMBON.INI", "Cong.dat", "HISTORY.DAT",
                                                    "SPEAKERS.DAT", "xtend.dat"}));
    // The new brother takes slot 2 of SPEAKERS.DAT, and the 16-bit value at offset 204 of that
    // block is 2.
    EXPECT_EQ(i16At(slice(dir.read("SPEAKERS.DAT"), 2 * 256, 256), 204), 2);
    // After the week at index 790 is committed and saved, history grows from one 64-byte record to
    // two.
    EXPECT_EQ(dir.size("HISTORY.DAT"), 2 * 64u);
    EXPECT_NE(dir.readText("AMBON.INI").find("Left Margin=33\r\n"), std::string::npos);
    EXPECT_TRUE(messages.shown.empty());
}

// When several files match one name regardless of case, the start names them all in sorted order.
// It uses the exact standard spelling if present, else the first name in byte order, and only that
// file receives later writes.
TEST_F(AmbDocTest, SeveralFilesForOneNameAreNamedAtStartAndTheOthersLeftAlone) {
    const ByteVector piet =
        slotFile({brotherBlock({.brotherId = 1, .firstName = "Piet", .lastName = "Jansen"})});
    const ByteVector anna =
        slotFile({brotherBlock({.brotherId = 1, .firstName = "Anna", .lastName = "Bakker"})});
    struct Case {
        std::vector<std::string> names;  // the first holds Piet, the others Anna
        std::string used;
    };
    const Case cases[] = {
        {{"speakers.dat", "SPEAKERS.DAT"}, "speakers.dat"},  // the name as spelt wins
        {{"Speakers.dat", "SPEAKERS.DAT", "speakers.DAT"}, "SPEAKERS.DAT"},  // else byte order
    };
    for (const Case& c : cases) {
        TempDataDir d;
        FakeMessages m;
        CAmbDoc clash(clock, m);
        for (std::size_t i = 0; i < c.names.size(); ++i) d.write(c.names[i], i == 0 ? piet : anna);
        ASSERT_TRUE(clash.startUp(d.path()));
        std::vector<std::string> sorted = c.names;
        std::sort(sorted.begin(), sorted.end());
        std::string list;
        // Joins the sorted names with ", ", as the message lists them.
        for (const auto& n : sorted) list += (list.empty() ? "" : ", ") + n;
        EXPECT_EQ(shownTexts(m), std::vector<std::string>{"Er zijn meerdere bestanden voor "
                                                          "speakers.dat: " +
                                                          list + ".\nAmbon gebruikt " + c.used +
                                                          " en laat de andere ongemoeid."});
        ASSERT_EQ(clash.brothers().count(), 1u);
        const std::string expectedName = c.used == c.names[0] ? "Piet Jansen" : "Anna Bakker";
        EXPECT_EQ(clash.brothers().brotherName(0, false), expectedName) << c.used;

        ASSERT_TRUE(clash.brothers().addBrother(BrotherRecord{.lastName = "Nieuw"}, {}));
        for (const auto& name : c.names) {
            const ByteVector& before = name == c.names[0] ? piet : anna;
            // Adding a brother grows only the file in use, by one 256-byte slot.
            EXPECT_EQ(d.read(name).size(), name == c.used ? before.size() + 256 : before.size())
                << name;
        }
    }
}

// A settings file above SettingsFile::kSizeLimit is not read at all, so the defaults apply. Later
// writes of the settings, the home congregation or the fonts leave it unchanged byte for byte.
TEST_F(AmbDocTest, AnOversizedSettingsFileIsRefusedAndLeftAsItIs) {
    // Blank lines past the limit, then settings that must not be taken.
    const std::string text = std::string(SettingsFile::kSizeLimit, '\n') +
                             "[Congregation]\r\nNumber=1\r\n[Gemeente]\r\nLeft Margin=5\r\n";
    dir.writeText("ambon.ini", text);
    ASSERT_TRUE(start());
    EXPECT_EQ(shownTexts(messages),
              std::vector<std::string>{"Het instellingenbestand " + dir.file("ambon.ini").string() +
                                       " is groter dan 1 MB en wordt niet gelezen.\nAmbon werkt "
                                       "met de standaardinstellingen en laat het bestand "
                                       "ongemoeid."});
    EXPECT_EQ(doc.settings(), Settings());
    doc.loadFonts(false);
    // Fonts come from the defaults too, since nothing was read.
    EXPECT_EQ(doc.fonts().font(PrintFont::Title), PrintFonts::defaultFont(PrintFont::Title, 0));

    doc.writeSettings();
    doc.writeHomeCongregation(1);
    doc.saveFonts();
    EXPECT_EQ(dir.readText("ambon.ini"), text);
}

// Out-of-range values are clamped when read: left margin 150 to 99, bars 9 to 4, and top margin -5
// to 0. The clamped values are what gets written back.
TEST_F(AmbDocTest, SettingsOutOfRangeAreHeldToTheirRangesAndWrittenSo) {
    dir.writeText("ambon.ini",
                  "[Gemeente]\r\nLeft Margin=150\r\n"
                  "[Schema formaat]\r\nBars=9\r\nTop Margin=-5\r\n");
    ASSERT_TRUE(start());
    EXPECT_EQ(doc.settings().leftMargin, 99);
    EXPECT_EQ(doc.settings().bars, 4);
    EXPECT_EQ(doc.settings().topMargin, 0);
    doc.writeSettings();
    const std::string written = dir.readText("ambon.ini");
    for (const char* line : {"Left Margin=99\r\n", "Bars=4\r\n", "Top Margin=0\r\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << written;
}

}  // namespace
}  // namespace ambon
