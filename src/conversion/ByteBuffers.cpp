#include "conversion/ByteBuffers.h"

#include <new>

namespace conversion {

std::vector<uint8_t> ByteBuffers::Take()
{
    const std::lock_guard lock(mutex_);
    if (free_.empty())
        return {};
    std::vector<uint8_t> bytes = std::move(free_.back());
    free_.pop_back();
    return bytes;
}

void ByteBuffers::GiveBack(std::vector<uint8_t> bytes)
{
    if (bytes.capacity() == 0)
        return;
    if (kept_ == Kept::Emptied)
        bytes.clear();
    const std::lock_guard lock(mutex_);
    if (free_.size() >= most_)
        return;
    try {
        free_.push_back(std::move(bytes));
    } catch (const std::bad_alloc&) {
        // Freed instead: the next use allocates its own.
    }
}

size_t ByteBuffers::Count() const
{
    const std::lock_guard lock(mutex_);
    return free_.size();
}

} // namespace conversion
