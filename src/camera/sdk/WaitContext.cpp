#include "camera/sdk/WaitContext.h"

#include "platform/app/ModalWait.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "platform/win/Tick.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <limits>

namespace camsdk {

WaitContext DefaultWaitContext()
{
    return WaitContext{[] { return static_cast<uint32_t>(win::GetTickCount()); },
                       [](const std::function<bool()>& ready, uint32_t timeoutMs) {
                           return ui::ModalWait(ready, timeoutMs);
                       }};
}

std::string CommandEndTimeoutText(uint32_t ms, int32_t code)
{
    // The milliseconds print as a signed int, as the message always has.
    return win::FormatString(win::LoadStringText(IDS_COMMAND_END_TIMEOUT).c_str(), static_cast<int>(ms),
                             static_cast<int>(code));
}

std::string AttentionTimeoutText(uint32_t ms, int32_t eventId)
{
    return win::FormatString(win::LoadStringText(IDS_ATTENTION_TIMEOUT).c_str(), static_cast<int>(ms),
                             static_cast<int>(eventId));
}

uint32_t BlockTime(uint32_t limitMs, size_t slots)
{
    const uint64_t total = static_cast<uint64_t>(limitMs) * (slots > 0 ? slots - 1 : 0);
    return static_cast<uint32_t>(std::min<uint64_t>(total, std::numeric_limits<uint32_t>::max() - 1));
}

bool AllNodesDone(const std::vector<bool>& bits)
{
    if (!bits.empty() && bits[0])
        return true;
    if (bits.size() < 2)
        return false;
    for (size_t i = 1; i < bits.size(); ++i) {
        if (!bits[i])
            return false;
    }
    return true;
}

} // namespace camsdk
