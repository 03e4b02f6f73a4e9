#include "camera/sdk/SarnEventTable.h"

#include <vector>

namespace camsdk {

SarnEventTable::SarnEventTable(SarnGeneration generation)
{
    std::vector<int32_t> order;
    for (int32_t i = 0; i <= 12; ++i)
        order.push_back(i);
    order.push_back(23);
    for (int32_t i = 13; i <= 22; ++i)
        order.push_back(i);
    const int32_t last = generation == SarnGeneration::V5 ? 28 : generation == SarnGeneration::V6 ? 29 : 30;
    for (int32_t i = 24; i <= last; ++i)
        order.push_back(i);
    if (generation == SarnGeneration::V7)
        order.push_back(32);
    uint16_t message = kFirstSdkEventMessage;
    for (int32_t index : order)
        messages_[index] = message++;
}

bool SarnEventTable::SetEventMessage(int32_t index, uint32_t message)
{
    std::lock_guard guard(lock_);
    const auto it = messages_.find(index);
    if (it == messages_.end())
        return false;
    it->second = static_cast<uint16_t>(message & 0xFFFF);
    return true;
}

std::optional<uint16_t> SarnEventTable::Message(int32_t index) const
{
    std::lock_guard guard(lock_);
    const auto it = messages_.find(index);
    if (it == messages_.end())
        return std::nullopt;
    return it->second;
}

size_t SarnEventTable::Size() const
{
    std::lock_guard guard(lock_);
    return messages_.size();
}

} // namespace camsdk
