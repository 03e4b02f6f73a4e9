#include "filedocs/LayoutStretch.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// One destination pixel of a smooth row: the four source pixels weighed.
inline void BlendPixel(const uint8_t* row0, const uint8_t* row1, int32_t i, int32_t j, int32_t wx, int32_t wy,
                       uint8_t* out)
{
    for (int c = 0; c < 3; ++c) {
        const int32_t top = row0[i + c] * (256 - wx) + row0[j + c] * wx;
        const int32_t bottom = row1[i + c] * (256 - wx) + row1[j + c] * wx;
        out[c] = static_cast<uint8_t>((top * (256 - wy) + bottom * wy + (1 << 15)) >> 16);
    }
}

#if defined(__x86_64__)
// Source pixels 0, 1 | 4, 5 (low) or 2, 3 | 6, 7 (high) of two rows weighed
// down the column, in 16-bit lanes: up * (256 - wy) + down * wy < 65536.
__attribute__((target("avx2"))) inline __m256i Vertical(__m256i up, __m256i down, bool high, __m256i keep,
                                                        __m256i take)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i u = high ? _mm256_unpackhi_epi8(up, zero) : _mm256_unpacklo_epi8(up, zero);
    const __m256i v = high ? _mm256_unpackhi_epi8(down, zero) : _mm256_unpacklo_epi8(down, zero);
    return _mm256_add_epi16(_mm256_mullo_epi16(u, keep), _mm256_mullo_epi16(v, take));
}

// One pixel of each 128-bit half of two columns weighed across, in 32-bit
// lanes, rounded and scaled back to 0..255.
__attribute__((target("avx2"))) inline __m256i Horizontal(__m256i left, __m256i right, bool high, __m256i w)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i l = high ? _mm256_unpackhi_epi16(left, zero) : _mm256_unpacklo_epi16(left, zero);
    const __m256i r = high ? _mm256_unpackhi_epi16(right, zero) : _mm256_unpacklo_epi16(right, zero);
    const __m256i sum =
        _mm256_add_epi32(_mm256_mullo_epi32(l, _mm256_sub_epi32(_mm256_set1_epi32(256), w)), _mm256_mullo_epi32(r, w));
    return _mm256_srli_epi32(_mm256_add_epi32(sum, _mm256_set1_epi32(1 << 15)), 16);
}

// Eight destination pixels at a time. Each source pixel is fetched as four
// bytes (its own three and the next one's first), so the columns done here
// must leave four bytes of their row after the second pixel's offset. The
// vertical weighing runs in 16-bit lanes (a*(256-wy) + c*wy stays below
// 65536), the horizontal one in 32-bit lanes: the same sums as BlendPixel.
// Each store writes 28 bytes, the last four past the eight pixels: the
// caller leaves two columns after the last group for the rest of the row.
__attribute__((target("avx2"))) int32_t SmoothRowAvx2(const uint8_t* row0, const uint8_t* row1, int32_t wy,
                                                      const int32_t* first, const int32_t* second,
                                                      const int32_t* weight, int32_t x, int32_t end, uint8_t* out)
{
    const __m256i keep = _mm256_set1_epi16(static_cast<int16_t>(256 - wy));
    const __m256i take = _mm256_set1_epi16(static_cast<int16_t>(wy));
    const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6, 8,
                                          9, 10, 12, 13, 14, -1, -1, -1, -1);
    const auto* base0 = reinterpret_cast<const int*>(row0);
    const auto* base1 = reinterpret_cast<const int*>(row1);
    for (; x + 10 <= end; x += 8) {
        const __m256i vi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first + x));
        const __m256i vj = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(second + x));
        const __m256i vw = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weight + x));
        const __m256i a = _mm256_i32gather_epi32(base0, vi, 1);
        const __m256i b = _mm256_i32gather_epi32(base0, vj, 1);
        const __m256i c = _mm256_i32gather_epi32(base1, vi, 1);
        const __m256i d = _mm256_i32gather_epi32(base1, vj, 1);
        const __m256i leftLow = Vertical(a, c, false, keep, take);
        const __m256i leftHigh = Vertical(a, c, true, keep, take);
        const __m256i rightLow = Vertical(b, d, false, keep, take);
        const __m256i rightHigh = Vertical(b, d, true, keep, take);
        const __m256i p0 = Horizontal(leftLow, rightLow, false, _mm256_shuffle_epi32(vw, 0x00));
        const __m256i p1 = Horizontal(leftLow, rightLow, true, _mm256_shuffle_epi32(vw, 0x55));
        const __m256i p2 = Horizontal(leftHigh, rightHigh, false, _mm256_shuffle_epi32(vw, 0xAA));
        const __m256i p3 = Horizontal(leftHigh, rightHigh, true, _mm256_shuffle_epi32(vw, 0xFF));
        // Back to bytes in pixel order (0..3 | 4..7), then three bytes a pixel.
        const __m256i pixels =
            _mm256_packus_epi16(_mm256_packus_epi32(p0, p1), _mm256_packus_epi32(p2, p3));
        const __m256i packed = _mm256_shuffle_epi8(pixels, pack);
        uint8_t* o = out + 3 * static_cast<ptrdiff_t>(x);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm256_castsi256_si128(packed));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 12), _mm256_extracti128_si256(packed, 1));
    }
    return x;
}
#endif

} // namespace

std::vector<StretchPlan::Tap> StretchPlan::AxisTaps(int32_t from, int32_t count, int32_t to, bool smooth)
{
    std::vector<Tap> taps(static_cast<size_t>(to));
    const double scale = static_cast<double>(count) / to;
    for (int32_t d = 0; d < to; ++d) {
        const double centre = smooth ? (d + 0.5) * scale - 0.5 : d * scale;
        const double clamped = std::clamp(centre, 0.0, static_cast<double>(count - 1));
        const auto base = static_cast<int32_t>(clamped);
        const bool last = base + 1 >= count;
        Tap& tap = taps[static_cast<size_t>(d)];
        tap.weight = smooth && !last ? static_cast<int32_t>((clamped - base) * 256.0 + 0.5) : 0;
        tap.first = from + base;
        tap.second = tap.weight ? tap.first + 1 : tap.first;
    }
    return taps;
}

StretchPlan::StretchPlan(const PixelRect& dest, const PixelRect& source, int32_t sourceWidth, int32_t sourceHeight,
                         bool smooth)
    : dest_(dest), smooth_(smooth), sourceWidth_(sourceWidth)
{
    const int32_t dw = dest.Width();
    const int32_t dh = dest.Height();
    const int32_t sw = std::min(source.Width(), sourceWidth - source.left);
    const int32_t sh = std::min(source.Height(), sourceHeight - source.top);
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || source.left < 0 || source.top < 0)
        return;
    const std::vector<Tap> columns = AxisTaps(source.left, sw, dw, smooth);
    rows_ = AxisTaps(source.top, sh, dh, smooth);
    firstBytes_.reserve(columns.size());
    secondBytes_.reserve(columns.size());
    weights_.reserve(columns.size());
    for (const Tap& tap : columns) {
        firstBytes_.push_back(3 * tap.first);
        secondBytes_.push_back(3 * tap.second);
        weights_.push_back(tap.weight);
    }
}

void StretchPlan::Draw(const Bitmap& source, Bitmap& picture, win::POINT origin, const win::RECT& clip,
                       int32_t top, int32_t bottom) const
{
    if (IsEmpty() || source.bitCount() != 24 || picture.bitCount() != 24 || source.width() != sourceWidth_)
        return;
    const int32_t left = origin.x + dest_.left;
    const int32_t upper = origin.y + dest_.top;
    const int32_t x0 = std::max({0, clip.left - left, -left});
    const int32_t x1 = std::min({static_cast<int32_t>(weights_.size()), clip.right - left, picture.width() - left});
    const int32_t y0 = std::max({0, clip.top - upper, top - upper, -upper});
    const int32_t y1 =
        std::min({static_cast<int32_t>(rows_.size()), clip.bottom - upper, bottom - upper, picture.height() - upper});
    if (x0 >= x1)
        return;
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    // Columns whose second pixel leaves the four bytes a fetch reads inside its row.
    const int32_t rowBytes = 3 * sourceWidth_;
    const auto fetchable = static_cast<int32_t>(
        std::upper_bound(secondBytes_.begin(), secondBytes_.end(), rowBytes - 4) - secondBytes_.begin());
#endif
    for (int32_t y = y0; y < y1; ++y) {
        const Tap& tap = rows_[static_cast<size_t>(y)];
        const uint8_t* row0 = source.row(tap.first);
        const uint8_t* row1 = source.row(tap.second);
        uint8_t* out = picture.row(upper + y) + 3 * static_cast<ptrdiff_t>(left);
        int32_t x = x0;
        if (!smooth_) {
            for (; x < x1; ++x)
                std::memcpy(out + 3 * static_cast<ptrdiff_t>(x), row0 + firstBytes_[static_cast<size_t>(x)], 3);
            continue;
        }
#if defined(__x86_64__)
        if (avx2)
            x = SmoothRowAvx2(row0, row1, tap.weight, firstBytes_.data(), secondBytes_.data(), weights_.data(), x,
                              std::min(x1, fetchable + 2), out);
#endif
        for (; x < x1; ++x) {
            const auto sx = static_cast<size_t>(x);
            BlendPixel(row0, row1, firstBytes_[sx], secondBytes_[sx], weights_[sx], tap.weight,
                       out + 3 * static_cast<ptrdiff_t>(x));
        }
    }
}
