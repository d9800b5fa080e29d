// Reading and rewriting INI files line by line.
#include "store/ini_file.h"

#include <climits>
#include <cstdint>

#include "store/cp1252.h"

namespace ambon {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A section or key name as the index holds it: ASCII letters in lower case.
std::string foldedName(std::string_view name1252) {
    std::string out(name1252);
    for (char& c : out) c = static_cast<char>(foldAscii(static_cast<std::uint8_t>(c)));
    return out;
}

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<std::uint8_t>(text[i]);
        const std::size_t extra = c < 0x80             ? 0
                                  : (c & 0xE0) == 0xC0 ? 1
                                  : (c & 0xF0) == 0xE0 ? 2
                                  : (c & 0xF8) == 0xF0 ? 3
                                                       : 4;
        if (extra == 4 || i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<std::uint8_t>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 after its mark -> UTF-8. A surrogate without its partner becomes U+FFFD (and
// so "?" in the code page); an odd last byte is dropped.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unit = [&](std::size_t i) -> std::uint32_t {
        auto a = static_cast<std::uint8_t>(bytes[i]);
        auto b = static_cast<std::uint8_t>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
    }
    return out;
}

// The file's text in Windows-1252, whatever form another editor saved it in. A UTF-8 mark
// before text that is no UTF-8 after all leaves that text as it is.
std::string diskText(std::string_view bytes) {
    auto startsWith = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (startsWith("\xEF\xBB\xBF")) {
        std::string_view text = bytes.substr(3);
        return isUtf8(text) ? utf8ToCp1252(text) : std::string(text);
    }
    if (startsWith("\xFF\xFE")) return utf8ToCp1252(utf16ToUtf8(bytes.substr(2), false));
    if (startsWith("\xFE\xFF")) return utf8ToCp1252(utf16ToUtf8(bytes.substr(2), true));
    return std::string(bytes);
}

// A value must stay on its own line.
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

}  // namespace

IniFile::Line IniFile::classify(std::string raw) {
    Line line;
    std::string_view text = trimBlanks(raw);
    if (!text.empty() && text.front() == '[') {
        // A header without its closing bracket still opens a section, named by the rest of
        // the line, so that the keys below it are not taken for the previous section's.
        text.remove_prefix(1);
        auto close = text.find(']');
        line.kind = Kind::Section;
        line.name = std::string(trimBlanks(text.substr(0, close)));
    } else if (!text.empty() && text.front() == ';') {
        line.kind = Kind::Other;
    } else if (auto eq = text.find('='); eq != std::string_view::npos) {
        line.kind = Kind::Key;
        line.name = std::string(trimBlanks(text.substr(0, eq)));
        line.value = std::string(trimBlanks(text.substr(eq + 1)));
    }
    line.raw = std::move(raw);
    return line;
}

IniFile IniFile::parse(std::string_view diskBytes) {
    IniFile ini;
    const std::string text = diskText(diskBytes);
    // Lines end in LF (after an optional CR); a file without a single LF is taken to end
    // its lines in CR alone, as old Macintosh editors did.
    const char end = text.find('\n') != std::string::npos ? '\n' : '\r';
    std::string_view all = text;
    std::size_t start = 0;
    while (start < all.size()) {
        auto stop = all.find(end, start);
        std::size_t next = stop == std::string_view::npos ? all.size() : stop + 1;
        if (stop == std::string_view::npos) stop = all.size();
        std::string_view line = all.substr(start, stop - start);
        if (end == '\n' && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        Line classified = classify(std::string(line));
        // Lines that are neither section nor key are only ever written back; a run of them
        // is held as one, so that a file of blank lines costs no more than its bytes.
        if (classified.kind == Kind::Other && !ini.lines_.empty() &&
            ini.lines_.back().kind == Kind::Other)
            ini.lines_.back().raw.append("\r\n").append(classified.raw);
        else
            ini.lines_.push_back(std::move(classified));
        start = next;
    }
    return ini;
}

std::string IniFile::serialize() const {
    std::size_t size = 0;
    for (const auto& line : lines_) size += line.raw.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& line : lines_) {
        out += line.raw;
        out += "\r\n";
    }
    return out;
}

const std::unordered_map<std::string, IniFile::SectionIndex>& IniFile::index() const {
    if (index_) return *index_;
    auto& sections = index_.emplace();
    // Keys before the first section, and the sections after the first of a name, are
    // never read; current stays null for them.
    SectionIndex* current = nullptr;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Section) {
            auto [at, added] = sections.try_emplace(foldedName(line.name));
            current = added ? &at->second : nullptr;
            if (current) current->line = i;
        } else if (line.kind == Kind::Key && current) {
            current->keys.try_emplace(foldedName(line.name), i);
            current->lastKeyLine = i;
        }
    }
    return sections;
}

const IniFile::SectionIndex* IniFile::findSection(std::string_view name1252) const {
    const auto& sections = index();
    auto at = sections.find(foldedName(name1252));
    return at == sections.end() ? nullptr : &at->second;
}

const IniFile::Line* IniFile::findKeyLine(std::string_view section, std::string_view key) const {
    const SectionIndex* found = findSection(utf8ToCp1252(section));
    if (!found) return nullptr;
    auto at = found->keys.find(foldedName(utf8ToCp1252(key)));
    return at == found->keys.end() ? nullptr : &lines_[at->second];
}

bool IniFile::hasSection(std::string_view section) const {
    return findSection(utf8ToCp1252(section)) != nullptr;
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
    return findKeyLine(section, key) != nullptr;
}

std::string IniFile::getString(std::string_view section, std::string_view key,
                               const std::string& def) const {
    const Line* line = findKeyLine(section, key);
    return line ? cp1252ToUtf8(line->value) : def;
}

int IniFile::getInt(std::string_view section, std::string_view key, int def) const {
    const Line* line = findKeyLine(section, key);
    if (!line) return def;
    std::string_view text = line->value;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return def;
    std::int64_t magnitude = 0;
    constexpr std::int64_t kLimit = static_cast<std::int64_t>(INT_MAX) + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kLimit) magnitude = kLimit;
    }
    if (negative) return static_cast<int>(-magnitude);
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

void IniFile::setRaw(std::string_view section, std::string_view key, std::string value1252) {
    std::string section1252 = utf8ToCp1252(section);
    std::string key1252 = utf8ToCp1252(key);
    const SectionIndex* found = findSection(section1252);
    if (!found) {
        // Lines added at the end move no other line.
        SectionIndex& added = (*index_)[foldedName(section1252)];
        added.line = lines_.size();
        lines_.push_back(classify("[" + section1252 + "]"));
        added.lastKeyLine = lines_.size();
        added.keys.emplace(foldedName(key1252), lines_.size());
        lines_.push_back(classify(key1252 + "=" + value1252));
        return;
    }
    if (auto at = found->keys.find(foldedName(key1252)); at != found->keys.end()) {
        // Keep the key as the file spells it; only the value changes, the line stays.
        Line& line = lines_[at->second];
        line = classify(line.name + "=" + value1252);
        return;
    }
    const std::size_t insertAt = (found->lastKeyLine != 0 ? found->lastKeyLine : found->line) + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                  classify(key1252 + "=" + value1252));
    // Every line from there on moved down by one; the index follows it there rather than
    // being built anew from every line.
    for (auto& [name, other] : *index_) {
        if (other.line >= insertAt) ++other.line;
        if (other.lastKeyLine >= insertAt) ++other.lastKeyLine;
        for (auto& [key, line] : other.keys)
            if (line >= insertAt) ++line;
    }
    SectionIndex& own = (*index_)[foldedName(section1252)];
    own.lastKeyLine = insertAt;
    own.keys.emplace(foldedName(key1252), insertAt);
}

void IniFile::setString(std::string_view section, std::string_view key, std::string_view value) {
    setRaw(section, key, oneLine(utf8ToCp1252(value)));
}

void IniFile::setInt(std::string_view section, std::string_view key, int value) {
    setRaw(section, key, std::to_string(value));
}

}  // namespace ambon
