#pragma once

// The value rules of the decimal edits on their text: reading the value,
// the range test, and the text after a change of the decimal count.

#include <optional>
#include <string>

// The leading number of the text (rest ignored, 0 without one); nothing for
// an empty text.
std::optional<double> DecimalEditValue(const std::string& text);

// True when the text is not empty and its value lies outside [min, max].
bool DecimalEditOutOfRange(const std::string& text, double min, double max);

// The text shown after the decimal count changes: decimals beyond the new
// count are dropped (never digits before the point), then the value is
// written with exactly the new count ("%ld" of the whole part for 0). An
// empty text stays empty.
std::string DecimalEditTextForDecimals(const std::string& text, int newDecimals);
