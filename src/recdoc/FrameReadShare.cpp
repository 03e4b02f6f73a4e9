#include "recdoc/FrameReadShare.h"

#include "common/RunDetached.h"

#include <algorithm>
#include <vector>

FrameReadShare::FrameReadShare(size_t frames, std::optional<FrameRowsShape> known)
    : pool_(std::make_shared<FramePool>(frames)), shape_(known)
{
    if (shape_)
        MapFrames(*shape_);
}

FrameReadShare::~FrameReadShare()
{
    // The pool holds a frame for every one a run kept in flight; giving their
    // memory back takes milliseconds that the end of the run would wait for.
    // Frames still held keep their pool's core and go with their last holder.
    RunDetached([pool = std::move(pool_)]() mutable { pool.reset(); });
}

bool FrameReadShare::Seed(FrameRowsShape& rows, const std::function<bool()>& read)
{
    const std::lock_guard lock(mutex_);
    if (shape_) {
        rows = *shape_;
        return true;
    }
    if (!read())
        return false;
    shape_ = rows;
    // The other readers wait for the shape meanwhile.
    MapFrames(rows);
    return true;
}

void FrameReadShare::MapFrames(const FrameRowsShape& shape)
{
    if (shape.width <= 0 || shape.height <= 0)
        return;
    const size_t stride = static_cast<size_t>(Bitmap::strideFor(shape.width, shape.bits));
    // A new frame's row padding is zeroed, which touches every page: frames
    // with padded rows would be made resident here, most of them for no read.
    if (stride * 8 != static_cast<size_t>(shape.width) * static_cast<size_t>(shape.bits))
        return;
    const size_t frameBytes = stride * static_cast<size_t>(shape.height);
    const size_t count = std::min(pool_->Capacity(), kMappedBytes / std::max<size_t>(frameBytes, 1));
    std::vector<std::shared_ptr<Bitmap>> mapped;
    mapped.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Bitmap> frame = pool_->Acquire(shape.width, shape.height, shape.bits);
        if (!frame)
            break; // out of memory: the reads allocate what they need
        mapped.push_back(std::move(frame));
    }
    // Let go together: they wait in the pool for the reads.
}
