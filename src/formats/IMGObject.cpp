#include "formats/IMGObject.h"

#include "formats/Bitmap.h"

#include <cstring>

IMGObject::IMGObject(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel, int16_t direction,
                     int16_t attribute)
    : width_(width), height_(height < 0 ? -height : height), channels_(channels), bitsPerPixel_(bitsPerPixel),
      direction_(direction), attribute_(attribute)
{
    AllocateBlock(static_cast<int64_t>(width) * bitsPerPixel * height_ / 8);
}

bool IMGObject::Allocate(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel, int64_t size)
{
    const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
    if (size <= 0) {
        const int64_t bytesPerSample = channels > 0 ? (bitsPerPixel / channels + 7) / 8 : 0;
        size = rows * channels * bytesPerSample * width;
    }
    width_ = width;
    height_ = static_cast<int32_t>(rows);
    channels_ = channels;
    bitsPerPixel_ = bitsPerPixel;
    direction_ = height < 0 ? -1 : 1;
    if (width < 0 || AllocateBlock(size))
        return width >= 0;
    return false;
}

bool IMGObject::Create(int32_t width, int32_t height, int16_t bitsPerPixel)
{
    const int16_t channels = bitsPerPixel == 24 || bitsPerPixel == 32 ? 3 : 1;
    int64_t size = 0;
    if (bitsPerPixel == 8 || bitsPerPixel == 24 || bitsPerPixel == 32) {
        const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
        size = rows * Bitmap::strideFor(width, bitsPerPixel);
        if (size == 0)
            size = -1; // nothing to hold; Allocate would compute the same
    }
    return Allocate(width, height, channels, bitsPerPixel, size);
}

int32_t IMGObject::RowBytes() const
{
    if (height_ <= 0)
        return 0;
    return static_cast<int32_t>(block_.size() / static_cast<size_t>(height_));
}

std::unique_ptr<MemoryObject> IMGObject::ExtractChannel(bool third) const
{
    if (channels_ <= 1)
        return std::make_unique<MemoryObject>(*this);
    auto channel = std::make_unique<MemoryObject>();
    const int64_t pixels = static_cast<int64_t>(width_) * height_;
    if (!channel->AllocateBlock(pixels))
        return channel;
    const size_t offset = third ? 2 : 0;
    for (int64_t i = 0; i < pixels && static_cast<size_t>(i) * channels_ + offset < block_.size(); ++i)
        channel->GetData()[i] = block_[static_cast<size_t>(i) * channels_ + offset];
    return channel;
}

MemoryObject IMGObject::FlipCopy() const
{
    MemoryObject copy(GetSize());
    const size_t row = static_cast<size_t>(channels_) * width_;
    if (copy.GetData() == nullptr || row == 0 || row * height_ > block_.size())
        return copy;
    for (int32_t r = 0; r < height_; ++r)
        std::memcpy(copy.GetData() + (height_ - 1 - r) * row, block_.data() + r * row, row);
    return copy;
}

void IMGObject::Flip()
{
    const size_t bytesPerSample = channels_ > 0 ? static_cast<size_t>((bitsPerPixel_ / channels_ + 7) / 8) : 0;
    const size_t row = static_cast<size_t>(channels_) * width_ * bytesPerSample;
    if (row == 0 || row * height_ > block_.size())
        return;
    std::vector<uint8_t> temp(row);
    for (int32_t top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::memcpy(temp.data(), block_.data() + top * row, row);
        std::memcpy(block_.data() + top * row, block_.data() + bottom * row, row);
        std::memcpy(block_.data() + bottom * row, temp.data(), row);
    }
    direction_ = static_cast<int16_t>(-direction_);
}

std::unique_ptr<IMGObject> IMGObject::Crop(int32_t x, int32_t y, int32_t width, int32_t rows) const
{
    const int32_t pixelBytes = channels_ > 0 ? bitsPerPixel_ / 8 : 0;
    if (pixelBytes <= 0 || width <= 0 || rows <= 0 || x < 0 || y < 0)
        return nullptr;
    const int32_t rounded = (width + 3) / 4 * 4;
    if (rounded > width_ || y + static_cast<int64_t>(rows) > height_)
        return nullptr;
    if (x + rounded > width_)
        x = width_ - rounded;
    const int32_t stride = RowBytes();
    auto cut = std::make_unique<IMGObject>(rounded, rows, channels_, bitsPerPixel_, direction_, 1);
    if (cut->GetData() == nullptr)
        return nullptr;
    for (int32_t r = 0; r < rows; ++r)
        std::memcpy(cut->GetData() + static_cast<size_t>(r) * rounded * pixelBytes,
                    block_.data() + static_cast<size_t>(y + r) * stride + static_cast<size_t>(x) * pixelBytes,
                    static_cast<size_t>(rounded) * pixelBytes);
    return cut;
}

bool IMGObject::Rotate(int32_t degrees)
{
    const int32_t pixelBytes = bitsPerPixel_ / 8;
    if (degrees % 90 != 0 || degrees % 360 == 0 || (pixelBytes != 1 && pixelBytes != 3) || bitsPerPixel_ % 8 != 0)
        return false;
    const int32_t turn = ((degrees % 360) + 360) % 360; // 90, 180 or 270
    const int32_t inStride = RowBytes();
    if (width_ <= 0 || height_ <= 0 || static_cast<int64_t>(inStride) < static_cast<int64_t>(width_) * pixelBytes)
        return false;
    const bool swap = turn != 180;
    const int32_t outWidth = swap ? height_ : width_;
    const int32_t outHeight = swap ? width_ : height_;
    const int32_t outStride = outWidth * pixelBytes;
    std::vector<uint8_t> out(static_cast<size_t>(outStride) * outHeight);
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            int32_t ox = 0, oy = 0;
            if (turn == 90) {
                oy = x;
                ox = height_ - 1 - y;
            } else if (turn == 180) {
                oy = height_ - 1 - y;
                ox = width_ - 1 - x;
            } else {
                oy = width_ - 1 - x;
                ox = y;
            }
            std::memcpy(out.data() + static_cast<size_t>(oy) * outStride + static_cast<size_t>(ox) * pixelBytes,
                        block_.data() + static_cast<size_t>(y) * inStride + static_cast<size_t>(x) * pixelBytes,
                        pixelBytes);
        }
    }
    block_ = std::move(out);
    width_ = outWidth;
    height_ = outHeight;
    return true;
}

bool IMGObject::RotateTo(int16_t angle)
{
    if (angle != 0 && angle != 90 && angle != 180 && angle != 270)
        return false;
    if (angle == angle_)
        return true;
    if (!Rotate(angle_ - angle))
        return false;
    angle_ = angle;
    return true;
}
