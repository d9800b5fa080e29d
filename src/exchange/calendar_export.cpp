// The calendar export: the events of the plan, then the file through libical.
#include "exchange/calendar_export.h"

#include <libical/ical.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "calendar/date_text.h"
#include "calendar/text_services.h"
#include "exchange/output_file.h"
#include "reference/display_names.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// The settings section and key under which the calendar's time zone is kept; calendarTimeZone
// reads them and setCalendarTimeZone writes them.
constexpr const char* kSection = "Agenda";
constexpr const char* kZoneKey = "Tijdzone";

std::string text(int id) {
    return std::string(stringText(id));
}

// A plain calendar date with a four-digit year, which is what the event fields and the libical
// times take.
struct Day {
    int year = 2000, month = 1, day = 1;
};

// The date code keeps a two-digit year counted from 2000, so a code whose year part is 24 gives
// 2024.
Day dayOf(const DateCode& code) {
    return {2000 + dateYY(code), dateMonth(code), dateDay(code)};
}

// The meeting in week index i on weekday (0: the home meeting day, 2..8 Monday..Sunday).
Day meetingDay(const CAmbDoc& doc, int weekIndex, int weekday) {
    // weekDate is handed the index plus one, so week index 0 is passed as 1; the weekday code
    // picks the day within that week.
    return dayOf(meetingDate(doc.dateContext(), weekDate(weekIndex + 1), weekday));
}

// The separator is written only when both sides have text, so a missing part leaves no dangling
// separator: ("", ", ", "Street 1") gives "Street 1".
std::string joined(const std::string& a, const std::string& separator, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + separator + b;
}

// "Title (5)": the talk's title and its number as the catalogue writes them.
std::string talkLine(const CAmbDoc& doc, int talkNo) {
    // Talk number 0 means no talk is planned; callers test the empty result to choose a text of
    // their own.
    if (talkNo == 0) return {};
    std::string title = trimmed(talkText(doc, talkNo, 0));
    const std::string number = talkNumberText(doc, talkNo);
    // A talk the catalogue gives no title still gets a readable one, so a planned talk never shows
    // as just its number.
    if (title.empty()) title = "Openbare lezing";
    return number.empty() ? title : title + " (" + number + ")";
}

// Empty values are skipped so a description lists only what is planned; each line ends in a
// newline, and the last one is dropped when the event is written.
void addLine(std::string& description, const std::string& label, const std::string& value) {
    if (!value.empty()) description += label + ": " + value + "\n";
}

// A congregation's Kingdom Hall address on one line, remembered per congregation.
class Halls {
public:
    explicit Halls(const CAmbDoc& doc) : doc_(doc) {}
    // Looks an address up once per congregation; an unknown id, id 0 or a failed read stores an
    // empty line, so that case is not looked up again either.
    const std::string& address(std::int16_t congId) {
        auto it = addresses_.find(congId);
        if (it != addresses_.end()) return it->second;
        std::string line;
        // findCongregation's result is treated as position plus one, with 0 for not found, hence
        // the found - 1 below.
        const std::size_t found = congId == 0 ? 0 : doc_.congregations().findCongregation(congId);
        CongregationRecord record;
        if (found != 0 && doc_.congregations().readCongregation(found - 1, record) != 0)
            line = joined(trimmed(record.hallAddress1), ", ", trimmed(record.hallAddress2));
        // std::map keeps references to its elements valid across later insertions, so the returned
        // reference lasts as long as this Halls.
        return addresses_.emplace(congId, std::move(line)).first->second;
    }

private:
    const CAmbDoc& doc_;
    std::map<std::int16_t, std::string> addresses_;
};

// Turns the weeks of a request into calendar events: every role of the plan, or only those of one
// brother.
class EventBuilder {
public:
    EventBuilder(const CAmbDoc& doc, const CalendarRequest& request)
        : doc_(doc), request_(request), halls_(doc) {}

    std::vector<CalendarEvent> build() {
        // Covers firstWeek up to firstWeek + count - 1; weeks outside the document's window are
        // skipped, and brotherId 0 asks for the whole plan.
        for (int i = request_.firstWeek; i < request_.firstWeek + request_.count; ++i) {
            if (!doc_.weeks().inWindow(i)) continue;
            if (request_.brotherId == 0)
                addWholeWeek(i);
            else
                addBrotherWeek(i);
        }
        // The events are moved out of the builder rather than copied.
        return std::move(events_);
    }

private:
    // The id is built only from the week's date, the role and the home congregation, so exporting
    // the same plan again yields the same ids: week 2024-12-02, role "lezing", congregation 123
    // gives "20241202-lezing-123@ambon".
    std::string uid(int weekIndex, const std::string& role) const {
        const Day monday = dayOf(weekDate(weekIndex + 1));
        char date[16];
        // Eight digits and the terminator fit well inside the 16 bytes.
        std::snprintf(date, sizeof date, "%04d%02d%02d", monday.year, monday.month, monday.day);
        return std::string(date) + "-" + role + "-" + std::to_string(doc_.homeCongId()) + "@ambon";
    }

    // An event at the home congregation's meeting of the week.
    CalendarEvent atHome(int weekIndex, const std::string& role) {
        // Weekday code 0 selects the home meeting day; the time and address are the home
        // congregation's.
        CalendarEvent e;
        e.uid = uid(weekIndex, role);
        place(e, meetingDay(doc_, weekIndex, 0),
              doc_.meetingTime(static_cast<std::int16_t>(doc_.homeCongId()), weekIndex));
        e.location = halls_.address(static_cast<std::int16_t>(doc_.homeCongId()));
        return e;
    }

    // An event at the meeting of the congregation an outgoing speaker visits: its own
    // meeting day and time of that week's year. Without a congregation the day is the
    // Sunday of the week and the event lasts all day.
    CalendarEvent atDestination(int weekIndex, int slot, std::int16_t congId) {
        CalendarEvent e;
        // Slot k gets role "uit" plus k + 1, so two outgoing speakers in one week get different
        // ids.
        e.uid = uid(weekIndex, "uit" + std::to_string(slot + 1));
        const std::size_t found = congId == 0 ? 0 : doc_.congregations().findCongregation(congId);
        // An unknown congregation gets the Sunday (code 8) and an empty time, which
        // parseMeetingTime rejects, so the event is all-day with no location.
        if (found == 0) {
            place(e, meetingDay(doc_, weekIndex, 8), std::string());
            return e;
        }
        const int stored = doc_.meetingDay(found - 1, weekIndex);  // 0 Sunday, 1..6 Mon..Sat
        // Converts the stored 0..6 (Sunday first) to the 2..8 codes of meetingDay (Monday first):
        // stored 3, Wednesday, becomes 4; 0 and any out-of-range value become 8, Sunday.
        const int weekday = stored >= 1 && stored <= 6 ? stored + 1 : 8;
        place(e, meetingDay(doc_, weekIndex, weekday), doc_.meetingTime(congId, weekIndex));
        e.location = halls_.address(congId);
        return e;
    }

    static void place(CalendarEvent& e, const Day& day, const std::string& time) {
        e.year = day.year;
        e.month = day.month;
        e.day = day.day;
        // A meeting time nobody can read still gives the day, as an event of the whole day.
        if (auto t = parseMeetingTime(time)) {
            e.hour = t->hour;
            e.minute = t->minute;
            // Events with a time all last the same fixed kMeetingMinutes.
            e.minutes = kMeetingMinutes;
        } else {
            e.allDay = true;
        }
    }

    std::string speakerText(const WeekRecord& week) const {
        return brotherNameById(doc_, week.speakerId);
    }

    // The helpers of a week's meeting, a line each where planned.
    void addHelpers(std::string& description, const WeekRecord& week) const {
        addLine(description, "Voorzitter", brotherNameById(doc_, week.chairmanId));
        addLine(description, "Lezer", brotherNameById(doc_, week.readerId));
        addLine(description, "Gastgezin", hostNameById(doc_, week.hostId));
    }

    std::string eventTitle(const WeekRecord& week, int weekIndex) const {
        // The kind text comes from string 1117 for an assembly, 1118 for a circuit visit and 1014
        // otherwise.
        const std::string kind = text(week.isAssembly()       ? 1117
                                      : week.isCircuitVisit() ? 1118
                                                              : 1014);
        const SpecialEventRecord* event = eventOfWeek(doc_, weekIndex);
        if (event == nullptr) return kind;
        // With a special event the title reads "kind: who - talk title", each part dropped with
        // its separator when empty.
        return joined(kind, ": ", joined(trimmed(event->who), " - ", trimmed(event->talkTitle)));
    }

    void addWholeWeek(int weekIndex) {
        const WeekRecord& week = doc_.getWeek(weekIndex);
        // A week with an event gets one all-day entry in place of the talk, never both.
        if (week.hasEvent()) {
            // The event takes the place of the programme: a day in the calendar, with the
            // helpers that are still planned for it.
            CalendarEvent e;
            e.uid = uid(weekIndex, "evenement");
            const Day day = meetingDay(doc_, weekIndex, 0);
            e.year = day.year;
            e.month = day.month;
            e.day = day.day;
            e.allDay = true;
            e.summary = eventTitle(week, weekIndex);
            addHelpers(e.description, week);
            events_.push_back(std::move(e));
        } else if (week.talkNo != 0 || week.speakerId != 0) {
            CalendarEvent e = atHome(weekIndex, "lezing");
            std::string talk = talkLine(doc_, week.talkNo);
            if (talk.empty()) talk = "Openbare lezing";
            e.summary = joined(talk, " - ", speakerText(week));
            addLine(e.description, "Spreker", speakerText(week));
            addLine(e.description, "Gemeente van de spreker",
                    congregationNameById(doc_, week.speakerCongId));
            addHelpers(e.description, week);
            events_.push_back(std::move(e));
        }
        // Outgoing speakers are added whatever happens at home, one event for each filled slot.
        for (int k = 0; k < WeekRecord::kOutSlots; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            if (week.outSpeakerId[slot] == 0) continue;
            CalendarEvent e = atDestination(weekIndex, k, week.outCongId[slot]);
            const std::string cong = congregationNameById(doc_, week.outCongId[slot]);
            // The summary reads like "Uitzendspreker name - congregation: Title (5)", shortened
            // when the congregation or talk is missing.
            e.summary = joined("Uitzendspreker " + brotherNameById(doc_, week.outSpeakerId[slot]),
                               " - ", joined(cong, ": ", talkLine(doc_, week.outTalkNo[slot])));
            addLine(e.description, "Lezing", talkLine(doc_, week.outTalkNo[slot]));
            addLine(e.description, "Gemeente", cong);
            addLine(e.description, "Aanvang", doc_.meetingTime(week.outCongId[slot], weekIndex));
            events_.push_back(std::move(e));
        }
    }

    // Only the roles held by the requested brother become events.
    void addBrotherWeek(int weekIndex) {
        const WeekRecord& week = doc_.getWeek(weekIndex);
        const std::int16_t me = request_.brotherId;
        const std::string talk = talkLine(doc_, week.talkNo);
        // A brother planned as speaker in an event week gets no speaker entry, since the event
        // replaces the talk.
        if (week.speakerId == me && !week.hasEvent()) {
            CalendarEvent e = atHome(weekIndex, "spreker");
            e.summary = "Openbare lezing" + (talk.empty() ? std::string() : ": " + talk);
            addLine(e.description, "Lezing", talk);
            addHelpers(e.description, week);
            events_.push_back(std::move(e));
        }
        // Chairman and reader share this builder; in an event week their description names the
        // programme instead of the talk and speaker.
        const auto helper = [&](const char* role, const char* title) {
            CalendarEvent e = atHome(weekIndex, role);
            e.summary = title;
            if (week.hasEvent()) {
                addLine(e.description, "Programma", eventTitle(week, weekIndex));
            } else {
                addLine(e.description, "Lezing", talk);
                addLine(e.description, "Spreker", speakerText(week));
            }
            events_.push_back(std::move(e));
        };
        // A brother who is both chairman and reader gets two events, kept apart by their roles in
        // the ids.
        if (week.chairmanId == me) helper("voorzitter", "Voorzitter");
        if (week.readerId == me) helper("lezer", "Lezer");
        for (int k = 0; k < WeekRecord::kOutSlots; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            if (week.outSpeakerId[slot] != me) continue;
            CalendarEvent e = atDestination(weekIndex, k, week.outCongId[slot]);
            const std::string cong = congregationNameById(doc_, week.outCongId[slot]);
            const std::string outTalk = talkLine(doc_, week.outTalkNo[slot]);
            e.summary =
                joined(cong.empty() ? "Uitgaande lezing" : "Lezing in " + cong, ": ", outTalk);
            addLine(e.description, "Lezing", outTalk);
            addLine(e.description, "Gemeente", cong);
            addLine(e.description, "Aanvang", doc_.meetingTime(week.outCongId[slot], weekIndex));
            events_.push_back(std::move(e));
        }
    }

    const CAmbDoc& doc_;
    // Held by reference, so the builder must not outlive the document or the request;
    // calendarEvents uses it only as a temporary.
    const CalendarRequest& request_;
    Halls halls_;
    std::vector<CalendarEvent> events_;
};

// libical's objects, freed with their owners.
struct ComponentFree {
    // icalcomponent_free also frees the child components, so events and the time zone added to the
    // calendar are released with it.
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// A floating local time: no zone is attached here, and callers add one or a TZID parameter.
icaltimetype localTime(int year, int month, int day, int hour, int minute) {
    icaltimetype t = icaltime_null_time();
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = 0;
    t.is_date = 0;
    return t;
}

icaltimetype dateOnly(int year, int month, int day) {
    // Starting from the null date keeps is_date set, so these values are written as dates without
    // a time.
    icaltimetype t = icaltime_null_date();
    t.year = year;
    t.month = month;
    t.day = day;
    return t;
}

// A time in the zone: the value with its TZID parameter naming the zone as the file's
// VTIMEZONE does. A time in UTC carries its "Z" instead.
icalproperty* zoned(icalproperty* property, const std::string& tzid) {
    // An empty tzid leaves the property as it is, which is the UTC case.
    if (!tzid.empty()) icalproperty_add_parameter(property, icalparameter_new_tzid(tzid.c_str()));
    return property;
}

}  // namespace

std::string calendarTimeZone(const CAmbDoc& doc) {
    // A missing or blank setting falls back to kDefaultTimeZone.
    std::string zone = trimmed(doc.settingsFile().ini().getString(kSection, kZoneKey, ""));
    return zone.empty() ? kDefaultTimeZone : zone;
}

bool setCalendarTimeZone(CAmbDoc& doc, const std::string& zone) {
    doc.settingsFile().ini().setString(kSection, kZoneKey, trimmed(zone));
    // The zone is stored trimmed; the result is whether the settings file could be saved.
    return doc.settingsFile().save();
}

bool isKnownTimeZone(const std::string& zone) {
    // A zone counts as known only if libical's built-in zone list has it; an empty name is refused
    // before the lookup.
    return !zone.empty() && icaltimezone_get_builtin_timezone(zone.c_str()) != nullptr;
}

// Accepts forms such as "19:30", "19.30", "19u30", "19 uur", "19" and "7:30 PM"; "7.30 pm" gives
// 19:30 and "12 AM" gives 0:00.
std::optional<ClockTime> parseMeetingTime(const std::string& raw) {
    const std::string t = trimmed(raw);
    std::size_t at = 0;
    // Reads at most maxDigits digits from the cursor, returning -1 when none are there.
    auto number = [&](int maxDigits) -> int {
        int value = 0, digits = 0;
        while (at < t.size() && digits < maxDigits && t[at] >= '0' && t[at] <= '9') {
            value = value * 10 + (t[at++] - '0');
            ++digits;
        }
        return digits == 0 ? -1 : value;
    };
    int hour = number(2);
    if (hour < 0) return std::nullopt;
    int minute = 0;
    if (at < t.size() && (t[at] == ':' || t[at] == '.' || t[at] == 'u' || t[at] == 'h' ||
                          t[at] == 'U' || t[at] == 'H')) {
        ++at;
        const std::size_t before = at;
        const int m = number(2);
        if (m >= 0) {
            // Minutes must be exactly two digits, so "19:5" is refused, while "19:" with no digits
            // at all counts as 19:00.
            if (at - before != 2) return std::nullopt;
            minute = m;
        }
    }
    while (at < t.size() && t[at] == ' ') ++at;
    // Whatever follows must be empty, "uur" or an AM/PM marker in any case; "123" reads hour 12
    // and fails on the leftover "3".
    std::string rest = t.substr(at);
    for (char& c : rest)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (rest == "PM" || rest == "P.M." || rest == "AM" || rest == "A.M.") {
        // AM/PM needs an hour of 1 to 12; 12 PM stays 12 and 12 AM becomes 0.
        if (hour < 1 || hour > 12) return std::nullopt;
        if (rest[0] == 'P' && hour != 12) hour += 12;
        if (rest[0] == 'A' && hour == 12) hour = 0;
    } else if (!rest.empty() && rest != "UUR") {
        return std::nullopt;
    }
    if (hour > 23 || minute > 59) return std::nullopt;
    return ClockTime{hour, minute};
}

std::vector<CalendarEvent> calendarEvents(const CAmbDoc& doc, const CalendarRequest& request) {
    return EventBuilder(doc, request).build();
}

std::string calendarName(const CAmbDoc& doc, const CalendarRequest& request) {
    // A brother's calendar is named after him, the whole plan after the home congregation.
    if (request.brotherId != 0) return "Toewijzingen " + brotherNameById(doc, request.brotherId);
    return joined("Openbare lezingen", " ",
                  congregationNameById(doc, static_cast<std::int16_t>(doc.homeCongId())));
}

std::string calendarFileName(const CAmbDoc& doc, const CalendarRequest& request) {
    std::string name = calendarName(doc, request);
    // Characters that no file system takes in a name.
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|')
            c = '-';
    return name + ".ics";
}

CalendarText calendarText(const CAmbDoc& doc, const CalendarRequest& request,
                          const std::string& timeZone) {
    CalendarText result;
    const std::string zoneName = trimmed(timeZone);
    // An empty or unknown zone name ends the export with an error before any event is built.
    icaltimezone* zone =
        zoneName.empty() ? nullptr : icaltimezone_get_builtin_timezone(zoneName.c_str());
    if (zone == nullptr) {
        result.error = "onbekende tijdzone '" + zoneName + "'";
        return result;
    }
    // UTC has no rules to describe: its times are written as UTC.
    const bool utc =
        zone == icaltimezone_get_utc_timezone() || icaltimezone_get_component(zone) == nullptr;
    const std::string tzid = utc ? std::string() : zoneName;
    const std::vector<CalendarEvent> events = calendarEvents(doc, request);

    // The calendar is owned by the Component, so the early return on a failed string still frees
    // it.
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Ambon//Ambon 1.0//NL"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    const std::string name = calendarName(doc, request);
    // An X-WR-CALNAME property carries the calendar's display name.
    icalproperty* calName = icalproperty_new_x(name.c_str());
    icalproperty_set_x_name(calName, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), calName);
    if (!utc) {
        icalproperty* calZone = icalproperty_new_x(zoneName.c_str());
        icalproperty_set_x_name(calZone, "X-WR-TIMEZONE");
        icalcomponent_add_property(calendar.get(), calZone);

        // The zone's rules from a year before the first week on; the older history of
        // the zone is of no use to these events.
        Component vtimezone(icalcomponent_new_clone(icaltimezone_get_component(zone)));
        // std::max keeps the week handed to weekDate at 1 or more when firstWeek is negative; a
        // first week in 2024 keeps the rules from 1 January 2023.
        const Day first = dayOf(weekDate(std::max(1, request.firstWeek + 1)));
        icaltimetype from = localTime(first.year - 1, 1, 1, 0, 0);
        from = icaltime_set_timezone(&from, icaltimezone_get_utc_timezone());
        icaltimezone_truncate_vtimezone(vtimezone.get(), from, icaltime_null_time(), 1);
        icalproperty* id = icalcomponent_get_first_property(vtimezone.get(), ICAL_TZID_PROPERTY);
        // The TZID is rewritten to the plain zone name so it matches the TZID parameters the
        // events carry.
        if (id != nullptr) icalproperty_set_tzid(id, zoneName.c_str());
        // release() hands the zone to the calendar, which frees it from then on.
        icalcomponent_add_component(calendar.get(), vtimezone.release());
    }

    // The clock tells local time; the stamp is written in UTC.
    const LocalDateTime now = doc.clock().now();
    icaltimetype stamp = localTime(now.year, now.month, now.day, now.hour, now.minute);
    stamp.second = now.second;
    // The clock's reading is taken as local time in the chosen zone and then converted to UTC for
    // DTSTAMP.
    stamp = icaltime_set_timezone(&stamp, zone);
    stamp = icaltime_convert_to_zone(stamp, icaltimezone_get_utc_timezone());

    for (const CalendarEvent& e : events) {
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event, icalproperty_new_uid(e.uid.c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        if (e.allDay) {
            const icaltimetype day = dateOnly(e.year, e.month, e.day);
            icaltimetype next = day;
            // DTEND of a date is exclusive, so it is the next day; icaltime_adjust normalises the
            // rollover, 31 December becoming 1 January.
            icaltime_adjust(&next, 1, 0, 0, 0);
            icalcomponent_add_property(event, icalproperty_new_dtstart(day));
            icalcomponent_add_property(event, icalproperty_new_dtend(next));
            // All-day entries are marked transparent so they do not show the day as busy.
            icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        } else {
            icaltimetype start = localTime(e.year, e.month, e.day, e.hour, e.minute);
            icaltimetype end = start;
            // The end is start plus the meeting's length in minutes, normalised if it runs past
            // midnight.
            icaltime_adjust(&end, 0, 0, e.minutes, 0);
            // Only in the UTC case is a zone attached, so the times are written with "Z";
            // otherwise they stay floating and the TZID parameter places them.
            if (utc) {
                start = icaltime_set_timezone(&start, icaltimezone_get_utc_timezone());
                end = icaltime_set_timezone(&end, icaltimezone_get_utc_timezone());
            }
            icalcomponent_add_property(event, zoned(icalproperty_new_dtstart(start), tzid));
            icalcomponent_add_property(event, zoned(icalproperty_new_dtend(end), tzid));
        }
        icalcomponent_add_property(event, icalproperty_new_summary(e.summary.c_str()));
        if (!e.description.empty()) {
            std::string description = e.description;
            // The final newline from addLine is dropped so the description does not end in an
            // empty line.
            if (description.back() == '\n') description.pop_back();
            icalcomponent_add_property(event, icalproperty_new_description(description.c_str()));
        }
        if (!e.location.empty())
            icalcomponent_add_property(event, icalproperty_new_location(e.location.c_str()));
        // From here the calendar owns the event.
        icalcomponent_add_component(calendar.get(), event);
    }

    // The _r variant returns a buffer the caller owns, freed with free once copied.
    char* bytes = icalcomponent_as_ical_string_r(calendar.get());
    if (bytes == nullptr) {
        result.error = "de agenda kan niet worden opgemaakt";
        return result;
    }
    result.text = bytes;
    std::free(bytes);
    return result;
}

std::string writeCalendarFile(const CAmbDoc& doc, const CalendarRequest& request,
                              const std::string& timeZone, const std::filesystem::path& path) {
    // A path that is one of the data folder's files is refused, so an export never overwrites the
    // data.
    if (const std::string data = dataFileAt(doc, path); !data.empty())
        return "dat is het gegevensbestand " + data + " van de gegevensmap";
    const CalendarText calendar = calendarText(doc, request, timeZone);
    if (!calendar.error.empty()) return calendar.error;
    // With a valid calendar the result is whatever writeOutputFile reports for the write.
    return writeOutputFile(path, calendar.text);
}

}  // namespace ambon
