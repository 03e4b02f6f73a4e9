#pragma once

// The range-input dialogs' arithmetic: one spin step on the typed value and
// the check of the entry on OK.

#include <string>

namespace controls {

// The edit's signed number (a text without one reads 0), or start when the
// edit is empty; minus the spin's step (negative for its up arrow), kept
// within [min, max].
int RangeSpinValue(const std::string& editText, int start, int delta, int min, int max);

// Only the leading run of digits counts ("12abc" is 12); no digits, or a
// number outside [min, max], is refused.
bool RangeEntryAccepted(const std::string& text, int min, int max);

// The text without surrounding white space.
std::string TrimmedEntry(const std::string& text);

} // namespace controls
