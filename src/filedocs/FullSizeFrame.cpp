#include "filedocs/FullSizeFrame.h"

bool IsReducedFrame(int32_t width, int32_t height, int32_t frameWidth, int32_t frameHeight)
{
    if (width <= 0 || height <= 0 || height >= frameHeight)
        return false;
    for (const int32_t denominator : {2, 4, 8})
        if (width == (frameWidth + denominator - 1) / denominator)
            return true;
    return false;
}

std::shared_ptr<const Bitmap> FullSizeFrame::Of(const ShownPicture& shown, const Reader& read)
{
    std::lock_guard lock(lock_);
    if (frame_ == nullptr || sequence_ != shown.sequence) {
        frame_ = read(shown.position);
        sequence_ = shown.sequence;
    }
    return frame_;
}

void FullSizeFrame::Clear()
{
    std::lock_guard lock(lock_);
    frame_.reset();
    sequence_ = 0;
}
