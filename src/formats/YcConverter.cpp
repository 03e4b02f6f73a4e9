#include "formats/YcConverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

uint8_t clamp255(int32_t v)
{
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

} // namespace

YcConverter::YcConverter(int layout)
{
    if (layout == 1) {
        y0_ = 8;
        y1_ = 24;
        cb_ = 0;
        cr_ = 16;
    }
}

YcConverter::YcConverter(int32_t width, int32_t height, bool stretch, int layout) : YcConverter(layout)
{
    Init(width, height, stretch);
}

void YcConverter::Init(int32_t width, int32_t height, bool stretch)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    stretch_ = stretch;
    converted_ = 0;
    rgb_.clear();
}

void YcConverter::ConvertGroup(const uint8_t* p, size_t row, size_t column)
{
    const uint32_t word = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    const int32_t cb = static_cast<int32_t>((word >> cb_) & 0xFF) - 128;
    const int32_t cr = static_cast<int32_t>((word >> cr_) & 0xFF) - 128;
    const int32_t ys[2] = {static_cast<int32_t>((word >> y0_) & 0xFF), static_cast<int32_t>((word >> y1_) & 0xFF)};
    uint8_t* out = rgb_.data() + (row * static_cast<size_t>(width_) + column) * 3;
    for (int k = 0; k < 2 && column + k < static_cast<size_t>(width_); ++k) {
        const int32_t y = ys[k];
        *out++ = clamp255(y + ((116130 * cb) >> 16));
        *out++ = clamp255(y - ((22554 * cb + 46802 * cr) >> 16));
        *out++ = clamp255(y + ((91881 * cr) >> 16));
        ++converted_;
    }
}

Bitmap YcConverter::Convert(const uint8_t* samples, size_t size)
{
    converted_ = 0;
    nextGroup_ = 0;
    const size_t groups = (static_cast<size_t>(width_) + 1) / 2;
    if (samples == nullptr || groups * 4 * height_ > size)
        return Bitmap();
    rgb_.assign(static_cast<size_t>(width_) * height_ * 3, 0);
    for (int32_t row = 0; row < height_; ++row)
        for (size_t g = 0; g < groups; ++g)
            ConvertGroup(samples + (static_cast<size_t>(row) * groups + g) * 4, row, g * 2);
    return MakeBitmap();
}

Bitmap YcConverter::ConvertPart(const uint8_t* groups, size_t count, bool final)
{
    const size_t perRow = (static_cast<size_t>(width_) + 1) / 2;
    const size_t total = perRow * height_;
    if (nextGroup_ == 0) {
        converted_ = 0;
        rgb_.assign(static_cast<size_t>(width_) * height_ * 3, 0);
    }
    for (size_t i = 0; i + 4 <= count && groups != nullptr && nextGroup_ < total; i += 4, ++nextGroup_)
        ConvertGroup(groups + i, nextGroup_ / perRow, (nextGroup_ % perRow) * 2);
    if (nextGroup_ < total && !final)
        return Bitmap();
    if (final && width_ > 0)
        converted_ = width_ * height_; // the unconverted rest stays zero
    nextGroup_ = 0;
    return MakeBitmap();
}

Bitmap YcConverter::MakeBitmap() const
{
    if (static_cast<int64_t>(converted_) < static_cast<int64_t>(width_) * height_ || width_ == 0 || height_ == 0)
        return Bitmap();
    const size_t row = static_cast<size_t>(width_) * 3;
    std::vector<uint8_t> rows;
    int32_t outHeight = height_;
    if (stretch_) {
        // Output rows sample the input at 5/8 steps around the picture's centre.
        outHeight = height_ * 8 / 5;
        rows.assign(row * outHeight, 0);
        const double centreIn = (height_ - 1) / 2.0;
        const double centreOut = (outHeight - 1) / 2.0;
        for (int32_t o = 0; o < outHeight; ++o) {
            const double pos = std::clamp(centreIn + (o - centreOut) * 0.625, 0.0, height_ - 1.0);
            const auto i0 = static_cast<int32_t>(std::floor(pos));
            const int32_t i1 = std::min(i0 + 1, height_ - 1);
            const double t = pos - i0;
            for (size_t i = 0; i < row; ++i) {
                const double v = rgb_[i0 * row + i] * (1 - t) + rgb_[i1 * row + i] * t;
                rows[o * row + i] = clamp255(static_cast<int32_t>(v));
            }
        }
    } else {
        rows = rgb_;
    }
    const bool swap = angle_ == 90 || angle_ == 270;
    Bitmap bitmap;
    if (!bitmap.allocate(swap ? outHeight : width_, swap ? width_ : outHeight, 24))
        return Bitmap();
    for (int32_t y = 0; y < outHeight; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            int32_t ox = x, oy = y;
            if (angle_ == 90) {
                oy = x;
                ox = outHeight - 1 - y;
            } else if (angle_ == 180) {
                oy = outHeight - 1 - y;
                ox = width_ - 1 - x;
            } else if (angle_ == 270) {
                oy = width_ - 1 - x;
                ox = y;
            }
            std::memcpy(bitmap.row(oy) + ox * 3, rows.data() + y * row + x * 3, 3);
        }
    }
    return bitmap;
}
