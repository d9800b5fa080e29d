// The map of a congregation's hall on a letter: the picture file its record names, loaded
// from the data folder and drawn stretched into the letter's map rectangle.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/messages.h"
#include "print/canvas.h"
#include "reference/picture.h"
#include "store/amb_doc.h"

namespace ambon {

class MapPicture {
public:
    // Without a decoder (a list drawn where pictures cannot be read) no map is drawn.
    MapPicture(const CAmbDoc& doc, PictureDecoder* decoder);

    // Draws the map named by the file name into the rectangle; false when the name is
    // blank or the picture cannot be loaded. A picture is read once, however often the
    // page is drawn.
    bool draw(const std::string& mapFile, Canvas& canvas, int left, int top, int right, int bottom);

private:
    // The letter is drawn at every repaint: a map that fails would ask for a message
    // each time. The map screen is where a broken map is explained; here it is left out.
    class Quiet : public Messages {
    public:
        MsgResult show(const std::string&, const std::string&, MsgButtons, MsgIcon,
                       MsgResult defaultButton) override {
            return defaultButton;
        }
    };

    const CAmbDoc& doc_;
    Quiet quiet_;
    std::optional<CPicture> picture_;
    std::optional<std::string> tried_;
    bool loaded_ = false;
};

}  // namespace ambon
