// Writing output files beside, never over, the data.
#include "exchange/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

namespace ambon {

namespace fs = std::filesystem;

namespace {

std::string systemReason(int error) {
    return std::generic_category().message(error);
}

// Lower-cases ASCII letters only, so bytes of UTF-8 characters are left as they are and names that
// differ only in non-ASCII case stay different.
std::string folded(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Both paths name the same existing entry.
bool sameEntry(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // equivalent reports an error when either path does not exist, and that counts as not the
    // same.
    const bool same = fs::equivalent(a, b, ec);
    return !ec && same;
}

// Every name that counts as part of the data set: the files read at start, the old extra file, the
// older Haitian file names, and each congregation's map file that its record names. A congregation
// whose record cannot be read is passed over.
std::vector<std::string> dataSetNames(const CAmbDoc& doc) {
    std::vector<std::string> names = files::readAtStart();
    names.push_back(files::oldExtra());
    for (auto& n : olderHaitianFileNames()) names.push_back(std::move(n));
    const auto& congs = doc.congregations();
    for (std::size_t i = 0; i < congs.count(); ++i) {
        CongregationRecord record;
        if (congs.readCongregation(i, record) != 0 && !record.mapFile.empty())
            names.push_back(record.mapFile);
    }
    return names;
}

}  // namespace

std::string writeOutputFile(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return systemReason(EISDIR);
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    // The temporary file lies in the target's folder, so the rename stays on one file system and
    // replaces the target in one step. Writing out/plan.ics in process 4321 uses
    // out/.plan.ics.tmp-4321.
    const fs::path temporary =
        folder / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()));
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return systemReason(errno);
    bool written =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // errno is taken right after the call that failed, before fclose or remove can change it.
    // fclose runs even after a failed write, so the handle is always closed.
    int error = written ? 0 : errno;
    if (written && (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0)) {
        written = false;
        error = errno;
    }
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        fs::remove(temporary, ec);
        // EIO is reported when the failing call left errno at 0, so a failure always comes with a
        // non-empty reason.
        return systemReason(error != 0 ? error : EIO);
    }
    return {};
}

// Tests each name of the data set three ways: the output lies in the data folder under the same
// name, ignoring ASCII case; it is the data file itself under another path; or it is one of the
// files namesLike finds for that name. The first hit is returned, spelled as the data set or the
// disk spells it.
std::string dataFileAt(const CAmbDoc& doc, const fs::path& output) {
    const fs::path data = doc.dataDir().path();
    fs::path folder = output.parent_path();
    if (folder.empty()) folder = ".";
    const bool inDataFolder = sameEntry(folder, data);
    const std::string name = folded(output.filename().string());
    for (const auto& dataName : dataSetNames(doc)) {
        if (inDataFolder && folded(dataName) == name) return dataName;
        // A link or a second name of a data file, wherever it lies.
        if (sameEntry(output, data / dataName)) return dataName;
        for (const auto& onDisk : doc.dataDir().namesLike(dataName))
            if (sameEntry(output, data / onDisk)) return onDisk;
    }
    return {};
}

bool isDataFolder(const CAmbDoc& doc, const fs::path& folder) {
    return sameEntry(folder, doc.dataDir().path());
}

}  // namespace ambon
