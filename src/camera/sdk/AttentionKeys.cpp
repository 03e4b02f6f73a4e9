#include "camera/sdk/AttentionKeys.h"

#include "platform/win/Format.h"

namespace camsdk {

uint32_t AttentionLimits::Of(int32_t eventId) const
{
    if ((eventId >= 1 && eventId <= 12) || eventId == 15 || eventId == 22 || eventId == 26)
        return standard;
    switch (eventId) {
    case 13: return lowLight;
    case 14: return range;
    case 16: return syncMode;
    case 17: return updateDriver;
    case 18: return eventId18;
    case 19:
    case 20: return execution;
    default: return 0;
    }
}

std::string AttentionKeys::Key(int16_t node, int32_t eventId)
{
    return win::FormatString("%d,%ld", static_cast<int>(node), static_cast<long>(eventId));
}

uint32_t AttentionKeys::Add(int16_t node, const std::vector<int32_t>& eventIds, const AttentionLimits& limits)
{
    std::lock_guard lock(lock_);
    keys_.emplace("0,0", false);
    uint32_t sum = 0;
    for (const int32_t id : eventIds) {
        if (keys_.emplace(Key(node, id), false).second)
            sum += limits.Of(id);
    }
    return sum;
}

void AttentionKeys::Signal(int16_t node, int32_t eventId)
{
    std::lock_guard lock(lock_);
    const auto found = keys_.find(Key(node, eventId));
    if (found != keys_.end())
        found->second = true;
}

std::optional<size_t> AttentionKeys::TakeSignalled()
{
    std::lock_guard lock(lock_);
    size_t slot = 0;
    for (auto& [key, signalled] : keys_) {
        if (signalled) {
            signalled = false;
            return slot;
        }
        ++slot;
    }
    return std::nullopt;
}

bool AttentionKeys::AnySignalled() const
{
    std::lock_guard lock(lock_);
    for (const auto& [key, signalled] : keys_) {
        if (signalled)
            return true;
    }
    return false;
}

size_t AttentionKeys::Count() const
{
    std::lock_guard lock(lock_);
    return keys_.size();
}

std::string AttentionKeys::KeyAt(size_t slot) const
{
    std::lock_guard lock(lock_);
    for (const auto& [key, signalled] : keys_) {
        if (slot-- == 0)
            return key;
    }
    return {};
}

void AttentionKeys::Clear()
{
    std::lock_guard lock(lock_);
    keys_.clear();
}

} // namespace camsdk
