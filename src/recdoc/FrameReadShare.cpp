#include "recdoc/FrameReadShare.h"

FrameReadShare::FrameReadShare(size_t frames, std::optional<FrameRowsShape> known)
    : pool_(std::make_shared<FramePool>(frames)), shape_(known)
{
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
    return true;
}
