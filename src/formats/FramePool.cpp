#include "formats/FramePool.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <mutex>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// A frame is megabytes. One freed stays a hole of the heap, resident, where
// a larger frame does not fit (and frames made on other threads come from
// heaps of their own), so every document whose frames grew once (into the
// views' 32 bits) held a frame more for good; one made smaller (a pane's
// frames decoded reduced once the layout is shown) left the rest of its
// block resident beside the smaller frame. Frames let go for good, or made
// over at another size, give their memory back to the system at once.
constexpr size_t kFrameSizedBytes = size_t{1} << 20;

void GiveFreedFramesBack()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace

struct FramePool::Core {
    explicit Core(size_t n) : capacity(std::max<size_t>(n, 1)) {}

    const size_t capacity;
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Bitmap>> free;
    size_t out = 0;
};

// Gives a frame back to its pool once its last holder let go. Taking the
// pool's lock here orders every read of the last holder before the next
// writer's Acquire.
struct FramePool::ReturnToPool {
    std::weak_ptr<Core> pool;
    void operator()(Bitmap* bitmap) const;
};

void FramePool::ReturnToPool::operator()(Bitmap* bitmap) const
{
    std::unique_ptr<Bitmap> owned(bitmap);
    if (const std::shared_ptr<Core> core = pool.lock()) {
        std::lock_guard lock(core->mutex);
        --core->out;
        if (owned)
            core->free.push_back(std::move(owned));
    }
}

FramePool::FramePool(size_t capacity) : core_(std::make_shared<Core>(capacity)) {}

FramePool::~FramePool() = default;

std::shared_ptr<Bitmap> FramePool::Acquire(int32_t width, int32_t height, int32_t bitCount)
{
    return Take(width, height, bitCount, true);
}

std::shared_ptr<Bitmap> FramePool::AcquireGivenBack(int32_t width, int32_t height, int32_t bitCount)
{
    return Take(width, height, bitCount, false);
}

std::shared_ptr<Bitmap> FramePool::Take(int32_t width, int32_t height, int32_t bitCount, bool fresh)
{
    std::unique_ptr<Bitmap> bitmap;
    {
        std::lock_guard lock(core_->mutex);
        if (core_->out >= core_->capacity || (!fresh && core_->free.empty()))
            return nullptr;
        if (!core_->free.empty()) {
            bitmap = std::move(core_->free.back());
            core_->free.pop_back();
        }
        ++core_->out;
    }
    const bool fits = bitmap && bitmap->width() == width && bitmap->height() == height &&
                      bitmap->bitCount() == bitCount;
    bool ok = fits;
    if (!fits) {
        const int64_t needed = static_cast<int64_t>(Bitmap::strideFor(width, bitCount)) * std::max(height, 0);
        if (bitmap && bitmap->byteSize() >= kFrameSizedBytes && static_cast<int64_t>(bitmap->byteSize()) != needed) {
            *bitmap = Bitmap();
            GiveFreedFramesBack();
        }
        if (!bitmap) {
            try {
                bitmap = std::make_unique<Bitmap>();
            } catch (const std::bad_alloc&) {
            }
        }
        ok = bitmap && bitmap->allocateForOverwrite(width, height, bitCount);
    }
    if (!ok) {
        // Counted out above: give the place back.
        ReturnToPool{core_}(bitmap.release());
        return nullptr;
    }
    return std::shared_ptr<Bitmap>(bitmap.release(), ReturnToPool{core_});
}

std::shared_ptr<Bitmap> FramePool::AcquireOrAllocate(int32_t width, int32_t height, int32_t bitCount)
{
    if (std::shared_ptr<Bitmap> pooled = Acquire(width, height, bitCount))
        return pooled;
    try {
        auto fresh = std::make_shared<Bitmap>();
        return fresh->allocateForOverwrite(width, height, bitCount) ? fresh : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

size_t FramePool::ReleaseFree(size_t keep)
{
    std::vector<std::unique_ptr<Bitmap>> freed;
    {
        std::lock_guard lock(core_->mutex);
        const size_t kept = std::min(keep, core_->free.size());
        freed.assign(std::make_move_iterator(core_->free.begin() + static_cast<std::ptrdiff_t>(kept)),
                     std::make_move_iterator(core_->free.end()));
        core_->free.resize(kept);
    }
    const size_t count = freed.size();
    freed.clear();
    if (count > 0)
        GiveFreedFramesBack();
    return count;
}

size_t FramePool::Capacity() const { return core_->capacity; }

size_t FramePool::InUse() const
{
    std::lock_guard lock(core_->mutex);
    return core_->out;
}
