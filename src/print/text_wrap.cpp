// Word wrapping for the letters.
#include "print/text_wrap.h"

namespace ambon {

namespace {

// The length in bytes of the UTF-8 character that starts at text[at].
std::size_t charLength(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t n = 1;
    if (c >= 0xF0)
        n = 4;
    else if (c >= 0xE0)
        n = 3;
    else if (c >= 0xC0)
        n = 2;
    return at + n <= text.size() ? n : text.size() - at;
}

// Breaks a word too wide for a line between its characters; the last piece is returned
// to go on with.
std::string breakWord(const Canvas& canvas, std::string word, int width,
                      std::vector<std::string>& lines) {
    while (canvas.textWidth(word) > width) {
        std::size_t fit = 0;
        std::size_t at = 0;
        while (at < word.size()) {
            const std::size_t next = at + charLength(word, at);
            if (canvas.textWidth(std::string_view(word).substr(0, next)) > width) break;
            fit = at = next;
        }
        // Even one character too wide: it has a line of its own.
        if (fit == 0) fit = charLength(word, 0);
        lines.push_back(word.substr(0, fit));
        word.erase(0, fit);
    }
    return word;
}

}  // namespace

std::vector<std::string> wrapText(const Canvas& canvas, std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        // The blanks before the next word, then the word.
        std::size_t wordStart = at;
        while (wordStart < text.size() && text[wordStart] == ' ') ++wordStart;
        std::size_t wordEnd = wordStart;
        while (wordEnd < text.size() && text[wordEnd] != ' ') ++wordEnd;
        const std::string_view blanks = text.substr(at, wordStart - at);
        const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
        at = wordEnd;
        if (word.empty()) break;  // blanks at the end are not written
        std::string candidate =
            line.empty() ? std::string(word) : line + std::string(blanks) + std::string(word);
        if (canvas.textWidth(candidate) <= width) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line = breakWord(canvas, std::string(word), width, lines);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace ambon
