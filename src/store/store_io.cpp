// Writing data files and reporting failures.
#include "store/store_io.h"

#include <algorithm>

#include "calendar/text_services.h"
#include "resources/string_table.h"

namespace ambon {

// Inside a batch, a text already shown is skipped, so a failure repeated for many records gives
// one box. Outside a batch, every call shows its box.
void StoreIo::report(const std::string& text, MsgIcon icon) const {
    if (batchDepth_ > 0) {
        if (std::find(shownInBatch_.begin(), shownInBatch_.end(), text) != shownInBatch_.end())
            return;
        shownInBatch_.push_back(text);
    }
    messages_.ok(text, icon);
}

void StoreIo::reportWriteError(const std::string& fileName) const {
    report(fillText(std::string(stringText(1231)), dir_.fullPath(fileName)), MsgIcon::Warning);
}

bool StoreIo::writeWhole(const std::string& fileName, std::span<const std::uint8_t> bytes) const {
    // Writes through the data directory and reports only on failure, naming the file by its full
    // path.
    if (dir_.writeWhole(fileName, bytes)) return true;
    reportWriteError(fileName);
    return false;
}

bool StoreIo::writeAt(const std::string& fileName, std::uint64_t offset,
                      std::span<const std::uint8_t> bytes, bool create) const {
    // Same as writeWhole but at a byte offset; create is passed to the directory unchanged.
    if (dir_.writeAt(fileName, offset, bytes, create)) return true;
    reportWriteError(fileName);
    return false;
}

namespace files {
// Each name is read from the string table at every call; none is kept.
std::string speakers() {
    return std::string(stringText(1244));
}
std::string extra() {
    return std::string(stringText(1114));
}
std::string oldExtra() {
    return std::string(stringText(1287));
}
std::string congs() {
    return std::string(stringText(1296));
}
std::string circuits() {
    return std::string(stringText(1186));
}
std::string hosts() {
    return std::string(stringText(1190));
}
std::string talks() {
    return std::string(stringText(1187));
}
std::string topics() {
    return std::string(stringText(1188));
}
std::string history() {
    return std::string(stringText(1189));
}
std::string blackout() {
    return std::string(stringText(1115));
}
std::string specials() {
    return std::string(stringText(1116));
}
std::string wishlist() {
    return std::string(stringText(1185));
}
std::string settings() {
    return std::string(stringText(1251));
}
// The names come in this order; oldExtra is the one file name left out.
std::vector<std::string> readAtStart() {
    return {speakers(), extra(),   congs(),    circuits(), hosts(),    talks(),
            topics(),   history(), blackout(), specials(), wishlist(), settings()};
}
}  // namespace files

}  // namespace ambon
