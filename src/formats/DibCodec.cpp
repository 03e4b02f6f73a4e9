#include "formats/DibCodec.h"

#include "formats/ByteOrder.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

bool isUncompressed(const DibHeader& h)
{
    return (h.biCompression == 0 || h.biCompression == fccDIB) &&
           (h.biBitCount == 8 || h.biBitCount == 16 || h.biBitCount == 24 || h.biBitCount == 32) && h.biWidth > 0 &&
           h.biHeight != 0 && h.biHeight != std::numeric_limits<int32_t>::min() &&
           DibImageBytes(h.biWidth, h.biHeight, h.biBitCount) != 0;
}

} // namespace

CodecInfo DibCodec::Info() const
{
    CodecInfo info;
    info.fccHandler = fccDIB;
    info.szName = "DIB";
    info.szDescription = "Full frames (uncompressed)";
    return info;
}

bool DibCodec::GetCompressFormat(const uint8_t* input, size_t inputSize, std::vector<uint8_t>& format) const
{
    DibHeader h;
    if (!DibHeader::Read(input, inputSize, h) || !isUncompressed(h))
        return false;
    format.assign(input, input + inputSize);
    return true;
}

bool DibCodec::CompressBegin(const uint8_t* input, size_t inputSize, const CodecSettings&)
{
    DibHeader h;
    if (!DibHeader::Read(input, inputSize, h) || !isUncompressed(h))
        return false;
    frameBytes_ = DibImageBytes(h.biWidth, h.biHeight, h.biBitCount);
    return true;
}

bool DibCodec::Compress(const uint8_t* frame, size_t size, std::vector<uint8_t>& out, bool& key)
{
    if (frame == nullptr || frameBytes_ == 0 || size < frameBytes_)
        return false;
    out.assign(frame, frame + frameBytes_);
    key = true;
    return true;
}

bool DibCodec::CanDecompress(const uint8_t* format, size_t formatSize) const
{
    DibHeader h;
    return DibHeader::Read(format, formatSize, h) && isUncompressed(h);
}

int32_t DibCodec::Decompress(const uint8_t* format, size_t formatSize, const uint8_t* sample, size_t sampleSize,
                             uint8_t* out, size_t outSize)
{
    DibHeader h;
    if (!DibHeader::Read(format, formatSize, h) || !isUncompressed(h))
        return AVIERR_BADFORMAT;
    const DibHeader o = DecodedFrameFormat(h);
    if (o.biSizeImage == 0 || outSize < o.biSizeImage)
        return AVIERR_BUFFERTOOSMALL;
    const uint32_t inRow = DibRowBytes(h.biWidth, h.biBitCount);
    const uint32_t outRow = DibRowBytes(o.biWidth, 24);
    const int32_t rows = o.biHeight;
    if (sample == nullptr && sampleSize > 0)
        return AVIERR_BADFORMAT;
    // A short sample gives its rows and black below them, as a frame reader
    // that hands out the sample bytes does.
    if (h.biBitCount == 24 && h.biHeight > 0) {
        const size_t n = std::min<size_t>(sampleSize, o.biSizeImage);
        if (n > 0)
            std::memcpy(out, sample, n);
        std::memset(out + n, 0, o.biSizeImage - n);
        return AVIERR_OK;
    }
    const auto available = static_cast<int32_t>(std::min<size_t>(sampleSize / inRow, static_cast<size_t>(rows)));

    uint32_t palette[256] = {};
    if (h.biBitCount == 8) {
        const size_t entries = h.biClrUsed != 0 && h.biClrUsed < 256 ? h.biClrUsed : 256;
        for (size_t i = 0; i < entries && DibHeader::Size + 4 * i + 4 <= formatSize; ++i)
            palette[i] = byteorder::le32(format + DibHeader::Size + 4 * i);
    }
    for (int32_t y = 0; y < rows; ++y) {
        // Output rows are bottom-up; a negative source height means top-down rows.
        const int32_t sourceRow = h.biHeight > 0 ? y : rows - 1 - y;
        uint8_t* d = out + static_cast<size_t>(y) * outRow;
        if (sourceRow >= available) {
            std::memset(d, 0, outRow);
            continue;
        }
        const uint8_t* s = sample + static_cast<size_t>(sourceRow) * inRow;
        switch (h.biBitCount) {
        case 24:
            std::memcpy(d, s, inRow);
            break;
        case 32:
            for (int32_t x = 0; x < h.biWidth; ++x)
                std::memcpy(d + 3 * x, s + 4 * x, 3);
            break;
        case 16:
            for (int32_t x = 0; x < h.biWidth; ++x) {
                const uint16_t v = byteorder::getU16(s + 2 * x, false);
                d[3 * x] = static_cast<uint8_t>((v & 0x1F) << 3);
                d[3 * x + 1] = static_cast<uint8_t>(((v >> 5) & 0x1F) << 3);
                d[3 * x + 2] = static_cast<uint8_t>(((v >> 10) & 0x1F) << 3);
            }
            break;
        default:
            for (int32_t x = 0; x < h.biWidth; ++x) {
                const uint32_t c = palette[s[x]];
                d[3 * x] = static_cast<uint8_t>(c);
                d[3 * x + 1] = static_cast<uint8_t>(c >> 8);
                d[3 * x + 2] = static_cast<uint8_t>(c >> 16);
            }
            break;
        }
        std::memset(d + 3 * static_cast<size_t>(o.biWidth), 0, outRow - 3 * static_cast<size_t>(o.biWidth));
    }
    return AVIERR_OK;
}
