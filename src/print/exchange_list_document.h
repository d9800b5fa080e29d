// "Sprekers uitwissellijst": on one page, the speakers exchanged with one congregation in
// the coming three years: who comes from there to speak here, and who goes there.
#pragma once

#include <cstdint>

#include "print/print_document.h"

namespace ambon {

class ExchangeListDocument : public PrintDocument {
public:
    // The weeks the list looks at, from this week on.
    static constexpr int kWeeks = 156;

    ExchangeListDocument(const CAmbDoc& doc, std::int16_t otherCongId);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

    // The list has something to show: the home congregation is set and the other
    // congregation exists.
    bool drawable() const;

private:
    // "name - time", with the time of a later year when it changes within the weeks.
    std::string headerText(std::int16_t congId, bool incoming) const;
    // The week's lines; returns how many it wrote.
    int drawWeek(const DrawDevice& device, const PageMetrics& m, int weekIndex) const;

    const CAmbDoc& doc_;
    std::int16_t otherCongId_;
};

}  // namespace ambon
