#pragma once

// The parsed form of one ini file, used by the profile functions. Keeps the
// file's bytes line by line, so that an edit rewrites only the lines it
// changes. Lines that are not valid UTF-8 are read as CP932; lines that are
// neither a section header, a "key=value" pair nor a ';' comment are kept but
// mean nothing. Sections and their keys are indexed once per parse or edit, so
// a lookup costs the same in a file of ten sections as in one of thousands.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace win {

class IniText {
public:
    // Read lookups go through an index of the sections and keys, built with
    // the parse. A text parsed only to be edited a few times and written can
    // do without it (`Later`): its lookups then scan the lines.
    enum class Indexing { Now, Later };

    IniText() = default;
    explicit IniText(std::string_view bytes, Indexing indexing = Indexing::Now);
    // Builds the index of a text parsed with `Later`.
    void buildIndex();

    // Names compare without letter case; the first section of a name is the
    // one that counts, and in it the first key of a name.
    // The value is trimmed with one pair of surrounding quotes (" or ') removed.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;
    // Named sections in file order (a name used twice is listed twice).
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(std::string_view section) const;
    // "key=value" of every key of the section in file order, quotes kept.
    std::vector<std::string> sectionLines(std::string_view section) const;

    // Replaces the first key in place, or adds it after the section's last
    // key, or adds the section at the end.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    // Removes every line of the key in the section.
    void removeKey(std::string_view section, std::string_view key);
    // Removes every section of the name with its lines.
    void removeSection(std::string_view section);

    std::string bytes() const;

private:
    enum class Kind { Section, Key, Other };
    struct Line {
        std::string raw; // the bytes of the line without its line break
        std::string eol; // "\n", "\r\n", or "" for a last line without one
        Kind kind = Kind::Other;
        std::string name;  // section or key name, trimmed, UTF-8
        std::string value; // key value, trimmed, UTF-8, quotes kept
    };

    // The line of the first key of each name in a section, in one flat
    // open-addressed table of line numbers. Names are hashed and compared
    // without letter case where they stand in `lines_`: indexing a key costs
    // no allocation and no string, so a file of many keys indexes in one pass
    // over its lines.
    class KeyIndex {
    public:
        // Indexes the keys of lines [first, end), the first of a name
        // counting, into an empty index.
        void build(const std::vector<Line>& lines, size_t first, size_t end);
        // False when the section already has a key of that name.
        bool insert(const std::vector<Line>& lines, size_t line);
        std::optional<size_t> find(const std::vector<Line>& lines, std::string_view name) const;

    private:
        struct Slot {
            size_t line = 0; // line + 1; 0 is an empty slot
            size_t hash = 0; // of the name, so most probes read no line
        };
        void reserve(size_t keys);
        size_t slotOf(const std::vector<Line>& lines, std::string_view name, size_t hash) const;
        bool insert(const std::vector<Line>& lines, size_t line, size_t hash);
        std::vector<Slot> slots_;
        size_t count_ = 0;
    };

    // The first section of a name: its header line, the line after its last
    // one, and its keys.
    struct SectionIndex {
        size_t header = 0;
        size_t end = 0;
        KeyIndex keys;
    };

    static Line parseLine(std::string raw, std::string eol, bool first);
    void reindex();
    const SectionIndex* indexOf(std::string_view section) const;
    std::optional<size_t> keyLine(std::pair<size_t, size_t> range, std::string_view key) const;
    // [header, end) of the first section so named; nullopt when absent.
    std::optional<std::pair<size_t, size_t>> findSection(std::string_view section) const;
    std::string lineBreak() const;

    std::vector<Line> lines_;
    bool indexed_ = true;
    std::unordered_map<std::string, SectionIndex> sections_;
};

} // namespace win
