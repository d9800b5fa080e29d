// "Uitzendsprekers Notitie" ("Lezing toewijzing"): the note for a brother of the home
// congregation who gives a talk elsewhere: when and where, which talk, both talk
// coordinators, the hall and its map.
#pragma once

#include "print/map_picture.h"
#include "print/print_document.h"

namespace ambon {

class OutgoingNoteDocument : public PrintDocument {
public:
    // The note for outgoing slot slot (0 to 5) of week index weekIndex; the map is read
    // with the decoder (none: no map).
    OutgoingNoteDocument(const CAmbDoc& doc, int weekIndex, int slot, PictureDecoder* pictures);
    OutgoingNoteDocument(const OutgoingNoteDocument&) = delete;
    OutgoingNoteDocument& operator=(const OutgoingNoteDocument&) = delete;

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

private:
    const CAmbDoc& doc_;
    int weekIndex_;
    int slot_;
    MapPicture map_;
};

}  // namespace ambon
