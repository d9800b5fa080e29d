// The fonts of the printed pages: seven named fonts the user chooses, kept in the settings
// file, and a fixed eighth font for some lists.
#pragma once

#include <array>
#include <string>

#include "platform/font_spec.h"
#include "store/ini_file.h"

namespace ambon {

enum class PrintFont {
    Text,         // "Lettertype": chairman and other names
    Title,        // "Titel Lettertype"
    Date,         // "Datum Font"
    Talk,         // "Lezing Font"
    Description,  // "Uitleg Lettertype": the labels
    Speaker,      // "Spreker Lettertype"
    Small,        // "Small Font"
    List,         // the fixed list font, never stored
};

inline constexpr int kStoredFontCount = 7;

// Stored heights are held to this size either way: at the screen's 96 units an inch it is
// more than three inches, taller than any line of a printed page should be.
inline constexpr int kFontHeightLimit = 300;
// Weights run from 0 (the font's own) through 400 (normal) and 700 (bold) to 1000.
inline constexpr int kFontWeightLimit = 1000;

// The font character set of a language code: 204 Cyrillic, 238 Central European, 162
// Turkish, 161 Greek, otherwise 0 (the default set).
int languageCharSet(const std::string& languageCode);

class PrintFonts {
public:
    // Every font at its default, for the default character set.
    PrintFonts();

    const FontSpec& font(PrintFont which) const { return fonts_[index(which)]; }
    // Changes one of the seven stored fonts (the list font stays fixed).
    void setFont(PrintFont which, const FontSpec& spec);

    // The font's default for a character set.
    static FontSpec defaultFont(PrintFont which, int charSet);
    // The name of the font's settings section.
    static std::string sectionName(PrintFont which);

    // Reads the seven fonts; a font whose height is missing or 0 (or every font, with reset)
    // takes its defaults and marks all fonts to be written in full at the next save. A
    // height or weight beyond its limit is held to it, and written so at the next save.
    void loadFonts(const IniFile& ini, int languageCharSet, bool reset);
    // Writes what differs from the file, or everything after defaults were applied.
    void saveFonts(IniFile& ini);

    bool writeEverything() const { return writeEverything_; }

private:
    static std::size_t index(PrintFont which) { return static_cast<std::size_t>(which); }

    std::array<FontSpec, kStoredFontCount + 1> fonts_;
    int charSet_ = 0;
    bool writeEverything_ = false;
};

}  // namespace ambon
