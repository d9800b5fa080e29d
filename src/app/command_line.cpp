// Parsing the command line, the help text, and the run of `--pdf`.
#include "app/command_line.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "calendar/week_calendar.h"
#include "print/amb_view.h"
#include "print/documents.h"
#include "store/amb_doc.h"

namespace ambon::cli {

namespace {

// The documents `--doc` knows, with the options each needs and allows.
struct DocumentOption {
    const char* name;
    int kind;
    std::vector<std::string> required;
    std::vector<std::string> optional;
};

const std::vector<DocumentOption>& documentOptions() {
    static const std::vector<DocumentOption> kDocuments = {
        {"schedule", doc_kind::Schedule, {"from", "weeks"}, {}},
    };
    return kDocuments;
}

// Options every document allows.
const std::vector<std::string> kCommonOptions = {"today"};

constexpr int kMaxWeeks = 156;

std::string knownDocuments() {
    std::string names;
    for (const auto& d : documentOptions())
        names += (names.empty() ? "" : ", ") + std::string(d.name);
    return names;
}

const DocumentOption* findDocument(const std::string& name) {
    for (const auto& d : documentOptions())
        if (name == d.name) return &d;
    return nullptr;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    for (const auto& v : list)
        if (v == value) return true;
    return false;
}

// Splits "--name=value" and "--name value"; false when the value is missing.
bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string& name,
               std::string& value) {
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
    std::error_code ec;
    const auto status = std::filesystem::status(dir, ec);
    if (!std::filesystem::exists(status))
        return ec ? ec.message() : std::generic_category().message(ENOENT);
    if (!std::filesystem::is_directory(status)) return std::generic_category().message(ENOTDIR);
    std::filesystem::directory_iterator listing(dir, ec);
    if (ec) return ec.message();
    return std::nullopt;
}

int parseCount(const std::string& text) {
    if (text.empty() || text.size() > 6) return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::optional<LocalDateTime> parseDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    if (y < 2000 || y > 2099 || m < 1 || m > 12) return std::nullopt;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d < 1 || d > days[m - 1]) return std::nullopt;
    LocalDateTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    return t;
}

Parsed parseCommandLine(const std::vector<std::string>& args) {
    Parsed p;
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
    } else if (mode == "--pdf" || mode.rfind("--pdf=", 0) == 0) {
        p.options.mode = Mode::Pdf;
        std::size_t at = 0;
        std::string name;
        if (!takeValue(args, at, name, p.options.output) || p.options.output.empty()) {
            p.error = "--pdf needs the PDF file to write";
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
        if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
            if (p.options.mode != Mode::Pdf) {
                p.error = "unknown option " + arg + " for " + mode;
                return p;
            }
            std::string name, value;
            if (!takeValue(args, i, name, value)) {
                p.error = "--" + name + " needs a value";
                return p;
            }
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
        if (n < 1 || n > kMaxWeeks) {
            p.error = "--weeks wants a number from 1 to " + std::to_string(kMaxWeeks) + ", not '" +
                      it->second + "'";
            return p;
        }
    }
    return p;
}

std::string helpText() {
    return "Usage:\n"
           "  ambon [DIR]\n"
           "      Starts the planner on the data folder DIR (the working directory when none\n"
           "      is named).\n"
           "      Example: ambon ~/Ambon\n"
           "  ambon --check [DIR]\n"
           "      Loads DIR without writing to it and lists each data file with the number of\n"
           "      records it holds, then anything odd it found.\n"
           "      Example: ambon --check ~/Ambon\n"
           "  ambon --pdf OUT.pdf --doc schedule --from YYYY-MM-DD --weeks N [--today YYYY-MM-DD]"
           " [DIR]\n"
           "      Writes the printed schedule of N weeks (1 to 156), starting with the week\n"
           "      that holds the date, to OUT.pdf, as it would be printed; without a display\n"
           "      and without writing anything into DIR. --today sets the date of the\n"
           "      printing stamp (default: today).\n"
           "      Example: ambon --pdf schema.pdf --doc schedule --from 2026-12-13 --weeks 8 "
           "~/Ambon\n"
           "  ambon --help\n"
           "      Shows this text.\n"
           "\n"
           "Exit codes: 0 done, 1 the data folder cannot be read, 2 bad arguments, 3 the\n"
           "output cannot be written. Each error is one line on the error output.\n";
}

int runPdf(const Options& options, const Clock& clock, std::ostream& err, const PdfWriter& write) {
    std::filesystem::path dir = options.dataDir;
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

    std::optional<FixedDayClock> today;
    if (auto it = options.values.find("today"); it != options.values.end())
        today.emplace(*parseDate(it->second));
    const Clock& useClock = today ? static_cast<const Clock&>(*today) : clock;

    StreamMessages messages(err);
    CAmbDoc doc(useClock, messages);
    StartOptions start;
    start.readOnly = true;
    doc.startUp(dir, start);
    doc.loadFonts(false);

    CAmbView view;
    if (options.document == "schedule") {
        const LocalDateTime from = *parseDate(options.values.at("from"));
        const int count = parseCount(options.values.at("weeks"));
        const int first = weekOfDate(makeDateCode(from.year - 2000, from.month, from.day)) - 1;
        const Weeks& weeks = doc.weeks();
        if (!weeks.inWindow(first) || !weeks.inWindow(first + count - 1)) {
            const int lastIndex = weeks.firstWeek() + kWeekWindow - 1;
            err << "ambon --pdf: the weeks from " << options.values.at("from")
                << " lie outside the week table, which runs from "
                << doc.dateText(weeks.firstWeek() + 1, 2, 1) << " to "
                << doc.dateText(lastIndex + 1, 2, 7) << '\n';
            return kBadArguments;
        }
        view.showSchedule(first, count);
    }
    std::unique_ptr<PrintDocument> document = makeDocument(doc, view);
    if (!document) {
        err << "ambon --pdf: the document " << options.document << " cannot be made\n";
        return kBadArguments;
    }
    const std::string failure = write(*document, options.output);
    if (!failure.empty()) {
        err << "ambon --pdf: cannot write " << options.output << ": " << failure << '\n';
        return kUnwritableOutput;
    }
    return kDone;
}

}  // namespace ambon::cli
