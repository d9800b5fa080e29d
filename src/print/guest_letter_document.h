// "Brief Gastspreker": the letter that tells a visiting speaker when and where he gives
// the public talk, from the home congregation's talk coordinator, with the hall's map.
#pragma once

#include "print/map_picture.h"
#include "print/print_document.h"

namespace ambon {

class GuestLetterDocument : public PrintDocument {
public:
    // The letter for the local talk of week index weekIndex; the map is read with the
    // decoder (none: no map).
    GuestLetterDocument(const CAmbDoc& doc, int weekIndex, PictureDecoder* pictures);
    GuestLetterDocument(const GuestLetterDocument&) = delete;
    GuestLetterDocument& operator=(const GuestLetterDocument&) = delete;

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

    // The letter's one paragraph: date and talk, meeting time, hall and telephone.
    std::string bodyText() const;

private:
    const CAmbDoc& doc_;
    int weekIndex_;
    MapPicture map_;
};

}  // namespace ambon
