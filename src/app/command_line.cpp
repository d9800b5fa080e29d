// Parsing the command line, the help text, and the run of `--pdf`.
#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "calendar/text_services.h"
#include "calendar/week_calendar.h"
#include "exchange/output_file.h"
#include "print/amb_view.h"
#include "print/documents.h"
#include "store/amb_doc.h"

namespace ambon::cli {

namespace {

// The documents `--doc` knows, with the options each needs and allows, the most weeks it
// shows, and an example of its options for the help text.
struct DocumentOption {
    const char* name;
    int kind;
    // Options the document refuses to run without; required and optional together with
    // kCommonOptions are every option it accepts, and parseCommandLine reports anything else.
    std::vector<std::string> required;
    std::vector<std::string> optional;
    // Upper bound for --weeks; 0 where weeks is in neither list, so --weeks is refused before this
    // bound is ever read.
    int maxWeeks;
    // Options shown after the name in the help text's example line; empty for none.
    const char* example;
};

// Built once on first use; findDocument hands out pointers into this vector, which stay valid for
// the rest of the program. The order here is the order of the help text and of the known list in
// error messages.
const std::vector<DocumentOption>& documentOptions() {
    static const std::vector<DocumentOption> kDocuments = {
        {"schedule", doc_kind::Schedule, {"from", "weeks"}, {}, 156, "--from 2026-12-13 --weeks 8"},
        {"speaker-talks",
         doc_kind::SpeakerTalks,
         {},
         {"congregation", "circuit"},
         0,
         "--congregation Assen"},
        {"talk-speakers", doc_kind::TalkSpeakers, {}, {}, 0, ""},
        {"talk-years", doc_kind::TalkYears, {}, {}, 0, ""},
        {"exchange-list", doc_kind::ExchangeList, {"congregation"}, {}, 0, "--congregation Emmen"},
        {"guest-phone-list",
         doc_kind::GuestPhoneList,
         {"from", "weeks"},
         {},
         18,
         "--from 2026-12-13 --weeks 12"},
        {"outgoing-phone-list", doc_kind::OutgoingPhoneList, {}, {}, 0, ""},
        {"reader-list", doc_kind::ReaderList, {}, {}, 0, ""},
        {"local-worksheet",
         doc_kind::LocalWorksheet,
         {"from", "weeks"},
         {},
         144,
         "--from 2026-09-06 --weeks 36"},
        {"local-speakers", doc_kind::LocalSpeakers, {}, {}, 0, ""},
        {"talk-coordinators", doc_kind::TalkCoordinators, {}, {}, 0, ""},
        {"outgoing-note",
         doc_kind::OutgoingNote,
         {"from", "slot"},
         {},
         0,
         "--from 2026-12-13 --slot 1"},
        {"guest-letter", doc_kind::GuestLetter, {"from"}, {}, 0, "--from 2026-12-13"},
        {"local-assignments",
         doc_kind::LocalAssignments,
         {"brother"},
         {},
         0,
         "--brother \"Jan Bakker\""},
        {"wishlist", doc_kind::WishList, {}, {}, 0, ""},
    };
    return kDocuments;
}

// Options every document allows.
const std::vector<std::string> kCommonOptions = {"today"};

// Joins the names of built kinds with ", " in table order; a kind that is not built is never
// offered.
std::string knownDocuments() {
    std::string names;
    for (const auto& d : documentOptions())
        if (documentBuilt(d.kind)) names += (names.empty() ? "" : ", ") + std::string(d.name);
    return names;
}

// A document whose kind is not built is reported as unknown, the same as a misspelt name.
const DocumentOption* findDocument(const std::string& name) {
    for (const auto& d : documentOptions())
        if (name == d.name && documentBuilt(d.kind)) return &d;
    return nullptr;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Splits "--name=value" and "--name value"; false when the value is missing.
bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string& name,
               std::string& value) {
    // Expects args[i] to begin with "--". With "--weeks=8" the name is "weeks", the value "8" and
    // i stays; a value may itself hold '=' since the split is at the first one. With "--weeks 8"
    // the next argument is the value whatever it looks like, and i moves onto it. "--weeks" as the
    // last argument returns false with the name already set for the error message.
    const std::string& arg = args[i];
    const auto eq = arg.find('=');
    if (eq != std::string::npos) {
        name = arg.substr(2, eq - 2);
        value = arg.substr(eq + 1);
        return true;
    }
    name = arg.substr(2);
    if (i + 1 >= args.size()) return false;
    value = args[++i];
    return true;
}

// A clock that answers the day --today names.
class FixedDayClock : public Clock {
public:
    // Holds the date from --today, of which parseDate sets only year, month and day.
    explicit FixedDayClock(LocalDateTime day) : day_(day) {}
    LocalDateTime now() const override { return day_; }

private:
    LocalDateTime day_;
};

// A store message on the command line: one line on the error stream, answered with its
// default.
class StreamMessages : public Messages {
public:
    explicit StreamMessages(std::ostream& err) : err_(err) {}
    // Line breaks inside the text become spaces so each message stays one line on the error
    // stream; the default answer lets the read-only start-up continue with nobody to reply.
    MsgResult show(const std::string& text, const std::string&, MsgButtons, MsgIcon,
                   MsgResult defaultButton) override {
        std::string line = text;
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        err_ << "ambon --pdf: " << line << '\n';
        return defaultButton;
    }

private:
    std::ostream& err_;
};

// Why the folder cannot be read, or nothing when it can.
std::optional<std::string> unreadableFolder(const std::filesystem::path& dir) {
    // The error_code overload of status reports a failure instead of throwing; when it failed, the
    // error's own text explains the absence, otherwise the standard no-such-file text is used.
    std::error_code ec;
    const auto status = std::filesystem::status(dir, ec);
    if (!std::filesystem::exists(status))
        return ec ? ec.message() : std::generic_category().message(ENOENT);
    if (!std::filesystem::is_directory(status)) return std::generic_category().message(ENOTDIR);
    // Opening a listing checks that the folder may be read, which the existence and directory
    // tests above do not.
    std::filesystem::directory_iterator listing(dir, ec);
    if (ec) return ec.message();
    return std::nullopt;
}

int parseCount(const std::string& text) {
    // Digits only, at most six, so the value cannot overflow an int: "12" gives 12, "007" gives 7,
    // while "", "1e3" or "-4" give -1, which the range checks below refuse as less than 1.
    if (text.empty() || text.size() > 6) return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Trims and lowers A to Z only; other bytes, such as accented letters, are compared as they stand,
// so é and É do not match.
std::string folded(const std::string& text) {
    std::string out = trimmed(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The one entry whose shown name (or one of its other forms) is the name asked for, in
// any case; otherwise an error that lists the names that come close.
struct NameMatch {
    int index = -1;
    std::string error;
};
// Each entry of forms is one candidate's forms with the shown name first, and must hold at least
// one. A form equal to the wanted text after folding is exact; a form containing it is close. A
// single exact candidate wins even when others are close; two or more exact ones are an error
// listing them. Asking "assen" among "Assen" and "Assen-Zuid" returns the index of "Assen", the
// only exact one.
NameMatch matchName(const std::vector<std::vector<std::string>>& forms, const std::string& wanted,
                    const std::string& what) {
    NameMatch m;
    const std::string key = folded(wanted);
    std::vector<int> exact;
    std::vector<std::string> close;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        bool isExact = false, isClose = false;
        for (const auto& form : forms[i]) {
            const std::string f = folded(form);
            if (f == key) isExact = true;
            // An empty key would be contained in every name, so it never counts as close; a blank
            // wanted text can only match a blank form exactly.
            if (!key.empty() && f.find(key) != std::string::npos) isClose = true;
        }
        if (isExact) exact.push_back(static_cast<int>(i));
        // Exact candidates also join the close list, so close is never empty when exact is not.
        if (isExact || isClose) close.push_back(forms[i].front());
    }
    auto list = [](const std::vector<std::string>& names) {
        std::string out;
        // At most ten names are listed; beyond that the list ends in ", ...".
        const std::size_t shown = std::min<std::size_t>(names.size(), 10);
        for (std::size_t i = 0; i < shown; ++i) out += (i ? ", " : "") + names[i];
        if (names.size() > shown) out += ", ...";
        return out;
    };
    if (exact.size() == 1) {
        m.index = exact.front();
    } else if (exact.size() > 1) {
        std::vector<std::string> same;
        for (int i : exact) same.push_back(forms[static_cast<std::size_t>(i)].front());
        m.error = "more than one " + what + " is called '" + wanted + "': " + list(same);
    } else if (!close.empty()) {
        m.error = "no " + what + " is called '" + wanted + "'; close are: " + list(close);
    } else {
        m.error = "no " + what + " is called '" + wanted + "'";
    }
    return m;
}

// The week index of the week that holds a date.
int weekIndexOf(const LocalDateTime& date) {
    // parseDate keeps years 2000 to 2099, so the year passed on is 0 to 99. The week index is one
    // less than the number weekOfDate gives; configureView adds the one back when it passes
    // indexes to dateText.
    return weekOfDate(makeDateCode(date.year - 2000, date.month, date.day)) - 1;
}

// Fills the view with the document's parameters from the options; an error line when an
// option names nothing the data folder holds.
std::string configureView(const CAmbDoc& doc, const Options& options,
                          const DocumentOption& document, CAmbView& view) {
    const auto value = [&](const char* name) -> const std::string* {
        auto it = options.values.find(name);
        return it == options.values.end() ? nullptr : &it->second;
    };
    const Weeks& weeks = doc.weeks();
    // Without --from the first week is index 0 and the count 1; each document that reads them
    // below requires --from.
    int first = 0;
    int count = 1;
    if (const std::string* from = value("from")) {
        // parseCommandLine refuses a --from that does not parse, so the dereference is on a valid
        // date; a --weeks that is given is already in range, and a missing one leaves the count at
        // 1.
        first = weekIndexOf(*parseDate(*from));
        if (const std::string* n = value("weeks")) count = parseCount(*n);
        // Both the first and the last week asked for must lie in the table: with first 100 and
        // count 8, weeks 100 and 107 are tested.
        if (!weeks.inWindow(first) || !weeks.inWindow(first + count - 1)) {
            // The message names the dates of the table's first and last weeks so the user sees the
            // range --from may use.
            const int lastIndex = weeks.firstWeek() + kWeekWindow - 1;
            return "the weeks from " + *from + " lie outside the week table, which runs from " +
                   doc.dateText(weeks.firstWeek() + 1, 2, 1) + " to " +
                   doc.dateText(lastIndex + 1, 2, 7);
        }
    }
    // A congregation is matched on its shown name only.
    if (const std::string* name = value("congregation")) {
        std::vector<std::vector<std::string>> forms;
        for (std::size_t i = 0; i < doc.congregations().count(); ++i)
            forms.push_back({doc.congregations().congregationName(i, false)});
        const NameMatch m = matchName(forms, *name, "congregation");
        if (m.index < 0) return m.error;
        view.listCongId = doc.congregations().entry(static_cast<std::size_t>(m.index)).congId;
    }
    if (const std::string* name = value("circuit")) {
        std::vector<std::vector<std::string>> forms;
        for (std::size_t i = 0; i < doc.circuits().count(); ++i)
            forms.push_back({doc.circuits().name(i)});
        const NameMatch m = matchName(forms, *name, "circuit");
        if (m.index < 0) return m.error;
        view.listCircuitId = doc.circuits().records()[static_cast<std::size_t>(m.index)].id;
    }
    // A brother may be named in either of the two forms brotherName gives, so both go in, the
    // first being the one listed in errors.
    if (const std::string* name = value("brother")) {
        std::vector<std::vector<std::string>> forms;
        for (std::size_t i = 0; i < doc.brothers().count(); ++i)
            forms.push_back(
                {doc.brothers().brotherName(i, false), doc.brothers().brotherName(i, true)});
        const NameMatch m = matchName(forms, *name, "brother");
        if (m.index < 0) return m.error;
        view.letterBrotherId = doc.brothers().entry(static_cast<std::size_t>(m.index)).brotherId;
    }
    // The schedule is set through showSchedule and returns at once without reaching showDocument;
    // every other kind gets its own parameters first and then showDocument.
    switch (document.kind) {
        case doc_kind::Schedule:
            view.showSchedule(first, count);
            return {};
        case doc_kind::GuestPhoneList:
        case doc_kind::LocalWorksheet:
            view.listFirstWeek = first;
            view.listWeekCount = count;
            break;
        // The local speakers always list the home congregation with no circuit filter, whatever
        // the view held before.
        case doc_kind::LocalSpeakers:
            view.listCongId = static_cast<std::int16_t>(doc.homeCongId());
            view.listCircuitId = 0;
            break;
        case doc_kind::OutgoingNote:
            view.letterWeek = first;
            // --slot is required for this document and counts from 1, the view from 0: --slot 1
            // gives letterSlot 0.
            view.letterSlot = parseCount(*value("slot")) - 1;
            break;
        case doc_kind::GuestLetter:
            view.letterWeek = first;
            break;
        default:
            break;
    }
    view.showDocument(document.kind);
    return {};
}

// The modes that write one output: the option, its mode and what it needs.
struct OutputMode {
    const char* name;
    Mode mode;
    // The thing the mode's value names, used in the error "--pdf needs the PDF file to write".
    const char* what;
};

// Matches the option exactly or followed by '=': "--pdf" and "--pdf=out.pdf" match, "--pdfx" does
// not.
const OutputMode* outputMode(const std::string& arg) {
    static const OutputMode kModes[] = {
        {"--pdf", Mode::Pdf, "the PDF file to write"},
        {"--ics", Mode::Ics, "the calendar file to write"},
        {"--backup", Mode::Backup, "the folder to write the backup set into"},
        {"--export-schedule", Mode::ExportSchedule, "the text file to write"},
    };
    for (const auto& m : kModes) {
        const std::string name = m.name;
        if (arg == name || arg.rfind(name + "=", 0) == 0) return &m;
    }
    return nullptr;
}

// The options of --ics, --backup and --export-schedule: those each takes, those it needs,
// dates that exist and week counts in range. Empty when all is well.
std::string checkExportOptions(const Options& options, const std::string& mode) {
    // --today is taken by every export mode. --backup takes nothing else, --ics may add --from,
    // --weeks and --brother but needs none, and --export-schedule needs --from and --weeks.
    std::vector<std::string> allowed = {"today"};
    std::vector<std::string> required;
    if (options.mode == Mode::Ics) {
        allowed.insert(allowed.end(), {"from", "weeks", "brother"});
    } else if (options.mode == Mode::ExportSchedule) {
        required = {"from", "weeks"};
        allowed.insert(allowed.end(), required.begin(), required.end());
    }
    // Checks run in a fixed order and the first failure is returned: unknown option, missing
    // option, bad date, week count, blank brother name.
    for (const auto& [name, value] : options.values)
        if (!contains(allowed, name)) return mode + " takes no --" + name;
    for (const auto& name : required)
        if (options.values.count(name) == 0) return mode + " needs --" + name;
    for (const char* dateOption : {"from", "today"}) {
        auto it = options.values.find(dateOption);
        if (it != options.values.end() && !parseDate(it->second))
            return "--" + std::string(dateOption) + " wants a date YYYY-MM-DD, not '" + it->second +
                   "'";
    }
    if (auto it = options.values.find("weeks"); it != options.values.end()) {
        const int n = parseCount(it->second);
        if (n < 1 || n > kMaxExportWeeks)
            return "--weeks wants a number from 1 to " + std::to_string(kMaxExportWeeks) +
                   ", not '" + it->second + "'";
    }
    // Only a name of nothing but spaces is refused here; whether it matches a brother is not
    // checked, as no data is loaded at this point.
    if (auto it = options.values.find("brother");
        it != options.values.end() && trimmed(it->second).empty())
        return "--brother wants a name";
    return {};
}

}  // namespace

// Same matching as the --brother option of --pdf: both name forms per brother, in any case.
// Returns the error text, or empty with brotherId set; after an error brotherId is left as it was.
std::string findBrotherByName(const CAmbDoc& doc, const std::string& name,
                              std::int16_t& brotherId) {
    std::vector<std::vector<std::string>> forms;
    for (std::size_t i = 0; i < doc.brothers().count(); ++i)
        forms.push_back(
            {doc.brothers().brotherName(i, false), doc.brothers().brotherName(i, true)});
    const NameMatch m = matchName(forms, name, "brother");
    if (m.index < 0) return m.error;
    brotherId = doc.brothers().entry(static_cast<std::size_t>(m.index)).brotherId;
    return {};
}

std::optional<LocalDateTime> parseDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The shape is checked before sscanf; the digit test below then refuses forms sscanf would
    // accept, such as "2024-+1-05", where %2d reads "+1".
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // %c is filled only by a character after the day, so "2024-01-5x" gives four fields and is
    // refused, while a true date gives exactly three.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    if (y < 2000 || y > 2099 || m < 1 || m > 12) return std::nullopt;
    // Gregorian leap years: 2024-02-29 is accepted, 2023-02-29 refused; within 2000 to 2099 the
    // divisible-by-four rule decides, 2000 being a leap year too.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d < 1 || d > days[m - 1]) return std::nullopt;
    // Only year, month and day are set; the time fields keep LocalDateTime's defaults.
    LocalDateTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    return t;
}

Parsed parseCommandLine(const std::vector<std::string>& args) {
    Parsed p;
    // Without a leading option the first argument, if any, is the data folder for the planner, and
    // any further arguments are not looked at.
    if (args.empty() || args[0].rfind("--", 0) != 0) {
        if (!args.empty()) p.options.dataDir = args[0];
        return p;
    }
    const std::string& mode = args[0];
    std::size_t i = 1;
    if (mode == "--help") {
        p.options.mode = Mode::Help;
    } else if (mode == "--check") {
        p.options.mode = Mode::Check;
    } else if (const OutputMode* output = outputMode(mode)) {
        p.options.mode = output->mode;
        // The output value is read from position 0, either after '=' in the mode itself or from
        // the next argument; an empty value such as "--pdf=" counts as missing. Parsing resumes
        // after whatever takeValue consumed.
        std::size_t at = 0;
        std::string name;
        if (!takeValue(args, at, name, p.options.output) || p.options.output.empty()) {
            p.error = std::string(output->name) + " needs " + output->what;
            return p;
        }
        i = at + 1;
    } else {
        p.error = "unknown option " + mode + " (ambon --help lists them)";
        return p;
    }

    bool haveDir = false;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An argument longer than "--" that starts with it is an option; any other, a bare "--"
        // included, names the data folder, and only one may.
        if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
            // --help and --check take a data folder but no options.
            if (p.options.mode == Mode::Help || p.options.mode == Mode::Check) {
                p.error = "unknown option " + arg + " for " + mode;
                return p;
            }
            std::string name, value;
            if (!takeValue(args, i, name, value)) {
                p.error = "--" + name + " needs a value";
                return p;
            }
            if (name == "doc" && p.options.mode != Mode::Pdf) {
                p.error = "unknown option --doc for " + mode;
                return p;
            }
            // --doc is kept apart from the other values and a repeat replaces it, while any other
            // option given twice is an error.
            if (name == "doc") {
                p.options.document = value;
            } else if (p.options.values.count(name) != 0) {
                p.error = "--" + name + " is given twice";
                return p;
            } else {
                p.options.values[name] = value;
            }
            continue;
        }
        if (haveDir) {
            p.error = "more than one data folder: " + p.options.dataDir.string() + " and " + arg;
            return p;
        }
        p.options.dataDir = arg;
        haveDir = true;
    }
    // The export modes end with checkExportOptions, whose empty result means no error.
    if (p.options.mode == Mode::Ics || p.options.mode == Mode::Backup ||
        p.options.mode == Mode::ExportSchedule) {
        p.error = checkExportOptions(p.options, mode);
        return p;
    }
    // --help and --check need no further checks.
    if (p.options.mode != Mode::Pdf) return p;

    if (p.options.document.empty()) {
        p.error = "--pdf needs --doc with one of: " + knownDocuments();
        return p;
    }
    const DocumentOption* doc = findDocument(p.options.document);
    if (doc == nullptr) {
        p.error = "unknown --doc " + p.options.document + "; known: " + knownDocuments();
        return p;
    }
    // Checks for --doc run in this order and stop at the first failure: an option the document
    // does not take, a missing one, a bad date, then the week count and slot ranges.
    for (const auto& [name, value] : p.options.values) {
        if (!contains(doc->required, name) && !contains(doc->optional, name) &&
            !contains(kCommonOptions, name)) {
            p.error = "--doc " + p.options.document + " takes no --" + name;
            return p;
        }
    }
    for (const auto& name : doc->required) {
        if (p.options.values.count(name) == 0) {
            p.error = "--doc " + p.options.document + " needs --" + name;
            return p;
        }
    }
    for (const char* dateOption : {"from", "today"}) {
        auto it = p.options.values.find(dateOption);
        if (it != p.options.values.end() && !parseDate(it->second)) {
            p.error = "--" + std::string(dateOption) + " wants a date YYYY-MM-DD, not '" +
                      it->second + "'";
            return p;
        }
    }
    if (auto it = p.options.values.find("weeks"); it != p.options.values.end()) {
        const int n = parseCount(it->second);
        // A document that takes no --weeks never reaches here with one, the check above having
        // refused it; for the others maxWeeks is the bound, 18 for guest-phone-list.
        if (n < 1 || n > doc->maxWeeks) {
            p.error = "--weeks wants a number from 1 to " + std::to_string(doc->maxWeeks) +
                      ", not '" + it->second + "'";
            return p;
        }
    }
    if (auto it = p.options.values.find("slot"); it != p.options.values.end()) {
        const int n = parseCount(it->second);
        if (n < 1 || n > WeekRecord::kOutSlots) {
            p.error = "--slot wants a number from 1 to 6, not '" + it->second + "'";
            return p;
        }
    }
    return p;
}

// Document lines and examples come from documentOptions, so only built documents appear and a new
// entry there shows up here without editing the text.
std::string helpText() {
    std::string text =
        "Usage:\n"
        "  ambon [DIR]\n"
        "      Starts the planner on the data folder DIR (the working directory when none\n"
        "      is named).\n"
        "      Example: ambon ~/Ambon\n"
        "  ambon --check [DIR]\n"
        "      Loads DIR without writing to it and lists each data file with the number of\n"
        "      records it holds, then anything odd it found.\n"
        "      Example: ambon --check ~/Ambon\n"
        "  ambon --pdf OUT.pdf --doc DOCUMENT [OPTIONS] [--today YYYY-MM-DD] [DIR]\n"
        "      Writes a printed document to OUT.pdf exactly as it would be printed, without\n"
        "      a display and without writing anything into DIR. Dates pick the week that\n"
        "      holds them; names are matched as the planner shows them, in any case.\n"
        "      --today sets today's date for the document (default: today).\n"
        "      Documents and their options:\n";
    for (const auto& d : documentOptions()) {
        if (!documentBuilt(d.kind)) continue;
        // Placeholder in a usage line: DATE for --from, N for --weeks and --slot, NAME for any
        // other option.
        const auto placeholder = [](const std::string& option) {
            if (option == "from") return " DATE";
            if (option == "weeks" || option == "slot") return " N";
            return " NAME";
        };
        std::string line = "        " + std::string(d.name);
        for (const auto& r : d.required) line += " --" + r + placeholder(r);
        for (const auto& o : d.optional) line += " [--" + o + placeholder(o) + "]";
        text += line + "\n";
    }
    text +=
        "      Example: ambon --pdf schema.pdf --doc schedule --from 2026-12-13 --weeks 8 "
        "~/Ambon\n";
    // The schedule's example is written above by hand; every other built document gets one, with
    // its example options when it has any.
    for (const auto& d : documentOptions()) {
        if (!documentBuilt(d.kind) || d.kind == doc_kind::Schedule) continue;
        text += "      Example: ambon --pdf " + std::string(d.name) + ".pdf --doc " + d.name +
                (*d.example ? " " + std::string(d.example) : std::string()) + " ~/Ambon\n";
    }
    text +=
        "  ambon --ics OUT.ics [--from DATE] [--weeks N] [--brother NAME] [--today DATE] [DIR]\n"
        "      Writes the schedule as an iCalendar file for calendar programs: a meeting\n"
        "      event for each local talk, an event at the visited congregation for each\n"
        "      outgoing talk, the special events as whole days. --brother gives one\n"
        "      brother's assignments instead. From the week of --from (default: today)\n"
        "      for --weeks weeks (default 26, at most 156), in the time zone of the\n"
        "      settings (Europe/Amsterdam unless set otherwise).\n"
        "      Example: ambon --ics schema.ics --from 2026-12-13 --weeks 26 ~/Ambon\n"
        "      Example: ambon --ics jan.ics --brother \"Jan Bakker\" ~/Ambon\n"
        "  ambon --backup TARGET [--today DATE] [DIR]\n"
        "      Writes one backup set of DIR into the folder TARGET (made when missing),\n"
        "      replacing a set made earlier the same day and keeping the newest 30 sets;\n"
        "      only real backup sets are ever removed. TARGET may not be DIR itself.\n"
        "      Example: ambon --backup \"$HOME/Ambon backups\" ~/Ambon\n"
        "  ambon --export-schedule OUT.txt --from DATE --weeks N [DIR]\n"
        "      Writes the tab-separated schedule export (as \"Exporteer\" does) of N weeks\n"
        "      (1 to 156) from the week of DATE to OUT.txt.\n"
        "      Example: ambon --export-schedule schema.txt --from 2026-12-13 --weeks 8 "
        "~/Ambon\n"
        "  ambon --help\n"
        "      Shows this text.\n"
        "\n"
        "Exit codes: 0 done, 1 the data folder cannot be read, 2 bad arguments, 3 the\n"
        "output cannot be written. Each error is one line on the error output. No mode\n"
        "writes into DIR; an output that would replace one of its data files is refused\n"
        "with exit code 3.\n";
    return text;
}

// Steps run in an order that keeps each exit code meaningful: unknown document and unreadable
// folder are reported before start-up, bad option values before anything is written, and the
// output path is compared with the data files only once the document is made. write returns an
// empty text on success, otherwise the reason it failed.
int runPdf(const Options& options, const Clock& clock, std::ostream& err, const PdfWriter& write,
           PictureDecoder* pictures) {
    // Looked up again, so an unknown or unbuilt name is refused here too.
    const DocumentOption* document = findDocument(options.document);
    if (document == nullptr) {
        err << "ambon --pdf: unknown --doc " << options.document << '\n';
        return kBadArguments;
    }
    std::filesystem::path dir = options.dataDir;
    // No folder named means the working directory; if even that cannot be found, the message names
    // ".".
    if (dir.empty()) {
        std::error_code ec;
        dir = std::filesystem::current_path(ec);
        if (ec) {
            err << "ambon --pdf: cannot read the data folder .: " << ec.message() << '\n';
            return kUnreadableData;
        }
    }
    if (auto reason = unreadableFolder(dir)) {
        err << "ambon --pdf: cannot read the data folder " << dir.string() << ": " << *reason
            << '\n';
        return kUnreadableData;
    }

    // --today replaces the caller's clock with one fixed on that date; parseCommandLine has
    // already refused a --today that does not parse.
    std::optional<FixedDayClock> today;
    if (auto it = options.values.find("today"); it != options.values.end())
        today.emplace(*parseDate(it->second));
    const Clock& useClock = today ? static_cast<const Clock&>(*today) : clock;

    StreamMessages messages(err);
    CAmbDoc doc(useClock, messages);
    StartOptions start;
    start.readOnly = true;
    // A read-only start writes nothing into the folder; problems found while loading go to err
    // through StreamMessages and do not stop the run.
    doc.startUp(dir, start);
    doc.loadFonts(false);

    CAmbView view;
    if (const std::string problem = configureView(doc, options, *document, view);
        !problem.empty()) {
        err << "ambon --pdf: " << problem << '\n';
        return kBadArguments;
    }
    std::unique_ptr<PrintDocument> printable = makeDocument(doc, view, pictures);
    if (!printable) {
        err << "ambon --pdf: the document " << options.document << " cannot be made\n";
        return kBadArguments;
    }
    // An output path that names one of the folder's data files is refused before anything is
    // written.
    if (const std::string data = dataFileAt(doc, options.output); !data.empty()) {
        err << "ambon --pdf: will not write " << options.output << ": that is the data file "
            << data << " of the data folder\n";
        return kUnwritableOutput;
    }
    const std::string failure = write(*printable, options.output);
    if (!failure.empty()) {
        err << "ambon --pdf: cannot write " << options.output << ": " << failure << '\n';
        return kUnwritableOutput;
    }
    return kDone;
}

}  // namespace ambon::cli
