// The settings file "ambon.ini" in the data directory, held in memory between a reload
// and a save.
#pragma once

#include <cstdint>

#include "store/data_dir.h"
#include "store/ini_file.h"

namespace ambon {

class SettingsFile {
public:
    // The data directory must outlive this object; its read-only switch is honoured at
    // every save.
    explicit SettingsFile(const DataDir& dataDir) : dataDir_(dataDir) {}

    static std::string fileName();
    // No settings file is that large; one that is was not made by this program, and
    // reading it line by line would take long and much memory for nothing.
    static constexpr std::uint64_t kSizeLimit = 1024 * 1024;

    // Reads the file again; a missing or unreadable file gives an empty set of settings,
    // and so does one above the size limit, which is then left as it is. True when the
    // file was read.
    bool reload();
    // Rewrites the whole file atomically. Nothing is written in a read-only data directory
    // or over a file refused for its size; false when the file could not be written
    // (callers do not report it).
    bool save() const;
    // The size of the file the last reload refused for being too large, else 0.
    std::uint64_t refusedSize() const { return refusedSize_; }

    IniFile& ini() { return ini_; }
    const IniFile& ini() const { return ini_; }

private:
    const DataDir& dataDir_;
    IniFile ini_;
    std::uint64_t refusedSize_ = 0;
};

}  // namespace ambon
