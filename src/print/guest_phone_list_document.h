// "Gastsprekers Bellijst": the visiting speakers of a run of weeks with the ways to reach
// them, on one page.
#pragma once

#include "print/print_document.h"

namespace ambon {

class GuestPhoneListDocument : public PrintDocument {
public:
    // The page holds this many speakers; later weeks of the run are left out.
    static constexpr int kMaxEntries = 18;

    // Weeks by their week index.
    GuestPhoneListDocument(const CAmbDoc& doc, int firstWeek, int weekCount);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

private:
    void drawEntry(const DrawDevice& device, const PageMetrics& m, int weekIndex) const;

    const CAmbDoc& doc_;
    int firstWeek_;
    int weekCount_;
};

}  // namespace ambon
