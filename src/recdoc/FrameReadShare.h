#pragma once

// What the frame readers a document opens for one conversion share. Their
// frames come from one pool: a frame one worker's encode let go is the next
// read's in any worker, so the frames in memory stay the ones the run holds
// and their pages stay mapped. And the size and depth the frames are read
// at as rows is learned once, by the first reader while the others wait,
// so that no worker reads its first frame through the whole packed bitmap.
// Once the shape is known the first reader makes the frames a run holds at
// once, once, before the workers read into them, and every reader that
// seeds meanwhile helps to give their pages memory
// (conversion::PoolFramesMapping); a share made ahead of a run (the warm-up
// of a conversion being prepared) maps them on the threads that seed it
// first, never where it was made.

#include "conversion/ByteBuffers.h"
#include "formats/FramePool.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace conversion {
class PoolFramesMapping;
}

// The size and depth of the bitmap the next frame is read into as rows;
// width 0 when the frames are read as packed bitmaps.
struct FrameRowsShape {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bits = 24;
    bool operator==(const FrameRowsShape&) const = default;
};

class FrameReadShare {
public:
    // `frames`: the most frames the pool keeps; `mapped`: how many of them
    // the run holds at once as a rule; `known`: the shape when the document
    // already knows it. Cheap: nothing is mapped yet. The first seed maps
    // `mapped` frames of the shape (no more than the pool keeps, or than fit
    // kMappedBytes), where their rows need no padding; a run that holds more
    // makes the others as it needs them.
    FrameReadShare(size_t frames, size_t mapped, std::optional<FrameRowsShape> known);
    static constexpr size_t kMappedBytes = size_t{256} << 20;
    ~FrameReadShare();
    FrameReadShare(const FrameReadShare&) = delete;
    FrameReadShare& operator=(const FrameReadShare&) = delete;

    const std::shared_ptr<FramePool>& Pool() const { return pool_; }
    // The frames the superimposed items are drawn on where the frame read
    // cannot take them itself: copies of the composed frames, of a shape of
    // their own (a grey recording's frames are read at 8 bits and drawn on
    // at 24), so a pool of their own. A colour frame the display stage
    // leaves as read takes the items itself.
    const std::shared_ptr<FramePool>& DrawnPool() const { return drawn_; }

    // Gives a reader the shared shape. While none is known, `read` (which
    // reads the reader's first frame and leaves the shape it learned in
    // `rows`; false when the frame could not be read) runs under the share's
    // lock, and a read that succeeded tells the others. The first seed with
    // the shape known maps the pool's frames, the others waiting meanwhile.
    // False when the shape is still unknown: the reader asks again at its
    // next frame.
    bool Seed(FrameRowsShape& rows, const std::function<bool()>& read);
    // Once a reader drew its first frame's items on `drawn` (from the drawn
    // pool), the first to tell makes the drawn pool's frames of that shape,
    // and every reader that tells meanwhile helps to map them, as the seeds
    // map the pool's; a run without texts, or drawing on the frames read,
    // maps none.
    void DrewOn(const Bitmap& drawn);

    // The buffers of the packed frames a raw run reads (its frames go to the
    // writer as the converter renders them), kept as they were for the next
    // reads of this run or of a run after it, up to as many as the pool
    // keeps frames. Any thread.
    conversion::ByteBuffers& Dibs() const { return *dibs_; }

private:
    std::shared_ptr<FramePool> pool_;
    std::shared_ptr<FramePool> drawn_;
    const size_t mapped_;
    std::mutex mutex_;
    std::optional<FrameRowsShape> shape_;
    // The frames of the shape, mapped by the readers together, and those
    // drawn on; made by the first to need them.
    std::shared_ptr<conversion::PoolFramesMapping> mapping_;
    std::shared_ptr<conversion::PoolFramesMapping> drawnMapping_;
    std::shared_ptr<conversion::ByteBuffers> dibs_;
};
