// "Lezingen Jaaroverzicht": every talk of the catalogue with, for each of six years, the
// last week it was given here that year, in a grid; planned weeks stand out in red.
#pragma once

#include <array>
#include <vector>

#include "print/print_document.h"

namespace ambon {

// The talks the talk lists go through: those before the first talk from index 150 on
// whose title is empty, or the first 200 when none of indexes 150 to 199 is empty.
int talkRangeCount(const CAmbDoc& doc);

class TalkYearsDocument : public PrintDocument {
public:
    static constexpr int kYears = 6;
    static constexpr int kTalksPerPage = 36;

    // The last time a talk was given in one year: its week number (0: not that year),
    // and whether it was given more than once that year.
    struct Entry {
        int week = 0;
        bool repeated = false;
    };

    // Fills the table of years from the weeks as they are now.
    explicit TalkYearsDocument(const CAmbDoc& doc);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

    // The week index the table counts back from, and the year of its meeting: the last
    // of the six years.
    int referenceWeek() const { return referenceWeek_; }
    int lastYear() const { return lastYear_; }
    int talkCount() const { return static_cast<int>(entries_.size()); }
    // Talk index, and year column 0 (the oldest year) to 5.
    const Entry& entry(int talkIndex, int column) const {
        return entries_[static_cast<std::size_t>(talkIndex)][static_cast<std::size_t>(column)];
    }

private:
    void drawPage(const DrawDevice& device, PageMetrics& m, int page) const;
    void drawTalk(const DrawDevice& device, const PageMetrics& m, int talkIndex) const;

    const CAmbDoc& doc_;
    int referenceWeek_ = 0;
    int lastYear_ = 0;
    std::vector<std::array<Entry, kYears>> entries_;
};

}  // namespace ambon
