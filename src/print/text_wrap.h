// Breaking a paragraph into the lines that fit a width on a canvas, as a letter's body is
// laid into its rectangle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "print/canvas.h"

namespace ambon {

// The lines of the text in the canvas's current font, none wider than width: broken at
// blanks, the blanks at a break dropped and those inside a line kept as they are; a word
// wider than the whole width is broken between its characters.
std::vector<std::string> wrapText(const Canvas& canvas, std::string_view text, int width);

}  // namespace ambon
