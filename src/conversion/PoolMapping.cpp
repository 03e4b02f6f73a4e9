#include "conversion/PoolMapping.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace conversion {

namespace {

// Gives the frame's pages their memory now, in one call where the system
// has it, else page by page.
void Populate(Bitmap& frame)
{
    uint8_t* bytes = frame.bits();
    const size_t size = frame.byteSize();
#if defined(__linux__)
#if !defined(MADV_POPULATE_WRITE)
    constexpr int MADV_POPULATE_WRITE = 23;
#endif
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(bytes) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(bytes) + size) & ~(page - 1);
    if (end > first && ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0)
        return;
#endif
    for (size_t at = 0; at < size; at += 4096)
        bytes[at] = 0;
}

} // namespace

PoolFramesMapping::PoolFramesMapping(FramePool& pool, int32_t width, int32_t height, int32_t bitCount,
                                     size_t frames, size_t bytes)
{
    if (width <= 0 || height <= 0)
        return;
    const int32_t stride = Bitmap::strideFor(width, bitCount);
    if (stride <= 0 || static_cast<size_t>(stride) * 8 != static_cast<size_t>(width) * static_cast<size_t>(bitCount))
        return;
    const size_t frameBytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
    const size_t count = std::min({pool.Capacity(), frames, bytes / frameBytes});
    // Held until all have their pages, then let go together: they wait in
    // the pool.
    try {
        frames_.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Bitmap> frame = pool.Acquire(width, height, bitCount);
            if (!frame)
                break; // out of memory: the workers allocate what they need
            frames_.push_back(std::move(frame));
        }
    } catch (const std::bad_alloc&) {
        // As many as there was memory for; the workers allocate the rest.
    }
    count_ = frames_.size();
}

void PoolFramesMapping::Help()
{
    size_t mine = 0;
    for (size_t i = next_++; i < count_; i = next_++, ++mine)
        Populate(*frames_[i]);
    std::unique_lock lock(mutex_);
    done_ += mine;
    if (done_ == count_) {
        // Every helper is past its last frame: none reads the list any more.
        frames_.clear();
        allDone_.notify_all();
        return;
    }
    allDone_.wait(lock, [&] { return done_ == count_; });
}

size_t MapPoolFrames(FramePool& pool, int32_t width, int32_t height, int32_t bitCount, size_t bytes)
{
    PoolFramesMapping mapping(pool, width, height, bitCount, pool.Capacity(), bytes);
    mapping.Help();
    return mapping.Frames();
}

} // namespace conversion
