// Windows-1252 <-> UTF-8.
#include "store/cp1252.h"

#include <array>
#include <cstring>

namespace ambon {

namespace {

// Length of the leading run of ASCII bytes, eight bytes at a time.
std::size_t asciiPrefix(std::string_view text) {
    // Eight bytes are tested at once against the high-bit mask, then the rest byte by byte; for
    // example, nine bytes whose ninth is 0xE9 give 8.
    std::size_t i = 0;
    while (i + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080ull) break;
        i += 8;
    }
    while (i < text.size() && static_cast<std::uint8_t>(text[i]) < 0x80) ++i;
    return i;
}

// Code points of 0x80..0x9F; the undefined bytes keep their own value.
constexpr std::array<std::uint16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, which covers every value passed here because all of them are below
// 0x10000; for example, 0xE9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Bytes below 0x80 and in 0xA0..0xFF map to themselves. Other code points are looked up in the
// table, and one that is not there gives -1.
int toCp1252(std::uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[static_cast<std::size_t>(i)] == cp) return 0x80 + i;
    return -1;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    // Most texts are plain ASCII and are the same in both encodings.
    std::size_t ascii = asciiPrefix(bytes);
    if (ascii == bytes.size()) return std::string(bytes);
    std::string out(bytes.substr(0, ascii));
    // Bytes from 0x80 upward grow to two or three bytes, so this is only a first guess at the
    // size.
    out.reserve(bytes.size() + 8);
    for (char ch : bytes.substr(ascii)) {
        auto c = static_cast<std::uint8_t>(ch);
        if (c < 0x80)
            out += ch;
        else if (c < 0xA0)
            appendUtf8(out, kHigh[c - 0x80]);
        else
            appendUtf8(out, c);
    }
    return out;
}

void cp1252ToUtf8(std::string_view bytes, std::string& out) {
    // Plain ASCII is assigned straight into the caller's string; other text goes through the
    // converting overload.
    if (asciiPrefix(bytes) == bytes.size())
        out.assign(bytes);
    else
        out = cp1252ToUtf8(bytes);
}

void copyText(std::string_view ascii, std::string& out) {
    // Copies the text unchanged, with no conversion.
    out.assign(ascii);
}

std::string utf8ToCp1252(std::string_view text) {
    std::size_t i = asciiPrefix(text);
    if (i == text.size()) return std::string(text);
    std::string out(text.substr(0, i));
    out.reserve(text.size());
    while (i < text.size()) {
        auto c = static_cast<std::uint8_t>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The number of continuation bytes follows from the lead byte. Four-byte sequences decode
        // above 0xFFFF and end up as '?'.
        int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // i + extra is the index of the last continuation byte, so it must lie inside the text.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            // A lone continuation byte, an invalid lead byte or a cut sequence.
            out += '?';
            ++i;
            continue;
        }
        std::uint32_t cp = c & (extra == 1 ? 0x1F : extra == 2 ? 0x0F : 0x07);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!valid) {
            out += '?';
            // Only the lead byte is skipped, so the bytes after it are read again on their own,
            // and each stray continuation byte becomes its own '?'.
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        int b = toCp1252(cp);
        // A code point with no Windows-1252 byte becomes '?'.
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::uint8_t foldAscii(std::uint8_t c) {
    // Only A..Z are lowered; every other byte, including those from 0x80 up, is returned
    // unchanged.
    return (c >= 'A' && c <= 'Z') ? static_cast<std::uint8_t>(c + 32) : c;
}

std::uint8_t foldLatin(std::uint8_t c) {
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint8_t>(c + 32);
    // Upper-case Latin letters sit 32 below their lower-case forms, except at 0xD7; for example,
    // 0xC9 becomes 0xE9.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<std::uint8_t>(c + 32);
    // These three bytes fold by adding 16, and 0x9F folds to 0xFF; all other bytes are returned as
    // they are.
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<std::uint8_t>(c + 16);
    if (c == 0x9F) return 0xFF;
    return c;
}

}  // namespace ambon
