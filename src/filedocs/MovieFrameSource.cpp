#include "filedocs/MovieFrameSource.h"

#include "filedocs/FullSizeFrame.h"

void MovieFrameSource::Open(int32_t width, int32_t height)
{
    std::lock_guard lock(lock_);
    const bool valid = width > 0 && height > 0;
    width_ = valid ? width : 0;
    height_ = valid ? height : 0;
}

bool MovieFrameSource::IsOpen() const
{
    std::lock_guard lock(lock_);
    return width_ > 0;
}

std::shared_ptr<const Bitmap> MovieFrameSource::Read(int32_t index, const RowReader& reader)
{
    std::lock_guard read(readLock_);
    int32_t width = 0;
    int32_t height = 0;
    if (!FrameSize(width, height))
        return nullptr;
    std::shared_ptr<Bitmap> frame = pool_.AcquireOrAllocate(width, height, 24);
    if (!frame || !reader(index, std::span<std::byte>(reinterpret_cast<std::byte*>(frame->bits()), frame->byteSize())))
        return nullptr;
    return frame;
}

std::shared_ptr<const Bitmap> MovieFrameSource::Fetch(int32_t index, const Fetcher& fetcher, bool reduced)
{
    std::lock_guard read(readLock_);
    int32_t width = 0;
    int32_t height = 0;
    if (!FrameSize(width, height))
        return nullptr;
    std::shared_ptr<const Bitmap> frame = fetcher(index);
    if (!frame || (frame->bitCount() != 24 && frame->bitCount() != 32))
        return nullptr;
    const bool full = frame->width() == width && frame->height() == height;
    if (!full && !(reduced && IsReducedFrame(frame->width(), frame->height(), width, height)))
        return nullptr;
    return frame;
}

void MovieFrameSource::Expect(std::span<const int32_t> indexes, const Expecter& expecter)
{
    std::lock_guard read(readLock_);
    if (IsOpen())
        expecter(indexes);
}

int32_t MovieFrameSource::Showable(int32_t index, const Chooser& chooser)
{
    std::lock_guard read(readLock_);
    return IsOpen() ? chooser(index) : index;
}

bool MovieFrameSource::FrameSize(int32_t& width, int32_t& height) const
{
    std::lock_guard lock(lock_);
    if (width_ <= 0)
        return false;
    width = width_;
    height = height_;
    return true;
}
