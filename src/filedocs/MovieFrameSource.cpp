#include "filedocs/MovieFrameSource.h"

#include <cstring>

void MovieFrameSource::Open(size_t frameBytes)
{
    std::lock_guard lock(lock_);
    buffer_.assign(frameBytes, std::byte{0});
    if (frameBytes == 0)
        buffer_.shrink_to_fit();
    width_ = 0;
    height_ = 0;
}

void MovieFrameSource::OpenRows(int32_t width, int32_t height)
{
    Open(0);
    std::lock_guard lock(lock_);
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
    }
}

bool MovieFrameSource::IsOpen() const
{
    std::lock_guard lock(lock_);
    return !buffer_.empty() || width_ > 0;
}

std::shared_ptr<const Bitmap> MovieFrameSource::ReadRows(int32_t index, const RowReader& reader)
{
    std::lock_guard lock(lock_);
    if (width_ <= 0)
        return nullptr;
    std::shared_ptr<Bitmap> frame = pool_.AcquireOrAllocate(width_, height_, 24);
    if (!frame || !reader(index, std::span<std::byte>(reinterpret_cast<std::byte*>(frame->bits()), frame->byteSize())))
        return nullptr;
    return frame;
}

std::shared_ptr<const Bitmap> MovieFrameSource::Read(int32_t index, const PackedReader& reader)
{
    std::lock_guard lock(lock_);
    if (buffer_.size() <= DibHeader::Size || !reader(index, std::span<std::byte>(buffer_)))
        return nullptr;
    const auto* packed = reinterpret_cast<const uint8_t*>(buffer_.data());
    DibHeader header;
    if (!DibHeader::Read(packed, buffer_.size(), header) || header.biBitCount != 24 || header.biHeight <= 0 ||
        header.biWidth <= 0)
        return nullptr;
    std::shared_ptr<Bitmap> frame = pool_.AcquireOrAllocate(header.biWidth, header.biHeight, 24);
    if (!frame)
        return nullptr;
    // The one copy: the DIB's bottom-up rows into the bitmap's top-down ones.
    const size_t stride = static_cast<size_t>(frame->stride());
    const size_t rows = static_cast<size_t>(frame->height());
    if (buffer_.size() - DibHeader::Size < stride * rows)
        return nullptr;
    const uint8_t* bottom = packed + DibHeader::Size;
    for (size_t y = 0; y < rows; ++y)
        std::memcpy(frame->row(static_cast<int32_t>(rows - 1 - y)), bottom + y * stride, stride);
    return frame;
}

bool MovieFrameSource::LastFrameSize(int32_t& width, int32_t& height) const
{
    std::lock_guard lock(lock_);
    if (width_ > 0) {
        width = width_;
        height = height_;
        return true;
    }
    DibHeader header;
    if (!DibHeader::Read(reinterpret_cast<const uint8_t*>(buffer_.data()), buffer_.size(), header) ||
        header.biWidth == 0)
        return false;
    width = header.biWidth;
    height = header.biHeight;
    return true;
}
