// The automatic backup on disk: one set a day (a later backup the same day replaces it), the
// newest 30 sets kept, the user's own "Amb_..." folders left alone, the data folder refused
// as a target, the user's settings kept outside the data, and the close of the main window
// that writes the set only after a change and reports a failure without staying open.
#include "exchange/auto_backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/auto_backup_dialog.h"
#include "exchange/backup_dialog.h"
#include "print/amb_view.h"
#include "shell/command_ids.h"
#include "shell/main_frame.h"
#include "support/brother_fixture.h"

namespace ambon {
namespace {

namespace fs = std::filesystem;
using test::BrotherFixture;

// Builds a local time from only the fields a backup's name uses.
LocalDateTime at(int year, int month, int day, int hour, int minute) {
    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    return t;
}

// Sorted names of the folder's direct entries, so folder listings compare as plain vectors.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class AutoBackupTest : public ::testing::Test {
protected:
    // Emmen gets a 100-byte map image in the data folder, so a set must also copy files a
    // congregation refers to. target lies inside the backups folder and does not exist yet.
    void SetUp() override {
        f.writeStandardWorld();
        auto emmen = test::congregation("Emmen", BrotherFixture::Emmen);
        emmen.mapFile = "emmen.jpg";
        f.writeCongregations({test::congregation("Assen", BrotherFixture::Assen), emmen,
                              test::congregation("Hoorn", BrotherFixture::Hoorn)});
        f.writeHomeCongregation(BrotherFixture::Assen);
        f.dir.write("emmen.jpg", std::vector<std::uint8_t>(100, 0xE1));
        f.start();
        target = backups.path() / "Ambon backups";
    }

    // A set as an earlier backup left it.
    void makeSet(const std::string& name) const {
        // Only two set files holding "old", enough for listSets and isSetFolder to take the folder
        // as a set.
        fs::create_directories(target / name);
        std::ofstream(target / name / "speakers.dat") << "old";
        std::ofstream(target / name / "talk.dat") << "old";
    }

    BrotherFixture f;
    test::TempDataDir backups;
    fs::path target;
};

TEST_F(AutoBackupTest, WritesTheWholeSetIntoAFolderItMakes) {
    // The set name is the two-digit year, the day of the year, hour and minute, then day, month
    // and year. For 11 December 2026 at 17:05 that is 273 + 31 + 30 + 11 = day 345, giving
    // Amb_26345_1705_11Dec26.
    const DailyBackup b = writeDailyBackup(*f.doc, target, at(2026, 12, 11, 17, 5));
    ASSERT_EQ(b.error, "");
    EXPECT_EQ(b.setName, "Amb_26345_1705_11Dec26");
    const fs::path set = target / b.setName;
    // Each set file present in the data folder must arrive byte for byte; files the world does not
    // have are skipped.
    for (const auto& name : BackupDialog::setFiles()) {
        if (!f.dir.exists(name)) continue;
        std::ifstream in(set / name, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, f.dir.read(name)) << name;
    }
    EXPECT_TRUE(fs::exists(set / "emmen.jpg"));
    EXPECT_TRUE(BackupDialog::isSetFolder(set));
    // Nothing of the work is left beside the set.
    EXPECT_EQ(entries(target), std::vector<std::string>{b.setName});
}

// Yesterday's set stays, and the evening backup takes the place of the morning's, so one set
// remains per day.
TEST_F(AutoBackupTest, ALaterBackupTheSameDayReplacesThatDaysSet) {
    makeSet("Amb_26344_2200_10Dec26");  // yesterday
    const DailyBackup morning = writeDailyBackup(*f.doc, target, at(2026, 12, 11, 9, 0));
    ASSERT_EQ(morning.error, "");
    f.doc->getWeek(f.doc->todayWeek()).speakerId = BrotherFixture::Piet;
    f.doc->saveWeeks();
    const DailyBackup evening = writeDailyBackup(*f.doc, target, at(2026, 12, 11, 21, 30));
    ASSERT_EQ(evening.error, "");
    EXPECT_EQ(entries(target),
              (std::vector<std::string>{"Amb_26344_2200_10Dec26", "Amb_26345_2130_11Dec26"}));
    // The same minute again replaces the set in place, with the newest data.
    std::ofstream(f.dir.file("wishlist.dat")) << "wish";
    const DailyBackup again = writeDailyBackup(*f.doc, target, at(2026, 12, 11, 21, 30));
    ASSERT_EQ(again.error, "");
    EXPECT_EQ(entries(target).size(), 2u);
    std::ifstream in(target / "Amb_26345_2130_11Dec26" / "wishlist.dat");
    std::string wish;
    in >> wish;
    EXPECT_EQ(wish, "wish");
}

// Day 1 to 31 of October is day 274 to 304 of the year. 31 sets plus the new one make 32, and
// keeping 30 removes the two oldest.
TEST_F(AutoBackupTest, KeepsTheNewestThirtySetsAndLeavesOtherFoldersAlone) {
    // 31 sets of the days before, and folders of the user's own that only look alike.
    for (int day = 1; day <= 31; ++day) {
        char name[40];
        std::snprintf(name, sizeof name, "Amb_26%03d_1200_%02dOct26", 273 + day, day);
        makeSet(name);
    }
    // Starts with Amb_ but does not have a set's name, so listSets ignores it and pruning never
    // touches it.
    fs::create_directories(target / "Amb_foto's");
    std::ofstream(target / "Amb_foto's" / "zomer.jpg") << "photo";
    // A folder with a set's name but none of its files is no set either.
    fs::create_directories(target / "Amb_26270_1200_27Sep26");
    std::ofstream(target / "Amb_26270_1200_27Sep26" / "notes.txt") << "mine";
    std::ofstream(target / "readme.txt") << "mine";

    const DailyBackup b = writeDailyBackup(*f.doc, target, at(2026, 12, 11, 9, 0));
    ASSERT_EQ(b.error, "");
    EXPECT_TRUE(b.problems.empty());
    const auto sets = BackupDialog::listSets(target);
    ASSERT_EQ(sets.size(), kKeptDailySets);
    EXPECT_EQ(sets.back(), b.setName);
    // The two oldest went: 1 and 2 October.
    EXPECT_EQ(sets.front(), "Amb_26276_1200_03Oct26");
    EXPECT_FALSE(fs::exists(target / "Amb_26274_1200_01Oct26"));
    EXPECT_TRUE(fs::exists(target / "Amb_foto's" / "zomer.jpg"));
    EXPECT_TRUE(fs::exists(target / "Amb_26270_1200_27Sep26" / "notes.txt"));
    EXPECT_TRUE(fs::exists(target / "readme.txt"));
}

// 30 sets plus the new one make 31, so the oldest, 1 October, is removed. Because it holds a file
// of the user's own, only its set files are deleted, the folder stays, and a problem naming it is
// reported while the error stays empty.
TEST_F(AutoBackupTest, ASetWithTheUsersOwnFilesInItIsEmptiedButKept) {
    for (int day = 1; day <= 30; ++day) {
        char name[40];
        std::snprintf(name, sizeof name, "Amb_26%03d_1200_%02dOct26", 273 + day, day);
        makeSet(name);
    }
    std::ofstream(target / "Amb_26274_1200_01Oct26" / "brief.odt") << "mine";
    const DailyBackup b = writeDailyBackup(*f.doc, target, at(2026, 12, 11, 9, 0));
    ASSERT_EQ(b.error, "");
    ASSERT_EQ(b.problems.size(), 1u);
    EXPECT_NE(b.problems[0].find("Amb_26274_1200_01Oct26"), std::string::npos);
    EXPECT_EQ(entries(target / "Amb_26274_1200_01Oct26"), std::vector<std::string>{"brief.odt"});
}

// Writing into the data folder, or into an existing set, is refused with an error and changes
// nothing in either place.
TEST_F(AutoBackupTest, TheDataFolderOrASetIsNoTarget) {
    const auto before = entries(f.dir.path());
    const DailyBackup intoData = writeDailyBackup(*f.doc, f.dir.path(), at(2026, 12, 11, 9, 0));
    EXPECT_NE(intoData.error.find("gegevensmap"), std::string::npos);
    EXPECT_EQ(entries(f.dir.path()), before);
    makeSet("Amb_26344_2200_10Dec26");
    const DailyBackup intoSet =
        writeDailyBackup(*f.doc, target / "Amb_26344_2200_10Dec26", at(2026, 12, 11, 9, 0));
    EXPECT_NE(intoSet.error.find("backupset"), std::string::npos);
    EXPECT_EQ(entries(target), std::vector<std::string>{"Amb_26344_2200_10Dec26"});
}

// With no settings file the backup is on and goes to "Ambon backups" in the home folder. Written
// settings land in voorkeuren.ini under the configuration folder and read back equal, including a
// folder name with spaces and a non-ASCII dash.
TEST(AutoBackupSettings, KeptInTheUsersConfigurationFolder) {
    test::TempDataDir home;
    const UserPaths paths{home.path() / ".config" / "ambon", home.path()};
    AutoBackupSettings s = readAutoBackupSettings(paths);
    EXPECT_TRUE(s.enabled);
    EXPECT_EQ(autoBackupFolder(paths, s), home.path() / "Ambon backups");
    s.enabled = false;
    s.folder = (home.path() / "Mijn backups – 2026").string();
    ASSERT_EQ(writeAutoBackupSettings(paths, s), "");
    EXPECT_TRUE(fs::exists(home.path() / ".config" / "ambon" / "voorkeuren.ini"));
    EXPECT_EQ(readAutoBackupSettings(paths), s);
}

// The main window's close with the user's folders known.
class CloseBackupTest : public AutoBackupTest {
protected:
    // The frame works on the fixture's document with a host that ignores every request, and learns
    // the user's folders so its close can find the backup folder.
    void SetUp() override {
        AutoBackupTest::SetUp();
        paths = UserPaths{home.path() / ".config" / "ambon", home.path()};
        frame = std::make_unique<CMainFrame>(*f.doc, f.tp.platform, view, host);
        frame->setUserPaths(paths);
    }
    std::vector<std::string> homeSets() const {
        return BackupDialog::listSets(home.path() / "Ambon backups");
    }

    // Every shell request does nothing, and writing a PDF always reports success.
    class Host : public ShellHost {
    public:
        void requestWindowClose() override {}
        void openHelp(bool) override {}
        void enterContextHelp() override {}
        void refreshViews() override {}
        void viewModeChanged() override {}
        void printDocument() override {}
        void previewDocument() override {}
        bool writeDocumentPdf(const std::string&) override { return true; }
    };

    test::TempDataDir home;
    UserPaths paths;
    CAmbView view;
    Host host;
    std::unique_ptr<CMainFrame> frame;
};

// Without a save there is no change, so the close writes no set and shows no message.
TEST_F(CloseBackupTest, NoChangeNoSet) {
    EXPECT_TRUE(frame->requestClose());
    EXPECT_TRUE(homeSets().empty());
    EXPECT_TRUE(f.tp.messages.shown.empty());
}

// A save counts as a change, and the set is named after the fixture clock's day and time.
TEST_F(CloseBackupTest, AChangeGivesTheDaysSetInTheHomeFolder) {
    f.doc->saveWeeks();
    EXPECT_TRUE(frame->requestClose());
    EXPECT_EQ(homeSets(), std::vector<std::string>{"Amb_26345_1000_11Dec26"});
    EXPECT_TRUE(f.tp.messages.shown.empty());
}

TEST_F(CloseBackupTest, TurnedOffInItsScreenNoSet) {
    // Unticks the setting in the screen and confirms it with OK, so the following close skips the
    // backup.
    f.tp.screens.onAutoBackupDialog = [](AutoBackupDialog& screen) {
        EXPECT_TRUE(screen.view().enabled.checked);
        screen.setEnabled(false);
        screen.ok();
        return screen.accepted();
    };
    ASSERT_TRUE(frame->isEnabled(cmd::AutoBackup));
    frame->execute(cmd::AutoBackup);
    f.doc->saveWeeks();
    EXPECT_TRUE(frame->requestClose());
    EXPECT_TRUE(homeSets().empty());
}

// A file stands where the backup folder should be made, so the backup fails. The user sees one
// message, and requestClose still returns true.
TEST_F(CloseBackupTest, AFailureIsToldAndTheWindowStillCloses) {
    // The backup folder cannot be made: a file stands where it should be.
    std::ofstream(home.path() / "Ambon backups") << "in the way";
    f.doc->saveWeeks();
    EXPECT_TRUE(frame->requestClose());
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_NE(f.tp.messages.lastText().find("De automatische backup is niet gelukt"),
              std::string::npos);
}

TEST_F(CloseBackupTest, TheScreenRefusesTheDataFolder) {
    f.tp.folders.answers.push_back(f.dir.path().string());
    // The folder chooser returns the data folder. The screen refuses it with a message, and its
    // folder field keeps the default.
    f.tp.screens.onAutoBackupDialog = [&](AutoBackupDialog& screen) {
        screen.pressBrowse();
        EXPECT_EQ(screen.view().folder.text, (home.path() / "Ambon backups").string());
        screen.cancel();
        return false;
    };
    frame->execute(cmd::AutoBackup);
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_NE(f.tp.messages.lastText().find("gegevensmap zelf"), std::string::npos);
}

}  // namespace
}  // namespace ambon
