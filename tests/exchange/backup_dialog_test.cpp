// Backup and restore over real folders: set folder names, where the screen opens and what
// it shows, the size of a set, the sets kept in the backup folder, a second backup in the
// same minute, a set folder refused as target, the set list of a restore, and what a
// backup and a restore write - byte for byte - and leave alone when a file fails.
#include "exchange/backup_dialog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <map>
#include <system_error>

#include "support/brother_fixture.h"
#include "support/store_fixtures.h"

namespace ambon {
namespace {

namespace fs = std::filesystem;
using test::BrotherFixture;
using B = BackupDialog;

LocalDateTime at(int year, int month, int day, int hour, int minute) {
    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    return t;
}

std::vector<std::string> twelveFiles() {
    return {"speakers.dat", "cong.dat",     "circuit.dat",  "hospital.dat",
            "topic.dat",    "history.dat",  "blackout.dat", "special.dat",
            "talk.dat",     "wishlist.dat", "xtend.dat",    "ambon.ini"};
}

std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

TEST(BackupSetName, FollowsTheLocalTime) {
    struct Case {
        LocalDateTime time;
        const char* name;
    };
    const Case cases[] = {
        {at(2024, 12, 8, 15, 30), "Amb_24343_1530_08Dec24"},
        {at(2024, 3, 1, 9, 5), "Amb_24061_0905_01Mar24"},  // after 29 February
        {at(2023, 3, 1, 9, 5), "Amb_23060_0905_01Mar23"},
        {at(2026, 1, 1, 0, 0), "Amb_26001_0000_01Jan26"},
        {at(2024, 12, 31, 23, 59), "Amb_24366_2359_31Dec24"},
        {at(2100, 3, 1, 12, 0), "Amb_00060_1200_01Mar00"},  // 2100 is no leap year
    };
    for (const auto& c : cases) EXPECT_EQ(B::setFolderName(c.time), c.name);
}

TEST(BackupSetName, OnlyTheWholeFormIsASetName) {
    struct Case {
        const char* name;
        bool set;
    };
    const Case cases[] = {
        {"Amb_24343_1530_08Dec24", true},
        {"Amb_24061_0905_01Mar24", true},
        {"Amb_24061_0905_01mrt24", true},  // a month named in another language
        {"Amb_2019 vakantie", false},
        {"Amb_", false},
        {"Ambassade", false},
        {"Amb_24343_1530_08Dec24 kopie", false},
        {"Amb_24343_1530_08Dec25", false},  // two different years
        {"Amb_24343_1530_09Dec24", false},  // day 343 of 2024 is the 8th
        {"Amb_24343_2530_08Dec24", false},  // no hour 25
        {"Amb_24343_1530_08De24", false},   // too short for a month
        {"Amb_24343_1530_08D3c24", false},  // a digit in the month
        {"amb_24343_1530_08Dec24", false},
        {"Amb_24367_1530_08Dec24", false},
    };
    for (const auto& c : cases) EXPECT_EQ(B::isSetName(c.name), c.set) << c.name;
    const auto t = B::setNameTime("Amb_24061_0905_01Mar24");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->year, 2024);
    EXPECT_EQ(t->month, 3);
    EXPECT_EQ(t->day, 1);
    EXPECT_EQ(t->hour, 9);
    EXPECT_EQ(t->minute, 5);
}

// The standard world in the data directory (Emmen and Hoorn with map pictures), a
// backup folder beside it, and the clock at 8 December 2024, 15:30.
class BackupTest : public ::testing::Test {
public:
    void SetUp() override {
        f.writeStandardWorld();
        auto assen = test::congregation("Assen", BrotherFixture::Assen);
        auto emmen = test::congregation("Emmen", BrotherFixture::Emmen);
        emmen.mapFile = "emmen.jpg";
        auto hoorn = test::congregation("Hoorn", BrotherFixture::Hoorn);
        hoorn.mapFile = "hoorn.JPG";
        assen.mapFile = "emmen.jpg";  // the same picture counts once
        f.writeCongregations({assen, emmen, hoorn});
        f.dir.write("emmen.jpg", std::vector<std::uint8_t>(100, 0xE1));
        f.dir.write("hoorn.JPG", std::vector<std::uint8_t>(250, 0xF2));
        f.dir.write("stray.jpg", std::vector<std::uint8_t>(999, 0x33));
        f.dir.write("other.dat", std::vector<std::uint8_t>(1000, 0x44));
        storePath(backups.path().string() + "/");
        f.tp.clock.time = at(2024, 12, 8, 15, 30);
        f.start();
    }

    void storePath(const std::string& path) {
        f.dir.writeText("ambon.ini",
                        "[Congregation]\r\nNumber=1\r\n[Backup]\r\nPath=" + path + "\r\n");
    }
    std::string base() const { return backups.path().string() + "/"; }

    B& open(B::Mode mode) {
        screen = std::make_unique<B>(*f.doc, f.tp.platform, mode);
        return *screen;
    }
    // A set folder in the backup folder holding the twelve files and a picture.
    void makeSet(const std::string& name) const {
        fs::create_directory(backups.file(name));
        for (const auto& file : twelveFiles())
            writeBytes(backups.file(name) / file, std::vector<std::uint8_t>(8, 0x55));
        writeBytes(backups.file(name) / "kaart.jpg", std::vector<std::uint8_t>(4, 0x66));
    }
    std::uint64_t sizeOfTwelve() const {
        std::uint64_t total = 0;
        for (const auto& file : twelveFiles())
            if (f.dir.exists(file)) total += f.dir.size(file);
        return total;
    }

    BrotherFixture f;
    test::TempDataDir backups;
    std::unique_ptr<B> screen;
};

TEST_F(BackupTest, OpensOnTheStoredFolder) {
    const std::string data = f.dir.path().string() + "/";
    struct Case {
        std::string stored;  // empty: no setting
        std::string folder;
    };
    const Case cases[] = {
        {base(), base()},
        {backups.path().string(), base()},  // the separator is added
        {backups.path().string() + "/gone", data},
        {"C:\\Ambon\\Backup\\", data},
        {"", data},
    };
    for (const auto& c : cases) {
        if (c.stored.empty())
            f.dir.writeText("ambon.ini", "[Congregation]\r\nNumber=1\r\n");
        else
            storePath(c.stored);
        f.doc->readSettings();
        auto& b = open(B::Mode::Backup);
        EXPECT_EQ(b.folder(), c.folder) << c.stored;
        auto v = b.view();
        EXPECT_EQ(v.caption, "Backup");
        EXPECT_EQ(v.folder.text, c.folder);
        EXPECT_TRUE(v.folder.checked);
        EXPECT_FALSE(v.floppy.visible);
        EXPECT_EQ(v.whereGroup.text, " Where the backup set will be stored ");
        EXPECT_EQ(v.status.text, "Click OK to create a backup set at: " + c.folder);
        EXPECT_FALSE(v.sets.visible);
        EXPECT_TRUE(v.ok.visible);
        EXPECT_EQ(v.cancel.text, "Annuleren");
    }
}

TEST_F(BackupTest, SizeCountsTheTwelveFilesAndTheNamedMaps) {
    auto& b = open(B::Mode::Backup);
    const std::uint64_t twelve = sizeOfTwelve();
    ASSERT_GT(twelve, 0u);
    EXPECT_EQ(b.view().size.text, "Space required: " + std::to_string(twelve) + " bytes");
    EXPECT_FALSE(b.view().maps.checked);
    b.setIncludeMaps(true);
    EXPECT_TRUE(b.view().maps.checked);
    // emmen.jpg once, hoorn.JPG; stray.jpg belongs to no congregation.
    EXPECT_EQ(b.view().size.text,
              "Space required: " + std::to_string(twelve + 100 + 250) + " bytes");
    b.setIncludeMaps(false);
    EXPECT_EQ(b.totalSize(), twelve);
}

TEST_F(BackupTest, BackupCopiesTheDataSetAndRemembersTheFolder) {
    auto& b = open(B::Mode::Backup);
    b.setIncludeMaps(true);
    std::vector<std::string> progress;
    b.setProgress([&](const std::string& line) { progress.push_back(line); });
    b.ok();
    const fs::path set = backups.file("Amb_24343_1530_08Dec24");
    ASSERT_TRUE(fs::is_directory(set));
    std::vector<std::string> expected;
    for (const auto& file : twelveFiles())
        if (f.dir.exists(file)) expected.push_back(file);
    expected.push_back("emmen.jpg");
    expected.push_back("hoorn.JPG");
    std::vector<std::string> copied = folderNames(set);
    std::vector<std::string> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(copied, sortedExpected);
    for (const auto& file : expected) {
        if (file == "ambon.ini") continue;  // rewritten below with the folder
        EXPECT_EQ(bytesOf(set / file), f.dir.read(file)) << file;
    }
    EXPECT_EQ(progress.front(), "Backing up file: speakers.dat");
    EXPECT_EQ(progress.back(), "Backing up file: hoorn.JPG");

    auto v = b.view();
    EXPECT_EQ(v.status.text, "Backup is complete!");
    EXPECT_EQ(v.cancel.text, "Sluiten");
    EXPECT_TRUE(f.tp.messages.shown.empty());
    const std::string ini = f.dir.readText("ambon.ini");
    EXPECT_NE(ini.find("Path=" + base() + "\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Floppy=0\r\n"), std::string::npos) << ini;

    // A second OK closes the screen without another set.
    f.tp.clock.time.minute = 31;
    b.ok();
    EXPECT_TRUE(b.accepted());
    EXPECT_EQ(folderNames(backups.path()), std::vector<std::string>{"Amb_24343_1530_08Dec24"});
}

TEST_F(BackupTest, KeepsTheThreeNewestSetsBeforeAddingOne) {
    for (const char* name :
         {"Amb_24001_1000_01Jan24", "Amb_24100_1000_09Apr24", "Amb_24200_1000_18Jul24",
          "Amb_24300_1000_26Oct24", "Amb_24310_1000_05Nov24"})
        makeSet(name);
    // Not sets: names that only start like one, and a folder with a set's name that
    // holds nothing of a set. They sort before the sets and would go first.
    for (const char* name : {"Ambassade", "Amb_2019 vakantie", "Amb_23001_1000_01Jan23"}) {
        fs::create_directory(backups.file(name));
        writeBytes(backups.file(name) / "foto.jpg", {1, 2, 3});
        writeBytes(backups.file(name) / "strand.JPG", {4, 5});
    }
    open(B::Mode::Backup).ok();
    EXPECT_EQ(folderNames(backups.path()),
              (std::vector<std::string>{"Amb_2019 vakantie", "Amb_23001_1000_01Jan23",
                                        "Amb_24200_1000_18Jul24", "Amb_24300_1000_26Oct24",
                                        "Amb_24310_1000_05Nov24", "Amb_24343_1530_08Dec24",
                                        "Ambassade"}));
    for (const char* name : {"Ambassade", "Amb_2019 vakantie", "Amb_23001_1000_01Jan23"})
        EXPECT_EQ(folderNames(backups.file(name)),
                  (std::vector<std::string>{"foto.jpg", "strand.JPG"}))
            << name;
    EXPECT_EQ(screen->view().status.text, "Backup is complete!");
    EXPECT_TRUE(f.tp.messages.shown.empty());
}

TEST_F(BackupTest, AnOldSetThatCannotBeRemovedIsReportedAndTheBackupGoesOn) {
    for (const char* name : {"Amb_24001_1000_01Jan24", "Amb_24100_1000_09Apr24",
                             "Amb_24200_1000_18Jul24", "Amb_24300_1000_26Oct24"})
        makeSet(name);
    // The user's own file keeps the folder: only the set's files go.
    writeBytes(backups.file("Amb_24001_1000_01Jan24") / "notes.txt", {7});
    open(B::Mode::Backup).ok();
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.lastText(),
              "De oude backupset " + backups.file("Amb_24001_1000_01Jan24").string() +
                  " kan niet worden verwijderd.\n" +
                  std::error_code(ENOTEMPTY, std::system_category()).message());
    EXPECT_EQ(folderNames(backups.file("Amb_24001_1000_01Jan24")),
              std::vector<std::string>{"notes.txt"});
    EXPECT_TRUE(fs::is_directory(backups.file("Amb_24343_1530_08Dec24")));
    EXPECT_EQ(screen->view().status.text, "Backup is complete!");
}

TEST_F(BackupTest, ASecondBackupInTheSameMinuteIsRefused) {
    for (const char* name :
         {"Amb_24100_1000_09Apr24", "Amb_24200_1000_18Jul24", "Amb_24300_1000_26Oct24"})
        makeSet(name);
    open(B::Mode::Backup).ok();
    ASSERT_EQ(folderNames(backups.path()).size(), 4u);

    auto& again = open(B::Mode::Backup);
    again.ok();
    EXPECT_EQ(again.view().status.text, "Retry your backup in 1 minute.");
    EXPECT_EQ(again.view().cancel.text, "Annuleren");
    EXPECT_FALSE(again.backupDone());
    // No set was made, so none was given up for it.
    EXPECT_EQ(folderNames(backups.path()).size(), 4u);
    EXPECT_TRUE(fs::is_directory(backups.file("Amb_24100_1000_09Apr24")));
}

TEST_F(BackupTest, ASetFolderIsRefusedAsTargetAndItsParentTaken) {
    makeSet("Amb_24300_1000_26Oct24");
    auto& b = open(B::Mode::Backup);
    f.tp.folders.answers.push_back(backups.file("Amb_24300_1000_26Oct24").string());
    b.pressBrowse();
    EXPECT_EQ(f.tp.folders.asked, std::vector<std::string>{"Select folder|" + base()});
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.lastText(),
              "Amb_24300_1000_26Oct24 cannot be used as a backup target.\n\nPlease \nselect "
              "another directory.");
    EXPECT_EQ(b.folder(), base());
    EXPECT_EQ(b.view().status.text, "Click OK to create a backup set at: " + base());

    // Another folder is taken as it is.
    fs::create_directory(backups.file("elders"));
    f.tp.folders.answers.push_back(backups.file("elders").string());
    b.pressBrowse();
    EXPECT_EQ(b.folder(), base() + "elders/");
    EXPECT_EQ(b.view().folder.text, base() + "elders/");
}

// A copy that fails is no finished backup: the set that could not be made whole is not
// left behind, and the folder is not remembered as after a success.
TEST_F(BackupTest, AFailedCopyIsReportedAndNoSetIsLeft) {
    test::blockFile(f.dir, "history.dat");
    auto& b = open(B::Mode::Backup);
    b.ok();
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_NE(f.tp.messages.lastText().find("history.dat"), std::string::npos);
    EXPECT_EQ(f.tp.messages.shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(b.view().status.text, "De backup is niet gelukt.");
    EXPECT_EQ(b.view().cancel.text, "Annuleren");
    EXPECT_FALSE(b.backupDone());
    EXPECT_TRUE(folderNames(backups.path()).empty());
    EXPECT_EQ(f.dir.readText("ambon.ini").find("Floppy"), std::string::npos);
}

TEST_F(BackupTest, RestoreListsTheSetsOfTheFolder) {
    makeSet("Amb_24300_1000_26Oct24");
    makeSet("Amb_24100_1000_09Apr24");
    fs::create_directory(backups.file("Ambassade"));
    writeBytes(backups.file("Ambassade") / "cong.dat", {1});
    fs::create_directory(backups.file("Amb_2019 vakantie"));
    writeBytes(backups.file("Amb_2019 vakantie") / "talk.dat", {1});
    fs::create_directory(backups.file("Amb_24200_1000_18Jul24"));
    writeBytes(backups.file("Amb_24200_1000_18Jul24") / "foto.jpg", {1});
    auto& r = open(B::Mode::Restore);
    auto v = r.view();
    EXPECT_EQ(v.caption, "Restore");
    EXPECT_FALSE(v.sizeGroup.visible);
    EXPECT_FALSE(v.maps.visible);
    EXPECT_EQ(v.whereGroup.text, " Which folder contains the backup set to \nrestore? ");
    EXPECT_TRUE(v.sets.visible);
    EXPECT_EQ(v.sets.rows,
              (std::vector<std::string>{"Amb_24100_1000_09Apr24", "Amb_24300_1000_26Oct24"}));
    EXPECT_EQ(v.status.text, "");
    EXPECT_FALSE(v.ok.visible);

    r.selectSet(1);
    r.selectSet(0);  // from one set to another: still within the backup folder
    EXPECT_EQ(r.folder(), base() + "Amb_24100_1000_09Apr24/");
    v = r.view();
    EXPECT_TRUE(v.ok.visible);
    EXPECT_EQ(v.sets.selected, std::vector<int>{0});
    EXPECT_EQ(v.status.text, "Click OK to restore from backup set: " + r.folder());

    // A set chosen with "Blader" is used at once; there is no list to choose from.
    f.tp.folders.answers.push_back(backups.file("Amb_24300_1000_26Oct24").string());
    r.pressBrowse();
    EXPECT_TRUE(f.tp.messages.shown.empty());
    EXPECT_EQ(r.folder(), base() + "Amb_24300_1000_26Oct24/");
    EXPECT_FALSE(r.view().sets.visible);
    EXPECT_TRUE(r.view().ok.visible);
}

// A backup of the standard world, then changes to the data directory, then a restore.
// The failure cases spoil the set or the data directory through the members.
class RestoreTest : public BackupTest {
public:
    void SetUp() override {
        BackupTest::SetUp();
        auto& b = open(B::Mode::Backup);
        b.setIncludeMaps(true);
        b.ok();
        ASSERT_EQ(b.view().status.text, "Backup is complete!");
        set = backups.file("Amb_24343_1530_08Dec24");
        for (const auto& file : folderNames(set)) saved[file] = bytesOf(set / file);

        // Since the backup: a congregation added, other contact details, a new picture.
        f.doc->congregations().addCongregation(test::congregation("Zwolle", 0));
        f.doc->brothers().addBrother(test::brother("Gerrit", "Post", 0, 0), {});
        f.dir.write("xtend.dat", std::vector<std::uint8_t>(128, 0x77));
        f.dir.write("emmen.jpg", std::vector<std::uint8_t>(10, 0x01));
        // Held only in memory: a reload forgets it.
        f.doc->settings().planReaders = 7;
        before = currentFiles();
    }

    std::map<std::string, std::vector<std::uint8_t>> currentFiles() const {
        std::map<std::string, std::vector<std::uint8_t>> files;
        for (const auto& e : fs::directory_iterator(f.dir.path()))
            if (e.is_regular_file()) files[e.path().filename()] = bytesOf(e.path());
        return files;
    }
    B& openOnSet() {
        auto& r = open(B::Mode::Restore);
        r.selectSet(0);
        EXPECT_EQ(r.folder(), set.string() + "/");
        return r;
    }
    bool hasZwolle() const {
        for (const auto& c : f.doc->congregations().entries())
            if (c.name == "Zwolle") return true;
        return false;
    }

    fs::path set;
    std::map<std::string, std::vector<std::uint8_t>> saved, before;
    const std::string restoreQuestion =
        "Herstellen vervangt al je gegevens door die van de backupset Amb_24343_1530_08Dec24, "
        "gemaakt op 8 december 2024 om 15:30.\n\nWat je daarna hebt ingevoerd of gewijzigd, "
        "gaat verloren. Wil je deze backupset terugzetten?";
};

// With the whole set, and with a set that lacks "xtend.dat".
class RestoreFromSetTest : public RestoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RestoreFromSetTest, ReplacesTheFilesAndReloads) {
    const bool setHasExtra = GetParam();
    if (!setHasExtra) fs::remove(set / "xtend.dat");
    auto& r = openOnSet();
    std::vector<std::string> progress;
    r.setProgress([&](const std::string& line) { progress.push_back(line); });
    f.tp.messages.answer(MsgResult::Yes);
    r.ok();
    EXPECT_TRUE(r.accepted());
    ASSERT_EQ(f.tp.messages.shown.size(), 2u);
    EXPECT_EQ(f.tp.messages.shown[0].text, restoreQuestion);
    EXPECT_EQ(f.tp.messages.shown[0].defaultButton, MsgResult::No);
    EXPECT_EQ(f.tp.messages.shown[1].text,
              "Het herstel is klaar: de gegevens van de backupset Amb_24343_1530_08Dec24 zijn "
              "teruggezet.");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), "Restoring file speakers.dat");

    auto now = currentFiles();
    for (const auto& [file, bytes] : saved) {
        if (file == "xtend.dat" && !setHasExtra) continue;
        EXPECT_EQ(now[file], bytes) << file;
    }
    // A file the set lacks stays as it was, and so does everything else.
    EXPECT_EQ(now["xtend.dat"], setHasExtra ? saved["xtend.dat"] : before["xtend.dat"]);
    // The fixture changed them since the backup.
    for (const char* file : {"speakers.dat", "cong.dat", "xtend.dat", "emmen.jpg"})
        EXPECT_NE(saved[file], before[file]) << file;
    EXPECT_EQ(now["stray.jpg"], before["stray.jpg"]);
    EXPECT_EQ(now["other.dat"], before["other.dat"]);
    EXPECT_EQ(now.size(), before.size());  // no temporary file left

    // The document was read again from the files that came back.
    EXPECT_FALSE(hasZwolle());
    EXPECT_EQ(f.doc->settings().planReaders, 0);
    EXPECT_EQ(f.doc->congregations().count(), 3u);
}

TEST_F(RestoreTest, NoToTheQuestionRestoresNothing) {
    auto& r = openOnSet();
    r.ok();  // the question's default: No
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.shown[0].text, restoreQuestion);
    EXPECT_EQ(f.tp.messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_FALSE(r.closed());
    EXPECT_EQ(currentFiles(), before);
    EXPECT_TRUE(hasZwolle());
    EXPECT_EQ(f.doc->settings().planReaders, 7);
}

INSTANTIATE_TEST_SUITE_P(Sets, RestoreFromSetTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "WholeSet" : "SetWithoutXtend");
});

struct RestoreFailure {
    const char* id;
    std::function<void(RestoreTest&)> spoil;
    const char* shows;
    // Whether the set was read whole, so that the question came before the failure.
    bool asked;
};

void PrintTo(const RestoreFailure& failure, std::ostream* os) {
    *os << failure.id;
}

// A restore that cannot be carried out whole is not carried out at all: not one data
// file is replaced and the document is not reloaded.
class RestoreFailureTest : public RestoreTest,
                           public ::testing::WithParamInterface<RestoreFailure> {};

TEST_P(RestoreFailureTest, NothingIsReplaced) {
    GetParam().spoil(*this);
    auto& r = openOnSet();
    // Yes to the question, where it comes: a set that cannot be read is refused before.
    f.tp.messages.answer(MsgResult::Yes);
    r.ok();
    EXPECT_FALSE(r.closed());
    ASSERT_EQ(f.tp.messages.shown.size(), GetParam().asked ? 2u : 1u);
    if (GetParam().asked) EXPECT_EQ(f.tp.messages.shown[0].text, restoreQuestion);
    EXPECT_NE(f.tp.messages.lastText().find(GetParam().shows), std::string::npos)
        << f.tp.messages.lastText();
    EXPECT_NE(f.tp.messages.lastText().find("Er is niets vervangen."), std::string::npos);
    EXPECT_EQ(currentFiles(), before);
    EXPECT_TRUE(hasZwolle());
    EXPECT_EQ(f.doc->settings().planReaders, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RestoreFailureTest,
    ::testing::Values(RestoreFailure{"UnreadableSetFile",
                                     [](RestoreTest& t) {
                                         fs::remove(t.set / "talk.dat");
                                         fs::create_directory(t.set / "talk.dat");
                                     },
                                     "talk.dat", false},
                      RestoreFailure{"UnreadablePicture",
                                     [](RestoreTest& t) {
                                         fs::create_symlink(t.set / "missing",
                                                            t.set / "broken.jpg");
                                     },
                                     "broken.jpg", false},
                      // The temporary file for cong.dat cannot be made, after those of the files
                      // before it in the set's order were written beside their originals.
                      RestoreFailure{"UnwritableDataFile",
                                     [](RestoreTest& t) {
                                         fs::create_directory(t.f.dir.file(".cong.dat.tmp"));
                                         writeBytes(t.f.dir.file(".cong.dat.tmp") / "keep", {1});
                                     },
                                     "cong.dat kan niet worden geschreven", true}),
    [](const auto& info) { return std::string(info.param.id); });

// A folder named like a set without any file of a set is no set: not listed, and not
// accepted through "Blader" either; nor is a set-named folder refused as backup target.
TEST_F(BackupTest, AFolderWithoutSetFilesIsNoBackup) {
    fs::create_directory(backups.file("Amb_24300_1000_26Oct24"));
    writeBytes(backups.file("Amb_24300_1000_26Oct24") / "kaart.jpg", {1});
    auto& r = open(B::Mode::Restore);
    EXPECT_TRUE(r.view().sets.rows.empty());
    EXPECT_FALSE(r.view().sets.visible);
    f.tp.folders.answers.push_back(backups.file("Amb_24300_1000_26Oct24").string());
    r.pressBrowse();
    EXPECT_FALSE(r.view().ok.visible);
    EXPECT_EQ(r.view().status.text, "");
    r.ok();
    EXPECT_FALSE(r.closed());
    EXPECT_TRUE(f.tp.messages.shown.empty());

    auto& b = open(B::Mode::Backup);
    f.tp.folders.answers.push_back(backups.file("Amb_24300_1000_26Oct24").string());
    b.pressBrowse();
    EXPECT_TRUE(f.tp.messages.shown.empty());
    EXPECT_EQ(b.folder(), base() + "Amb_24300_1000_26Oct24/");
}

}  // namespace
}  // namespace ambon
