// What every table needs to reach its file: the data directory and the message boxes
// through which a failed write is reported.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "store/data_dir.h"

namespace ambon {

class StoreIo {
public:
    StoreIo(const DataDir& dir, Messages& messages) : dir_(dir), messages_(messages) {}

    const DataDir& dir() const { return dir_; }
    Messages& messages() const { return messages_; }

    // One user action may write many records of one file: while a Batch lives, each
    // message is shown once, so a file that refuses every record says so once.
    class Batch {
    public:
        explicit Batch(const StoreIo& io) : io_(io) { ++io_.batchDepth_; }
        ~Batch() {
            if (--io_.batchDepth_ == 0) io_.shownInBatch_.clear();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        const StoreIo& io_;
    };

    // A message with an OK button, shown once per batch.
    void report(const std::string& text, MsgIcon icon) const;
    // Message 1231 with the file's full path.
    void reportWriteError(const std::string& fileName) const;

    // Writes and reports a failure; the result says whether it worked.
    bool writeWhole(const std::string& fileName, std::span<const std::uint8_t> bytes) const;
    bool writeAt(const std::string& fileName, std::uint64_t offset,
                 std::span<const std::uint8_t> bytes, bool create = false) const;

private:
    const DataDir& dir_;
    Messages& messages_;
    mutable int batchDepth_ = 0;
    mutable std::vector<std::string> shownInBatch_;
};

// The names of the data files (string-table texts).
namespace files {
std::string speakers();  // "speakers.dat"
std::string extra();     // "xtend.dat"
std::string oldExtra();  // "extend.dat"
std::string congs();     // "cong.dat"
std::string circuits();  // "circuit.dat"
std::string hosts();     // "hospital.dat"
std::string talks();     // "talk.dat"
std::string topics();    // "topic.dat"
std::string history();   // "history.dat"
std::string blackout();  // "blackout.dat"
std::string specials();  // "special.dat"
std::string wishlist();  // "wishlist.dat"
std::string settings();  // "ambon.ini"
// Every file a start reads: the data files above (but for the older "extend.dat") and
// the settings file.
std::vector<std::string> readAtStart();
}  // namespace files

}  // namespace ambon
