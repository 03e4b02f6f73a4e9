#include "recdoc/FrameReadShare.h"

#include "conversion/PoolMapping.h"
#include "platform/win/Executor.h"

#include <utility>

FrameReadShare::FrameReadShare(size_t frames, size_t mapped, std::optional<FrameRowsShape> known)
    : pool_(std::make_shared<FramePool>(frames)), drawn_(std::make_shared<FramePool>(frames)), mapped_(mapped),
      shape_(known),
      dibs_(std::make_shared<conversion::ByteBuffers>(frames, conversion::ByteBuffers::Kept::AsTheyWere))
{
}

FrameReadShare::~FrameReadShare()
{
    // The pool holds a frame for every one a run kept in flight; giving their
    // memory back takes milliseconds that the end of the run would wait for.
    // Frames still held keep their pool's core and go with their last holder.
    win::Executor::Shared().RunOrCall(
        [pool = std::move(pool_), drawn = std::move(drawn_), dibs = std::move(dibs_)]() mutable {
            pool.reset();
            drawn.reset();
            dibs.reset();
        });
}

bool FrameReadShare::Seed(FrameRowsShape& rows, const std::function<bool()>& read)
{
    std::shared_ptr<conversion::PoolFramesMapping> mapping;
    {
        const std::lock_guard lock(mutex_);
        if (shape_) {
            rows = *shape_;
        } else {
            if (!read())
                return false;
            shape_ = rows;
        }
        if (!mapping_)
            mapping_ = std::make_shared<conversion::PoolFramesMapping>(*pool_, shape_->width, shape_->height,
                                                                       shape_->bits, mapped_, kMappedBytes);
        mapping = mapping_;
    }
    // Every reader gives pages to the frames no other took yet, and waits
    // for the rest.
    mapping->Help();
    return true;
}

void FrameReadShare::DrewOn(const Bitmap& drawn)
{
    std::shared_ptr<conversion::PoolFramesMapping> mapping;
    {
        const std::lock_guard lock(mutex_);
        if (!drawnMapping_)
            drawnMapping_ = std::make_shared<conversion::PoolFramesMapping>(
                *drawn_, drawn.width(), drawn.height(), drawn.bitCount(), mapped_, kMappedBytes);
        mapping = drawnMapping_;
    }
    mapping->Help();
}
