// Per-sample arithmetic of IMGObject on 8-, 16- and 32-bit samples.

#include "formats/IMGObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

int sampleBits(int16_t bitsPerPixel, int16_t channels)
{
    const int bits = channels > 0 ? bitsPerPixel / channels : 0;
    return bits == 8 || bits == 16 || bits == 32 ? bits : 0;
}

// The factor in 1/1024, truncated toward zero; held inside 64 bits.
int64_t fixedPoint(double factor)
{
    const double scaled = factor * 1024;
    if (std::isnan(scaled))
        return 0;
    return static_cast<int64_t>(std::clamp(scaled, -9.0e18, 9.0e18));
}

// a / b, or the largest sample value when dividing a nonzero value by zero.
__int128 divide(__int128 a, __int128 b, int64_t max)
{
    if (b == 0)
        return a == 0 ? 0 : max;
    return a / b;
}

} // namespace

uint32_t IMGObject::GetSample(size_t index) const
{
    const int bits = sampleBits(bitsPerPixel_, channels_);
    const size_t bytes = static_cast<size_t>(bits / 8);
    if (bits == 0 || (index + 1) * bytes > block_.size())
        return 0;
    uint32_t v = 0;
    std::memcpy(&v, block_.data() + index * bytes, bytes);
    return v;
}

namespace {

// Applies op(sample, index) -> new value to every sample, clamped.
template <typename Op>
bool apply(std::vector<uint8_t>& block, int bits, Op op)
{
    if (bits == 0)
        return false;
    const size_t bytes = static_cast<size_t>(bits / 8);
    const int64_t max = bits == 32 ? 0xFFFFFFFFLL : (int64_t(1) << bits) - 1;
    const size_t count = block.size() / bytes;
    for (size_t i = 0; i < count; ++i) {
        uint32_t s = 0;
        std::memcpy(&s, block.data() + i * bytes, bytes);
        const __int128 r = op(static_cast<__int128>(s), i, max);
        const auto v = static_cast<uint32_t>(std::clamp<__int128>(r, 0, max));
        std::memcpy(block.data() + i * bytes, &v, bytes);
    }
    return true;
}

} // namespace

bool IMGObject::GainOffset(double factor, int64_t offset)
{
    const int64_t f = fixedPoint(factor);
    return apply(block_, sampleBits(bitsPerPixel_, channels_),
                 [=](__int128 s, size_t, int64_t) { return ((s * f) >> 10) + offset; });
}

bool IMGObject::AddValue(int64_t value)
{
    return apply(block_, sampleBits(bitsPerPixel_, channels_), [=](__int128 s, size_t, int64_t) { return s + value; });
}

bool IMGObject::SubtractValue(int64_t value)
{
    return apply(block_, sampleBits(bitsPerPixel_, channels_), [=](__int128 s, size_t, int64_t) { return s - value; });
}

bool IMGObject::Scale(double factor)
{
    const int64_t f = fixedPoint(factor);
    return apply(block_, sampleBits(bitsPerPixel_, channels_), [=](__int128 s, size_t, int64_t) { return (s * f) >> 10; });
}

bool IMGObject::DivideByFactor(double factor)
{
    const int64_t f = fixedPoint(factor);
    return apply(block_, sampleBits(bitsPerPixel_, channels_),
                 [=](__int128 s, size_t, int64_t max) { return divide(s * 1024, f, max); });
}

bool IMGObject::AddAt(int32_t x, int32_t y, int64_t value)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return false;
    const size_t target = static_cast<size_t>(width_) * y + x;
    return apply(block_, sampleBits(bitsPerPixel_, channels_),
                 [=](__int128 s, size_t i, int64_t) { return i == target ? s + value : s; });
}

namespace {

// Sample-by-sample with another image whose samples count at least as many.
template <typename Op>
bool withOther(IMGObject& image, std::vector<uint8_t>& block, const IMGObject& other, Op op)
{
    const int bits = sampleBits(image.GetBitsPerPixel(), image.GetChannels());
    const int otherBits = sampleBits(other.GetBitsPerPixel(), other.GetChannels());
    if (bits == 0 || otherBits == 0 || static_cast<size_t>(other.GetSize()) / (otherBits / 8) < block.size() / (bits / 8))
        return false;
    return apply(block, bits, [&](__int128 s, size_t i, int64_t max) { return op(s, __int128(other.GetSample(i)), max); });
}

} // namespace

bool IMGObject::AddImage(const IMGObject& other)
{
    return withOther(*this, block_, other, [](__int128 s, __int128 o, int64_t) { return s + o; });
}

bool IMGObject::SubtractImage(const IMGObject& other)
{
    return withOther(*this, block_, other, [](__int128 s, __int128 o, int64_t) { return s - o; });
}

bool IMGObject::MultiplyImage(const IMGObject& other)
{
    return withOther(*this, block_, other, [](__int128 s, __int128 o, int64_t) { return s * o; });
}

bool IMGObject::DivideImage(const IMGObject& other)
{
    return withOther(*this, block_, other, [](__int128 s, __int128 o, int64_t max) { return divide(s, o, max); });
}

bool IMGObject::MultiplyImageScaled(const IMGObject& other, double factor)
{
    const int64_t f = fixedPoint(factor);
    return withOther(*this, block_, other,
                     [=](__int128 s, __int128 o, int64_t max) { return divide(s * o * 1024, f, max); });
}

bool IMGObject::DivideImageScaled(const IMGObject& other, double factor)
{
    const int64_t f = fixedPoint(factor);
    return withOther(*this, block_, other,
                     [=](__int128 s, __int128 o, int64_t max) { return divide((s * f) >> 10, o, max); });
}
