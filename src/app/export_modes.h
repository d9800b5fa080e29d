// The command line's modes that write the plan or the data set elsewhere: `--ics`,
// `--backup` and `--export-schedule`. Each loads the data folder without writing to it.
#pragma once

#include <ostream>

#include "app/command_line.h"
#include "platform/clock.h"

namespace ambon::cli {

// Runs the mode of the options; errors are one line each on err. The exit code.
int runExportMode(const Options& options, const Clock& clock, std::ostream& err);

}  // namespace ambon::cli
