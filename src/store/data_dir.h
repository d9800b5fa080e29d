// The data directory: every data file is dataDir / name. Whole-file rewrites go
// through a temporary file and a rename, so a crash never leaves half a file; slot
// writes touch only their own bytes. In read-only mode nothing is ever written.
//
// A data set may come from a system that does not mind the case of file names, so a name
// is found in any case ("SPEAKERS.DAT" answers to "speakers.dat"); the name as spelt wins
// when it is there. Only regular files are read or written: a pipe or a device in place
// of a data file is taken as unreadable and never blocks the program. A data file that is
// a symbolic link is written through to its target, by slot writes and whole-file
// rewrites alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace ambon {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a whole file as a loader reads it once and drops it. Unlike Bytes, the
// buffer is not cleared before the file is read into it: the tables read every file at
// start-up, and clearing a large one costs as much as parsing parts of it.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::size_t capacity)
        : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(capacity)), capacity_(capacity) {}

    const std::uint8_t* data() const { return bytes_.get(); }
    std::uint8_t* data() { return bytes_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const std::uint8_t* begin() const { return data(); }
    const std::uint8_t* end() const { return data() + size_; }
    operator std::span<const std::uint8_t>() const { return {data(), size_}; }

    std::size_t capacity() const { return capacity_; }
    // Sets the size (at most the capacity) after bytes were written into data().
    void setSize(std::size_t size) { size_ = size; }
    // Makes room for at least capacity bytes, keeping the bytes held.
    void reserve(std::size_t capacity);

private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

// What a look at a data file finds, without reading it.
struct FileProbe {
    enum class State {
        Missing,     // no entry by that name (in any case)
        Readable,    // a regular file that opens for reading
        NotRegular,  // a folder, pipe, socket or device, or a link to one
        Unreadable,  // there, but it cannot be opened (error tells why)
    };
    State state = State::Missing;
    std::error_code error;
};

// Why a folder cannot serve as the data directory: it is missing, no folder, or cannot be
// listed; with forWriting also when no file can be made in it. No error when it can.
std::error_code dataFolderError(const std::filesystem::path& dir, bool forWriting);

class DataDir {
public:
    DataDir() = default;
    explicit DataDir(std::filesystem::path dir, bool readOnly = false)
        : dir_(std::move(dir)), readOnly_(readOnly) {}

    const std::filesystem::path& path() const { return dir_; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // The file's full path as messages show it (the platform's separator), under the
    // name found on disk.
    std::string fullPath(const std::string& name) const;
    // The path of the file: the name as spelt when the directory holds it, else the first
    // (in byte order) entry whose name differs only in the case of ASCII letters, else
    // the name as spelt.
    std::filesystem::path file(const std::string& name) const;
    // Every entry whose name equals name but for the case of ASCII letters, sorted.
    std::vector<std::string> namesLike(const std::string& name) const;

    // A regular file (or a link to one) of that name.
    bool exists(const std::string& name) const;
    // Any entry of that name, whatever it is: what is there must not be replaced by a
    // fresh file.
    bool present(const std::string& name) const;
    FileProbe probe(const std::string& name) const;
    // Size in bytes, 0 when the file cannot be opened.
    std::uint64_t fileSize(const std::string& name) const;
    // The whole file, or nothing when it cannot be opened.
    std::optional<Bytes> readAll(const std::string& name) const;
    // The same, telling why the file could not be read (a missing file, a folder, no
    // permission) for a message that names the reason.
    std::optional<Bytes> readAll(const std::string& name, std::error_code& error) const;
    // The same as FileBytes, for a loader.
    std::optional<FileBytes> readFile(const std::string& name) const;
    // count bytes from offset; fewer at the end of the file; nothing when it cannot be opened.
    std::optional<Bytes> readAt(const std::string& name, std::uint64_t offset,
                                std::size_t count) const;
    // count bytes from each offset through one open of the file; fewer at its end.
    std::optional<std::vector<Bytes>> readAtEach(const std::string& name,
                                                 std::span<const std::uint64_t> offsets,
                                                 std::size_t count) const;

    // Replaces the whole file atomically. False when it cannot be written (or read-only).
    bool writeWhole(const std::string& name, std::span<const std::uint8_t> bytes) const;
    // The two halves of writeWhole, for a caller that replaces several files at once:
    // stageWhole writes the new bytes beside the file under a temporary name (refusing as
    // writeWhole refuses), commitStaged renames them over the file, dropStaged throws them
    // away. So every file can be prepared before the first one is replaced.
    bool stageWhole(const std::string& name, std::span<const std::uint8_t> bytes) const;
    bool commitStaged(const std::string& name) const;
    void dropStaged(const std::string& name) const;
    bool writeWhole(const std::string& name, const std::string& text) const;
    // Writes bytes at offset into an existing file (read/write, no truncation); the file is
    // created when create is set and it does not exist.
    bool writeAt(const std::string& name, std::uint64_t offset, std::span<const std::uint8_t> bytes,
                 bool create = false) const;

    bool remove(const std::string& name) const;
    // Gives file from the new name; false when it fails.
    bool rename(const std::string& from, const std::string& to) const;

    // A file that was there but could not be read is left as it is: what the program
    // holds of it is not what the file holds, so writeWhole, writeAt, remove and rename
    // refuse it. The staged writes of a restore, which bring the file's new bytes from
    // elsewhere, may still replace it.
    void leaveUntouched(const std::string& name);
    void clearUntouched() { untouched_.clear(); }
    bool untouched(const std::string& name) const;

    // How many times something in the folder was changed through this object (a file
    // written, replaced, removed or renamed): a changed count tells that the data changed.
    std::uint64_t writeCount() const { return writes_; }

private:
    // Where a whole-file rewrite puts its bytes: the file, or the end of the chain of
    // links that starts at it.
    std::filesystem::path writeTarget(const std::string& name) const;
    std::filesystem::path stagedFile(const std::string& name) const;

    std::filesystem::path dir_;
    bool readOnly_ = false;
    std::vector<std::string> untouched_;  // names folded to lower case
    mutable std::uint64_t writes_ = 0;
};

}  // namespace ambon
