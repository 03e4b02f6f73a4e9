#pragma once

// Byte-level text helpers for the formats this layer reads (ini files, the
// registry file, GUID texts): only ASCII letters, digits and white space are
// special, so they never depend on the process locale and pass UTF-8 and
// CP932 bytes through unchanged.

#include <cstdint>
#include <string>
#include <string_view>

namespace win {

// Equal when the letters A-Z match a-z; every other byte must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b);

// The text with A-Z as a-z: two texts are EqualsNoCase exactly when their
// folded forms are equal, so the folded form can key a lookup table.
std::string FoldCase(std::string_view text);
// A hash of the folded form, without making it: texts that are EqualsNoCase
// hash alike.
size_t HashNoCase(std::string_view text);

// Without the white space (blank, tab, CR, LF, vertical tab, form feed) at both ends.
std::string_view TrimBlanks(std::string_view text);

// 0-15 for "0"-"9", "a"-"f" and "A"-"F"; -1 for any other character.
int HexDigitValue(char c);

// All of `digits` as one hexadecimal number; false for an empty text, a
// character that is not a hex digit, or more digits than 64 bits hold.
bool ParseHexDigits(std::string_view digits, uint64_t& value);

} // namespace win
