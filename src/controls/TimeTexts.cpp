#include "controls/TimeTexts.h"

#include "common/RelTime.h"
#include "platform/win/Format.h"

namespace controls {

namespace {

std::string SecondsText(double seconds, int layout)
{
    if (IsNoTimeMarker(seconds))
        return "---";
    return RelTime::RelTimeFromSeconds(0, seconds).FormatText(layout);
}

} // namespace

bool IsNoTimeMarker(double seconds)
{
    return seconds == kNoTimeStart || seconds == kNoTimeEnd;
}

std::string FormatSecondsText(double seconds)
{
    return SecondsText(seconds, 3);
}

std::string FormatSecondsText100ns(double seconds)
{
    return SecondsText(seconds, 10);
}

std::string FormatTimeTipText(double seconds, long frameOffset, const std::string& extra)
{
    std::string text = IsNoTimeMarker(seconds)
                           ? std::string("---")
                           : win::FormatString("%s ( %+ld )", FormatSecondsText(seconds).c_str(), frameOffset);
    // Tool tips here break lines at "\n" alone.
    if (!extra.empty())
        text += "\n" + extra;
    return text;
}

} // namespace controls
