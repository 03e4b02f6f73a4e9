#include "conversion/FrameWriter.h"

#include "conversion/FrameComposite.h"
#include "conversion/SequenceWriters.h"
#include "formats/Dib.h"
#include "formats/JpegEncoder.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace conversion {
namespace {

// A packed DIB's rows: row y from the top at top + y * step.
struct DibRows {
    const uint8_t* top = nullptr;
    std::ptrdiff_t step = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitCount = 0;
};

// The rows of an uncompressed 8-, 24- or 32-bit DIB, bottom-up for a
// positive height, top-down for a negative one; false for any other DIB and
// for one short of its colour table or its rows.
bool RowsOf(const uint8_t* packedDib, size_t dibSize, PackedDib& dib, DibRows& rows)
{
    if (!ReadPackedDib(packedDib, dibSize, dib))
        return false;
    const DibHeader& h = dib.header;
    if (h.biCompression != 0 || !Bitmap::isSupportedBitCount(h.biBitCount) || h.biWidth <= 0 || h.biHeight == 0
        || h.biHeight == std::numeric_limits<int32_t>::min())
        return false;
    const int32_t height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    const int32_t stride = Bitmap::strideFor(h.biWidth, h.biBitCount);
    const int64_t bytes = static_cast<int64_t>(stride) * height;
    if (stride == 0 || bytes > std::numeric_limits<int32_t>::max() || dib.pixelBytes < static_cast<uint64_t>(bytes))
        return false;
    const bool bottomUp = h.biHeight > 0;
    rows.top = bottomUp ? dib.pixels + static_cast<size_t>(height - 1) * stride : dib.pixels;
    rows.step = bottomUp ? -static_cast<std::ptrdiff_t>(stride) : stride;
    rows.width = h.biWidth;
    rows.height = height;
    rows.bitCount = h.biBitCount;
    return true;
}

} // namespace

std::unique_ptr<EncodedFrame> FrameWriter::WriteDib(int32_t frameIndex, const uint8_t* packedDib, size_t dibSize,
                                                    int32_t frameNumber, std::string& error, FramePool* pool) const
{
    error.clear();
    PackedDib dib;
    DibRows rows;
    if (!RowsOf(packedDib, dibSize, dib, rows)) {
        error = kCannotCreateFrame;
        return nullptr;
    }
    if (rows.bitCount == 24)
        return EncodeRows({rows.top + (rows.height - 1) * rows.step, rows.width, rows.height, -rows.step}, frameIndex,
                          frameNumber, error, pool);
    // An 8-bit frame's colour table as a bitmap made from the DIB holds it:
    // 256 entries, black past the DIB's own.
    std::vector<uint32_t> palette;
    if (rows.bitCount == 8) {
        palette.assign(256, 0);
        std::copy_n(dib.colours.begin(), std::min<size_t>(dib.colours.size(), 256), palette.begin());
    }
    const std::shared_ptr<const Bitmap> widened =
        To24Bit(rows.top, rows.step, rows.width, rows.height, rows.bitCount, palette, pool);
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
