// The printed schedule: a run of consecutive weeks, each a block with its date and talk
// on a bar, the visiting speaker, the chairman, reader and hospitality, and the brothers
// who go out to speak. Every page starts with the schedule's title.
#pragma once

#include <vector>

#include "print/print_document.h"

namespace ambon {

class ScheduleDocument : public PrintDocument {
public:
    // Weeks are given by their week index; count may be 0 (a heading alone).
    ScheduleDocument(const CAmbDoc& doc, int firstWeek, int weekCount);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

    // The weeks of each page of the last layout, as offsets from the first week.
    struct Page {
        int first = 0;
        int count = 0;
    };
    const std::vector<Page>& pages() const { return pages_; }

private:
    // The lines the week's outgoing speakers take (0 when they are left out).
    int outgoingLines(const WeekRecord& week) const;
    void drawWeek(const DrawDevice& device, PageMetrics& m, int weekIndex) const;
    std::string talkLineText(const WeekRecord& week, int weekIndex) const;
    std::string destinationText(std::int16_t congId, int weekIndex) const;

    const CAmbDoc& doc_;
    int firstWeek_;
    int weekCount_;
    std::vector<Page> pages_;
};

}  // namespace ambon
