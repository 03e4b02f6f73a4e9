#pragma once

// Frames mapped into a pool before the workers that fill them start, their
// pages given memory at once, in one thread. A frame mapped while other
// workers read into theirs holds the process's memory map against every one
// of their page faults, and the first read into a fresh frame faults on
// every page of it, each fault waiting on the memory map while the other
// workers fault into theirs.

#include "formats/FramePool.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace conversion {

// The frames of MapPoolFrames mapped by the threads that are to fill them,
// side by side: all are made at once where it is made (their pages not yet
// given memory), then every thread that helps gives their pages memory, each
// taking the next frame none took; once all have it they go into the pool
// together. Pages given memory by several threads at once wait on no lock
// of the memory map, as long as no frame is made meanwhile.
class PoolFramesMapping {
public:
    // At most `frames` frames, no more than the pool keeps or than fit `bytes`.
    PoolFramesMapping(FramePool& pool, int32_t width, int32_t height, int32_t bitCount, size_t frames, size_t bytes);
    PoolFramesMapping(const PoolFramesMapping&) = delete;
    PoolFramesMapping& operator=(const PoolFramesMapping&) = delete;

    // Gives pages to the frames no other helper took; returns once every
    // frame has its pages and is back in the pool. Any number of threads.
    void Help();
    // The frames made (fewer than asked when memory ran out).
    size_t Frames() const { return count_; }

private:
    std::vector<std::shared_ptr<Bitmap>> frames_;
    size_t count_ = 0;
    std::atomic<size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable allDone_;
    size_t done_ = 0;
};

// Maps as many free frames of the shape into the pool as it keeps, or as
// fit `bytes`, and gives their pages memory. Frames whose rows carry padding are not mapped: a new frame's
// padding is zeroed, which would touch every page of frames most of which
// no read needs. Answers how many were mapped (fewer when memory runs out);
// never throws.
size_t MapPoolFrames(FramePool& pool, int32_t width, int32_t height, int32_t bitCount, size_t bytes);

} // namespace conversion
