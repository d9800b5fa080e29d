// The calendar export read back by libical: the events of the whole schedule and of one
// brother at the right days and times (the home meeting of the year's parity, the visited
// congregation's own meeting), their UIDs, texts and halls, line folding of long texts,
// the time zone with its VTIMEZONE, an export after a week was cleared, and the meeting
// times congregations write.
#include "exchange/calendar_export.h"

#include "exchange/calendar_export_dialog.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/brother_fixture.h"
#include "support/store_fixtures.h"

namespace ambon {
namespace {

using test::BrotherFixture;

// One event as libical reads it from the file.
struct ReadEvent {
    std::string uid, summary, description, location;
    icaltimetype start{}, end{};
    std::string tzid;      // of DTSTART
    std::string utcStart;  // DTSTART in UTC, through the file's own VTIMEZONE
};

struct ReadCalendar {
    std::string error;
    std::map<std::string, ReadEvent> events;  // by UID
    std::string name;
    int timezones = 0;
};

std::string ymdhm(const icaltimetype& t) {
    char text[32];
    if (t.is_date)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour,
                      t.minute);
    return text;
}

std::string utc(const icaltimetype& t) {
    return ymdhm(icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone()));
}

ReadCalendar readBack(const std::string& text) {
    ReadCalendar out;
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    if (calendar == nullptr || icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
        out.error = "no calendar";
        if (calendar != nullptr) icalcomponent_free(calendar);
        return out;
    }
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY);
         p != nullptr; p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY))
        if (std::string(icalproperty_get_x_name(p)) == "X-WR-CALNAME")
            out.name = icalproperty_get_x(p);
    for (icalcomponent* tz = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
         tz != nullptr; tz = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT))
        ++out.timezones;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         e != nullptr; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        ReadEvent r;
        r.uid = icalcomponent_get_uid(e) ? icalcomponent_get_uid(e) : "";
        r.summary = icalcomponent_get_summary(e) ? icalcomponent_get_summary(e) : "";
        r.description = icalcomponent_get_description(e) ? icalcomponent_get_description(e) : "";
        r.location = icalcomponent_get_location(e) ? icalcomponent_get_location(e) : "";
        r.start = icalcomponent_get_dtstart(e);
        r.end = icalcomponent_get_dtend(e);
        const char* tzid = icaltime_get_tzid(r.start);
        r.tzid = tzid ? tzid : "";
        r.utcStart = utc(r.start);
        if (out.events.count(r.uid) != 0) out.error = "two events with UID " + r.uid;
        out.events[r.uid] = r;
    }
    icalcomponent_free(calendar);
    return out;
}

// The standard world on Friday 11 December 2026. Assen, the own congregation, meets on
// Sunday at 10:00 in odd years and on Saturday at 19:30 in even years; Emmen on Wednesday
// at 9.30 in odd years; Hoorn on Sunday without a time.
class CalendarExportTest : public ::testing::Test, public BrotherFixture {
protected:
    void SetUp() override {
        writeStandardWorld();
        auto assen = test::congregation("Assen", Assen);
        assen.talkCoordinatorId = Kees;
        assen.hallAddress1 = "Kerkstraat 1";
        assen.hallAddress2 = "9401 AA Assen";
        assen.meetingTimeOdd = "10:00";
        assen.meetingDayOdd = 0;
        assen.meetingTimeEven = "19:30";
        assen.meetingDayEven = 6;
        auto emmen = test::congregation("Emmen", Emmen);
        emmen.hallAddress1 = "Markt 2, Emmen";
        emmen.meetingTimeOdd = "9.30";
        emmen.meetingDayOdd = 3;
        emmen.meetingTimeEven = "19:00";
        emmen.meetingDayEven = 4;
        auto hoorn = test::congregation("Hoorn", Hoorn);
        writeCongregations({assen, emmen, hoorn});
        dir.write("hospital.dat", test::namedIdRecord("~Fam. Dijkstra", 30001));
        start();
        TalkRecord& five = doc->talks().talk(4);
        five.title = "Wie is God?";
        five.numberText = "5";
        TalkRecord& seven = doc->talks().talk(6);
        // Longer than a line of the file, with letters of more than one byte.
        seven.title =
            "Een lange titel over geloof, hoop en liefde die beslist niet op één "
            "regel past";
        seven.numberText = "7";
        current = doc->todayWeek() - 1;  // the week of Monday 7 December 2026

        // Week of 7 December: Piet of Emmen gives talk 5 at home, Kees chairs, Henk reads.
        WeekRecord& w = week(current + 1);
        w.speakerId = Piet;
        w.speakerCongId = Emmen;
        w.talkNo = 5;
        w.chairmanId = Kees;
        w.readerId = Henk;
        w.hostId = 30001;
        // Week of 14 December: an assembly with Kees still in the chair.
        SpecialEventRecord assembly;
        assembly.weekIndex = static_cast<std::uint16_t>(current + 1);
        assembly.eventFlags = WeekRecord::kAssembly | WeekRecord::kAllowChairman;
        assembly.who = "Kringvergadering";
        doc->specials().storeSpecial(assembly, doc->weeks());
        week(current + 2).chairmanId = Kees;
        // Week of 28 December: already the next year's meeting day and time.
        week(current + 4).talkNo = 7;
        week(current + 4).speakerId = Jan;
        // Week of 11 January 2027: Kees to Hoorn (slot 1), Jan to Emmen with talk 7 (slot 2).
        WeekRecord& out = week(current + 6);
        out.outSpeakerId[0] = Kees;
        out.outCongId[0] = Hoorn;
        out.outSpeakerId[1] = Jan;
        out.outCongId[1] = Emmen;
        out.outTalkNo[1] = 7;
    }

    ReadCalendar exported(std::int16_t brotherId = 0, const std::string& zone = kDefaultTimeZone) {
        const CalendarText calendar =
            calendarText(*doc, CalendarRequest{current, 8, brotherId}, zone);
        EXPECT_EQ(calendar.error, "");
        raw = calendar.text;
        ReadCalendar read = readBack(raw);
        EXPECT_EQ(read.error, "");
        return read;
    }

    int current = 0;
    std::string raw;
};

TEST_F(CalendarExportTest, TheWholeScheduleReadsBackWithItsEventsTimesAndHalls) {
    const ReadCalendar cal = exported();
    EXPECT_EQ(cal.name, "Openbare lezingen Assen");
    EXPECT_EQ(cal.timezones, 1);
    std::vector<std::string> uids;
    for (const auto& [uid, e] : cal.events) uids.push_back(uid);
    EXPECT_EQ(uids,
              (std::vector<std::string>{"20261207-lezing-1@ambon", "20261214-evenement-1@ambon",
                                        "20261228-lezing-1@ambon", "20270111-uit1-1@ambon",
                                        "20270111-uit2-1@ambon"}));

    // An even year: Saturday at 19:30, in the zone, the meeting's length.
    const ReadEvent& talk = cal.events.at("20261207-lezing-1@ambon");
    EXPECT_EQ(ymdhm(talk.start), "2026-12-12 19:30");
    EXPECT_EQ(ymdhm(talk.end), "2026-12-12 21:15");
    EXPECT_EQ(talk.tzid, "Europe/Amsterdam");
    EXPECT_EQ(talk.utcStart, "2026-12-12 18:30");
    EXPECT_EQ(talk.summary, "Wie is God? (5) - Piet Smit");
    EXPECT_EQ(talk.description,
              "Spreker: Piet Smit\nGemeente van de spreker: Emmen\nVoorzitter: Kees "
              "Visser\nLezer: Henk Mol\nGastgezin: Fam. Dijkstra");
    EXPECT_EQ(talk.location, "Kerkstraat 1, 9401 AA Assen");

    // The assembly: a whole day on the meeting day, naming who is still planned.
    const ReadEvent& assembly = cal.events.at("20261214-evenement-1@ambon");
    EXPECT_TRUE(assembly.start.is_date);
    EXPECT_EQ(ymdhm(assembly.start), "2026-12-19");
    EXPECT_EQ(ymdhm(assembly.end), "2026-12-20");
    EXPECT_EQ(assembly.summary, "Assembly: Kringvergadering");
    EXPECT_EQ(assembly.description, "Voorzitter: Kees Visser");

    // The Monday of 28 December already has the next, odd year's Sunday at 10:00.
    EXPECT_EQ(ymdhm(cal.events.at("20261228-lezing-1@ambon").start), "2027-01-03 10:00");

    // Outgoing: the visited congregation's own day, time and hall; without a time, the day.
    const ReadEvent& toEmmen = cal.events.at("20270111-uit2-1@ambon");
    EXPECT_EQ(ymdhm(toEmmen.start), "2027-01-13 09:30");
    EXPECT_EQ(toEmmen.location, "Markt 2, Emmen");
    EXPECT_EQ(toEmmen.summary,
              "Uitzendspreker Jan Bakker - Emmen: " + doc->talks().talk(6).title + " (7)");
    const ReadEvent& toHoorn = cal.events.at("20270111-uit1-1@ambon");
    EXPECT_TRUE(toHoorn.start.is_date);
    EXPECT_EQ(ymdhm(toHoorn.start), "2027-01-17");
    EXPECT_EQ(toHoorn.summary, "Uitzendspreker Kees Visser - Hoorn");
}

TEST_F(CalendarExportTest, LongTextsAreFoldedAndComeBackWhole) {
    const ReadCalendar cal = exported();
    std::istringstream lines(raw);
    std::string line;
    int continuations = 0;
    while (std::getline(lines, line)) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r') << "lines end in CR LF";
        line.pop_back();
        EXPECT_LE(line.size(), 75u) << line;
        if (line[0] == ' ') ++continuations;
    }
    EXPECT_GT(continuations, 0);
    // The summary longer than a line, with its accented letters, reads back intact.
    const std::string expected =
        "Uitzendspreker Jan Bakker - Emmen: Een lange titel over geloof, hoop en liefde die "
        "beslist niet op één regel past (7)";
    EXPECT_EQ(cal.events.at("20270111-uit2-1@ambon").summary, expected);
}

TEST_F(CalendarExportTest, AnExportAfterClearingAWeekLosesOnlyThatWeeksEvent) {
    const ReadCalendar before = exported();
    WeekRecord cleared;
    cleared.week = static_cast<std::uint16_t>(current + 1);
    cleared.flags = WeekRecord::kInUse;
    doc->commitWeek(cleared, current);
    const ReadCalendar after = exported();
    EXPECT_EQ(after.events.count("20261207-lezing-1@ambon"), 0u);
    EXPECT_EQ(after.events.size(), before.events.size() - 1);
    // The other events keep their UIDs and their times.
    for (const auto& [uid, e] : after.events) {
        ASSERT_EQ(before.events.count(uid), 1u) << uid;
        EXPECT_EQ(ymdhm(e.start), ymdhm(before.events.at(uid).start)) << uid;
    }
}

TEST_F(CalendarExportTest, OneBrothersCalendarHoldsHisAssignmentsOnly) {
    struct Case {
        std::int16_t brother;
        std::string name;
        std::map<std::string, std::string> events;  // UID -> summary
    };
    const std::vector<Case> cases = {
        {Kees,
         "Toewijzingen Kees Visser",
         {{"20261207-voorzitter-1@ambon", "Voorzitter"},
          {"20261214-voorzitter-1@ambon", "Voorzitter"},
          {"20270111-uit1-1@ambon", "Lezing in Hoorn"}}},
        {Jan,
         "Toewijzingen Jan Bakker",
         {{"20261228-spreker-1@ambon", "Openbare lezing: " + doc->talks().talk(6).title + " (7)"},
          {"20270111-uit2-1@ambon", "Lezing in Emmen: " + doc->talks().talk(6).title + " (7)"}}},
        {Henk, "Toewijzingen Henk Mol", {{"20261207-lezer-1@ambon", "Lezer"}}},
        {Anton, "Toewijzingen Anton Zwart", {}},
    };
    for (const auto& c : cases) {
        const ReadCalendar cal = exported(c.brother);
        EXPECT_EQ(cal.name, c.name);
        std::map<std::string, std::string> got;
        for (const auto& [uid, e] : cal.events) got[uid] = e.summary;
        EXPECT_EQ(got, c.events) << c.name;
    }
    // The chairman of an assembly week learns what the programme is.
    const ReadCalendar kees = exported(Kees);
    EXPECT_EQ(kees.events.at("20261214-voorzitter-1@ambon").description,
              "Programma: Assembly: Kringvergadering");
    EXPECT_EQ(ymdhm(kees.events.at("20261207-voorzitter-1@ambon").start), "2026-12-12 19:30");
}

TEST_F(CalendarExportTest, TheTimeZoneIsASettingAndUnknownZonesAreRefused) {
    EXPECT_EQ(calendarTimeZone(*doc), "Europe/Amsterdam");
    ASSERT_TRUE(setCalendarTimeZone(*doc, "America/New_York"));
    EXPECT_NE(dir.readText("ambon.ini").find("Tijdzone=America/New_York"), std::string::npos);
    EXPECT_EQ(calendarTimeZone(*doc), "America/New_York");
    const ReadCalendar cal = exported(0, calendarTimeZone(*doc));
    const ReadEvent& talk = cal.events.at("20261207-lezing-1@ambon");
    EXPECT_EQ(talk.tzid, "America/New_York");
    EXPECT_EQ(talk.utcStart, "2026-12-13 00:30");

    EXPECT_FALSE(isKnownTimeZone("Europe/Atlantis"));
    EXPECT_TRUE(isKnownTimeZone("Europe/Amsterdam"));
    const CalendarText bad = calendarText(*doc, CalendarRequest{current, 4, 0}, "Europe/Atlantis");
    EXPECT_TRUE(bad.text.empty());
    EXPECT_NE(bad.error.find("Europe/Atlantis"), std::string::npos);
}

TEST_F(CalendarExportTest, TheFileIsNeverWrittenOverADataFile) {
    for (const char* name : {"history.dat", "HISTORY.DAT", "ambon.ini"}) {
        const auto before = dir.read("history.dat");
        const std::string failure = writeCalendarFile(*doc, CalendarRequest{current, 4, 0},
                                                      kDefaultTimeZone, dir.file(name));
        EXPECT_NE(failure, "") << name;
        EXPECT_EQ(dir.read("history.dat"), before);
    }
    test::TempDataDir elsewhere;
    EXPECT_EQ(writeCalendarFile(*doc, CalendarRequest{current, 4, 0}, kDefaultTimeZone,
                                elsewhere.file("schema.ics")),
              "");
    EXPECT_EQ(readBack(elsewhere.readText("schema.ics")).events.size(), 3u);
    EXPECT_EQ(elsewhere.list(), std::vector<std::string>{"schema.ics"});
}

TEST_F(CalendarExportTest, TheScreenSavesTheChosenBrothersCalendarAndKeepsTheZone) {
    test::TempDataDir out;
    CalendarExportDialog screen(*doc, tp.platform);
    const auto v = screen.view();
    EXPECT_EQ(v.firstWeeks.current(), CalendarExportDialog::kWeeksBefore);
    EXPECT_EQ(v.counts.current() + 1, CalendarExportDialog::kDefaultCount);
    EXPECT_EQ(v.who.rows.front(), "Het hele schema");
    EXPECT_EQ(v.timeZone.text, "Europe/Amsterdam");
    EXPECT_EQ(screen.request().firstWeek, current);

    // An unknown zone is refused before a file is asked for.
    screen.setTimeZone("Mars/Olympus");
    screen.ok();
    EXPECT_FALSE(screen.closed());
    EXPECT_TRUE(tp.files.asked.empty());
    EXPECT_NE(tp.messages.lastText().find("Mars/Olympus"), std::string::npos);

    screen.setTimeZone("Europe/Brussels");
    const auto& rows = v.who.rows;
    const auto kees = std::find(rows.begin(), rows.end(), "Visser, Kees");
    ASSERT_NE(kees, rows.end());
    screen.selectWho(static_cast<int>(kees - rows.begin()));
    tp.files.answers.push_back(out.file("kees.ics").string());
    screen.ok();
    EXPECT_TRUE(screen.accepted());
    EXPECT_EQ(tp.files.asked.back(), "Exporteer agenda (.ics)|Toewijzingen Kees Visser.ics");
    const ReadCalendar cal = readBack(out.readText("kees.ics"));
    EXPECT_EQ(cal.name, "Toewijzingen Kees Visser");
    EXPECT_EQ(cal.events.at("20261207-voorzitter-1@ambon").tzid, "Europe/Brussels");
    EXPECT_EQ(calendarTimeZone(*doc), "Europe/Brussels");
}

TEST(MeetingTime, TheFormsCongregationsWrite) {
    struct Case {
        const char* text;
        int hour, minute;  // -1: no time
    };
    const Case cases[] = {
        {"10:00", 10, 0},  {"9:30", 9, 30},   {" 19.30 ", 19, 30}, {"19u30", 19, 30},
        {"10", 10, 0},     {"10 uur", 10, 0}, {"7:30 PM", 19, 30}, {"12:15 am", 0, 15},
        {"", -1, -1},      {"?", -1, -1},     {"25:00", -1, -1},   {"10:7", -1, -1},
        {"10:60", -1, -1}, {"later", -1, -1}, {"13 PM", -1, -1},
    };
    for (const auto& c : cases) {
        const auto t = parseMeetingTime(c.text);
        if (c.hour < 0) {
            EXPECT_FALSE(t.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(t->hour, c.hour) << c.text;
        EXPECT_EQ(t->minute, c.minute) << c.text;
    }
}

}  // namespace
}  // namespace ambon
