// "Lezing - Sprekers": every talk of the catalogue with the brothers who give it, two to
// a line, each with his congregation.
#pragma once

#include <vector>

#include "print/print_document.h"

namespace ambon {

class TalkSpeakersDocument : public PrintDocument {
public:
    explicit TalkSpeakersDocument(const CAmbDoc& doc);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

    // For each talk of the catalogue (talk index i is talk i + 1), how many brothers give
    // it: those of the home congregation only when they go out to speak. A suspended
    // brother of another congregation counts, though he is not printed.
    std::vector<int> speakerCounts() const;

private:
    int pass(const DrawDevice& device, bool draw, std::optional<int> page) const;

    const CAmbDoc& doc_;
};

}  // namespace ambon
