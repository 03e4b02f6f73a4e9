#pragma once

// Texts of times in seconds as lists and their tool tips show them.

#include <string>

namespace controls {

// The two no-value markers of a range: -2^30 us and (2^30 - 0.5) us.
inline constexpr double kNoTimeStart = -1073.741824;
inline constexpr double kNoTimeEnd = 1073.7418235;

bool IsNoTimeMarker(double seconds);

// "---" for a marker, else the time in layout 3 ("+1.500000").
std::string FormatSecondsText(double seconds);
// The same in the 100-nanosecond layout 10 ("+1.5000000").
std::string FormatSecondsText100ns(double seconds);

// "<time> ( <signed frame offset> )", or "---" for a marker, with the extra
// text on a line of its own when there is one.
std::string FormatTimeTipText(double seconds, long frameOffset, const std::string& extra);

} // namespace controls
