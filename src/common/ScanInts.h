#pragma once

// The integer part of sscanf, without its undefined behaviour on overflow:
// texts from recordings and folder names are outside input.

#include <initializer_list>
#include <string_view>

// Reads `text` against `format`, which may hold "%d" conversions with an
// optional width ("%2d", "%02d"), blanks (matching any run of white space,
// also none) and literal characters. Returns how many integers were stored
// before the first mismatch or the end of the text. Values beyond the range
// of int saturate.
int ScanInts(std::string_view text, std::string_view format, std::initializer_list<int*> out);
