// "Spreker - Lezingen": the speakers, each with the talks he gives, of one congregation,
// one circuit or all of them; with a congregation chosen its hall, meeting times and talk
// coordinator come first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "print/print_document.h"

namespace ambon {

class ListPages;

class SpeakerTalksDocument : public PrintDocument {
public:
    // congId and circuitId 0 choose all.
    SpeakerTalksDocument(const CAmbDoc& doc, std::int16_t congId, std::uint16_t circuitId);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

    // The brothers listed, as brother table indexes in table order.
    std::vector<std::size_t> speakers() const;

private:
    int pass(const DrawDevice& device, bool draw, std::optional<int> page) const;
    void drawCongregation(ListPages& pages) const;

    const CAmbDoc& doc_;
    std::int16_t congId_;
    std::uint16_t circuitId_;
};

}  // namespace ambon
