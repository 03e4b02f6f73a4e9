#include "conversion/FrameWriter.h"

#include "conversion/FrameComposite.h"
#include "conversion/SequenceWriters.h"
#include "formats/Dib.h"
#include "formats/JpegEncoder.h"

#include <cstring>
#include <limits>

namespace conversion {
namespace {

// The rows of an uncompressed 24-bit DIB, bottom-up for a positive height,
// top-down for a negative one; false when it is another kind of DIB or is
// short of its rows.
bool Rows24(const uint8_t* packedDib, size_t dibSize, JpegInputRows& rows)
{
    PackedDib dib;
    if (!ReadPackedDib(packedDib, dibSize, dib))
        return false;
    const DibHeader& h = dib.header;
    if (h.biBitCount != 24 || h.biCompression != 0 || h.biWidth <= 0 || h.biHeight == 0
        || h.biHeight == std::numeric_limits<int32_t>::min())
        return false;
    const int32_t height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    const int32_t stride = Bitmap::strideFor(h.biWidth, 24);
    const int64_t bytes = static_cast<int64_t>(stride) * height;
    if (stride == 0 || bytes > std::numeric_limits<int32_t>::max() || dib.pixelBytes < static_cast<uint64_t>(bytes))
        return false;
    const std::ptrdiff_t step = h.biHeight > 0 ? stride : -static_cast<std::ptrdiff_t>(stride);
    const uint8_t* bottom = h.biHeight > 0 ? dib.pixels : dib.pixels + static_cast<size_t>(height - 1) * stride;
    rows = JpegInputRows {bottom, h.biWidth, height, step};
    return true;
}

} // namespace

std::unique_ptr<EncodedFrame> FrameWriter::WriteDib(int32_t frameIndex, const uint8_t* packedDib, size_t dibSize,
                                                    int32_t frameNumber, std::string& error, FramePool* pool) const
{
    error.clear();
    if (JpegInputRows rows; Rows24(packedDib, dibSize, rows))
        return EncodeRows(rows, frameIndex, frameNumber, error, pool);
    auto frame = std::make_shared<const Bitmap>(CreatePackedDibBitmap(packedDib, dibSize));
    if (frame->isNull()) {
        error = kCannotCreateFrame;
        return nullptr;
    }
    const std::shared_ptr<const Bitmap> widened = To24Bit(frame, pool);
    if (!widened) {
        error = kCannotCreateFrame;
        return nullptr;
    }
    return Encode(*widened, frameIndex, frameNumber, error);
}

std::unique_ptr<EncodedFrame> FrameWriter::EncodeRows(const JpegInputRows& rows, int32_t frameIndex,
                                                      int32_t frameNumber, std::string& error, FramePool* pool) const
{
    std::shared_ptr<Bitmap> frame;
    if (pool) {
        frame = pool->AcquireOrAllocate(rows.width, rows.height, 24);
    } else {
        frame = std::make_shared<Bitmap>();
        if (!frame->allocateForOverwrite(rows.width, rows.height, 24))
            frame.reset();
    }
    if (!frame) {
        error = kCannotCreateFrame;
        return nullptr;
    }
    // Whole rows, their padding too, as a bitmap made from the DIB holds them.
    for (int32_t y = 0; y < rows.height; ++y)
        std::memcpy(frame->row(rows.height - 1 - y), rows.bottom + y * rows.step, static_cast<size_t>(frame->stride()));
    return Encode(*frame, frameIndex, frameNumber, error);
}

} // namespace conversion
