// The settings file on disk: a missing file, a save and reload, and a read-only directory.
#include "store/settings_file.h"

#include <gtest/gtest.h>

#include "support/temp_data_dir.h"

namespace ambon {
namespace {

// The stale key is set before reload so the check after it shows that a failed reload of a missing
// file still empties the settings in memory and does not keep what was there.
TEST(SettingsFile, MissingFileGivesEmptySettingsAndSaveCreatesIt) {
    test::TempDataDir temp;
    DataDir dir(temp.path());
    SettingsFile file(dir);
    file.ini().setInt("stale", "k", 1);
    EXPECT_FALSE(file.reload());
    EXPECT_TRUE(file.ini().empty());

    file.ini().setString("Schema formaat", "Titel", "schéma");
    EXPECT_TRUE(file.save());
    EXPECT_EQ(temp.list(), std::vector<std::string>{"ambon.ini"});
    // The saved text uses CRLF line ends, and the accented letter goes out as the single byte
    // 0xE9, not as a two-byte UTF-8 sequence.
    EXPECT_EQ(temp.readText("ambon.ini"), "[Schema formaat]\r\nTitel=sch\xE9ma\r\n");
}

TEST(SettingsFile, ReloadReadsWhatIsOnDiskAndSaveKeepsTheRest) {
    test::TempDataDir temp;
    temp.writeText("ambon.ini", "; hand-made\n[Gemeente]\nLeft Margin=30\n");
    DataDir dir(temp.path());
    SettingsFile file(dir);
    ASSERT_TRUE(file.reload());
    EXPECT_EQ(file.ini().getInt("Gemeente", "Left Margin", 0), 30);

    file.ini().setInt("Gemeente", "Left Margin", 5);
    ASSERT_TRUE(file.save());
    // The hand-made comment line and the section come back unchanged. Only the value differs, and
    // the LF line ends read in are written out as CRLF.
    EXPECT_EQ(temp.readText("ambon.ini"), "; hand-made\r\n[Gemeente]\r\nLeft Margin=5\r\n");
}

TEST(SettingsFile, NothingIsWrittenInAReadOnlyDataDirectory) {
    test::TempDataDir temp;
    temp.writeText("ambon.ini", "[Gemeente]\r\nLeft Margin=30\r\n");
    DataDir dir(temp.path());
    SettingsFile file(dir);
    ASSERT_TRUE(file.reload());
    file.ini().setInt("Gemeente", "Left Margin", 5);
    // Read-only is set after the load and the change, so save must refuse while a change is
    // pending. The file keeps 30, and no other file appears beside it.
    dir.setReadOnly(true);
    EXPECT_FALSE(file.save());
    EXPECT_EQ(temp.readText("ambon.ini"), "[Gemeente]\r\nLeft Margin=30\r\n");
    EXPECT_EQ(temp.list(), std::vector<std::string>{"ambon.ini"});
}

TEST(SettingsFile, AFileInUtf16IsReadAndWrittenBackInTheProgramsOwnForm) {
    test::TempDataDir temp;
    std::string utf16 = "\xFF\xFE";
    // Each ASCII character becomes two bytes, low byte first, after the FF FE byte-order mark.
    // That is UTF-16 little-endian, and save writes it back single-byte with CRLF.
    for (char c : std::string("[Congregation]\r\nNumber=12\r\n")) utf16 += {c, '\0'};
    temp.writeText("ambon.ini", utf16);
    DataDir dir(temp.path());
    SettingsFile file(dir);
    ASSERT_TRUE(file.reload());
    EXPECT_EQ(file.ini().getInt("Congregation", "Number", 0), 12);
    file.ini().setInt("Gemeente", "Left Margin", 5);
    ASSERT_TRUE(file.save());
    EXPECT_EQ(temp.readText("ambon.ini"),
              "[Congregation]\r\nNumber=12\r\n[Gemeente]\r\nLeft Margin=5\r\n");
}

TEST(SettingsFile, AFileAboveTheSizeLimitIsNeitherReadNorWritten) {
    test::TempDataDir temp;
    DataDir dir(temp.path());
    SettingsFile file(dir);
    struct Case {
        std::size_t blankLines;
        bool read;
    };
    // The section text is 26 bytes. kSizeLimit - 30 blank lines give kSizeLimit - 4 bytes, which
    // is read. kSizeLimit blank lines give kSizeLimit + 26 bytes, which is refused, as is fifty
    // times that.
    for (Case c : {Case{SettingsFile::kSizeLimit - 30, true}, Case{SettingsFile::kSizeLimit, false},
                   Case{50 * SettingsFile::kSizeLimit, false}}) {
        const std::string text = std::string(c.blankLines, '\n') + "[Gemeente]\nLeft Margin=30\n";
        temp.writeText("ambon.ini", text);
        EXPECT_EQ(file.reload(), c.read) << text.size();
        // The same SettingsFile is reused across cases, so a refused read must also clear the 5
        // set in the case before, leaving the default 20.
        EXPECT_EQ(file.ini().getInt("Gemeente", "Left Margin", 20), c.read ? 30 : 20);
        EXPECT_EQ(file.refusedSize(), c.read ? 0u : text.size());
        file.ini().setInt("Gemeente", "Left Margin", 5);
        EXPECT_EQ(file.save(), c.read);
        // After a refused read, save refuses too, so the oversized file keeps the size it had.
        if (!c.read) EXPECT_EQ(temp.size("ambon.ini"), text.size());
    }
}

}  // namespace
}  // namespace ambon
