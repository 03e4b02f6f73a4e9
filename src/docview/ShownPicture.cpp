#include "docview/ShownPicture.h"

#include "docview/PaintFormat.h"


std::shared_ptr<const Bitmap> ShownPicture::Image() const
{
    if (image || !imageInPaint || !paint)
        return image;
    std::lock_guard hold(remade_->lock);
    if (remade_->image)
        return remade_->image;
    // In bands on the shared workers, as the paint format was made.
    std::shared_ptr<const Bitmap> made = ImageFromPaint(*paint, remadePool.get());
    if (!made)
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
