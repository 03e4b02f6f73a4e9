#include "conversion/StreamBuffers.h"

#include <new>

namespace conversion {

std::vector<uint8_t> StreamBuffers::Take()
{
    const std::lock_guard lock(mutex_);
    if (free_.empty())
        return {};
    std::vector<uint8_t> bytes = std::move(free_.back());
    free_.pop_back();
    return bytes;
}

void StreamBuffers::GiveBack(std::vector<uint8_t> bytes)
{
    if (bytes.capacity() == 0)
        return;
    bytes.clear();
    const std::lock_guard lock(mutex_);
    if (free_.size() >= kKept)
        return;
    try {
        free_.push_back(std::move(bytes));
    } catch (const std::bad_alloc&) {
        // Freed instead: the next frame allocates its own.
    }
}

size_t StreamBuffers::Kept() const
{
    const std::lock_guard lock(mutex_);
    return free_.size();
}

} // namespace conversion
