// "Uitzendspreker Bellijst": the home congregation's brothers who go out to speak in the
// coming year, each with where and when, 18 to a page.
#pragma once

#include <vector>

#include "print/print_document.h"

namespace ambon {

class OutgoingPhoneListDocument : public PrintDocument {
public:
    static constexpr int kEntriesPerPage = 18;
    // The weeks looked at, from this week on.
    static constexpr int kWeeks = 55;

    explicit OutgoingPhoneListDocument(const CAmbDoc& doc);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

private:
    struct Entry {
        int weekIndex = 0;
        int slot = 0;
    };
    void drawEntry(const DrawDevice& device, const PageMetrics& m, const Entry& e) const;

    const CAmbDoc& doc_;
    // Every slot with a talk, a speaker and a congregation, in week and slot order.
    std::vector<Entry> entries_;
};

}  // namespace ambon
