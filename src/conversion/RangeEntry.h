#pragma once

// The conversion start and end as the user types them: in seconds when the
// application counts in seconds, else in frame numbers; "---" stands for the
// recording's own start or end. Texts in, values or the message to show out.

#include <cstdint>
#include <string>

namespace conversion {

// The seconds-mode entry moves every typed value this far from zero, so a
// time typed as shown lands on the frame it names, not just before it.
inline constexpr double kTypedTimeNudge = 9.999999960041972e-12;

struct RangeNumber {
    bool ok = false;
    double value = 0;
    uint32_t errorId = 0; // the string of the refusal
};

// One edit's text; dashValue is what "---" stands for.
RangeNumber ParseRangeNumber(const std::string& text, double dashValue, bool timeMode);

struct RangeEntry {
    bool ok = false;
    double start = 0;
    double end = 0;
    std::string message; // the refusal, ready to show
    bool endAtFault = false;
};

// The whole check of the range dialog's OK, limits inclusive.
RangeEntry CheckRangeEntry(const std::string& startText, const std::string& endText, bool timeMode,
                           double recStart, double recEnd);

// A value as the range dialog shows it: the time text in seconds mode;
// else "---" for a not-set marker, "0" between -1 and 1, else "%.0f".
std::string RangeValueText(double value, bool timeMode, bool fine100ns);

} // namespace conversion
