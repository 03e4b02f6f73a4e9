#pragma once

// The parsed form of one ini file, used by the profile functions. Keeps the
// file's bytes line by line so that edits touch only the lines they change.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

class IniText {
public:
    IniText() = default;
    explicit IniText(std::string_view bytes);

    // Lookups: names compare without letter case, first match wins.
    // The value is trimmed with one pair of surrounding quotes removed.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(std::string_view section) const;
    // Trimmed "key=value" lines (and other non-comment lines) of a section.
    std::vector<std::string> sectionLines(std::string_view section) const;

    // Edits.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    void removeKey(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);

    std::string bytes() const;

private:
    enum class Kind { Section, Key, Other };
    struct Line {
        std::string text; // without the line break
        std::string eol;  // "\n", "\r\n" or "" for a last line without one
        Kind kind = Kind::Other;
        std::string name; // section name or key name, trimmed
        std::string value;
    };

    static Line parseLine(std::string text, std::string eol);
    // Index range [first, end) of the lines of the first section named so,
    // first being its header; nullopt when absent.
    std::optional<std::pair<size_t, size_t>> findSection(std::string_view section) const;
    std::string lineBreak() const;

    std::vector<Line> lines_;
};

} // namespace win
