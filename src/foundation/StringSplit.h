#pragma once

// Taking texts apart: splitters, tokenizers and small readers of texts made
// of numbers. Delimiters are single bytes; in UTF-8 an ASCII delimiter never
// matches inside a multibyte character.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Pieces between runs of delimiters (empty pieces skipped; with trim each
// piece loses surrounding white space and still counts when it becomes empty).
// Returns whether out is not empty.
bool SplitCString(const std::string& text, char delimiter, std::vector<std::string>& out, bool trim);
// As SplitCString, each piece read as a base-10 integer (leading part, 0 without digits).
bool SplitCStringToInts(const std::string& text, char delimiter, std::vector<int>& out, bool trim);
// Pieces between delimiters with empty ones kept ("a,,b" gives a, "", b); a
// trailing delimiter adds no empty last piece; an empty text gives none.
bool SplitCStringToArray(const std::string& text, char delimiter, std::vector<std::string>& out);

// Splits at the delimiter up to the end or the terminator. Outside a token
// only bytes 32..126 start one (others are dropped); the delimiter appends
// the current token (also an empty one); the last token is always appended.
// With skipBlanks every blank is passed over.
void TokenizeString(std::vector<std::string>& out, const char* text, char delimiter, char terminator,
                    bool skipBlanks);
// As TokenizeString, but a token starts only with a byte in [lowest, highest],
// the ending delimiter stays on the token unless dropDelimiter is set, and an
// empty last token is not appended.
void TokenizeStringEx(std::vector<std::string>& out, const char* text, char delimiter, char terminator,
                      bool skipBlanks, bool dropDelimiter, unsigned char lowest, unsigned char highest);

// "k:v-k:v": appends every v (hex) of an item with at least two parts.
void ParseHexValues(const std::string& text, std::vector<int>& values);
// "k:v-k:v": k (decimal) -> v (hex); the first item for a key wins.
void ParseKeyHexMap(const std::string& text, std::map<int, int>& map);
// "WxH"; false for an empty text or one without 'x'. Fields that do not read keep their values.
bool ParseSizeText(const std::string& text, int32_t& width, int32_t& height);
// "first -> last" with optional blanks around the arrow; the number of
// integers read (0 to 2), -1 for an empty text. Unread outputs stay.
int ParseRangeText(const std::string& text, int32_t& first, int32_t& last);

// White space (blank, tab, line breaks, vertical tab, form feed) removed at both ends.
std::string TrimText(const std::string& text);
