// "Toewijzing Plaatselijke Broeder": one brother of the home congregation and what he
// does in the coming weeks: chairman, reader, the local talk, the talks he gives
// elsewhere.
#pragma once

#include <vector>

#include "print/print_document.h"

namespace ambon {

class LocalAssignmentsDocument : public PrintDocument {
public:
    // At most this many weeks are listed, found among the weeks from this week on.
    static constexpr int kMaxWeeks = 22;
    static constexpr int kWeeksSearched = 55;

    LocalAssignmentsDocument(const CAmbDoc& doc, std::int16_t brotherId);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

private:
    struct Week {
        int weekIndex = 0;
        bool homeLine = false;  // chairman, reader or local speaker
        std::vector<int> outSlots;
        int lines() const { return (homeLine ? 1 : 0) + static_cast<int>(outSlots.size()); }
    };
    struct Page {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    void drawWeek(const DrawDevice& device, const PageMetrics& m, const Week& week) const;

    const CAmbDoc& doc_;
    std::int16_t brotherId_;
    std::vector<Week> weeks_;
    std::vector<Page> pages_;
};

}  // namespace ambon
