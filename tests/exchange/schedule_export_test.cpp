// The tab-separated schedule export over a real data directory: the shape of the file
// (header, empty line, one CR LF line of 33 fields per week), every field of a fully
// planned week, the texts of event weeks, an unplanned week, the Windows-1252 bytes of
// accented names, the message that says where the file went, and a failed write that
// leaves the old file alone.
#include "exchange/schedule_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/brother_fixture.h"
#include "support/store_fixtures.h"

namespace ambon {
namespace {

using test::BrotherFixture;

// The 33 column names in file order: the week, four fields of the incoming talk, chairman, reader
// and hospitality, four fields for each of six outgoing slots, and last the incoming talk's number
// text.
const std::string kHeader =
    "Week\tInTalkTitle\tInSpeaker\tInSpkPhone\tInSpeakerCong\tChairman\tReader\tHospitality\t"
    "OutSpeaker\tOutCong\tOutTime\tOutTalk\tOutSpeaker2\tOutCong2\tOutTime2\tOutTalk2\t"
    "OutSpeaker3\tOutCong3\tOutTime3\tOutTalk3\tOutSpeaker4\tOutCong4\tOutTime4\tOutTalk4\t"
    "OutSpeaker5\tOutCong5\tOutTime5\tOutTalk5\tOutSpeaker6\tOutCong6\tOutTime6\tOutTalk6\tInTalk";

// Returns every piece between separators, empty ones included, so a text that ends in the
// separator gives a trailing empty piece; for example "a\r\n\r\nb\r\n" split on CR LF gives {"a",
// "", "b", ""}.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        // Skipping the whole separator lets it be longer than one character, as CR LF is.
        from = at + separator.size();
    }
}

// The standard world on 11 December 2026 (Assen at home), with meeting times for Emmen and
// Hoorn, talks 5 and 7 with titles and number texts, and one hospitality provider.
class ScheduleExportTest : public ::testing::Test, public BrotherFixture {
protected:
    void SetUp() override {
        writeStandardWorld();
        auto assen = test::congregation("Assen", Assen);
        assen.talkCoordinatorId = Kees;
        auto emmen = test::congregation("Emmen", Emmen);
        emmen.meetingTimeOdd = emmen.meetingTimeEven = "19:30";
        auto hoorn = test::congregation("Hoorn", Hoorn);
        hoorn.meetingTimeOdd = hoorn.meetingTimeEven = "10:00";
        writeCongregations({assen, emmen, hoorn});
        dir.write("hospital.dat", test::namedIdRecord("~Fam. Dijkstra", 30001));
        start();
        // talk() is zero-based, so index 4 is talk 5 and index 6 is talk 7; the outgoing column
        // shows a talk's number text, which for talk 7 is "7a".
        TalkRecord& five = doc->talks().talk(4);
        five.title = "Wie is God?";
        five.numberText = "5";
        TalkRecord& seven = doc->talks().talk(6);
        seven.title = "Leven met hoop";
        seven.numberText = "7a";
        // The export takes a zero-based week index while week() and dateText() take the week's
        // number, one higher, so exporting from current begins with week(current + 1).
        current = doc->todayWeek() - 1;
    }

    // The fields of the file's week lines, after checking the lines' frame.
    std::vector<std::vector<std::string>> exported(int first, int count) {
        EXPECT_TRUE(exportSchedule(*doc, first, count));
        const std::string text = dir.readText("ptsched.txt");
        std::vector<std::vector<std::string>> weeks;
        auto lines = split(text, "\r\n");
        // Header, empty line, one line per week, plus the empty piece after the final CR LF.
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(count) + 3) << text;
        // Stops here so the checks below never index lines that are not there.
        if (lines.size() < 3) return weeks;
        EXPECT_EQ(lines[0], kHeader);
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines.back(), "");  // the last line ends with CR LF too
        for (std::size_t k = 2; k + 1 < lines.size(); ++k) {
            // A lone CR or LF inside a week line would mean a field broke the line.
            EXPECT_EQ(lines[k].find_first_of("\r\n"), std::string::npos) << lines[k];
            weeks.push_back(split(lines[k], "\t"));
        }
        return weeks;
    }

    int current = 0;
};

TEST_F(ScheduleExportTest, ThreeWeeksGiveHeaderEmptyLineAndThreeLinesOf33Fields) {
    // The second exported week, so its speaker appears in weeks[1].
    week(current + 2).speakerId = Piet;
    const auto weeks = exported(current, 3);
    ASSERT_EQ(weeks.size(), 3u);
    for (std::size_t k = 0; k < weeks.size(); ++k) {
        EXPECT_EQ(weeks[k].size(), 33u) << k;
        EXPECT_EQ(weeks[k][0], doc->dateText(current + static_cast<int>(k) + 1, 26));
    }
    EXPECT_EQ(weeks[1][2], "Piet Smit");
    EXPECT_EQ(split(kHeader, "\t").size(), 33u);
}

TEST_F(ScheduleExportTest, EveryFieldOfAPlannedWeekInItsColumn) {
    WeekRecord& w = week(current + 1);
    w.speakerId = Jan;
    w.speakerCongId = Assen;
    w.talkNo = 5;
    w.chairmanId = Kees;
    w.readerId = Henk;
    w.hostId = 30001;
    // Slot 0 fills columns 8 to 11; its time is Emmen's meeting time and its talk column the
    // number text "7a", not the title.
    w.outSpeakerId[0] = Kees;
    w.outCongId[0] = Emmen;
    w.outTalkNo[0] = 7;
    w.outSpeakerId[5] = Henk;
    w.outCongId[5] = Hoorn;  // no talk chosen yet
    const auto weeks = exported(current, 1);
    ASSERT_EQ(weeks.size(), 1u);
    std::vector<std::string> expected = {doc->dateText(current + 1, 26),
                                         "Wie is God?",
                                         "Jan Bakker",
                                         "0592-123456",
                                         "Assen",
                                         "Kees Visser",
                                         "Henk Mol",
                                         "Fam. Dijkstra",
                                         "Kees Visser",
                                         "Emmen",
                                         "19:30",
                                         "7a"};
    // Columns 12 to 27 stay empty; the hospitality name lost the leading "~" it had in
    // hospital.dat.
    expected.resize(28);  // slots 2 to 5 are empty
    // The last slot has no talk, so OutTalk6 is empty, and the final InTalk column carries talk
    // 5's number text.
    for (const char* f : {"Henk Mol", "Hoorn", "10:00", "", "5"}) expected.emplace_back(f);
    EXPECT_EQ(weeks[0], expected);
}

TEST_F(ScheduleExportTest, AWeekWithoutPlanGivesItsDateAndEmptyFields) {
    const auto weeks = exported(current + 10, 1);
    ASSERT_EQ(weeks.size(), 1u);
    std::vector<std::string> expected(33);
    expected[0] = doc->dateText(current + 11, 26);
    EXPECT_EQ(weeks[0], expected);
    // Guards against the date format giving an empty text, which would let an all-empty line pass.
    EXPECT_FALSE(expected[0].empty());
}

// Unknown ids, talk 0 and a talk number past the catalogue each give an empty field rather than a
// failed export.
TEST_F(ScheduleExportTest, PeopleAndPlacesThatAreGoneGiveEmptyFields) {
    WeekRecord& w = week(current + 1);
    w.speakerId = 40;  // no such brother
    w.speakerCongId = 9;
    w.talkNo = 0;
    w.chairmanId = 41;
    w.hostId = 30999;
    w.outSpeakerId[2] = 42;
    w.outCongId[2] = 12;
    w.outTalkNo[2] = 300;  // beyond the catalogue
    const auto weeks = exported(current, 1);
    ASSERT_EQ(weeks.size(), 1u);
    std::vector<std::string> expected(33);
    expected[0] = doc->dateText(current + 1, 26);
    EXPECT_EQ(weeks[0], expected);
}

TEST_F(ScheduleExportTest, EventWeeksNameTheEvent) {
    struct Case {
        const char* name;
        std::uint16_t kind;  // event bit of the week's flags
        bool record;         // an event record exists for the week
        const char* who;
        const char* title;
        const char* talkColumn;
        const char* speakerColumn;
    };
    // Assemblies put the record's who, else "Assembly", in the talk column and keep the planned
    // speaker; visits show the title, else who, else "KO Bezoek", with who or "KO Bezoek" as
    // speaker; other events show the title, else "Speciale gebeurtenis". InTalk stays "5"
    // throughout.
    const Case cases[] = {
        {"assembly with both", WeekRecord::kAssembly, true, "Kringvergadering Zwolle",
         "Blijf waakzaam", "Kringvergadering Zwolle", "Piet Smit"},
        {"assembly, title only", WeekRecord::kAssembly, true, "", "Blijf waakzaam", "Assembly",
         "Piet Smit"},
        {"assembly, who only", WeekRecord::kAssembly, true, "Streekcongres", "", "Streekcongres",
         "Piet Smit"},
        {"assembly without record", WeekRecord::kAssembly, false, "", "", "Assembly", "Piet Smit"},
        {"visit with both", WeekRecord::kCircuitVisit, true, "Br. de Boer", "Loop de wedloop",
         "Loop de wedloop", "Br. de Boer"},
        {"visit, who only", WeekRecord::kCircuitVisit, true, "Br. de Boer", "", "Br. de Boer",
         "Br. de Boer"},
        {"visit, title only", WeekRecord::kCircuitVisit, true, "", "Loop de wedloop",
         "Loop de wedloop", "KO Bezoek"},
        {"visit without record", WeekRecord::kCircuitVisit, false, "", "", "KO Bezoek",
         "KO Bezoek"},
        {"other with both", WeekRecord::kOtherEvent, true, "Gedachtenisviering", "Herdenking",
         "Herdenking", "Piet Smit"},
        {"other, empty record", WeekRecord::kOtherEvent, true, "", "", "Speciale gebeurtenis",
         "Piet Smit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = current + 1;
        // findSpecial returns the position plus one and 0 for none, hence p - 1; the loop clears
        // every record left by an earlier case.
        for (std::size_t p = doc->specials().findSpecial(index); p != 0;
             p = doc->specials().findSpecial(index))
            doc->specials().removeSpecial(p - 1, doc->weeks());
        WeekRecord& w = week(index + 1);
        w.speakerId = Piet;
        w.talkNo = 5;
        if (c.record) {
            SpecialEventRecord event;
            event.weekIndex = static_cast<std::uint16_t>(index);
            event.eventFlags = c.kind;
            event.who = c.who;
            event.talkTitle = c.title;
            doc->specials().storeSpecial(event, doc->weeks());
        } else {
            // Without a record the event is only the flag bit beside kInUse.
            w.flags = WeekRecord::kInUse | c.kind;
        }
        // The event's weekIndex and the export both use the zero-based index, while the speaker
        // was set on week(index + 1).
        const auto weeks = exported(index, 1);
        ASSERT_EQ(weeks.size(), 1u);
        ASSERT_EQ(weeks[0].size(), 33u);
        EXPECT_EQ(weeks[0][1], c.talkColumn);
        EXPECT_EQ(weeks[0][2], c.speakerColumn);
        EXPECT_EQ(weeks[0][32], "5");
    }
}

// A fixture of its own with a single brother whose name has accented letters.
TEST_F(ScheduleExportTest, FileBytesAreWindows1252WithCrLf) {
    BrotherFixture accented;
    accented.writeCongregations({test::congregation("Assen", Assen)});
    accented.writeBrothers({test::brother("José", "Müller", Jan, Assen)});
    accented.writeHomeCongregation(Assen);
    accented.start();
    const int index = accented.doc->todayWeek() - 1;
    accented.week(index + 1).chairmanId = Jan;
    ASSERT_TRUE(exportSchedule(*accented.doc, index, 1));

    // The chairman is field 5, so five tabs follow the date; 27 more tabs give fields 6 to 32, 33
    // in all. é and ü are written as the single bytes E9 and FC.
    std::string expected = kHeader + "\r\n\r\n" + accented.doc->dateText(index + 1, 26) +
                           "\t\t\t\t\tJos\xE9 M\xFCller" + std::string(27, '\t') + "\r\n";
    const auto bytes = accented.dir.read("ptsched.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    // Pins the date text so the byte comparison above does not only compare the export with
    // itself.
    EXPECT_EQ(accented.doc->dateText(index + 1, 26), "Dec 13, 2026");
}

TEST_F(ScheduleExportTest, TabsAndLineBreaksInNamesDoNotBreakTheColumns) {
    SpecialEventRecord event;
    event.weekIndex = static_cast<std::uint16_t>(current);
    event.eventFlags = WeekRecord::kCircuitVisit;
    event.who = "Br.\tde Boer";
    event.talkTitle = "Loop\r\nde wedloop";
    doc->specials().storeSpecial(event, doc->weeks());
    const auto weeks = exported(current, 1);
    ASSERT_EQ(weeks.size(), 1u);
    ASSERT_EQ(weeks[0].size(), 33u);
    // Each of CR and LF becomes one space, hence two spaces; the tab in the name becomes a single
    // space.
    EXPECT_EQ(weeks[0][1], "Loop  de wedloop");
    EXPECT_EQ(weeks[0][2], "Br. de Boer");
}

TEST_F(ScheduleExportTest, SaysWhereTheFileWent) {
    tp.messages.shown.clear();
    ASSERT_TRUE(exportSchedule(*doc, current, 2));
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.shown[0].buttons, MsgButtons::Ok);
    // The full path is the data directory followed by the file name.
    EXPECT_EQ(tp.messages.lastText(),
              "The Schedule has been exported to a tab \ndelimited file named\n\n" +
                  dir.path().string() + "/ptsched.txt.");
}

TEST_F(ScheduleExportTest, NothingForNoWeeks) {
    tp.messages.shown.clear();
    // A count of zero fails before any file or message appears.
    EXPECT_FALSE(exportSchedule(*doc, current, 0));
    EXPECT_FALSE(dir.exists("ptsched.txt"));
    EXPECT_TRUE(tp.messages.shown.empty());
}

TEST_F(ScheduleExportTest, AnExistingFileIsReplacedWhole) {
    // 5000 bytes, far longer than two weeks' output, so any leftover tail would show.
    dir.writeText("ptsched.txt", std::string(5000, 'x'));
    exported(current, 2);
    EXPECT_LT(dir.size("ptsched.txt"), 1000u);
    EXPECT_EQ(dir.readText("ptsched.txt").find('x'), std::string::npos);
}

TEST_F(ScheduleExportTest, AFailedWriteShowsTheMessageAndKeepsTheOldFile) {
    const std::vector<std::uint8_t> old = {'o', 'u', 'd', '\r', '\n'};
    dir.write("ptsched.txt", old);
    const auto filesBefore = dir.list();
    // A data directory opened read-only refuses every write, also for root.
    CAmbDoc readOnly(tp.clock, tp.messages);
    StartOptions options;
    options.readOnly = true;
    ASSERT_TRUE(readOnly.startUp(dir.path(), options));
    tp.messages.shown.clear();
    EXPECT_FALSE(exportSchedule(readOnly, current, 3));
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.lastText(), test::writeErrorText(dir, "ptsched.txt"));
    // Both the old bytes and the directory's file list must be unchanged after the failure.
    EXPECT_EQ(dir.read("ptsched.txt"), old);
    EXPECT_EQ(dir.list(), filesBefore);  // no temporary file left behind
}

}  // namespace
}  // namespace ambon
