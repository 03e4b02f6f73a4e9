// Resampling operations of IMGObject: vertical stretches, windowing of wide
// samples to 8 bits and binning.

#include "formats/IMGObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

uint8_t clampByte(double v)
{
    return static_cast<uint8_t>(std::clamp(static_cast<int64_t>(v), int64_t(0), int64_t(255)));
}

// Rows of `row` bytes, output row r interpolated at input position pos(r).
template <typename Position>
MemoryObject stretchRows(const std::vector<uint8_t>& in, int32_t height, size_t row, int64_t outHeight,
                         Position pos)
{
    MemoryObject out;
    if (height <= 0 || row == 0 || outHeight <= 0 || !out.AllocateBlock(static_cast<int64_t>(row) * outHeight))
        return out;
    for (int64_t r = 0; r < outHeight; ++r) {
        const double p = std::clamp(pos(r), 0.0, static_cast<double>(height - 1));
        const auto i0 = static_cast<size_t>(p);
        const size_t i1 = std::min<size_t>(i0 + 1, static_cast<size_t>(height - 1));
        const double t = p - static_cast<double>(i0);
        const uint8_t* a = in.data() + i0 * row;
        const uint8_t* b = in.data() + i1 * row;
        uint8_t* o = out.GetData() + static_cast<size_t>(r) * row;
        for (size_t i = 0; i < row; ++i)
            o[i] = clampByte(a[i] * (1 - t) + b[i] * t);
    }
    return out;
}

double cubic(double d)
{
    d = std::fabs(d);
    if (d < 1)
        return 1.5 * d * d * d - 2.5 * d * d + 1;
    if (d < 2)
        return -0.5 * d * d * d + 2.5 * d * d - 4 * d + 2;
    return 0;
}

template <typename T>
void binSamples(const uint8_t* in, uint8_t* out, int64_t inWidth, int64_t outWidth, int64_t outHeight,
                int32_t columns, int32_t rows)
{
    for (int64_t y = 0; y < outHeight; ++y) {
        for (int64_t x = 0; x < outWidth; ++x) {
            uint64_t sum = 0;
            for (int32_t dy = 0; dy < rows; ++dy)
                for (int32_t dx = 0; dx < columns; ++dx) {
                    T v;
                    std::memcpy(&v, in + ((y * rows + dy) * inWidth + x * columns + dx) * sizeof(T), sizeof(T));
                    sum += v;
                }
            const T mean = static_cast<T>(sum / (static_cast<uint64_t>(columns) * rows));
            std::memcpy(out + (y * outWidth + x) * sizeof(T), &mean, sizeof(T));
        }
    }
}

} // namespace

MemoryObject IMGObject::Stretch2() const
{
    return stretchRows(block_, height_, static_cast<size_t>(RowBytes()), static_cast<int64_t>(height_) * 2,
                       [](int64_t r) { return r * 0.5; });
}

MemoryObject IMGObject::Stretch16() const
{
    return stretchRows(block_, height_, static_cast<size_t>(RowBytes()), static_cast<int64_t>(height_) * 8 / 5,
                       [](int64_t r) { return r / 1.6; });
}

MemoryObject IMGObject::StretchBy(int32_t numerator, int32_t denominator) const
{
    if (numerator <= 0 || denominator <= 0)
        return MemoryObject();
    const int64_t outHeight = static_cast<int64_t>(height_) * 16 * denominator / (static_cast<int64_t>(numerator) * 16);
    return stretchRows(block_, height_, static_cast<size_t>(RowBytes()), outHeight,
                       [=](int64_t r) { return static_cast<double>(r) * numerator / denominator; });
}

MemoryObject IMGObject::Stretch16Filtered() const
{
    const size_t row = static_cast<size_t>(RowBytes());
    const int64_t outHeight = static_cast<int64_t>(height_) * 8 / 5;
    MemoryObject out;
    if (height_ <= 0 || row == 0 || outHeight <= 0 || !out.AllocateBlock(static_cast<int64_t>(row) * outHeight))
        return out;
    std::vector<double> sums(row);
    for (int64_t r = 0; r < outHeight; ++r) {
        const double centre = r * 0.625;
        const auto start = static_cast<int64_t>(std::lround(centre - 4));
        std::array<double, 8> weights {};
        double total = 0;
        for (int k = 0; k < 8; ++k)
            total += weights[k] = cubic(static_cast<double>(start + k) - centre);
        std::fill(sums.begin(), sums.end(), 0.0);
        for (int k = 0; k < 8; ++k) {
            const int64_t source = std::clamp<int64_t>(start + k, 0, height_ - 1);
            const uint8_t* in = block_.data() + static_cast<size_t>(source) * row;
            for (size_t i = 0; i < row; ++i)
                sums[i] += in[i] * weights[k] / total;
        }
        uint8_t* o = out.GetData() + static_cast<size_t>(r) * row;
        for (size_t i = 0; i < row; ++i)
            o[i] = clampByte(sums[i]);
    }
    return out;
}

bool IMGObject::To8BitWindow(int32_t headroom)
{
    const int bits = channels_ > 0 ? bitsPerPixel_ / channels_ : 0;
    if ((bits != 16 || headroom < 0 || headroom > 8) && (bits != 32 || headroom < 0 || headroom > 24))
        return false;
    const size_t bytes = static_cast<size_t>(bits / 8);
    const size_t count = block_.size() / bytes;
    const int shift = (bits == 16 ? 8 : 24) - headroom;
    const uint64_t top = headroom == 0 ? 0 : ((uint64_t(1) << headroom) - 1) << (bits - headroom);
    for (size_t i = 0; i < count; ++i) {
        uint32_t v = 0;
        std::memcpy(&v, block_.data() + i * bytes, bytes);
        block_[i] = (v & top) != 0 ? 255 : static_cast<uint8_t>(v >> shift);
    }
    block_.resize(count);
    bitsPerPixel_ = static_cast<int16_t>(8 * channels_);
    return true;
}

bool IMGObject::Bin(int32_t columns, int32_t rows)
{
    const int bits = channels_ > 0 ? bitsPerPixel_ / channels_ : 0;
    if ((bits != 8 && bits != 16 && bits != 32) || columns <= 0 || rows <= 0)
        return false;
    const int64_t inWidth = static_cast<int64_t>(width_) * channels_;
    if (columns >= inWidth && rows >= height_)
        return true;
    const int64_t outWidth = inWidth / columns;
    const int64_t outHeight = height_ / rows;
    const size_t bytes = static_cast<size_t>(bits / 8);
    if (outWidth == 0 || outHeight == 0 || static_cast<uint64_t>(inWidth) * height_ * bytes > block_.size())
        return false;
    std::vector<uint8_t> out(static_cast<size_t>(outWidth * outHeight) * bytes);
    if (bytes == 1)
        binSamples<uint8_t>(block_.data(), out.data(), inWidth, outWidth, outHeight, columns, rows);
    else if (bytes == 2)
        binSamples<uint16_t>(block_.data(), out.data(), inWidth, outWidth, outHeight, columns, rows);
    else
        binSamples<uint32_t>(block_.data(), out.data(), inWidth, outWidth, outHeight, columns, rows);
    block_ = std::move(out);
    width_ = static_cast<int32_t>(outWidth);
    height_ = static_cast<int32_t>(outHeight);
    channels_ = 1;
    bitsPerPixel_ = static_cast<int16_t>(bits);
    return true;
}
