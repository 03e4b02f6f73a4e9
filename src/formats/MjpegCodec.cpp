#include "formats/MjpegCodec.h"

#include "formats/ByteOrder.h"
#include "formats/JpegCodec.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <cstdlib>

namespace {

bool isFrameFormat(const DibHeader& h)
{
    return h.biCompression == 0 && h.biBitCount == 24 && h.biWidth > 0 && h.biHeight > 0 &&
           DibImageBytes(h.biWidth, h.biHeight, 24) != 0;
}

} // namespace

std::array<uint8_t, 68> MjpegFormatBlock(int32_t width, int32_t height, uint32_t imageSize, uint32_t fourcc)
{
    std::array<uint8_t, 68> block {};
    DibHeader h;
    h.biSize = 68;
    h.biWidth = width;
    h.biHeight = height;
    h.biBitCount = 24;
    h.biCompression = fourcc;
    h.biSizeImage = imageSize;
    h.Write(block.data());
    const uint32_t extension[] = {44, 24, 0, 2, 8, 2, 1};
    for (size_t i = 0; i < std::size(extension); ++i)
        byteorder::putU32(block.data() + 40 + 4 * i, extension[i], false);
    return block;
}

int32_t MjpegCodec::JpegQuality(int32_t quality)
{
    if (quality < 0)
        return 75;
    return std::clamp(quality / 100, 1, 100);
}

CodecInfo MjpegCodec::Info() const
{
    CodecInfo info;
    info.fccHandler = fourcc_;
    info.szName = FourCCText(fourcc_);
    info.szDescription = twoFields_ ? "Motion JPEG, two fields" : "Motion JPEG";
    return info;
}

bool MjpegCodec::GetCompressFormat(const uint8_t* input, size_t inputSize, std::vector<uint8_t>& format) const
{
    DibHeader h;
    if (!DibHeader::Read(input, inputSize, h) || !isFrameFormat(h))
        return false;
    const auto block = MjpegFormatBlock(h.biWidth, h.biHeight, DibImageBytes(h.biWidth, h.biHeight, 24), fourcc_);
    format.assign(block.begin(), block.end());
    return true;
}

bool MjpegCodec::CompressBegin(const uint8_t* input, size_t inputSize, const CodecSettings& settings)
{
    DibHeader h;
    if (!DibHeader::Read(input, inputSize, h) || !isFrameFormat(h))
        return false;
    width_ = h.biWidth;
    height_ = h.biHeight;
    quality_ = JpegQuality(settings.quality);
    frameBytes_ = DibImageBytes(width_, height_, 24);
    return twoFields_ || encoder_.Create(width_, height_, quality_, JpegDctFloat);
}

bool MjpegCodec::Compress(const uint8_t* frame, size_t size, std::vector<uint8_t>& out, bool& key)
{
    if (frame == nullptr || frameBytes_ == 0 || size < frameBytes_)
        return false;
    key = true;
    if (twoFields_)
        return CompressJpegFields(frame, width_, height_, out, quality_, JpegDctFloat, 0) == 0;
    out.resize(static_cast<size_t>(frameBytes_) + 768);
    const int32_t length = encoder_.Compress(frame, out.data(), out.size());
    out.resize(static_cast<size_t>(std::max(length, 0)));
    return length > 0;
}

void MjpegCodec::CompressEnd()
{
    encoder_.Release();
    frameBytes_ = 0;
}

bool MjpegCodec::CanDecompress(const uint8_t* format, size_t formatSize) const
{
    DibHeader h;
    return DibHeader::Read(format, formatSize, h) && FourCCUpper(h.biCompression) == fourcc_ && h.biWidth > 0 &&
           h.biHeight != 0 && DecodedFrameFormat(h).biSizeImage != 0;
}

int32_t MjpegCodec::Decompress(const uint8_t* format, size_t formatSize, const uint8_t* sample, size_t sampleSize,
                               uint8_t* out, size_t outSize)
{
    return DecompressRows(format, formatSize, sample, sampleSize, out, outSize, JpegRows::BottomUp);
}

int32_t MjpegCodec::DecompressTopDown(const uint8_t* format, size_t formatSize, const uint8_t* sample,
                                      size_t sampleSize, uint8_t* out, size_t outSize)
{
    return DecompressRows(format, formatSize, sample, sampleSize, out, outSize, JpegRows::TopDown);
}

int32_t MjpegCodec::DecompressPaint(const uint8_t* format, size_t formatSize, const uint8_t* sample,
                                    size_t sampleSize, uint8_t* out, size_t outSize)
{
    return DecompressRows(format, formatSize, sample, sampleSize, out, outSize, JpegRows::TopDownPaint);
}

int32_t MjpegCodec::DecompressRows(const uint8_t* format, size_t formatSize, const uint8_t* sample,
                                   size_t sampleSize, uint8_t* out, size_t outSize, JpegRows order)
{
    DibHeader h;
    if (!CanDecompress(format, formatSize) || !DibHeader::Read(format, formatSize, h))
        return AVIERR_BADFORMAT;
    const DibHeader o = DecodedFrameFormat(h);
    const bool paint = order == JpegRows::TopDownPaint;
    const size_t bytes = paint ? JpegStride(o.biWidth, 4) * static_cast<size_t>(o.biHeight) : o.biSizeImage;
    if (outSize < bytes)
        return AVIERR_BUFFERTOOSMALL;
    JpegHeader jh;
    if (sample == nullptr || ReadJpegHeader(sample, sampleSize, jh) != 0 || jh.width != o.biWidth ||
        jh.height != o.biHeight)
        return AVIERR_BADFORMAT;
    // The library spreads grey pixels into the paint format itself.
    if (paint)
        return DecodeJpegToBuffer(sample, sampleSize, out, bytes, JpegDctFast, order) == 0 ? AVIERR_OK
                                                                                           : AVIERR_BADFORMAT;
    if (jh.components == 3)
        return DecodeJpegToBuffer(sample, sampleSize, out, o.biSizeImage, JpegDctFast, order) == 0
                   ? AVIERR_OK
                   : AVIERR_BADFORMAT;
    // A grey picture decodes to one byte a pixel; frames are 24-bit.
    grey_.resize(jh.imageSize());
    if (jh.components != 1 ||
        DecodeJpegToBuffer(sample, sampleSize, grey_.data(), grey_.size(), JpegDctFast, order) != 0)
        return AVIERR_BADFORMAT;
    const size_t inRow = JpegStride(jh.width, 1);
    const uint32_t outRow = DibRowBytes(o.biWidth, 24);
    for (int32_t y = 0; y < o.biHeight; ++y) {
        uint8_t* d = out + static_cast<size_t>(y) * outRow;
        std::memset(d, 0, outRow);
        for (int32_t x = 0; x < o.biWidth; ++x)
            d[3 * x] = d[3 * x + 1] = d[3 * x + 2] = grey_[static_cast<size_t>(y) * inRow + x];
    }
    return AVIERR_OK;
}
