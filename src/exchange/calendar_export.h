// The schedule as an iCalendar file, for the calendar programs of the coordinator and the
// speakers: the whole schedule of a run of weeks, or one brother's assignments. Every
// event carries a UID made of its week, role and slot, so that reading the file again
// updates the events it made before instead of adding them twice.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/amb_doc.h"

namespace ambon {

// The time zone of the events when the settings name none.
inline constexpr const char* kDefaultTimeZone = "Europe/Amsterdam";

// The time zone the settings file names (section "Agenda", key "Tijdzone"), or the default.
std::string calendarTimeZone(const CAmbDoc& doc);
// Stores the time zone in the settings file; false when the file could not be written.
bool setCalendarTimeZone(CAmbDoc& doc, const std::string& zone);
// Whether the system's zone data knows the zone ("Europe/Amsterdam").
bool isKnownTimeZone(const std::string& zone);

struct CalendarRequest {
    int firstWeek = 0;  // week index
    int count = 0;
    // The brother whose assignments are asked for; 0 for the whole schedule.
    std::int16_t brotherId = 0;
};

// One event as the file holds it, in local time.
struct CalendarEvent {
    std::string uid;
    int year = 2000, month = 1, day = 1;
    bool allDay = false;
    int hour = 0, minute = 0;  // timed events
    int minutes = 0;           // how long a timed event lasts
    std::string summary;
    std::string description;  // lines ended by "\n"
    std::string location;
};

// How long a meeting lasts: the events of a meeting cover all of it.
inline constexpr int kMeetingMinutes = 105;

// A meeting time as congregations write it ("10:00", "9.30", "19u30", "7:30 PM", "10");
// nothing when the text holds no time.
struct ClockTime {
    int hour = 0;
    int minute = 0;
};
std::optional<ClockTime> parseMeetingTime(const std::string& text);

// The events of the request, in week order.
std::vector<CalendarEvent> calendarEvents(const CAmbDoc& doc, const CalendarRequest& request);

// The calendar's name: "Openbare lezingen <home congregation>" or "Toewijzingen <brother>".
std::string calendarName(const CAmbDoc& doc, const CalendarRequest& request);
// The file name offered when the user saves it.
std::string calendarFileName(const CAmbDoc& doc, const CalendarRequest& request);

struct CalendarText {
    std::string text;   // the iCalendar file, UTF-8 with CR LF line ends
    std::string error;  // why there is none (an unknown time zone)
};
// The whole file in the time zone, stamped with the clock's time.
CalendarText calendarText(const CAmbDoc& doc, const CalendarRequest& request,
                          const std::string& timeZone);

// Writes the file as a whole (never half); the reason when it failed, empty when it worked.
std::string writeCalendarFile(const CAmbDoc& doc, const CalendarRequest& request,
                              const std::string& timeZone, const std::filesystem::path& path);

}  // namespace ambon
