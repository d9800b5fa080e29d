// The schedule as a tab-separated text file, "ptsched.txt" in the data directory, for use
// in other programs: a header line, an empty line, then one line of 33 fields per week.
#pragma once

#include <string>

#include "store/amb_doc.h"

namespace ambon {

// The file's name in the data directory.
inline constexpr const char* kScheduleExportFile = "ptsched.txt";

// The file's whole text (UTF-8) for count weeks from week index first; empty when count
// is not positive.
std::string scheduleText(const CAmbDoc& doc, int first, int count);

// Writes the weeks first .. first + count - 1 to "ptsched.txt" (Windows-1252, lines ended
// by CR LF), replacing the file as a whole, and tells the user where it went. When it
// cannot be written the write-error message names the file and the old file stays as it
// was. Nothing happens for a count of 0. True when the file was written.
bool exportSchedule(const CAmbDoc& doc, int first, int count);

}  // namespace ambon
