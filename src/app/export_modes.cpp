// The command line's export modes.
#include "app/export_modes.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "calendar/week_calendar.h"
#include "exchange/auto_backup.h"
#include "exchange/calendar_export.h"
#include "exchange/output_file.h"
#include "exchange/schedule_export.h"
#include "store/amb_doc.h"
#include "store/cp1252.h"

namespace ambon::cli {

namespace fs = std::filesystem;

namespace {

// The week count used when no "weeks" option is given, so an export without one covers 26 weeks
// from its first week.
constexpr int kDefaultCalendarWeeks = 26;

// A clock frozen at one moment; it lets the "today" option stand in for the system clock, both for
// the store and for the backup's time stamp.
class FixedDayClock : public Clock {
public:
    explicit FixedDayClock(LocalDateTime day) : day_(day) {}
    LocalDateTime now() const override { return day_; }

private:
    LocalDateTime day_;
};

// What the store would show in a message box: one line on the error stream.
class LineMessages : public Messages {
public:
    LineMessages(std::ostream& err, std::string prefix) : err_(err), prefix_(std::move(prefix)) {}
    // The title is dropped and line breaks become spaces, so each message stays one line.
    // Returning the default button lets the store carry on as if the user had accepted it.
    MsgResult show(const std::string& text, const std::string&, MsgButtons, MsgIcon,
                   MsgResult defaultButton) override {
        std::string line = text;
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        err_ << prefix_ << line << '\n';
        return defaultButton;
    }

private:
    std::ostream& err_;
    std::string prefix_;
};

// Only used for the error prefix; any mode other than Ics or Backup is named "--export-schedule".
std::string modeName(Mode mode) {
    switch (mode) {
        case Mode::Ics:
            return "--ics";
        case Mode::Backup:
            return "--backup";
        default:
            return "--export-schedule";
    }
}

// Points into options.values, or is null when the option was not given; the pointer lives as long
// as options.
const std::string* value(const Options& options, const char* name) {
    auto it = options.values.find(name);
    return it == options.values.end() ? nullptr : &it->second;
}

// The year becomes an offset from 2000 for makeDateCode. Subtracting one puts the result in the
// same form as doc.todayWeek() - 1, which is what inWindow is asked about.
int weekIndexOf(const LocalDateTime& date) {
    return weekOfDate(makeDateCode(date.year - 2000, date.month, date.day)) - 1;
}

// Why the folder cannot be read, or nothing when it can.
std::optional<std::string> unreadableFolder(const fs::path& dir) {
    std::error_code ec;
    // A missing path reports the status error, or ENOENT's text when status raised none.
    const auto status = fs::status(dir, ec);
    if (!fs::exists(status)) return ec ? ec.message() : std::generic_category().message(ENOENT);
    if (!fs::is_directory(status)) return std::generic_category().message(ENOTDIR);
    // Opening a listing tests that the folder can actually be read, not only that it exists.
    fs::directory_iterator listing(dir, ec);
    if (ec) return ec.message();
    return std::nullopt;
}

}  // namespace

int runExportMode(const Options& options, const Clock& clock, std::ostream& err) {
    const std::string prefix = "ambon " + modeName(options.mode) + ": ";
    fs::path dir = options.dataDir;
    // An empty data folder means the working directory; if that cannot be found, the message names
    // it ".".
    if (dir.empty()) {
        std::error_code ec;
        dir = fs::current_path(ec);
        if (ec) {
            err << prefix << "cannot read the data folder .: " << ec.message() << '\n';
            return kUnreadableData;
        }
    }
    if (auto reason = unreadableFolder(dir)) {
        err << prefix << "cannot read the data folder " << dir.string() << ": " << *reason << '\n';
        return kUnreadableData;
    }

    // Only the date comes from the option; the time of day is still taken from the real clock.
    std::optional<FixedDayClock> today;
    if (const std::string* day = value(options, "today")) {
        LocalDateTime t = clock.now();
        const auto date = parseDate(*day);
        t.year = date->year;
        t.month = date->month;
        t.day = date->day;
        today.emplace(t);
    }
    const Clock& useClock = today ? static_cast<const Clock&>(*today) : clock;

    LineMessages messages(err, prefix);
    CAmbDoc doc(useClock, messages);
    StartOptions start;
    start.readOnly = true;
    // A read-only start, so no mode writes into the data folder.
    doc.startUp(dir, start);

    if (options.mode == Mode::Backup) {
        const fs::path target = options.output;
        // A backup set written into the data folder itself is refused before anything is written.
        if (isDataFolder(doc, target)) {
            err << prefix << "will not write into " << target.string()
                << ": that is the data folder itself\n";
            return kUnwritableOutput;
        }
        const DailyBackup backup = writeDailyBackup(doc, target, useClock.now());
        if (!backup.error.empty()) {
            err << prefix << backup.error << '\n';
            return kUnwritableOutput;
        }
        // Old sets that could not be removed are warnings only: the run still ends with kDone and
        // prints the new set's path on standard output.
        for (const auto& problem : backup.problems)
            err << prefix << "an old backup set could not be removed: " << problem << '\n';
        std::cout << (target / backup.setName).string() << '\n';
        return kDone;
    }

    // The weeks asked for, all inside the week table.
    int first = doc.todayWeek() - 1;
    // Without "from", the export starts at today's week.
    if (const std::string* from = value(options, "from")) first = weekIndexOf(*parseDate(*from));
    int count = kDefaultCalendarWeeks;
    if (const std::string* n = value(options, "weeks")) count = std::stoi(*n);
    const Weeks& weeks = doc.weeks();
    // Both ends must lie in the table: with first 10 and count 26, weeks 10 and 35 are checked.
    if (!weeks.inWindow(first) || !weeks.inWindow(first + count - 1)) {
        const int lastIndex = weeks.firstWeek() + kWeekWindow - 1;
        err << prefix << "the weeks asked for lie outside the week table, which runs from "
            << doc.dateText(weeks.firstWeek() + 1, 2, 1) << " to "
            << doc.dateText(lastIndex + 1, 2, 7) << '\n';
        return kBadArguments;
    }

    const fs::path out = options.output;
    // An output path that is one of the data folder's own files is refused, even though the store
    // itself was opened read-only.
    if (const std::string data = dataFileAt(doc, out); !data.empty()) {
        err << prefix << "will not write " << out.string() << ": that is the data file " << data
            << " of the data folder\n";
        return kUnwritableOutput;
    }

    std::string bytes;
    if (options.mode == Mode::Ics) {
        // brotherId starts at 0 and is filled in only when a "brother" option names exactly one
        // brother.
        CalendarRequest request{first, count, 0};
        if (const std::string* name = value(options, "brother")) {
            if (std::string problem = findBrotherByName(doc, *name, request.brotherId);
                !problem.empty()) {
                err << prefix << problem << '\n';
                return kBadArguments;
            }
        }
        const std::string zone = calendarTimeZone(doc);
        CalendarText calendar = calendarText(doc, request, zone);
        // Any calendar error is reported as an unknown time zone from the settings and ends with
        // kUnreadableData.
        if (!calendar.error.empty()) {
            err << prefix << "the settings name the time zone '" << zone
                << "', which this system does not know\n";
            return kUnreadableData;
        }
        bytes = std::move(calendar.text);
    } else {
        // The schedule text is converted from UTF-8 to CP-1252 before it is written.
        bytes = utf8ToCp1252(scheduleText(doc, first, count));
    }
    if (const std::string failure = writeOutputFile(out, bytes); !failure.empty()) {
        err << prefix << "cannot write " << out.string() << ": " << failure << '\n';
        return kUnwritableOutput;
    }
    return kDone;
}

}  // namespace ambon::cli
