#include "foundation/StringSplit.h"

#include "platform/win/AsciiText.h"
#include "platform/win/Format.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

int ToInt(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int LeadingInt(const std::string& text)
{
    return ToInt(win::ParseLeadingInt(text));
}

int LeadingHex(const std::string& text)
{
    return ToInt(std::strtoll(text.c_str(), nullptr, 16));
}

// Items split at '-', each item split at ':', items of fewer than two parts skipped.
std::vector<std::vector<std::string>> HexItems(const std::string& text)
{
    std::vector<std::vector<std::string>> items;
    std::vector<std::string> pieces;
    SplitCString(text, '-', pieces, false);
    for (const std::string& piece : pieces) {
        std::vector<std::string> parts;
        SplitCString(piece, ':', parts, false);
        if (parts.size() >= 2)
            items.push_back(std::move(parts));
    }
    return items;
}

void Tokenize(std::vector<std::string>& out, const char* text, char delimiter, char terminator, bool skipBlanks,
              bool keepDelimiter, unsigned char lowest, unsigned char highest, bool keepEmptyLast)
{
    if (!text || !*text)
        return;
    std::string token;
    bool inToken = false;
    for (const char* p = text; *p && *p != terminator; ++p) {
        const char c = *p;
        if (skipBlanks && c == ' ')
            continue;
        if (c == delimiter) {
            if (keepDelimiter)
                token += c;
            out.push_back(std::move(token));
            token.clear();
            inToken = false;
            continue;
        }
        if (inToken) {
            token += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= lowest && byte <= highest) {
                token = std::string(1, c);
                inToken = true;
            }
        }
    }
    if (keepEmptyLast || !token.empty())
        out.push_back(std::move(token));
}

} // namespace

std::string TrimText(const std::string& text)
{
    return std::string(win::TrimBlanks(text));
}

bool SplitCString(const std::string& text, char delimiter, std::vector<std::string>& out, bool trim)
{
    out.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == delimiter) {
            ++pos;
            continue;
        }
        size_t end = text.find(delimiter, pos);
        if (end == std::string::npos)
            end = text.size();
        std::string piece = text.substr(pos, end - pos);
        out.push_back(trim ? TrimText(piece) : std::move(piece));
        pos = end;
    }
    return !out.empty();
}

bool SplitCStringToInts(const std::string& text, char delimiter, std::vector<int>& out, bool trim)
{
    std::vector<std::string> pieces;
    SplitCString(text, delimiter, pieces, trim);
    out.clear();
    for (const std::string& piece : pieces)
        out.push_back(LeadingInt(piece));
    return !out.empty();
}

bool SplitCStringToArray(const std::string& text, char delimiter, std::vector<std::string>& out)
{
    out.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(delimiter, pos);
        if (end == std::string::npos)
            end = text.size();
        out.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return true;
}

void TokenizeString(std::vector<std::string>& out, const char* text, char delimiter, char terminator,
                    bool skipBlanks)
{
    Tokenize(out, text, delimiter, terminator, skipBlanks, false, 32, 126, true);
}

void TokenizeStringEx(std::vector<std::string>& out, const char* text, char delimiter, char terminator,
                      bool skipBlanks, bool dropDelimiter, unsigned char lowest, unsigned char highest)
{
    Tokenize(out, text, delimiter, terminator, skipBlanks, !dropDelimiter, lowest, highest, false);
}

void ParseHexValues(const std::string& text, std::vector<int>& values)
{
    for (const auto& parts : HexItems(text))
        values.push_back(LeadingHex(parts[1]));
}

void ParseKeyHexMap(const std::string& text, std::map<int, int>& map)
{
    for (const auto& parts : HexItems(text))
        map.emplace(LeadingInt(parts[0]), LeadingHex(parts[1]));
}

bool ParseSizeText(const std::string& text, int32_t& width, int32_t& height)
{
    if (text.empty() || text.find('x') == std::string::npos)
        return false;
    std::sscanf(text.c_str(), "%dx%d", &width, &height);
    return true;
}

int ParseRangeText(const std::string& text, int32_t& first, int32_t& last)
{
    if (text.empty())
        return -1;
    return std::sscanf(text.c_str(), "%d -> %d", &first, &last);
}
