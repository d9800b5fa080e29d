// "Lezing Coordinators": the talk coordinator of every congregation with how to reach him.
#pragma once

#include "print/print_document.h"

namespace ambon {

class TalkCoordinatorsDocument : public PrintDocument {
public:
    explicit TalkCoordinatorsDocument(const CAmbDoc& doc);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

private:
    int pass(const DrawDevice& device, bool draw, std::optional<int> page) const;

    const CAmbDoc& doc_;
};

}  // namespace ambon
