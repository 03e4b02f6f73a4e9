#pragma once

// printf-style formatting and number parsing that never depend on the process
// locale: settings files written on a German desktop must still hold "0.5".

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

namespace win {

std::string FormatString(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatStringV(const char* fmt, va_list args) __attribute__((format(printf, 1, 0)));

// Whole text (blanks around it allowed) as a floating-point number with a
// point as decimal separator. On failure returns 0 and sets *ok to false.
double ParseDouble(std::string_view text, bool* ok = nullptr);

// Like atof: the longest leading number after blanks, 0 when there is none.
double ParseLeadingDouble(std::string_view text);

// Like strtod: reads the longest leading number (after blanks) into *value
// and returns how many bytes it took, 0 when there is no number.
size_t ParseDoublePrefix(std::string_view text, double* value);

// Like atol: blanks, an optional sign, then leading decimal digits; 0 when
// there are none. Saturates instead of overflowing.
long long ParseLeadingInt(std::string_view text);

// Whole text (blanks around it allowed) as a decimal integer; on failure
// returns 0 and sets *ok to false.
long long ParseInt(std::string_view text, bool* ok = nullptr);

} // namespace win
