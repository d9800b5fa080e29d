// Whole-file reads and sizes in the data directory: every length read whole, nothing for a
// file that is missing or no regular file, and a file that holds more than its size said.
// Whole-file writes in two steps: the file keeps its bytes until the staged ones are
// committed, and dropped ones leave no trace.
#include "store/data_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/temp_data_dir.h"

namespace ambon {
namespace {

TEST(DataDirRead, ReadsEveryLengthWhole) {
    test::TempDataDir temp;
    DataDir dir(temp.path());
    for (std::size_t size : {0u, 1u, 255u, 4095u, 4096u, 4097u, 65536u, 70001u}) {
        Bytes bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
        temp.write("f.dat", bytes);
        auto read = dir.readAll("f.dat");
        ASSERT_TRUE(read.has_value()) << size;
        EXPECT_EQ(*read, bytes) << size;
        // The loaders' read, into a buffer that is not cleared first, gives the same.
        auto forLoader = dir.readFile("f.dat");
        ASSERT_TRUE(forLoader.has_value()) << size;
        EXPECT_EQ(Bytes(forLoader->begin(), forLoader->end()), bytes) << size;
        EXPECT_EQ(dir.fileSize("f.dat"), size);
    }
}

TEST(DataDirRead, NothingForAMissingFileOrADirectory) {
    test::TempDataDir temp;
    DataDir dir(temp.path());
    std::filesystem::create_directory(temp.file("folder.dat"));
    for (const char* name : {"missing.dat", "folder.dat"}) {
        EXPECT_FALSE(dir.readAll(name).has_value()) << name;
        EXPECT_FALSE(dir.readFile(name).has_value()) << name;
        EXPECT_EQ(dir.fileSize(name), 0u) << name;
        EXPECT_FALSE(dir.exists(name)) << name;
    }
}

// A file of the process table says it is empty and still has text: what lies beyond the
// size found at the open is read as well.
TEST(DataDirRead, ReadsOnWhereTheFileHoldsMoreThanItsSize) {
    if (!std::filesystem::exists("/proc/self/status")) GTEST_SKIP() << "no /proc";
    DataDir dir("/proc/self");
    EXPECT_EQ(dir.fileSize("status"), 0u);
    auto read = dir.readAll("status");
    ASSERT_TRUE(read.has_value());
    auto forLoader = dir.readFile("status");
    ASSERT_TRUE(forLoader.has_value());
    for (std::string text : {std::string(read->begin(), read->end()),
                             std::string(forLoader->begin(), forLoader->end())}) {
        EXPECT_EQ(text.rfind("Name:", 0), 0u) << text;
        EXPECT_NE(text.find("\nPid:"), std::string::npos);
        EXPECT_EQ(text.back(), '\n');
    }
}

TEST(DataDirStagedWrite, TheFileChangesOnlyAtTheCommit) {
    const Bytes oldBytes{1, 2, 3}, newBytes{9, 8, 7, 6};
    struct Case {
        const char* name;
        bool commit;
        bool fileExisted;
    };
    const Case cases[] = {
        {"committed over a file", true, true},
        {"committed as a new file", true, false},
        {"dropped, the file stays", false, true},
        {"dropped, no file appears", false, false},
    };
    for (const auto& c : cases) {
        test::TempDataDir temp;
        DataDir dir(temp.path());
        if (c.fileExisted) temp.write("talk.dat", oldBytes);
        ASSERT_TRUE(dir.stageWhole("talk.dat", newBytes)) << c.name;
        EXPECT_EQ(temp.exists("talk.dat"), c.fileExisted) << c.name;
        if (c.fileExisted) EXPECT_EQ(temp.read("talk.dat"), oldBytes) << c.name;
        if (c.commit) {
            EXPECT_TRUE(dir.commitStaged("talk.dat")) << c.name;
        } else {
            dir.dropStaged("talk.dat");
        }
        std::vector<std::string> expected;
        if (c.commit || c.fileExisted) expected.push_back("talk.dat");
        EXPECT_EQ(temp.list(), expected) << c.name;
        if (c.commit) EXPECT_EQ(temp.read("talk.dat"), newBytes) << c.name;
        if (!c.commit && c.fileExisted) EXPECT_EQ(temp.read("talk.dat"), oldBytes) << c.name;
        // Nothing staged any more: a second commit has nothing to put in place.
        EXPECT_FALSE(dir.commitStaged("talk.dat")) << c.name;
    }
}

TEST(DataDirStagedWrite, NothingIsStagedInAReadOnlyDirectory) {
    test::TempDataDir temp;
    DataDir dir(temp.path(), true);
    EXPECT_FALSE(dir.stageWhole("talk.dat", Bytes{1}));
    EXPECT_TRUE(temp.list().empty());
}

}  // namespace
}  // namespace ambon
