// The command line of `ambon`: the modes that run without a window, their options, the
// help text, and the run of `--pdf`. Every mode reads the data folder without writing to
// it. Exit codes: 0 done, 1 the data folder cannot be read, 2 bad arguments, 3 the output
// cannot be written.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "print/print_document.h"
#include "store/amb_doc.h"

namespace ambon::cli {

enum ExitCode : int { kDone = 0, kUnreadableData = 1, kBadArguments = 2, kUnwritableOutput = 3 };

// The most weeks --ics and --export-schedule write.
inline constexpr int kMaxExportWeeks = 156;

enum class Mode { Gui, Help, Check, Pdf, Ics, Backup, ExportSchedule };

struct Options {
    Mode mode = Mode::Gui;
    // The data folder; empty for the working directory.
    std::filesystem::path dataDir;
    // --pdf, --ics, --export-schedule: the file to write (--backup: the target folder), and
    // (--pdf) the document; the options by name ("from", ...).
    std::string output;
    std::string document;
    std::map<std::string, std::string> values;
};

struct Parsed {
    Options options;
    // One line saying what is wrong; empty when the arguments are sound.
    std::string error;
};

// The arguments after the program's name. A first argument that does not start with
// "--" (or none) is the window's mode with its data folder.
Parsed parseCommandLine(const std::vector<std::string>& args);

// Every mode and option with an example.
std::string helpText();

// A date YYYY-MM-DD of the years 2000 to 2099 that exists.
std::optional<LocalDateTime> parseDate(const std::string& text);

// The document's writer: draws it into a PDF file at path; returns the reason when the
// file could not be written, empty when it was.
using PdfWriter = std::function<std::string(PrintDocument& document, const std::string& path)>;

// `--pdf`: loads the data folder read-only, makes the document the options ask for and
// hands it to the writer. Errors are one line each on err. The letters read their hall
// maps with the decoder (none: drawn without a map).
int runPdf(const Options& options, const Clock& clock, std::ostream& err, const PdfWriter& write,
           PictureDecoder* pictures = nullptr);

// The one brother whose name (first name first or last name first, any case) is name;
// otherwise the line that says why not, listing the names that come close.
std::string findBrotherByName(const CAmbDoc& doc, const std::string& name, std::int16_t& brotherId);

}  // namespace ambon::cli
