// Word wrapping: breaks at blanks, blanks inside a line kept and those at a break
// dropped, a word wider than the line broken between characters, UTF-8 never cut.
#include "print/text_wrap.h"

#include <gtest/gtest.h>

#include "support/recording_canvas.h"

namespace ambon {
namespace {

TEST(TextWrapTest, Cases) {
    // Characters are 8 units wide at a font height of 16.
    test::RecordingCanvas canvas;
    FontSpec font;
    font.height = -16;
    canvas.setFont(font, FontRole::Speaker);
    struct Case {
        const char* name;
        std::string text;
        int columns;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fits on one line", "Je broer,", 20, {"Je broer,"}},
        {"broken at the last blank that fits", "aa bb cc dd", 5, {"aa bb", "cc dd"}},
        {"two blanks inside a line kept, at a break dropped",
         "Ja.  Nee.  Goed.",
         10,
         {"Ja.  Nee.", "Goed."}},
        {"blanks at the end are not written", "aa bb   ", 10, {"aa bb"}},
        {"a word wider than the line", "abcdefghij kl", 4, {"abcd", "efgh", "ij", "kl"}},
        {"exactly the width", "abcd efgh", 4, {"abcd", "efgh"}},
        {"UTF-8 characters count once",
         "\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9",
         3,
         {"\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9"}},
        {"nothing", "", 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrapText(canvas, c.text, c.columns * 8), c.lines);
    }
}

}  // namespace
}  // namespace ambon
