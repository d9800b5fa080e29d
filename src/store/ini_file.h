// The settings file format: "[section]" lines and "key=value" lines, read and written key
// by key. Lines the reader does not understand (comments, stray text) are kept as they are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ambon {

// An INI file held as its lines, so that rewriting one key leaves every other byte of the
// file as it was. Section and key names are compared without regard to ASCII case; keys and
// values are trimmed of spaces and tabs when read. The first section and the first key of a
// name count; later duplicates are kept but never read or changed.
//
// Internally the lines stay in Windows-1252, as on disk; the accessors take and give UTF-8.
// A line that ends in CR LF or LF is read the same; a file without any LF has its lines
// ended by CR alone. A file that starts with a byte-order mark is read as UTF-8 or UTF-16
// (either byte order), as other editors save it. serialize() always gives Windows-1252
// without a mark and ends every line with CR LF.
//
// Lookups go through an index of the sections and their keys, so that reading every key
// of a long file does not walk the file once per key.
class IniFile {
public:
    IniFile() = default;

    // Never fails: any bytes give some list of lines.
    static IniFile parse(std::string_view diskBytes);
    // The file's bytes in Windows-1252, each line closed by CR LF.
    std::string serialize() const;

    bool empty() const { return lines_.empty(); }
    bool hasSection(std::string_view section) const;
    bool hasKey(std::string_view section, std::string_view key) const;

    // The key's value; def when the key is missing.
    std::string getString(std::string_view section, std::string_view key,
                          const std::string& def) const;
    // An optional sign and the leading digits of the value (so "12abc" gives 12); def when
    // the key is missing or its value does not start with a number. Values beyond the range
    // of int are held at its ends.
    int getInt(std::string_view section, std::string_view key, int def) const;

    // Replaces the value of an existing key in its own line; a new key goes after the last
    // key of its section, a new section at the end of the file. Line breaks in the value
    // become spaces, since a value cannot span lines.
    void setString(std::string_view section, std::string_view key, std::string_view value);
    void setInt(std::string_view section, std::string_view key, int value);

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string raw;  // the line as on disk, without its line end; a run of Other
                          // lines is held as one, joined by CR LF
        Kind kind = Kind::Other;
        std::string name;   // section or key name (Windows-1252, trimmed)
        std::string value;  // key value (Windows-1252, trimmed)
    };

    // The first section of a name with the lines of its keys (the first key of a name).
    struct SectionIndex {
        std::size_t line = 0;
        std::size_t lastKeyLine = 0;  // 0: no key yet (line 0 is never a key of a section)
        std::unordered_map<std::string, std::size_t> keys;  // folded name -> line
    };

    static Line classify(std::string raw);
    // Built when first needed, and kept up to date by the changes.
    const std::unordered_map<std::string, SectionIndex>& index() const;
    const SectionIndex* findSection(std::string_view name1252) const;
    const Line* findKeyLine(std::string_view section, std::string_view key) const;
    void setRaw(std::string_view section, std::string_view key, std::string value1252);

    std::vector<Line> lines_;
    mutable std::optional<std::unordered_map<std::string, SectionIndex>> index_;
};

}  // namespace ambon
