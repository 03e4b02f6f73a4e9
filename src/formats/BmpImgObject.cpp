#include "formats/BmpImgObject.h"
#include "formats/PaintRows.h"

#include <cstring>
#include <utility>

namespace {

int64_t absHeight(int32_t height)
{
    return height < 0 ? -static_cast<int64_t>(height) : height;
}

} // namespace

BmpImgObject::BmpImgObject(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel,
                           const uint8_t* samples, size_t size)
{
    if (CreateFromSamples(width, height, channels, bitsPerPixel, samples, size) && channels == 1 && bitsPerPixel == 8)
        SetGreyPalette();
}

bool BmpImgObject::SetImage(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel,
                            const uint8_t* samples, size_t size)
{
    if (width < 0 || height < 0 || channels <= 0 || bitsPerPixel <= 0 || samples == nullptr)
        return false;
    const int bitsPerSample = bitsPerPixel / channels;
    if (bitsPerPixel < 24 || channels != 3) {
        const uint64_t bytes = static_cast<uint64_t>(width) * height * bitsPerPixel / 8;
        if (bytes > size || !Create(width, height, bitsPerPixel))
            return false;
        std::memcpy(block_.data(), samples, std::min<size_t>(bytes, block_.size()));
        return true;
    }
    const size_t inSample = bitsPerSample > 16 ? 4 : bitsPerSample > 8 ? 2 : 1;
    const size_t inRow = static_cast<size_t>(width) * 3 * inSample;
    const size_t outRow = static_cast<size_t>(width) * 3;
    if (inRow * height > size || !Allocate(width, height, 3, 24, static_cast<int64_t>(outRow) * height))
        return false;
    const int shift = bitsPerSample - 8;
    for (int32_t i = 0; i < height; ++i) {
        const uint8_t* in = samples + static_cast<size_t>(i) * inRow;
        uint8_t* out = block_.data() + static_cast<size_t>(height - 1 - i) * outRow;
        for (int32_t x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                const uint8_t* s = in + (static_cast<size_t>(x) * 3 + c) * inSample;
                uint32_t v = s[0];
                if (inSample == 2)
                    std::memcpy(&v, s, 2), v &= 0xFFFF;
                else if (inSample == 4)
                    std::memcpy(&v, s, 4);
                out[x * 3 + 2 - c] = static_cast<uint8_t>(inSample == 1 ? v : v >> shift);
            }
        }
    }
    return true;
}

bool BmpImgObject::CreateFromSamples(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel,
                                     const uint8_t* samples, size_t size)
{
    if (samples == nullptr || width < 0)
        return false;
    const int64_t rows = absHeight(height);
    size_t inRow = 0;
    if (bitsPerPixel == 32)
        inRow = static_cast<size_t>(width) * 4;
    else if (bitsPerPixel == 24 && channels == 3)
        inRow = static_cast<size_t>(width) * 3;
    else if (bitsPerPixel == 8)
        inRow = static_cast<size_t>(width);
    else
        return false;
    if (static_cast<uint64_t>(inRow) * rows > size || !Create(width, height, bitsPerPixel == 32 ? 24 : bitsPerPixel))
        return false;
    const auto stride = static_cast<size_t>(Bitmap::strideFor(width, bitsPerPixel_));
    for (int64_t r = 0; r < rows; ++r) {
        const uint8_t* in = samples + static_cast<size_t>(r) * inRow;
        uint8_t* out = block_.data() + static_cast<size_t>(r) * stride;
        if (bitsPerPixel == 32) {
            for (int32_t x = 0; x < width; ++x) {
                out[3 * x + 0] = in[4 * x + 2];
                out[3 * x + 1] = in[4 * x + 1];
                out[3 * x + 2] = in[4 * x + 0];
            }
        } else {
            std::memcpy(out, in, inRow);
        }
    }
    return true;
}

bool BmpImgObject::SetFromBitmap(const Bitmap& bitmap)
{
    if (bitmap.isNull())
        return false;
    // The rows go through the sample import without their padding, so a
    // 32-bit bitmap becomes a 24-bit image like any other samples would. The
    // import takes 32-bit samples in file order (R, G, B, X); the bitmap's
    // pixels are B, G, R, X, so they are handed over in file order to keep
    // red and blue where they are.
    const auto depth = static_cast<int16_t>(bitmap.bitCount());
    const size_t row = static_cast<size_t>(bitmap.width()) * static_cast<size_t>(depth / 8);
    std::vector<uint8_t> samples(row * static_cast<size_t>(bitmap.height()));
    for (int32_t y = 0; y < bitmap.height(); ++y) {
        uint8_t* out = samples.data() + static_cast<size_t>(y) * row;
        std::memcpy(out, bitmap.row(y), row);
        if (depth == 32) {
            for (size_t x = 0; x < row; x += 4)
                std::swap(out[x], out[x + 2]);
        }
    }
    if (!CreateFromSamples(bitmap.width(), -bitmap.height(), 3, depth, samples.data(), samples.size()))
        return false;
    if (depth == 8)
        SetPalette(8, bitmap.palette().data(), bitmap.palette().size());
    return true;
}

bool BmpImgObject::Widen(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel,
                         const uint8_t* samples, size_t size, int16_t targetBits, bool reverse)
{
    if (channels != 3 || bitsPerPixel != 24 || targetBits <= 24 || samples == nullptr || width < 0)
        return false;
    const int64_t rows = absHeight(height);
    const int significant = targetBits / 3;
    if (significant < 9 || static_cast<uint64_t>(width) * 3 * rows > size)
        return false;
    const size_t outSample = significant > 16 ? 4 : 2;
    // The channel count is the one Create records for the depth; the block
    // is sized for the samples written, which Create's own size may not hold.
    const int16_t recordedChannels = targetBits == 32 ? 3 : 1;
    if (!Allocate(width, height, recordedChannels, targetBits, static_cast<int64_t>(width) * 3 * outSample * rows))
        return false;
    const int shift = significant - 8;
    for (int64_t p = 0; p < static_cast<int64_t>(width) * rows; ++p) {
        for (int c = 0; c < 3; ++c) {
            const uint32_t v = static_cast<uint32_t>(samples[p * 3 + (reverse ? 2 - c : c)]) << shift;
            std::memcpy(block_.data() + (p * 3 + c) * outSample, &v, outSample);
        }
    }
    return true;
}

void BmpImgObject::SetPalette(int16_t bitsPerPixel, const uint32_t* entries, size_t count)
{
    size_t size = 0;
    switch (bitsPerPixel) {
    case 1: size = 2; break;
    case 4: size = 16; break;
    case 8: size = 256; break;
    case 16: size = 65536; break;
    default: break;
    }
    palette_.assign(size, 0);
    for (size_t i = 0; i < size && i < count && entries != nullptr; ++i)
        palette_[i] = entries[i];
    paletteBits_ = bitsPerPixel;
}

void BmpImgObject::SetGreyPalette()
{
    std::vector<uint32_t> grey(256);
    for (uint32_t i = 0; i < 256; ++i)
        grey[i] = i | (i << 8) | (i << 16);
    SetPalette(8, grey.data(), grey.size());
}

DibHeader BmpImgObject::GetBitmapInfoHeader() const
{
    DibHeader header;
    header.biWidth = width_;
    header.biHeight = height_ * direction_;
    header.biBitCount = static_cast<uint16_t>(bitsPerPixel_);
    header.biSizeImage = static_cast<uint32_t>(block_.size());
    return header;
}

Bitmap BmpImgObject::CreateBitmap() const
{
    return CreateDibBitmap(GetBitmapInfoHeader(), palette_.data(), palette_.size(), block_.data(), block_.size());
}

Bitmap BmpImgObject::CreateBitmapForWindow() const
{
    const Bitmap image = CreateBitmap();
    if (image.isNull() || image.bitCount() == 32)
        return image;
    Bitmap shown;
    if (!shown.allocateForOverwrite(image.width(), image.height(), 32))
        return Bitmap();
    const std::vector<uint32_t>& palette = image.palette();
    std::vector<uint8_t> bgr(static_cast<size_t>(image.width()) * 3);
    for (int32_t y = 0; y < image.height(); ++y) {
        const uint8_t* from = image.row(y);
        if (image.bitCount() == 8) {
            for (int32_t x = 0; x < image.width(); ++x) {
                const uint8_t index = from[x];
                const uint32_t entry = palette.empty() ? index * 0x010101u : index < palette.size() ? palette[index] : 0;
                bgr[3 * x] = static_cast<uint8_t>(entry);
                bgr[3 * x + 1] = static_cast<uint8_t>(entry >> 8);
                bgr[3 * x + 2] = static_cast<uint8_t>(entry >> 16);
            }
            from = bgr.data();
        }
        PaintRowFrom24(from, reinterpret_cast<uint32_t*>(shown.row(y)), image.width());
    }
    return shown;
}

std::vector<uint8_t> BmpImgObject::GetPackedDib() const
{
    if (block_.empty())
        return {};
    // The information header (colour count 0) and the whole palette the
    // image holds for its depth.
    const size_t entries = palette_.size();
    std::vector<uint8_t> packed(DibHeader::Size + 4 * entries + block_.size());
    GetBitmapInfoHeader().Write(packed.data());
    for (size_t i = 0; i < entries; ++i)
        std::memcpy(packed.data() + DibHeader::Size + 4 * i, &palette_[i], 4);
    std::memcpy(packed.data() + DibHeader::Size + 4 * entries, block_.data(), block_.size());
    return packed;
}

bool BmpImgObject::GetPixel(int32_t x, int32_t y, uint32_t& value) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || (bitsPerPixel_ != 8 && bitsPerPixel_ != 32))
        return false;
    const int32_t row = direction_ > 0 ? height_ - 1 - y : y;
    const size_t at = static_cast<size_t>(row) * RowBytes() + static_cast<size_t>(x) * (bitsPerPixel_ / 8);
    if (at + bitsPerPixel_ / 8 > block_.size())
        return false;
    if (bitsPerPixel_ == 8) {
        const uint8_t index = block_[at];
        value = index < palette_.size() ? palette_[index] : 0;
    } else {
        std::memcpy(&value, block_.data() + at, 4);
    }
    return true;
}

bool BmpImgObject::ToGrey()
{
    if (bitsPerPixel_ != 8 && bitsPerPixel_ != 24 && bitsPerPixel_ != 32)
        return false;
    const auto grey = [](uint32_t r, uint32_t g, uint32_t b) {
        return static_cast<uint8_t>((4915 * r + 9667 * g + 1802 * b) >> 14);
    };
    if (bitsPerPixel_ == 8) {
        for (uint8_t& index : block_) {
            const uint32_t e = index < palette_.size() ? palette_[index] : 0;
            index = grey((e >> 16) & 0xFF, (e >> 8) & 0xFF, e & 0xFF);
        }
    } else {
        const int32_t inStride = RowBytes();
        const int32_t pixel = bitsPerPixel_ / 8;
        const int32_t outStride = Bitmap::strideFor(width_, 8);
        std::vector<uint8_t> out(static_cast<size_t>(outStride) * height_, 0);
        for (int32_t r = 0; r < height_; ++r) {
            const uint8_t* in = block_.data() + static_cast<size_t>(r) * inStride;
            for (int32_t x = 0; x < width_; ++x)
                out[static_cast<size_t>(r) * outStride + x] = grey(in[x * pixel + 2], in[x * pixel + 1], in[x * pixel]);
        }
        block_ = std::move(out);
        bitsPerPixel_ = 8;
        channels_ = 1;
    }
    SetGreyPalette();
    return true;
}
