// The week table and "history.dat".
#include "store/weeks.h"

#include <algorithm>

namespace ambon {

namespace {
// Byte size of one stored week record.
constexpr std::size_t kSize = WeekRecord::kSize;
}

void Weeks::load() {
    skipped_ = 0;
    // Slots before filled hold a record or a blank week; the window is not cleared first,
    // each slot is set once.
    int filled = 0;
    // Blanks slots filled to end - 1, giving slot i week number firstWeek_ + i + 1, and advances
    // filled. Slots below filled are never touched again.
    auto blankUpTo = [&](int end) {
        for (; filled < end; ++filled) {
            WeekRecord& blank = slot(filled);
            blank = WeekRecord{};
            blank.week = static_cast<std::uint16_t>(firstWeek_ + filled + 1);
        }
    };
    if (auto bytes = io_.dir().readFile(files::history())) {
        // The highest week index in the window.
        const int last = firstWeek_ + kWeekWindow - 1;
        // The week index of the last slot taken. A record is accepted only when its week number is
        // p + 1.
        int p = firstWeek_;
        for (std::size_t offset = 0; offset < bytes->size(); offset += kSize) {
            const WeekRecord record =
                offset + kSize <= bytes->size()
                    ? copyWholeRecord<WeekRecord>(bytes->data() + offset)
                    : WeekRecord::decode(std::span(bytes->data() + offset, bytes->size() - offset));
            const int w = record.week;
            // Week number w goes into the slot of week index w - 1, if that lies in the
            // window and not before the last week taken.
            if (w - 1 > p) p = std::min(w - 1, last);
            // Trace with firstWeek_ 100. Week 101 goes to slot 0. A second week 101 overwrites
            // slot 0. Week 103 moves p to 102, blanks slot 1 and fills slot 2. Week 99 is skipped.
            // Week 1200 moves p to 1099 and is skipped.
            if (p + 1 == w) {
                const int s = p - firstWeek_;
                blankUpTo(s);
                slot(s) = record;
                filled = s + 1;
            } else {
                ++skipped_;
            }
        }
    }
    // Blanks every slot after the last one taken, or the whole window when there is no file.
    blankUpTo(kWeekWindow);
}

bool Weeks::save() const {
    Bytes bytes;
    for (int i = 0; i < kWeekWindow; ++i) {
        // Weeks not in use are not written; load refills those gaps with blank weeks by week
        // number.
        if ((slot(i).flags & WeekRecord::kInUse) == 0) continue;
        auto one = slot(i).encode();
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return io_.writeWhole(files::history(), bytes);
}

WeekRecord& Weeks::getWeek(int weekIndex) {
    if (!inWindow(weekIndex)) {
        // The scratch record is reset on each out-of-window call, so changes made through it
        // vanish at the next such call.
        scratch_ = WeekRecord{};
        return scratch_;
    }
    return slot(weekIndex - firstWeek_);
}

const WeekRecord& Weeks::getWeek(int weekIndex) const {
    if (!inWindow(weekIndex)) return blank_;
    return slot(weekIndex - firstWeek_);
}

void Weeks::commitWeek(WeekRecord record, int weekIndex) {
    WeekRecord blank;
    blank.week = record.week;
    // Compares the encoded bytes with a blank week of the same week number.
    bool differs = !(record.encode() == blank.encode());
    record.flags = static_cast<std::uint16_t>(differs ? (record.flags | WeekRecord::kInUse)
                                                      : (record.flags & ~WeekRecord::kInUse));
    // The in-use flag is set first; outside the window the record is then simply not stored.
    if (!inWindow(weekIndex)) return;
    slot(weekIndex - firstWeek_) = record;
}

int Weeks::weeksInUse() const {
    int n = 0;
    for (int i = 0; i < kWeekWindow; ++i)
        if (slot(i).flags & WeekRecord::kInUse) ++n;
    return n;
}

void Weeks::forgetBrother(std::int16_t brotherId) {
    // Starts at slot 1, so the oldest week of the window keeps its references.
    for (int i = 1; i < kWeekWindow; ++i) {
        WeekRecord& w = slot(i);
        if (w.chairmanId == brotherId) w.chairmanId = 0;
        if (w.speakerId == brotherId) w.speakerId = 0;
        if (w.readerId == brotherId) w.readerId = 0;
        for (auto& s : w.outSpeakerId)
            if (s == brotherId) s = 0;
    }
    // The follower repeats the change, including on its own follower if it has one.
    if (follower_ != nullptr) follower_->forgetBrother(brotherId);
}

void Weeks::forgetCongregation(std::int16_t congId) {
    // Starts at slot 0, unlike forgetBrother and retagSpeaker.
    for (int i = 0; i < kWeekWindow; ++i) {
        WeekRecord& w = slot(i);
        if (w.speakerCongId == congId) w.speakerCongId = 0;
        for (auto& c : w.outCongId)
            if (c == congId) c = 0;
    }
    if (follower_ != nullptr) follower_->forgetCongregation(congId);
}

void Weeks::retagSpeaker(std::int16_t brotherId, std::int16_t congId) {
    for (int i = 1; i < kWeekWindow; ++i) {
        WeekRecord& w = slot(i);
        // Only the visiting speaker's congregation is changed; outgoing speakers keep theirs.
        if (w.speakerId == brotherId) w.speakerCongId = congId;
    }
    if (follower_ != nullptr) follower_->retagSpeaker(brotherId, congId);
}

}  // namespace ambon
