// Whole-file reads and sizes in the data directory: every length read whole, nothing for a
// file that is missing or no regular file, and a file that holds more than its size said.
// Whole-file writes in two steps: the file keeps its bytes until the staged ones are
// committed, and dropped ones leave no trace.
#include "store/data_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/named_pipes.h"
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

// Anything but a regular file reads as nothing and takes no slot write, and no read or
// write of it waits for a writer or reader on a pipe.
TEST(DataDirRead, APipeOrDeviceInPlaceOfAFileIsNeverWaitedOn) {
    test::TempDataDir temp;
    DataDir dir(temp.path());
    ASSERT_TRUE(test::makeNamedPipe(temp.file("pipe.dat")));
    std::filesystem::create_symlink("/dev/zero", temp.file("device.dat"));
    temp.write("plain.dat", Bytes{1, 2, 3});
    auto useBoth = [&] {
        for (const char* name : {"pipe.dat", "device.dat"}) {
            EXPECT_FALSE(dir.readAll(name).has_value()) << name;
            EXPECT_FALSE(dir.readFile(name).has_value()) << name;
            EXPECT_FALSE(dir.readAt(name, 0, 4).has_value()) << name;
            EXPECT_FALSE(dir.writeAt(name, 0, Bytes{7})) << name;
            EXPECT_EQ(dir.probe(name).state, FileProbe::State::NotRegular) << name;
            EXPECT_TRUE(dir.present(name)) << name;
            EXPECT_FALSE(dir.exists(name)) << name;
        }
    };
    ASSERT_TRUE(test::finishesWithoutWaiting(useBoth, {temp.file("pipe.dat")}));
    EXPECT_EQ(dir.probe("plain.dat").state, FileProbe::State::Readable);
    EXPECT_EQ(dir.probe("missing.dat").state, FileProbe::State::Missing);
    EXPECT_FALSE(dir.present("missing.dat"));
}

TEST(DataDirRead, AFileThatCannotBeOpenedIsUnreadableWithItsReason) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    test::TempDataDir temp;
    DataDir dir(temp.path());
    temp.write("locked.dat", Bytes{1});
    ::chmod(temp.file("locked.dat").c_str(), 0200);
    const FileProbe probe = dir.probe("locked.dat");
    EXPECT_EQ(probe.state, FileProbe::State::Unreadable);
    EXPECT_EQ(probe.error, std::errc::permission_denied);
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

TEST(DataDirNames, AFileIsFoundInAnyCaseAndTheNameAsSpeltWins) {
    test::TempDataDir temp;
    DataDir dir(temp.path());
    temp.write("TALK.DAT", Bytes{1});
    temp.write("Topic.dat", Bytes{2});
    temp.write("topic.dat", Bytes{3});
    temp.write("TOPIC.DAT", Bytes{4});

    EXPECT_EQ(dir.file("talk.dat"), temp.file("TALK.DAT"));
    EXPECT_EQ(dir.readAll("talk.dat"), Bytes{1});
    EXPECT_EQ(dir.namesLike("talk.dat"), std::vector<std::string>{"TALK.DAT"});
    EXPECT_EQ(dir.readAll("topic.dat"), Bytes{3});
    EXPECT_EQ(dir.namesLike("topic.dat"),
              (std::vector<std::string>{"TOPIC.DAT", "Topic.dat", "topic.dat"}));
    // Without the name as spelt, the first in byte order.
    EXPECT_EQ(dir.readAll("TOPIC.dat"), Bytes{4});
    EXPECT_EQ(dir.fullPath("Talk.Dat"), temp.file("TALK.DAT").string());

    // Writes go to the file found; a missing file is made as spelt.
    ASSERT_TRUE(dir.writeWhole("talk.dat", Bytes{5, 6}));
    ASSERT_TRUE(dir.writeAt("Talk.dat", 2, Bytes{7}));
    EXPECT_EQ(temp.read("TALK.DAT"), (Bytes{5, 6, 7}));
    ASSERT_TRUE(dir.writeWhole("special.dat", Bytes{8}));
    EXPECT_EQ(temp.list(), (std::vector<std::string>{"TALK.DAT", "TOPIC.DAT", "Topic.dat",
                                                     "special.dat", "topic.dat"}));
}

// A data file that is a link: slot writes and whole-file rewrites both land in the file at
// the end of the link, which stays a link; the rewrite is staged beside that file, so it
// is as atomic there as anywhere.
TEST(DataDirLinks, WritesGoThroughToTheTargetAndTheLinkStays) {
    test::TempDataDir temp;
    test::TempDataDir elsewhere;
    struct Case {
        const char* name;
        std::filesystem::path target;  // what the link says
        bool chain;                    // a link to a link to the file
    };
    const Case cases[] = {
        {"relative.dat", elsewhere.path().filename() / "relative.dat", false},
        {"absolute.dat", elsewhere.file("absolute.dat"), false},
        {"chain.dat", elsewhere.file("chain.dat"), true},
    };
    // The relative link reaches the other folder from the data folder's parent.
    ASSERT_EQ(temp.path().parent_path(), elsewhere.path().parent_path());
    DataDir dir(temp.path());
    for (const Case& c : cases) {
        const std::filesystem::path file = elsewhere.file(c.name);
        elsewhere.write(c.name, Bytes{1, 2, 3});
        std::filesystem::path linkTarget = c.target;
        if (std::string(c.name) == "relative.dat") linkTarget = ".." / c.target;
        if (c.chain) {
            std::filesystem::create_symlink(file, elsewhere.file("middle.lnk"));
            linkTarget = elsewhere.file("middle.lnk");
        }
        std::filesystem::create_symlink(linkTarget, temp.file(c.name));

        ASSERT_TRUE(dir.writeAt(c.name, 1, Bytes{9})) << c.name;
        EXPECT_EQ(elsewhere.read(c.name), (Bytes{1, 9, 3})) << c.name;
        ASSERT_TRUE(dir.writeWhole(c.name, Bytes{4, 5})) << c.name;
        EXPECT_EQ(elsewhere.read(c.name), (Bytes{4, 5})) << c.name;
        EXPECT_TRUE(std::filesystem::is_symlink(temp.file(c.name))) << c.name;
        EXPECT_EQ(std::filesystem::read_symlink(temp.file(c.name)), linkTarget) << c.name;
        EXPECT_EQ(dir.readAll(c.name), (Bytes{4, 5})) << c.name;
        if (c.chain) {
            EXPECT_TRUE(std::filesystem::is_symlink(elsewhere.file("middle.lnk")));
            std::filesystem::remove(elsewhere.file("middle.lnk"));
        }
    }
    // No staged file is left on either side.
    EXPECT_EQ(temp.list(), (std::vector<std::string>{"absolute.dat", "chain.dat", "relative.dat"}));
    EXPECT_EQ(elsewhere.list(),
              (std::vector<std::string>{"absolute.dat", "chain.dat", "relative.dat"}));

    // A link whose file is still missing gets it made where it points.
    std::filesystem::create_symlink(elsewhere.file("new.dat"), temp.file("new.dat"));
    ASSERT_TRUE(dir.writeWhole("new.dat", Bytes{6}));
    EXPECT_TRUE(std::filesystem::is_symlink(temp.file("new.dat")));
    EXPECT_EQ(elsewhere.read("new.dat"), Bytes{6});
}

TEST(DataDirUntouched, AFileLeftUntouchedRefusesEveryWriteButAStagedOne) {
    test::TempDataDir temp;
    DataDir dir(temp.path());
    temp.write("history.dat", Bytes{1, 2});
    temp.write("other.dat", Bytes{3});
    dir.leaveUntouched("HISTORY.dat");
    EXPECT_TRUE(dir.untouched("history.dat"));
    EXPECT_FALSE(dir.writeWhole("history.dat", Bytes{9}));
    EXPECT_FALSE(dir.writeAt("history.dat", 0, Bytes{9}));
    EXPECT_FALSE(dir.remove("history.dat"));
    EXPECT_FALSE(dir.rename("other.dat", "history.dat"));
    EXPECT_FALSE(dir.rename("history.dat", "moved.dat"));
    EXPECT_EQ(temp.list(), (std::vector<std::string>{"history.dat", "other.dat"}));
    EXPECT_EQ(temp.read("history.dat"), (Bytes{1, 2}));
    EXPECT_TRUE(dir.writeWhole("other.dat", Bytes{4}));

    // A restore brings the file's bytes from elsewhere and may replace it.
    ASSERT_TRUE(dir.stageWhole("history.dat", Bytes{5}));
    ASSERT_TRUE(dir.commitStaged("history.dat"));
    EXPECT_EQ(temp.read("history.dat"), Bytes{5});
    dir.clearUntouched();
    EXPECT_TRUE(dir.writeAt("history.dat", 1, Bytes{6}));
}

TEST(DataFolder, ErrorsSayWhyAFolderCannotServe) {
    test::TempDataDir temp;
    temp.write("plain.txt", Bytes{1});
    EXPECT_EQ(dataFolderError(temp.file("missing"), false), std::errc::no_such_file_or_directory);
    EXPECT_EQ(dataFolderError(temp.file("plain.txt"), true), std::errc::not_a_directory);
    EXPECT_FALSE(dataFolderError(temp.path(), true));
}

TEST(DataFolder, AReadOnlyFolderServesForReadingOnly) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes every folder";
    test::TempDataDir temp;
    ::chmod(temp.path().c_str(), 0555);
    EXPECT_FALSE(dataFolderError(temp.path(), false));
    EXPECT_EQ(dataFolderError(temp.path(), true), std::errc::permission_denied);
    ::chmod(temp.path().c_str(), 0700);
}

}  // namespace
}  // namespace ambon
