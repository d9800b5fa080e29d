// The congregation table and "cong.dat".
#include "store/congregations.h"

#include <algorithm>

#include "calendar/text_services.h"
#include "resources/string_table.h"

namespace ambon {

namespace {
constexpr std::size_t kBlock = CongregationRecord::kSize;
}

// Turns the stored weekday into the screen index by moving Sunday from 0 to 6 and shifting the
// rest down one; for example, stored 0 gives 6 and stored 3 gives 2.
int weekdayIndexOfStored(int stored) {
    return stored == 0 ? 6 : stored - 1;
}

// The reverse of weekdayIndexOfStored: index 6, and any index below 0 or above 6, is stored as 0,
// and 0..5 become 1..6; for example, index 2 is stored as 3.
std::uint8_t storedWeekdayOfIndex(int index) {
    return static_cast<std::uint8_t>(index >= 6 || index < 0 ? 0 : index + 1);
}

// Resetting the block count with the table means addCongregation starts over at slot 1 until the
// file is loaded again.
void Congregations::clear() {
    entries_.clear();
    congBlocks_ = 0;
}

void Congregations::load() {
    clear();
    const DataDir& dir = io_.dir();
    const std::string name = files::congs();
    auto bytes = dir.readFile(name);
    // The file is missing or could not be read; either way the table stays empty.
    if (!bytes) {
        // The new file holds its header block, so the first congregation gets block 1.
        // Whatever is there but cannot be read is left alone.
        if (!dir.readOnly() && !dir.present(name)) {
            RecordBytes<kBlock> header{};
            // The block count becomes 1 only when the header was actually written; otherwise it
            // stays 0.
            if (dir.writeWhole(name, header)) congBlocks_ = 1;
        }
        return;
    }
    const std::size_t size = bytes->size();
    // The block count rounds up so a short last block still counts, and it is capped to fit the
    // 16-bit count; for example, 700 bytes at 256 per block give 3 blocks, the last one holding
    // 188 real bytes.
    const std::size_t blocks = std::min<std::size_t>((size + kBlock - 1) / kBlock, 0xFFFF);
    // A last block cut short reads as if zero-filled.
    RecordBytes<kBlock> tail{};
    // The tail is filled only when the file ends inside a block and the cap did not cut that block
    // off; a capped file never reaches its partial block.
    if (size % kBlock != 0 && blocks == (size + kBlock - 1) / kBlock)
        std::copy(bytes->begin() + static_cast<std::ptrdiff_t>((blocks - 1) * kBlock), bytes->end(),
                  tail.begin());
    // Gives a view of block k inside the file bytes when it is complete, else the zero-padded copy
    // of the short last block.
    auto block = [&](std::size_t k) -> std::span<const std::uint8_t> {
        std::size_t offset = k * kBlock;
        if (offset + kBlock <= size) return std::span(bytes->data() + offset, kBlock);
        return tail;
    };
    // The order comes from the stored names first, so each entry is made once, in its
    // place.
    std::vector<std::uint16_t> slots;
    slots.reserve(blocks);
    NameKeys keys(order_, blocks);
    // Block 0 is the header, and a block whose stored id is 0 is free, so neither becomes an
    // entry.
    for (std::size_t k = 1; k < blocks; ++k) {
        auto b = block(k);
        if (CongregationListFields::storedId(b) == 0) continue;
        slots.push_back(static_cast<std::uint16_t>(k));
        keys.addStoredFields(CongregationListFields::storedName(b), {});
    }
    // sortedPositions indexes into slots; when it comes back empty, the table keeps file order.
    const std::vector<std::size_t> positions = keys.sortedPositions();
    entries_.reserve(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        std::uint16_t slot = slots[positions.empty() ? i : positions[i]];
        CongregationListFields f = CongregationListFields::decode(block(slot));
        // Every member given: an entry made empty first is cleared as a whole.
        entries_.emplace_back(std::move(f.name), f.congId, f.circuitId, f.elderCoordinatorId,
                              f.talkCoordinatorId, f.secretaryId, slot, std::move(f.meetingTimeOdd),
                              std::move(f.meetingTimeEven), f.meetingDayOdd, f.meetingDayEven);
    }
    // The count includes the header block, so it is one past the highest block in the file.
    congBlocks_ = static_cast<std::uint16_t>(blocks);
}

// The output record is cleared first, so every failing path (index beyond the table, slot 0,
// unreadable block, or a block now holding another id) hands back a zero record with 0.
std::uint16_t Congregations::readCongregation(std::size_t index, CongregationRecord& out) const {
    out = CongregationRecord{};
    if (index >= entries_.size()) return 0;
    const CongregationEntry& e = entries_[index];
    if (e.slot == 0) return 0;
    auto bytes = io_.dir().readAt(files::congs(), std::uint64_t{e.slot} * kBlock, kBlock);
    if (!bytes) return 0;
    auto record = CongregationRecord::decode(*bytes);
    if (record.congId != e.congId) return 0;
    out = record;
    return e.slot;
}

bool Congregations::writeCongregationSlot(std::uint16_t slot,
                                          const CongregationRecord& record) const {
    // Block 0 is the header and never holds a congregation.
    if (slot == 0) return false;
    auto bytes = record.encode();
    return io_.writeAt(files::congs(), std::uint64_t{slot} * kBlock, bytes);
}

std::size_t Congregations::addCongregation(CongregationRecord record) {
    std::size_t slot = 0;
    auto bytes = entries_.empty() ? std::nullopt : io_.dir().readAll(files::congs());
    if (!bytes) {
        slot = entries_.size() + 1;
    } else {
        slot = congBlocks_;
        for (std::size_t k = 1; k < congBlocks_; ++k) {
            std::size_t offset = std::size_t{k} * kBlock;
            // A short last block is decoded from the bytes that exist.
            if (offset >= bytes->size() ||
                CongregationRecord::decode(
                    std::span(bytes->data() + offset, std::min(kBlock, bytes->size() - offset)))
                        .congId == 0) {
                slot = k;
                break;
            }
        }
    }
    if (slot > kHighestSlotId) {
        io_.report(fillText("Er kan geen gemeente meer worden toegevoegd: alle nummers tot en "
                            "met %1 zijn in gebruik.",
                            std::to_string(kHighestSlotId)),
                   MsgIcon::Warning);
        return kNotAdded;
    }
    // The slot number becomes the congregation's id, so the id and the slot always match for a new
    // entry.
    const auto id = static_cast<std::uint16_t>(slot);
    record.congId = static_cast<std::int16_t>(id);
    writeCongregationSlot(id, record);
    // As for brothers: the block count follows the slot written, so an empty "cong.dat"
    // does not hand the same slot out twice.
    if (id >= congBlocks_) congBlocks_ = static_cast<std::uint16_t>(id + 1);
    // The new entry goes at the end of the table; the returned index is only valid until the table
    // is sorted.
    entries_.emplace_back();
    refreshCongregationEntry(entries_.size() - 1, id, record);
    return entries_.size() - 1;
}

void Congregations::updateCongregation(std::size_t index, const CongregationRecord& record) const {
    // Does nothing for an index beyond the table or an entry that has no slot.
    if (index >= entries_.size() || entries_[index].slot == 0) return;
    auto bytes = record.encode();
    io_.dir().writeAt(files::congs(), std::uint64_t{entries_[index].slot} * kBlock, bytes);
}

void Congregations::refreshCongregationEntry(std::size_t index, std::uint16_t slot,
                                             const CongregationRecord& record) {
    // Rebuilds the whole entry from the record, including its slot, so the entry matches what was
    // written.
    fillEntry(entries_[index], slot,
              {record.name, record.congId, record.circuitId, record.elderCoordinatorId,
               record.secretaryId, record.talkCoordinatorId, record.meetingTimeOdd,
               record.meetingTimeEven, record.meetingDayOdd, record.meetingDayEven});
}

void Congregations::fillEntry(CongregationEntry& e, std::uint16_t slot,
                              CongregationListFields fields) {
    e.name = std::move(fields.name);
    e.congId = fields.congId;
    e.circuitId = fields.circuitId;
    e.elderCoordinatorId = fields.elderCoordinatorId;
    e.talkCoordinatorId = fields.talkCoordinatorId;
    e.secretaryId = fields.secretaryId;
    e.meetingTimeOdd = std::move(fields.meetingTimeOdd);
    e.meetingTimeEven = std::move(fields.meetingTimeEven);
    e.meetingDayOdd = fields.meetingDayOdd;
    e.meetingDayEven = fields.meetingDayEven;
    e.slot = slot;
}

void Congregations::removeEntry(std::size_t index) {
    // An index beyond the table is ignored; the record on disk is not touched.
    if (index < entries_.size()) entries_.erase(entries_.begin() + static_cast<long>(index));
}

// The result is shifted by one so that 0 can mean "not found"; the search is linear and returns
// the first match.
std::size_t Congregations::findCongregation(std::int16_t congId) const {
    if (congId == 0) return 0;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].congId == congId) return i + 1;
    return 0;
}

std::string Congregations::congregationName(std::size_t index, bool withPrefix) const {
    if (index >= entries_.size()) return {};
    if (!withPrefix) return entries_[index].name;
    // The prefix is string-table text 1057 joined to the name with " - ".
    return std::string(stringText(1057)) + " - " + entries_[index].name;
}

void Congregations::sortCongregations() {
    // Sorting reorders entries_, so any table index held from before the sort may now point at
    // another congregation.
    sortByName(entries_, order_,
               [](const CongregationEntry& e) -> const std::string& { return e.name; });
}

}  // namespace ambon
