// The week table: a window of 1000 consecutive weeks of "history.dat". Slot i holds
// week number firstWeek + i + 1, that is week index firstWeek + i.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "store/records.h"
#include "store/store_io.h"

namespace ambon {

constexpr int kWeekWindow = 1000;

class Weeks {
public:
    explicit Weeks(const StoreIo& io) : io_(io), table_(std::make_unique<Table>()) {}

    // Gives the window its storage where it has none (may throw std::bad_alloc). The
    // storage is not cleared here: load sets every slot.
    void allocate() {
        if (!table_) table_ = std::make_unique<Table>();
    }

    void setFirstWeek(int firstWeek) { firstWeek_ = firstWeek; }
    int firstWeek() const { return firstWeek_; }

    // Fills the window from "history.dat": records before or after the window, or out of
    // ascending order, are skipped; of two records for one week the later one wins.
    void load();
    // Rewrites "history.dat" with every week of the window that is in use, in order.
    bool save() const;
    // Number of records of the file that the last load skipped.
    int skippedOnLoad() const { return skipped_; }

    bool inWindow(int weekIndex) const {
        return weekIndex >= firstWeek_ && weekIndex < firstWeek_ + kWeekWindow;
    }
    // The record of week index i (week number i + 1); outside the window a blank scratch
    // record whose changes are lost.
    WeekRecord& getWeek(int weekIndex);
    const WeekRecord& getWeek(int weekIndex) const;
    // Marks the week in use when it differs from a blank week and stores it in the window.
    void commitWeek(WeekRecord record, int weekIndex);
    // Slot i of the window.
    WeekRecord& slot(int i) { return (*table_)[static_cast<std::size_t>(i)]; }
    const WeekRecord& slot(int i) const { return (*table_)[static_cast<std::size_t>(i)]; }
    int weeksInUse() const;

    // What the plan does when a brother or a congregation goes, or a brother moves. The
    // oldest week of the window keeps its references, as it always has.
    // The brother is no longer chairman, visiting speaker, reader or outgoing speaker.
    void forgetBrother(std::int16_t brotherId);
    // No visiting speaker comes from the congregation and nobody goes out to it.
    void forgetCongregation(std::int16_t congId);
    // The weeks the brother speaks in as a visiting speaker name his new congregation.
    void retagSpeaker(std::int16_t brotherId, std::int16_t congId);
    // Another week table that the three changes above are made to as well, while it is
    // set: a plan held apart from this one (the planning sheet's unsaved edits) follows
    // the lists that delete and move brothers and congregations. nullptr for none.
    void setFollower(Weeks* follower) { follower_ = follower; }

private:
    using Table = std::array<WeekRecord, kWeekWindow>;

    const StoreIo& io_;
    std::unique_ptr<Table> table_;
    WeekRecord scratch_{};
    const WeekRecord blank_{};
    int firstWeek_ = 0;
    int skipped_ = 0;
    Weeks* follower_ = nullptr;
};

}  // namespace ambon
