// A logical font with its text colour, as the settings file stores it and as the drawing
// code and the font chooser hand it around.
#pragma once

#include <string>

namespace ambon {

struct FontSpec {
    int height = 0;  // logical units; negative: character height
    int width = 0;
    int weight = 0;  // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    int pitchAndFamily = 0;
    std::string faceName;  // at most 31 characters
    int charSet = 0;
    int rgb = 0;  // red + 256 * green + 65536 * blue

    bool operator==(const FontSpec&) const = default;
};

}  // namespace ambon
