// The tab-separated schedule export.
#include "exchange/schedule_export.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "calendar/text_services.h"
#include "reference/display_names.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"
#include "store/cp1252.h"

namespace ambon {

namespace {

constexpr std::string_view kHeader =
    "Week\tInTalkTitle\tInSpeaker\tInSpkPhone\tInSpeakerCong\tChairman\tReader\tHospitality\t"
    "OutSpeaker\tOutCong\tOutTime\tOutTalk\tOutSpeaker2\tOutCong2\tOutTime2\tOutTalk2\t"
    "OutSpeaker3\tOutCong3\tOutTime3\tOutTalk3\tOutSpeaker4\tOutCong4\tOutTime4\tOutTalk4\t"
    "OutSpeaker5\tOutCong5\tOutTime5\tOutTalk5\tOutSpeaker6\tOutCong6\tOutTime6\tOutTalk6\tInTalk";

// CR LF ends the header line, the empty line after it and every week line, so the file keeps
// Windows line ends on any system.
constexpr std::string_view kLineEnd = "\r\n";

// Date with short month name and year, as the printed lists show it.
constexpr int kWeekDateFlags = 26;

// A copy of the string table entry, so that callers such as exportSchedule can edit it in place.
std::string text(int id) {
    return std::string(stringText(id));
}

// A tab or a line break inside a name would shift every later column or split the line,
// so they become spaces.
std::string field(std::string value) {
    // Only tab, CR and LF are replaced; every other character, including non-ASCII, passes through
    // unchanged.
    for (char& c : value)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return value;
}

// A week without an event gets the text of its talk number. With an event, an assembly takes the
// event's who text, and any other event takes its talk title, falling back to who. When both are
// empty, the kind's string is used: 1117 for an assembly, 1118 for a circuit visit, else 1014. For
// example, an assembly titled "X" whose who is empty ends with an empty title and so shows string
// 1117.
std::string incomingTitle(const CAmbDoc& doc, const WeekRecord& week, int weekIndex) {
    if (!week.hasEvent()) return talkText(doc, week.talkNo, 0);
    std::string title;
    if (const SpecialEventRecord* event = eventOfWeek(doc, weekIndex)) {
        title = event->talkTitle;
        // An assembly is named by its who text, whatever title it carries.
        if (!title.empty() && week.isAssembly()) title = event->who;
        if (title.empty()) title = event->who;
    }
    if (title.empty()) title = text(week.isAssembly() ? 1117 : week.isCircuitVisit() ? 1118 : 1014);
    return title;
}

// Only a circuit visit names its speaker through the event's who text, falling back to string
// 1118. Every other week uses the brother behind speakerId.
std::string incomingSpeaker(const CAmbDoc& doc, const WeekRecord& week, int weekIndex) {
    if (!week.isCircuitVisit()) return brotherNameById(doc, week.speakerId);
    const SpecialEventRecord* event = eventOfWeek(doc, weekIndex);
    if (event == nullptr || event->who.empty()) return text(1118);
    return event->who;
}

// Fields are joined by single tabs with no quoting, which is why field strips tabs and line breaks
// from each value.
void appendLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) out += '\t';
        out += field(fields[k]);
    }
    out += kLineEnd;
}

}  // namespace

std::string scheduleText(const CAmbDoc& doc, int first, int count) {
    std::string out;
    // No header is written for an empty range, so an empty result means nothing to export.
    if (count <= 0) return out;
    out += kHeader;
    out += kLineEnd;
    out += kLineEnd;
    std::vector<std::string> fields;
    for (int i = first; i < first + count; ++i) {
        const WeekRecord& week = doc.getWeek(i);
        fields.clear();
        // i is a week index and dateText takes a week number, hence i + 1.
        fields.push_back(doc.dateText(i + 1, kWeekDateFlags, 0));
        fields.push_back(incomingTitle(doc, week, i));
        fields.push_back(incomingSpeaker(doc, week, i));
        // Speaker id 0 means no speaker, so the phone column stays empty instead of looking up
        // brother 0.
        fields.push_back(week.speakerId == 0 ? std::string()
                                             : doc.brothers().brotherPhone(week.speakerId));
        fields.push_back(congregationNameById(doc, week.speakerCongId));
        fields.push_back(brotherNameById(doc, week.chairmanId));
        fields.push_back(brotherNameById(doc, week.readerId));
        fields.push_back(hostNameById(doc, week.hostId));
        // Each out slot adds four columns, in the order of the header: speaker, congregation, that
        // congregation's meeting time in week i, and talk.
        for (std::size_t k = 0; k < WeekRecord::kOutSlots; ++k) {
            fields.push_back(brotherNameById(doc, week.outSpeakerId[k]));
            fields.push_back(congregationNameById(doc, week.outCongId[k]));
            fields.push_back(doc.meetingTime(week.outCongId[k], i));
            fields.push_back(talkNumberText(doc, week.outTalkNo[k]));
        }
        fields.push_back(talkNumberText(doc, week.talkNo));
        appendLine(out, fields);
    }
    return out;
}

bool exportSchedule(const CAmbDoc& doc, int first, int count) {
    if (count <= 0) return false;
    // The span only borrows the bytes of the string, which lives until the write has finished.
    const std::string bytes = utf8ToCp1252(scheduleText(doc, first, count));
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
    // Built whole before anything is written: a failure leaves the old file untouched.
    if (!doc.io().writeWhole(kScheduleExportFile, data)) return false;

    // The message names the file with this system's separator.
    std::string pattern = text(1286);
    // The message text holds the file name after a backslash. Only that one backslash is replaced
    // by this system's separator, so on Windows the text is unchanged.
    const std::string windowsName = std::string("\\") + kScheduleExportFile;
    if (const auto at = pattern.find(windowsName); at != std::string::npos)
        pattern.replace(at, 1, 1, static_cast<char>(std::filesystem::path::preferred_separator));
    std::string folder = doc.dataDir().path().string();
    // Trailing separators are trimmed so the filled-in path has no doubled separator, but a
    // one-character root such as "/" is kept. For example, "/data/" becomes "/data".
    while (folder.size() > 1 && folder.back() == std::filesystem::path::preferred_separator)
        folder.pop_back();
    doc.messages().ok(fillText(pattern, folder));
    return true;
}

}  // namespace ambon
