// "Plaatselijke Sprekers": the home congregation's speakers, each with the talks he gives,
// and at the end the talks that none of them gives.
#pragma once

#include <cstddef>
#include <vector>

#include "print/print_document.h"

namespace ambon {

class LocalSpeakersDocument : public PrintDocument {
public:
    explicit LocalSpeakersDocument(const CAmbDoc& doc);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

    // The brothers listed, as brother table indexes in table order.
    std::vector<std::size_t> speakers() const;
    // The talks of the catalogue that none of them gives, when some talk number is given
    // by none of them; nothing otherwise (and then the block is left out).
    std::optional<std::vector<int>> unassignedTalks() const;

private:
    int pass(const DrawDevice& device, bool draw, std::optional<int> page) const;

    const CAmbDoc& doc_;
};

}  // namespace ambon
