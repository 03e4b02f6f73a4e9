#include "conversion/RemainingTime.h"

#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

namespace conversion {

int64_t RemainingTime::Step(int64_t ms, int64_t remaining)
{
    recent_.push_back(std::max<int64_t>(ms, 0));
    sum_ += recent_.back();
    if (recent_.size() > window_) {
        sum_ -= recent_.front();
        recent_.pop_front();
    }
    const int64_t count = static_cast<int64_t>(recent_.size());
    const int64_t totalMs = sum_ * std::max<int64_t>(remaining, 0);
    // Rounded up: a conversion with frames left never shows 0 seconds.
    const int64_t seconds = (totalMs + 1000 * count - 1) / (1000 * count);
    shown_ = shown_ < 0 ? seconds : std::min(shown_, seconds);
    return shown_;
}

std::string RemainingTime::Text(int64_t seconds)
{
    return win::FormatString(win::LoadStringText(IDS_TIME_REMAINING).c_str(), static_cast<int>(seconds / 60),
                             static_cast<int>(seconds % 60));
}

} // namespace conversion
