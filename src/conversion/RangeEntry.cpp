#include "conversion/RangeEntry.h"

#include "controls/TimeTexts.h"
#include "conversion/JobRecords.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace conversion {
namespace {

bool IsMarker(double value)
{
    return value == kNoBeginTime || value == kNoEndTime;
}

// Whole nanoseconds, truncated toward zero; values beyond 64 bits saturate
// so that a typed 1e300 compares as far out of range, not as garbage.
int64_t Nanoseconds(double seconds)
{
    const double ns = std::trunc(seconds * 1e9);
    if (std::isnan(ns))
        return 0;
    if (ns >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (ns <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(ns);
}

double ReadDecimal(const std::string& text)
{
    // The text holds only signs, digits and at most one dot here. A lone
    // sign or dot reads as 0; a number too large for a double reads as an
    // infinity of its sign.
    size_t at = 0;
    double sign = 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        sign = text[at++] == '-' ? -1 : 1;
    double value = 0;
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    if (first == last)
        return 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Too small rounds to 0; too large is beyond any recording.
        bool tiny = true;
        for (const char* p = first; p < last && *p != '.'; ++p)
            tiny = tiny && *p == '0';
        return tiny ? 0 : sign * std::numeric_limits<double>::infinity();
    }
    if (ec != std::errc())
        return 0;
    (void)ptr;
    return sign * value;
}

} // namespace

RangeNumber ParseRangeNumber(const std::string& text, double dashValue, bool timeMode)
{
    if (text == "---")
        return {true, dashValue, 0};
    if (text.find_first_not_of("+-.0123456789") != std::string::npos)
        return {false, 0, IDS_NOT_NUMBER};
    if (text.find('+', 1) != std::string::npos)
        return {false, 0, IDS_PLUS_POSITION};
    if (text.find('-', 1) != std::string::npos)
        return {false, 0, IDS_MINUS_POSITION};
    if (const size_t dot = text.find('.'); dot != std::string::npos && text.find('.', dot + 1) != std::string::npos)
        return {false, 0, IDS_TWO_DOTS};
    double value = ReadDecimal(text);
    if (timeMode && !IsMarker(value) && std::isfinite(value)) {
        if (value > 0)
            value += kTypedTimeNudge;
        else if (value < 0)
            value -= kTypedTimeNudge;
    }
    return {true, value, 0};
}

RangeEntry CheckRangeEntry(const std::string& startText, const std::string& endText, bool timeMode,
                           double recStart, double recEnd)
{
    const std::string startName = win::LoadStringText(timeMode ? IDS_START_TIME : IDS_START_FRAME);
    const std::string endName = win::LoadStringText(timeMode ? IDS_END_TIME : IDS_END_FRAME);
    const auto refuse = [](std::string message, bool atEnd) {
        RangeEntry r;
        r.message = std::move(message);
        r.endAtFault = atEnd;
        return r;
    };
    const std::string pleaseInput = win::LoadStringText(IDS_PLEASE_INPUT);
    if (startText.empty())
        return refuse(win::FormatString(pleaseInput.c_str(), startName.c_str()), false);
    if (endText.empty())
        return refuse(win::FormatString(pleaseInput.c_str(), endName.c_str()), true);
    RangeNumber start = ParseRangeNumber(startText, recStart, timeMode);
    if (!start.ok)
        return refuse(win::LoadStringText(IDS_FORM_ERROR) + win::LoadStringText(start.errorId), false);
    if (start.value == kNoEndTime)
        start.value = kNoBeginTime;
    const RangeNumber end = ParseRangeNumber(endText, recEnd, timeMode);
    if (!end.ok)
        return refuse(win::LoadStringText(IDS_FORM_ERROR) + win::LoadStringText(end.errorId), true);

    const int64_t s = Nanoseconds(start.value), e = Nanoseconds(end.value);
    const int64_t lo = Nanoseconds(recStart), hi = Nanoseconds(recEnd);
    const std::string outside = win::LoadStringText(IDS_OUT_OF_RANGE);
    if (start.value != kNoBeginTime && (s < lo || s > hi))
        return refuse(win::FormatString(outside.c_str(), startName.c_str()), false);
    if (end.value != kNoEndTime && (e < lo || e > hi))
        return refuse(win::FormatString(outside.c_str(), endName.c_str()), true);
    if (s > e)
        return refuse(win::FormatString(win::LoadStringText(IDS_RANGE_ORDER).c_str(), startName.c_str(),
                                        endName.c_str()),
                      false);
    RangeEntry ok;
    ok.ok = true;
    ok.start = start.value;
    ok.end = end.value;
    return ok;
}

std::string RangeValueText(double value, bool timeMode, bool fine100ns)
{
    if (timeMode)
        return fine100ns ? controls::FormatSecondsText100ns(value) : controls::FormatSecondsText(value);
    if (IsMarker(value))
        return "---";
    if (value > -1 && value < 1)
        return "0";
    return win::FormatString("%.0f", value);
}

} // namespace conversion
