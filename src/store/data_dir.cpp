// File access for the data directory.
#include "store/data_dir.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace ambon {

namespace {

// Opening never waits: a pipe in place of a data file would otherwise hold the program
// until something writes into it. Regular files ignore the flag.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Opens for reading and keeps the descriptor only for a regular file.
int openRegular(const std::filesystem::path& path, std::error_code* error = nullptr) {
    int fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0) {
        if (error) *error = std::error_code(errno, std::generic_category());
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error)
            *error = std::make_error_code(S_ISDIR(st.st_mode) ? std::errc::is_a_directory
                                                              : std::errc::invalid_argument);
        ::close(fd);
        return -1;
    }
    return fd;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

bool sameButCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// A bare file name, which is looked up in the directory; anything with a folder in it
// is taken as it is.
bool isBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Writes all bytes to a file descriptor, retrying short writes.
bool writeFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::error_code dataFolderError(const std::filesystem::path& dir, bool forWriting) {
    auto fromErrno = [] { return std::error_code(errno, std::generic_category()); };
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return fromErrno();
    if (!S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::not_a_directory);
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) return fromErrno();
    ::closedir(listing);
    // Reading the files needs the folder to be searchable; saving them needs it writable
    // as well, since every whole-file rewrite makes a new file beside the old one.
    if (::access(dir.c_str(), forWriting ? (R_OK | W_OK | X_OK) : (R_OK | X_OK)) != 0)
        return fromErrno();
    return {};
}

std::string DataDir::fullPath(const std::string& name) const {
    return file(name).string();
}

std::vector<std::string> DataDir::namesLike(const std::string& name) const {
    std::vector<std::string> names;
    if (!isBareName(name)) return names;
    DIR* listing = ::opendir(dir_.c_str());
    if (listing == nullptr) return names;
    while (const dirent* entry = ::readdir(listing))
        if (sameButCase(entry->d_name, name)) names.emplace_back(entry->d_name);
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

std::filesystem::path DataDir::file(const std::string& name) const {
    if (!isBareName(name)) return dir_ / name;
    auto spelt = dir_ / name;
    struct stat st {};
    if (::lstat(spelt.c_str(), &st) == 0) return spelt;
    // Only when the name as spelt is missing is the directory listed.
    auto names = namesLike(name);
    return names.empty() ? spelt : dir_ / names.front();
}

bool DataDir::exists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(file(name), ec);
}

bool DataDir::present(const std::string& name) const {
    struct stat st {};
    return ::lstat(file(name).c_str(), &st) == 0;
}

FileProbe DataDir::probe(const std::string& name) const {
    const auto path = file(name);
    FileProbe result;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return result;
    // Only a regular file is opened: opening a device may do more than read.
    if (::stat(path.c_str(), &st) != 0) {
        result.state = FileProbe::State::Unreadable;
        result.error = std::error_code(errno, std::generic_category());
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.state = FileProbe::State::NotRegular;
        return result;
    }
    int fd = openRegular(path, &result.error);
    if (fd < 0) {
        // A file swapped for something else since the look above counts as no file.
        result.state =
            result.error == std::errc::invalid_argument || result.error == std::errc::is_a_directory
                ? FileProbe::State::NotRegular
                : FileProbe::State::Unreadable;
        return result;
    }
    ::close(fd);
    result.state = FileProbe::State::Readable;
    return result;
}

void DataDir::leaveUntouched(const std::string& name) {
    if (!untouched(name)) untouched_.push_back(folded(name));
}

bool DataDir::untouched(const std::string& name) const {
    if (untouched_.empty()) return false;
    return std::find(untouched_.begin(), untouched_.end(), folded(name)) != untouched_.end();
}

std::uint64_t DataDir::fileSize(const std::string& name) const {
    // One look at the file answers both whether it is a regular file and its size.
    struct stat st {};
    if (::stat(file(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<std::uint64_t>(st.st_size);
}

void FileBytes::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    FileBytes larger(capacity);
    if (size_ > 0) std::memcpy(larger.data(), data(), size_);
    larger.size_ = size_;
    *this = std::move(larger);
}

std::optional<FileBytes> DataDir::readFile(const std::string& name) const {
    int fd = openRegular(file(name));
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    // Straight into the buffer, asking for one byte more than fstat gave: once a read
    // brings the file up to that size and stops short of what was asked, the file has
    // ended, so a file that kept its size is read with one call. A file that grew
    // meanwhile fills the buffer, which then grows for the rest; a file of the process
    // table, which tells no size, is read until a read brings nothing.
    const auto size = static_cast<std::size_t>(st.st_size);
    FileBytes bytes(size + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.capacity()) {
            bytes.setSize(got);
            bytes.reserve(std::max<std::size_t>(2 * got, 4096));
        }
        const std::size_t asked = bytes.capacity() - got;
        ssize_t n = ::read(fd, bytes.data() + got, asked);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (size > 0 && got >= size && static_cast<std::size_t>(n) < asked) break;
    }
    ::close(fd);
    bytes.setSize(got);
    return bytes;
}

std::optional<Bytes> DataDir::readAll(const std::string& name) const {
    std::error_code ignored;
    return readAll(name, ignored);
}

std::optional<Bytes> DataDir::readAll(const std::string& name, std::error_code& error) const {
    error.clear();
    int fd = openRegular(file(name), &error);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = std::error_code(errno, std::generic_category());
        ::close(fd);
        return std::nullopt;
    }
    // Read straight into the result. Once the size from fstat is reached, a small probe
    // tells the end of the file from a file that grew meanwhile, whose further bytes are
    // appended; growing the result before the probe would copy every file once more.
    Bytes bytes(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    std::uint8_t probe[4096];
    for (;;) {
        const bool full = got == bytes.size();
        ssize_t n = full ? ::read(fd, probe, sizeof probe)
                         : ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::error_code(errno, std::generic_category());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        if (full) bytes.insert(bytes.end(), probe, probe + n);
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

std::optional<Bytes> DataDir::readAt(const std::string& name, std::uint64_t offset,
                                     std::size_t count) const {
    const std::uint64_t offsets[] = {offset};
    auto parts = readAtEach(name, offsets, count);
    if (!parts) return std::nullopt;
    return std::move(parts->front());
}

std::optional<std::vector<Bytes>> DataDir::readAtEach(const std::string& name,
                                                      std::span<const std::uint64_t> offsets,
                                                      std::size_t count) const {
    int fd = openRegular(file(name));
    if (fd < 0) return std::nullopt;
    std::vector<Bytes> parts;
    parts.reserve(offsets.size());
    for (std::uint64_t offset : offsets) {
        Bytes bytes(count);
        std::size_t got = 0;
        while (got < count) {
            ssize_t n =
                ::pread(fd, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
            if (n < 0) {
                if (errno == EINTR) continue;
                ::close(fd);
                return std::nullopt;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        parts.push_back(std::move(bytes));
    }
    ::close(fd);
    return parts;
}

bool DataDir::writeWhole(const std::string& name, std::span<const std::uint8_t> bytes) const {
    if (untouched(name)) return false;
    return stageWhole(name, bytes) && commitStaged(name);
}

std::filesystem::path DataDir::writeTarget(const std::string& name) const {
    // Replacing the link itself would cut the file loose from where it lives; the chain
    // is followed by hand, so that a link whose target is still missing gets it made.
    std::filesystem::path path = file(name);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) break;
        std::filesystem::path to = std::filesystem::read_symlink(path, ec);
        if (ec) break;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return path;
}

std::filesystem::path DataDir::stagedFile(const std::string& name) const {
    // Beside the file that is replaced, so that the rename stays within one file system.
    auto target = writeTarget(name);
    return target.parent_path() / ("." + target.filename().string() + ".tmp");
}

bool DataDir::stageWhole(const std::string& name, std::span<const std::uint8_t> bytes) const {
    if (readOnly_) return false;
    auto target = writeTarget(name);
    // The rename would replace a file that the user has made read-only; such a file
    // refuses the rewrite as it would refuse being opened for writing.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return false;
    auto temp = stagedFile(name);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        // Keep the permissions of the file being replaced.
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0) ::chmod(temp.c_str(), st.st_mode & 07777);
    } else {
        ::unlink(temp.c_str());
    }
    return ok;
}

bool DataDir::commitStaged(const std::string& name) const {
    if (readOnly_) return false;
    auto temp = stagedFile(name);
    if (::rename(temp.c_str(), writeTarget(name).c_str()) == 0) {
        ++writes_;
        return true;
    }
    ::unlink(temp.c_str());
    return false;
}

void DataDir::dropStaged(const std::string& name) const {
    ::unlink(stagedFile(name).c_str());
}

bool DataDir::writeWhole(const std::string& name, const std::string& text) const {
    return writeWhole(name, std::span<const std::uint8_t>(
                                reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool DataDir::writeAt(const std::string& name, std::uint64_t offset,
                      std::span<const std::uint8_t> bytes, bool create) const {
    if (readOnly_ || untouched(name)) return false;
    int flags = O_RDWR | kOpenFlags | (create ? O_CREAT : 0);
    int fd = ::open(file(name).c_str(), flags, 0644);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                             static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // A record appended to a full disk may have got in halfway; the file goes back to
    // the records it held, so that the next one starts where this one should have.
    if (!ok && offset + done > static_cast<std::uint64_t>(st.st_size))
        (void)::ftruncate(fd, st.st_size);
    ok = (::close(fd) == 0) && ok;
    if (done > 0) ++writes_;
    return ok;
}

bool DataDir::remove(const std::string& name) const {
    if (readOnly_ || untouched(name)) return false;
    if (::unlink(file(name).c_str()) != 0) return false;
    ++writes_;
    return true;
}

bool DataDir::rename(const std::string& from, const std::string& to) const {
    if (readOnly_ || untouched(from) || untouched(to)) return false;
    if (::rename(file(from).c_str(), file(to).c_str()) != 0) return false;
    ++writes_;
    return true;
}

}  // namespace ambon
