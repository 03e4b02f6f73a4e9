#include "formats/Bitmap.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// A DIB states its image size in 32 bits; larger bitmaps could not be handed
// to any of the raw-buffer interfaces.
constexpr int64_t maxImageBytes = std::numeric_limits<int32_t>::max();

int64_t imageBytes(int32_t width, int32_t height, int32_t bitCount)
{
    const int32_t stride = Bitmap::strideFor(width, bitCount);
    if (height < 0 || (stride == 0 && width != 0))
        return -1;
    const int64_t bytes = static_cast<int64_t>(stride) * height;
    return bytes > maxImageBytes ? -1 : bytes;
}

} // namespace

int32_t Bitmap::strideFor(int32_t width, int32_t bitCount)
{
    if (width < 0 || bitCount <= 0)
        return 0;
    const int64_t stride = (static_cast<int64_t>(width) * bitCount + 31) / 32 * 4;
    return stride > maxImageBytes ? 0 : static_cast<int32_t>(stride);
}

size_t Bitmap::setLayout(int32_t width, int32_t height, int32_t bitCount)
{
    const int64_t bytes = isSupportedBitCount(bitCount) ? imageBytes(width, height, bitCount) : -1;
    if (bytes < 0)
        throw std::invalid_argument("bitmap size or depth out of range");
    width_ = width;
    height_ = height;
    bitCount_ = bitCount;
    stride_ = strideFor(width, bitCount);
    return static_cast<size_t>(bytes);
}

Bitmap::Bitmap(int32_t width, int32_t height, int32_t bitCount)
{
    pixels_.assign(setLayout(width, height, bitCount), 0);
}

bool Bitmap::allocate(int32_t width, int32_t height, int32_t bitCount)
{
    *this = Bitmap();
    try {
        *this = Bitmap(width, height, bitCount);
    } catch (const std::invalid_argument&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool Bitmap::allocateForOverwrite(int32_t width, int32_t height, int32_t bitCount)
{
    *this = Bitmap();
    try {
        const size_t bytes = setLayout(width, height, bitCount);
        pixels_.resize(bytes);
    } catch (const std::invalid_argument&) {
        *this = Bitmap();
        return false;
    } catch (const std::bad_alloc&) {
        *this = Bitmap();
        return false;
    }
    const size_t used = (static_cast<size_t>(width_) * static_cast<size_t>(bitCount_) + 7) / 8;
    if (used < static_cast<size_t>(stride_))
        for (int32_t y = 0; y < height_; ++y)
            std::memset(row(y) + used, 0, static_cast<size_t>(stride_) - used);
    return true;
}

Bitmap Bitmap::fromBottomUp(const uint8_t* dib, size_t size, int32_t width, int32_t height, int32_t bitCount)
{
    const int64_t needed = imageBytes(width, height, bitCount);
    Bitmap result;
    if (dib == nullptr || needed < 0 || size < static_cast<uint64_t>(needed) || !result.allocateForOverwrite(width, height, bitCount))
        return Bitmap();
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(result.row(y), dib + static_cast<size_t>(height - 1 - y) * result.stride_, result.stride_);
    return result;
}

Bitmap Bitmap::fromTopDown(const uint8_t* dib, size_t size, int32_t width, int32_t height, int32_t bitCount)
{
    const int64_t needed = imageBytes(width, height, bitCount);
    Bitmap result;
    if (dib == nullptr || needed < 0 || size < static_cast<uint64_t>(needed) || !result.allocateForOverwrite(width, height, bitCount))
        return Bitmap();
    std::memcpy(result.pixels_.data(), dib, result.pixels_.size());
    return result;
}

bool Bitmap::copyToBottomUp(uint8_t* dib, size_t size) const
{
    if (dib == nullptr || size < pixels_.size())
        return false;
    for (int32_t y = 0; y < height_; ++y)
        std::memcpy(dib + static_cast<size_t>(height_ - 1 - y) * stride_, row(y), stride_);
    return true;
}

std::vector<uint8_t> Bitmap::toBottomUp() const
{
    std::vector<uint8_t> dib(pixels_.size());
    copyToBottomUp(dib.data(), dib.size());
    return dib;
}

void Bitmap::setGreyPalette()
{
    palette_.resize(256);
    for (uint32_t i = 0; i < 256; ++i)
        palette_[i] = i | (i << 8) | (i << 16);
}
