// Defaults, loading and saving of the print fonts.
#include "store/print_fonts.h"

#include <algorithm>
#include <cstdint>

#include "calendar/text_services.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// Every key name, section name and face name comes from the string table by number through this.
std::string text(int id) {
    return std::string(stringText(id));
}

constexpr int kTimesNewRoman = 1110;
constexpr int kArial = 1109;

// One row per PrintFont. sectionId names the settings section and faceId the face name, both as
// string table numbers.
struct FontDefault {
    int sectionId;  // 0: never stored
    int height;
    int weight;
    bool italic;
    int pitchAndFamily;
    int faceId;
};

// In the order of PrintFont.
constexpr std::array<FontDefault, kStoredFontCount + 1> kDefaults = {{
    {1098, -16, 400, false, 18, kTimesNewRoman},  // Text
    {1099, -27, 700, false, 22, kArial},          // Title
    {1123, -19, 700, false, 12, kTimesNewRoman},  // Date
    {1124, -16, 700, true, 12, kArial},           // Talk
    {1100, -13, 400, true, 22, kArial},           // Description
    {1101, -16, 700, false, 18, kTimesNewRoman},  // Speaker
    {1172, -13, 400, false, 34, kArial},          // Small
    {0, -13, 400, false, 18, kTimesNewRoman},     // List
}};

// Keys of a font section.
constexpr int kHeight = 1102;
constexpr int kWeight = 1103;
constexpr int kItalic = 1104;
constexpr int kUnderline = 1105;
constexpr int kPitchAndFamily = 1106;
constexpr int kFaceName = 1107;
constexpr const char* kCharSet = "CharSet";
constexpr const char* kRgb = "RGB";
constexpr const char* kDefaultFace = "System";
// Face names, whether read or set, are cut to this limit by utf8Left.
constexpr std::size_t kFaceNameLimit = 31;

// The font as the section stores it; height 0 when it stores none.
FontSpec readStored(const IniFile& ini, const std::string& section, int charSet) {
    // A missing key reads as 0, except the face, which falls back to System, and the character
    // set, which falls back to the one given. So a height of 0 tells loadFonts that the section
    // holds no font.
    FontSpec f;
    f.height = ini.getInt(section, text(kHeight), 0);
    f.weight = ini.getInt(section, text(kWeight), 0);
    f.italic = ini.getInt(section, text(kItalic), 0) != 0;
    f.underline = ini.getInt(section, text(kUnderline), 0) != 0;
    f.pitchAndFamily = ini.getInt(section, text(kPitchAndFamily), 0);
    f.faceName = utf8Left(ini.getString(section, text(kFaceName), kDefaultFace), kFaceNameLimit);
    f.charSet = ini.getInt(section, kCharSet, charSet);
    f.rgb = ini.getInt(section, kRgb, 0);
    return f;
}

}  // namespace

int languageCharSet(const std::string& languageCode) {
    // Only these exact codes are matched: "polish" gives 238, while an unknown or empty code gives
    // 0.
    if (languageCode == "rus") return 204;
    if (languageCode == "polish" || languageCode == "hrvatski" || languageCode == "cze" ||
        languageCode == "rom")
        return 238;
    if (languageCode == "turkish") return 162;
    if (languageCode == "greek" || languageCode == "G") return 161;
    return 0;
}

PrintFonts::PrintFonts() {
    // Fills all eight slots, the list font included, with character set 0.
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        fonts_[i] = defaultFont(static_cast<PrintFont>(i), 0);
}

FontSpec PrintFonts::defaultFont(PrintFont which, int charSet) {
    const FontDefault& d = kDefaults[index(which)];
    FontSpec f;
    f.height = d.height;
    f.weight = d.weight;
    f.italic = d.italic;
    f.pitchAndFamily = d.pitchAndFamily;
    // Underline and rgb are left as a fresh FontSpec has them.
    f.faceName = text(d.faceId);
    f.charSet = charSet;
    return f;
}

std::string PrintFonts::sectionName(PrintFont which) {
    int id = kDefaults[index(which)].sectionId;
    // The list font has section number 0 and so gets an empty name.
    return id == 0 ? std::string() : text(id);
}

void PrintFonts::setFont(PrintFont which, const FontSpec& spec) {
    if (which == PrintFont::List) return;
    FontSpec f = spec;
    f.faceName = utf8Left(f.faceName, kFaceNameLimit);
    fonts_[index(which)] = f;
}

void PrintFonts::loadFonts(const IniFile& ini, int languageCharSet, bool reset) {
    // Kept so that saveFonts reads the file with the same default character set and so compares
    // like with like.
    charSet_ = languageCharSet;
    for (int i = 0; i < kStoredFontCount; ++i) {
        auto which = static_cast<PrintFont>(i);
        const std::string section = sectionName(which);
        FontSpec stored;
        if (!reset) stored = readStored(ini, section, languageCharSet);
        // With reset the file is not read at all. Taking defaults for even one font sets
        // writeEverything_, so the next save writes every key of all seven sections, not only of
        // this one.
        if (reset || stored.height == 0) {
            fonts_[index(which)] = defaultFont(which, languageCharSet);
            writeEverything_ = true;
        } else {
            // A stored height of -400 becomes -300 and a weight of 1200 becomes 1000. As these
            // then differ from the file, saveFonts writes them back.
            stored.height = std::clamp(stored.height, -kFontHeightLimit, kFontHeightLimit);
            stored.weight = std::clamp(stored.weight, 0, kFontWeightLimit);
            fonts_[index(which)] = stored;
        }
    }
    // The list font is never read from the file, so each load rebuilds it from its default for the
    // language.
    fonts_[index(PrintFont::List)] = defaultFont(PrintFont::List, languageCharSet);
}

void PrintFonts::saveFonts(IniFile& ini) {
    for (int i = 0; i < kStoredFontCount; ++i) {
        auto which = static_cast<PrintFont>(i);
        const std::string section = sectionName(which);
        const FontSpec& f = fonts_[index(which)];
        // The file is read again so that only keys whose values differ from it are written, unless
        // writeEverything_ is set.
        const FontSpec stored = readStored(ini, section, charSet_);
        const bool all = writeEverything_;

        // The height is written even when it is 0, before the check below skips the rest.
        if (all || f.height != stored.height) ini.setInt(section, text(kHeight), f.height);
        // A font without a height is not stored; its other keys stay as they are.
        if (f.height == 0) continue;
        if (all || f.weight != stored.weight) ini.setInt(section, text(kWeight), f.weight);
        if (all || f.italic != stored.italic) ini.setInt(section, text(kItalic), f.italic);
        if (all || f.underline != stored.underline)
            ini.setInt(section, text(kUnderline), f.underline);
        if (all || f.pitchAndFamily != stored.pitchAndFamily)
            ini.setInt(section, text(kPitchAndFamily), f.pitchAndFamily);
        if (all || f.faceName != stored.faceName)
            ini.setString(section, text(kFaceName), f.faceName);
        if (all || f.charSet != stored.charSet) ini.setInt(section, kCharSet, f.charSet);
        if (all || f.rgb != stored.rgb) ini.setInt(section, kRgb, f.rgb);
    }
    // Cleared so that the next save writes differences only.
    writeEverything_ = false;
}

}  // namespace ambon
