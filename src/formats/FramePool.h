#pragma once

// The bitmaps a player decodes frames into. A frame leaves the pool writable,
// is filled, and travels on as std::shared_ptr<const Bitmap> (to a view, in a
// posted message); it comes back only when its last holder lets go of it. So
// the pool never hands out for decoding a bitmap that a view may still be
// painting: a player that finds every frame held waits for a view to report
// one presented (platform/app/FrameChangedSignal.h).

#include "formats/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class FramePool {
public:
    // At most `capacity` frames exist at once (at least one).
    explicit FramePool(size_t capacity);
    ~FramePool();
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    // A bitmap of the size and depth that nobody else holds, for the caller
    // alone to write; null when all frames are still held, or when the size
    // cannot be allocated. Its pixels are whatever it held before, or not
    // set at all in a fresh bitmap (its row padding is zero): the caller
    // writes every pixel. Any thread.
    std::shared_ptr<Bitmap> Acquire(int32_t width, int32_t height, int32_t bitCount = 24);
    // The same, but when every pooled frame is still held, a new bitmap
    // outside the pool; null only when the size cannot be allocated.
    std::shared_ptr<Bitmap> AcquireOrAllocate(int32_t width, int32_t height, int32_t bitCount = 24);

    // The same, but only a bitmap a holder gave back: null while none is
    // free, however many more the pool may make.
    std::shared_ptr<Bitmap> AcquireGivenBack(int32_t width, int32_t height, int32_t bitCount = 24);

    // Frees the bitmaps nobody holds but `keep` of them, for a pool that
    // will not be drawn from for a while (its view stopped painting), or
    // only by a few frames; those handed out come back as before. Returns
    // how many were freed.
    size_t ReleaseFree(size_t keep = 0);

    size_t Capacity() const;
    // Frames handed out and not yet come back.
    size_t InUse() const;

private:
    struct Core;
    struct ReturnToPool;
    // Acquire; `fresh`: whether a bitmap not made yet may be made.
    std::shared_ptr<Bitmap> Take(int32_t width, int32_t height, int32_t bitCount, bool fresh);
    // Shared with the frames handed out: a frame that outlives the pool is
    // simply freed.
    std::shared_ptr<Core> core_;
};
