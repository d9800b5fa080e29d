// Files the program writes outside its data folder (a calendar, a schedule export): each
// is written whole through a temporary file and a rename, and never over a data file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "store/amb_doc.h"

namespace ambon {

// Writes the bytes to path as a whole: a temporary file beside it, flushed to disk, then
// renamed over it. The system's reason when it failed (nothing is left behind then);
// empty when it worked.
std::string writeOutputFile(const std::filesystem::path& path, std::string_view bytes);

// The data file that writing to output would replace: a file of the data set (the data
// files, the settings file, the congregations' maps) in the data folder, in any case of
// its name, or any path that leads to one of them. Empty when output touches none.
std::string dataFileAt(const CAmbDoc& doc, const std::filesystem::path& output);

// The same for a folder the user names as a target: whether it is the data folder itself.
bool isDataFolder(const CAmbDoc& doc, const std::filesystem::path& folder);

}  // namespace ambon
