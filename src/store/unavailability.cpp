// Unavailable weeks of brothers.
#include "store/unavailability.h"

#include <algorithm>

namespace ambon {

namespace {
// Byte size of one stored record; the file is read as a run of records of this size.
constexpr std::size_t kSize = UnavailableRecord::kSize;
}

// Rebuilds the list from the file. The dirty flag and dropped count are reset first, so when
// readFile gives nothing the list is left empty and clean.
void Unavailability::load(int todayWeek) {
    entries_.clear();
    dirty_ = false;
    dropped_ = 0;
    auto bytes = io_.dir().readFile(files::blackout());
    if (!bytes) return;
    // The extra slot is for a short record at the end of the file.
    entries_.reserve(bytes->size() / kSize + 1);
    for (std::size_t offset = 0; offset < bytes->size(); offset += kSize) {
        // A short tail is decoded from the bytes that remain instead of being copied whole. A file
        // of 2.5 records therefore yields 3 records.
        const UnavailableRecord r = offset + kSize <= bytes->size()
                                        ? copyWholeRecord<UnavailableRecord>(bytes->data() + offset)
                                        : UnavailableRecord::decode(std::span(
                                              bytes->data() + offset, bytes->size() - offset));
        // Entries with brotherId 0, or with a week before todayWeek, are not kept; each one adds 1
        // to dropped_.
        if (r.brotherId != 0 && r.week >= todayWeek)
            entries_.push_back(r);
        else
            ++dropped_;
    }
}

bool Unavailability::save() {
    // With an empty list, or nothing changed since the last load or save, it returns true without
    // writing.
    if (entries_.empty() || !dirty_) return true;
    Bytes bytes;
    for (const auto& r : entries_) {
        // Slots cleared by the remove methods hold brotherId 0 and are left out of the file.
        if (r.brotherId == 0) continue;
        auto one = r.encode();
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    // When the write fails, dirty_ stays set, so a later save writes again.
    if (!io_.writeWhole(files::blackout(), bytes)) return false;
    dirty_ = false;
    return true;
}

bool Unavailability::isAvailable(std::int16_t brotherId, int weekNumber) const {
    for (const auto& r : entries_)
        if (r.brotherId == brotherId && r.week == weekNumber) return false;
    return true;
}

void Unavailability::addUnavailable(std::int16_t brotherId, int weekNumber, int todayWeek) {
    auto week = static_cast<std::uint16_t>(weekNumber);
    // Weeks are compared unsigned, as the week field is.
    auto expiredBelow = static_cast<std::uint16_t>(todayWeek - 1);
    dirty_ = true;
    for (auto& r : entries_) {
        // A cleared slot, or one whose week is below todayWeek - 1, is overwritten with the new
        // entry, and the check below then returns. For todayWeek 10, a slot holding week 8 is
        // reused but week 9 is kept.
        if (r.brotherId == 0 || r.week < expiredBelow) {
            r = UnavailableRecord{};
            r.brotherId = brotherId;
            r.week = week;
        }
        if (r.brotherId == brotherId && r.week == week) return;
    }
    // No slot matched or was reusable, so the entry is appended.
    UnavailableRecord r;
    r.brotherId = brotherId;
    r.week = week;
    entries_.push_back(r);
}

void Unavailability::removeUnavailable(std::int16_t brotherId, int weekNumber) {
    // Matching entries are blanked in place, not erased. dirty_ is set even when nothing matched.
    dirty_ = true;
    for (auto& r : entries_)
        if (r.brotherId == brotherId && r.week == weekNumber) r = UnavailableRecord{};
}

std::vector<int> Unavailability::unavailableWeeks(std::int16_t brotherId, int max) const {
    // A max of 0 means a limit of 55. With max 3, at most the first 3 matching weeks are returned,
    // in list order.
    std::size_t limit = max == 0 ? 55 : static_cast<std::size_t>(max);
    std::vector<int> weeks;
    for (const auto& r : entries_) {
        if (weeks.size() >= limit) break;
        if (r.brotherId == brotherId) weeks.push_back(r.week);
    }
    return weeks;
}

void Unavailability::removeBrother(std::int16_t brotherId) {
    for (auto& r : entries_) {
        if (r.brotherId == brotherId) {
            r = UnavailableRecord{};
            // dirty_ is set only when some slot was actually cleared.
            dirty_ = true;
        }
    }
}

}  // namespace ambon
