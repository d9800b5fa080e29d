// The command line: what each argument list means or why it is refused, and the run of
// `--pdf` with a writer that records the document's drawing instead of writing a file.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/brother_fixture.h"
#include "support/recording_canvas.h"

namespace ambon::cli {
namespace {

// With no arguments the mode is the window and no data folder is set; a bare path is the data
// folder. Options may be written as "--name value" or "--name=value". Values that have no field of
// their own, such as from, weeks and today, land in the values map under the name without its
// dashes.
TEST(CommandLine, ModesAndOptions) {
    Parsed p = parseCommandLine({});
    EXPECT_EQ(p.options.mode, Mode::Gui);
    EXPECT_TRUE(p.options.dataDir.empty());
    p = parseCommandLine({"/data/ambon"});
    EXPECT_EQ(p.options.mode, Mode::Gui);
    EXPECT_EQ(p.options.dataDir, "/data/ambon");
    EXPECT_EQ(parseCommandLine({"--help"}).options.mode, Mode::Help);
    p = parseCommandLine({"--check", "/d"});
    EXPECT_EQ(p.options.mode, Mode::Check);
    EXPECT_EQ(p.options.dataDir, "/d");

    // Both spellings mixed in one list, with the data folder last.
    p = parseCommandLine(
        {"--pdf", "out.pdf", "--doc", "schedule", "--from=2026-12-13", "--weeks", "8", "/d"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.mode, Mode::Pdf);
    EXPECT_EQ(p.options.output, "out.pdf");
    EXPECT_EQ(p.options.document, "schedule");
    EXPECT_EQ(p.options.values.at("from"), "2026-12-13");
    EXPECT_EQ(p.options.values.at("weeks"), "8");
    EXPECT_EQ(p.options.dataDir, "/d");
    // Every option in the "=" form and no data folder: the parse still succeeds, and 156 weeks is
    // accepted because it is the top of the range the error text below names.
    p = parseCommandLine({"--pdf=o.pdf", "--doc=schedule", "--from", "2026-12-13", "--weeks", "156",
                          "--today", "2027-01-05"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.output, "o.pdf");
    EXPECT_EQ(p.options.values.at("today"), "2027-01-05");
}

// Each refused list yields exactly one error string, and the test compares it whole.
TEST(CommandLine, BadArgumentsAreRefusedWithOneLine) {
    const std::vector<std::string> base = {"--pdf", "o.pdf", "--doc", "schedule"};
    // The documents this build draws, in the order of the help text.
    std::string known;
    // The "known:" part of the expected messages is built from whichever of these names the parser
    // does not reject as an unknown --doc. The expectations therefore follow the names this build
    // accepts, kept in the order listed here.
    for (const char* name :
         {"schedule", "speaker-talks", "talk-speakers", "talk-years", "exchange-list",
          "guest-phone-list", "outgoing-phone-list", "reader-list", "local-worksheet",
          "local-speakers", "talk-coordinators", "outgoing-note", "guest-letter",
          "local-assignments", "wishlist"})
        if (parseCommandLine({"--pdf", "o.pdf", "--doc", name}).error.find("unknown --doc") ==
            std::string::npos)
            known += (known.empty() ? "" : ", ") + std::string(name);
    // Guards the loop above: if "schedule" were refused, known would not start with it and every
    // expected "known:" message would be wrong.
    EXPECT_EQ(known.substr(0, 8), "schedule");
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Appends extra arguments to the valid --pdf/--doc schedule prefix, so each case below fails
    // on its one added fault alone.
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = base;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Dates must be real calendar days, so 2026-02-29 is refused because 2026 is not a leap year.
    // Weeks must be a whole number from 1 to 156 with no trailing characters, as "4x" shows. A
    // value may be given only once, and only one data folder is allowed.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate (ambon --help lists them)"},
        {{"--check", "--weeks", "3"}, "unknown option --weeks for --check"},
        {{"--pdf"}, "--pdf needs the PDF file to write"},
        {{"--pdf", "o.pdf"}, "--pdf needs --doc with one of: " + known},
        {{"--pdf", "o.pdf", "--doc", "rooster"}, "unknown --doc rooster; known: " + known},
        {with({"--weeks", "4"}), "--doc schedule needs --from"},
        {with({"--from", "2026-12-13"}), "--doc schedule needs --weeks"},
        {with({"--from", "2026-12-13", "--weeks", "4", "--slot", "2"}),
         "--doc schedule takes no --slot"},
        {with({"--from", "13-12-2026", "--weeks", "4"}),
         "--from wants a date YYYY-MM-DD, not '13-12-2026'"},
        {with({"--from", "2026-02-29", "--weeks", "4"}),
         "--from wants a date YYYY-MM-DD, not '2026-02-29'"},
        {with({"--from", "2026-12-13", "--weeks", "0"}),
         "--weeks wants a number from 1 to 156, not '0'"},
        {with({"--from", "2026-12-13", "--weeks", "157"}),
         "--weeks wants a number from 1 to 156, not '157'"},
        {with({"--from", "2026-12-13", "--weeks", "4x"}),
         "--weeks wants a number from 1 to 156, not '4x'"},
        {with({"--from", "2026-12-13", "--weeks", "4", "--weeks", "5"}), "--weeks is given twice"},
        {with({"--from", "2026-12-13", "--weeks"}), "--weeks needs a value"},
        {with({"--from", "2026-12-13", "--weeks", "4", "--today", "gisteren"}),
         "--today wants a date YYYY-MM-DD, not 'gisteren'"},
        {with({"--from", "2026-12-13", "--weeks", "4", "/a", "/b"}),
         "more than one data folder: /a and /b"},
    };
    // The error strings are compared exactly, so any change to their wording must be made here
    // too.
    for (const Case& c : cases) EXPECT_EQ(parseCommandLine(c.args).error, c.error);
}

// The help must name each mode's command line and carry at least one full --pdf example.
TEST(CommandLine, HelpNamesEveryModeWithAnExample) {
    const std::string help = helpText();
    for (const char* mode : {"ambon [DIR]", "ambon --check", "ambon --pdf", "ambon --help"})
        EXPECT_NE(help.find(mode), std::string::npos) << mode;
    EXPECT_NE(help.find("Example: ambon --pdf schema.pdf --doc schedule"), std::string::npos);
}

// A data folder with the standard world and one planned week, and a writer that draws
// the document on a recording canvas as for the printer.
class RunPdfTest : public ::testing::Test {
protected:
    // The planned week is the one after the fixture's today, with Piet and talk 7. The snapshot is
    // taken after the save, so later comparisons see only what runPdf itself does to the folder.
    void SetUp() override {
        f.writeStandardWorld();
        f.start();
        WeekRecord& w = f.week(f.doc->todayWeek() + 1);
        w.speakerId = test::BrotherFixture::Piet;
        w.talkNo = 7;
        ASSERT_TRUE(f.doc->saveWeeks());
        before = snapshot();
    }

    // Records the name, size and full text of each top-level entry, sorted so the directory's
    // iteration order does not matter. Equal snapshots before and after a run show that runPdf
    // wrote nothing into the data folder.
    std::vector<std::string> snapshot() const {
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(f.dir.path()))
            files.push_back(e.path().filename().string() + " " +
                            std::to_string(std::filesystem::file_size(e.path())) + " " +
                            f.dir.readText(e.path().filename().string()));
        std::sort(files.begin(), files.end());
        return files;
    }

    // Parses the arguments, expects no parse error, and clears the previous run's paths and
    // drawing. The writer passed to runPdf records the path, draws the document at 96 by 96 on the
    // canvas, and returns failure. An empty failure counts as success; any other text is reported,
    // as the unwritable-output case shows.
    int run(std::vector<std::string> args, std::string failure = {}) {
        Parsed p = parseCommandLine(args);
        EXPECT_EQ(p.error, "");
        written.clear();
        canvas = test::RecordingCanvas(300, 300);
        return runPdf(p.options, f.tp.clock, err,
                      [&](PrintDocument& document, const std::string& path) {
                          written.push_back(path);
                          document.draw(DrawDevice{canvas, 96, 96});
                          return failure;
                      });
    }

    test::BrotherFixture f;
    std::vector<std::string> before;
    std::ostringstream err;
    std::vector<std::string> written;
    test::RecordingCanvas canvas;
};

// The date stamp is switched on and written to the settings first, and the snapshot is taken again
// because that changes the settings file.
TEST_F(RunPdfTest, WritesTheScheduleOfTheWeeksAskedForAndLeavesTheFolderAlone) {
    const std::string dir = f.dir.path().string();
    f.doc->settings().dateStamp = 1;
    f.doc->writeSettings();
    before = snapshot();
    // 2026-12-11 (the fixture's today) lies in the week before the planned one.
    EXPECT_EQ(run({"--pdf", "s.pdf", "--doc", "schedule", "--from", "2026-12-11", "--weeks", "2",
                   "--today", "2027-01-04", dir}),
              kDone);
    EXPECT_EQ(written, std::vector<std::string>{"s.pdf"});
    EXPECT_EQ(err.str(), "");
    // Two weeks were asked for, so two lines are drawn with the date font.
    EXPECT_EQ(canvas.linesWith({"font=date"}).size(), 2u);
    EXPECT_TRUE(canvas.hasText("Piet Smit"));
    EXPECT_TRUE(canvas.hasText("Lezing 7"));
    // Drawn for paper: the stamp carries the day --today names.
    EXPECT_TRUE(canvas.hasText("Afgedrukt 04 Jan 2027")) << canvas.dump();
    // The run leaves every file in the data folder as it was.
    EXPECT_EQ(snapshot(), before);
}

// Each case adds its own --doc and options. The suspended brother must appear in none of the
// lists.
TEST_F(RunPdfTest, WritesTheSpeakerAndTalkLists) {
    const std::string dir = f.dir.path().string();
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {{"--doc", "speaker-talks", "--congregation", "assen"},
         {"Assen", "Koninkrijkszaal", "Jan Bakker ( DB )", "Kees Visser"}},
        {{"--doc", "speaker-talks"}, {"Sprekers", "Jan Bakker ( DB )"}},
        {{"--doc", "talk-speakers"}, {"Openbare lezingen lijst", "Kees Visser ( Assen )"}},
        {{"--doc", "local-speakers"}, {"Assen", "Jan Bakker ( DB )", "Unassigned"}},
        {{"--doc", "talk-coordinators"}, {"Lezing Coordinatoren", "Kees Visser", "  -"}},
    };
    // run() resets the canvas, so the texts checked come from this case's drawing only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        std::vector<std::string> args = {"--pdf", "l.pdf"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(dir);
        EXPECT_EQ(run(args), kDone);
        EXPECT_EQ(err.str(), "");
        for (const auto& text : c.texts) EXPECT_TRUE(canvas.hasText(text)) << text;
        // Bert is suspended.
        EXPECT_TRUE(canvas.linesWith({"Bert de Vries"}).empty());
    }
    EXPECT_EQ(snapshot(), before);
}

// Each kind of failure has its own exit code, and in each case the writer is never called or the
// data folder stays untouched.
TEST_F(RunPdfTest, ExitCodesForTheFolderTheWeeksAndTheOutput) {
    const std::string dir = f.dir.path().string();
    EXPECT_EQ(run({"--pdf", "s.pdf", "--doc", "schedule", "--from", "2026-12-11", "--weeks", "2",
                   dir + "/nowhere"}),
              kUnreadableData);
    EXPECT_TRUE(written.empty());
    // The message starts with the fixed prefix and the folder's path, followed by the reason the
    // folder could not be read.
    EXPECT_EQ(err.str().find("ambon --pdf: cannot read the data folder " + dir + "/nowhere: "), 0u);
    const std::string message = err.str();
    // The whole report is a single line.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);

    // err is shared between runs, so it is emptied before each one.
    err.str("");
    // The dates parse, but the weeks fall outside the week table, so runPdf refuses them as bad
    // arguments before anything is written.
    EXPECT_EQ(
        run({"--pdf", "s.pdf", "--doc", "schedule", "--from", "2099-01-01", "--weeks", "2", dir}),
        kBadArguments);
    EXPECT_TRUE(written.empty());
    EXPECT_NE(err.str().find("lie outside the week table"), std::string::npos) << err.str();

    err.str("");
    // The writer returns "Permission denied", which runPdf turns into kUnwritableOutput and one
    // line naming the path and that reason.
    EXPECT_EQ(run({"--pdf", "/ro/s.pdf", "--doc", "schedule", "--from", "2026-12-11", "--weeks",
                   "2", dir},
                  "Permission denied"),
              kUnwritableOutput);
    EXPECT_EQ(err.str(), "ambon --pdf: cannot write /ro/s.pdf: Permission denied\n");
    EXPECT_EQ(snapshot(), before);
}

// A --from date selects the week it falls in, and a --congregation name is matched regardless of
// its capitals.
TEST_F(RunPdfTest, TheListsTakeTheirWeeksAndTheirCongregation) {
    const std::string dir = f.dir.path().string();
    // Piet, from Emmen, speaks in the week of 14 December.
    f.week(f.doc->todayWeek() + 1).speakerCongId = test::BrotherFixture::Emmen;
    ASSERT_TRUE(f.doc->saveWeeks());
    before = snapshot();
    struct Case {
        std::vector<std::string> options;
        std::string title;
        bool piet;
    };
    // The planned week runs from Monday 14 December. From 2026-12-14 it is included, and from
    // 2026-12-07 with one week it is not. From 2026-12-20, the Sunday of the planned week, three
    // weeks include Piet; from 2026-12-21, the next Monday, they do not.
    const Case cases[] = {
        {{"guest-phone-list", "--from", "2026-12-14", "--weeks", "1"},
         "Bellijst - Gastsprekers",
         true},
        {{"guest-phone-list", "--from", "2026-12-07", "--weeks", "1"},
         "Bellijst - Gastsprekers",
         false},
        {{"local-worksheet", "--from", "2026-12-20", "--weeks", "3"},
         "Plaatselijke lezingen",
         true},
        {{"local-worksheet", "--from", "2026-12-21", "--weeks", "3"},
         "Plaatselijke lezingen",
         false},
        {{"exchange-list", "--congregation", "emmen"}, "Emmen - Assen Toewijzingen", true},
        {{"talk-years"}, "Lezing Titels", false},
        {{"outgoing-phone-list"}, "Uitzendsprekers", false},
        {{"reader-list"}, "Wachttoren Lezers", false},
    };
    for (const Case& c : cases) {
        // Labels a failure with the document and, where there is one, its --from date.
        SCOPED_TRACE(c.options.front() + " " + (c.options.size() > 2 ? c.options[2] : ""));
        std::vector<std::string> args = {"--pdf", "l.pdf", "--doc"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(dir);
        EXPECT_EQ(run(args), kDone);
        EXPECT_EQ(err.str(), "");
        // The title must be drawn as a line of its own.
        EXPECT_FALSE(canvas.textLines(c.title).empty()) << canvas.dump();
        EXPECT_EQ(canvas.hasText("Piet Smit"), c.piet);
    }
    EXPECT_EQ(snapshot(), before);
}

// Letters and notes pick their week by a --from date inside it; the outgoing note also picks its
// slot by number.
TEST_F(RunPdfTest, WritesTheLettersTheAssignmentListAndTheWishlist) {
    const std::string dir = f.dir.path().string();
    // In the planned week (14 December) Jan is also chairman and goes to Emmen with talk 5
    // in slot 2.
    WeekRecord& w = f.week(f.doc->todayWeek() + 1);
    // outSpeakerId[1] and its neighbours make up the second slot, which the cases below reach as
    // "--slot 2". Slots on the command line therefore count from 1.
    w.chairmanId = test::BrotherFixture::Jan;
    w.outSpeakerId[1] = test::BrotherFixture::Jan;
    w.outCongId[1] = test::BrotherFixture::Emmen;
    w.outTalkNo[1] = 5;
    ASSERT_TRUE(f.doc->saveWeeks());
    WishList wishes;
    // Bit 6 of the wanted set; the wishlist case below expects "7" among its texts.
    setBit(wishes.wanted, 6, true);
    f.doc->wishList().setWishList(wishes);
    ASSERT_TRUE(f.doc->wishList().save());
    before = snapshot();
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> texts;
    };
    // 2026-12-16 is a Wednesday in the planned week. The guest letter is addressed to Piet Smit,
    // the speaker who is visiting. --brother names a brother as "surname, first name" in lower
    // case.
    const Case cases[] = {
        {{"guest-letter", "--from", "2026-12-16"},
         {"Geliefde broeder Smit,", "Je broer,", "Kees Visser, Talk Coordinator, Assen Gemeente"}},
        {{"outgoing-note", "--from", "2026-12-16", "--slot", "2"},
         {"Lezing toewijzing", "Jan Bakker", "in Emmen", "Talk Coordinator ( Assen )"}},
        {{"local-assignments", "--brother", "bakker, jan"},
         {"Jan Bakker -  Toewijzingen", "Voorzitter", "in Emmen"}},
        {{"wishlist"}, {"Wenselijke Lezingen", "7", "Medium"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.front());
        std::vector<std::string> args = {"--pdf", "l.pdf", "--doc"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(dir);
        EXPECT_EQ(run(args), kDone);
        EXPECT_EQ(err.str(), "");
        for (const auto& text : c.texts) EXPECT_TRUE(canvas.hasText(text)) << text << canvas.dump();
    }
    // The first slot of that week holds nobody: the note has its heading and no speaker.
    EXPECT_EQ(run({"--pdf", "l.pdf", "--doc", "outgoing-note", "--from", "2026-12-16", "--slot",
                   "1", dir}),
              kDone);
    EXPECT_TRUE(canvas.hasText("Lezing toewijzing"));
    EXPECT_FALSE(canvas.hasText("Jan Bakker"));
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace ambon::cli
