#include "docview/ShownPicture.h"

#include "docview/PaintFormat.h"
#include "docview/ParallelBands.h"

#include <atomic>

std::shared_ptr<const Bitmap> ShownPicture::Image() const
{
    if (image || !imageInPaint || !paint)
        return image;
    std::lock_guard hold(remade_->lock);
    if (remade_->image)
        return remade_->image;
    // Every pixel is written by the bands: no pass clears the memory first.
    const int32_t height = paint->height();
    std::shared_ptr<Bitmap> made;
    if (remadePool) {
        made = remadePool->AcquireOrAllocate(paint->width(), height, 24);
    } else {
        made = std::make_shared<Bitmap>();
        if (!made->allocateForOverwrite(paint->width(), height, 24))
            made = nullptr;
    }
    if (!made)
        return nullptr;
    // In bands on the shared workers, as the paint format was made: a reader
    // on the player's thread waits for a fraction of a whole conversion.
    std::atomic<bool> failed{false};
    ParallelBands::RunRows(height, [&](int32_t first, int32_t end) {
        if (!ConvertFromPaintRows(*paint, *made, first, end))
            failed = true;
    });
    if (failed)
        return nullptr;
    remade_->image = made;
    return made;
}

bool ShownPicture::ImageSize(int32_t& width, int32_t& height) const
{
    const Bitmap* sized = image ? image.get() : imageInPaint ? paint.get() : nullptr;
    if (!sized || sized->isNull())
        return false;
    width = sized->width();
    height = sized->height();
    return true;
}
