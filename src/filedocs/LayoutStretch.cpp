#include "filedocs/LayoutStretch.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// A 24-bit pixel in the views' format.
inline uint32_t PaintPixel(const uint8_t* pixel)
{
    return kOpaque | static_cast<uint32_t>(pixel[0]) | static_cast<uint32_t>(pixel[1]) << 8 |
           static_cast<uint32_t>(pixel[2]) << 16;
}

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
// The two source pixels of columns k and k + 4 of a group weighed across:
// each column's pixels are fetched as eight bytes from its first one (its
// three, the next one's three and two more), spread into 16-bit pairs
// (first, second) per colour and multiplied with the pair (256 - wx, wx):
// 32-bit lanes B, G, R, 0, each below 65536.
__attribute__((target("avx2"))) inline __m256i Across(const uint8_t* row, const int32_t* first, int32_t k,
                                                      __m256i pairs, __m256i spread)
{
    const __m256i pixels =
        _mm256_set_m128i(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + first[k + 4])),
                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + first[k])));
    return _mm256_madd_epi16(_mm256_shuffle_epi8(pixels, spread), pairs);
}

// Eight destination pixels at a time, the same sums as BlendPixel: across
// first (both rows), then down: (top * 256 + (bottom - top) * wy + 2^15) >> 16.
// A column's second pixel is the one after its first or has weight 0, so the
// eight bytes from the first carry both; the columns done here must leave
// eight bytes of their row from their first pixel's offset. Each store writes
// 28 bytes, the last four past the eight pixels: the caller leaves two columns
// after the last group for the rest of the row. With `paint` the eight pixels
// go there instead, in the views' format (B, G, R, 0 before the last pack).
__attribute__((target("avx2"))) int32_t SmoothRowAvx2(const uint8_t* row0, const uint8_t* row1, int32_t wy,
                                                      const int32_t* first, const uint32_t* pairs, int32_t x,
                                                      int32_t end, uint8_t* out, uint32_t* paint)
{
    const __m256i opaque = _mm256_set1_epi32(static_cast<int32_t>(kOpaque));
    const __m256i spread = _mm256_setr_epi8(0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1, 0, -1, 3, -1, 1,
                                            -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1);
    const __m256i down = _mm256_set1_epi32(wy);
    const __m256i half = _mm256_set1_epi32(1 << 15);
    const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6, 8,
                                          9, 10, 12, 13, 14, -1, -1, -1, -1);
    for (; x + 10 <= end; x += 8) {
        const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pairs + x));
        const int32_t* f = first + x;
        __m256i result[4];
        for (int k = 0; k < 4; ++k) {
            // Columns k | k + 4 with their weight pairs.
            const __m256i w = _mm256_permutevar8x32_epi32(weights, _mm256_setr_epi32(k, k, k, k, k + 4, k + 4, k + 4,
                                                                                      k + 4));
            const __m256i top = Across(row0, f, k, w, spread);
            const __m256i bottom = Across(row1, f, k, w, spread);
            const __m256i sum = _mm256_add_epi32(_mm256_slli_epi32(top, 8),
                                                 _mm256_mullo_epi32(_mm256_sub_epi32(bottom, top), down));
            result[k] = _mm256_srli_epi32(_mm256_add_epi32(sum, half), 16);
        }
        // Back to bytes in pixel order (0..3 | 4..7), then three bytes a pixel.
        const __m256i pixels = _mm256_packus_epi16(_mm256_packus_epi32(result[0], result[1]),
                                                   _mm256_packus_epi32(result[2], result[3]));
        if (paint) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(paint + x), _mm256_or_si256(pixels, opaque));
            continue;
        }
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
    weightPairs_.reserve(columns.size());
    for (const Tap& tap : columns) {
        firstBytes_.push_back(3 * tap.first);
        secondBytes_.push_back(3 * tap.second);
        weights_.push_back(tap.weight);
        weightPairs_.push_back(static_cast<uint32_t>(256 - tap.weight) | static_cast<uint32_t>(tap.weight) << 16);
    }
    straight_ = !smooth;
    for (size_t x = 1; x < firstBytes_.size() && straight_; ++x)
        straight_ = firstBytes_[x] == firstBytes_[x - 1] + 3;
}

void StretchPlan::Columns(int32_t left, const win::RECT& clip, int32_t pictureWidth, int32_t& x0, int32_t& x1) const
{
    x0 = std::max({0, clip.left - left, -left});
    x1 = std::min({static_cast<int32_t>(weights_.size()), clip.right - left, pictureWidth - left});
}

const uint8_t* StretchPlan::StraightRow(const Bitmap& source, const Bitmap& picture, win::POINT origin,
                                        const win::RECT& clip, int32_t y, int32_t& from, int32_t& to) const
{
    if (!straight_ || IsEmpty() || source.bitCount() != 24 || (picture.bitCount() != 24 && picture.bitCount() != 32) ||
        source.width() != sourceWidth_ || y < std::max(clip.top, 0) || y >= std::min(clip.bottom, picture.height()))
        return nullptr;
    const int32_t left = origin.x + dest_.left;
    const int32_t r = y - (origin.y + dest_.top);
    int32_t x0 = 0, x1 = 0;
    Columns(left, clip, picture.width(), x0, x1);
    if (r < 0 || r >= static_cast<int32_t>(rows_.size()) || x0 >= x1)
        return nullptr;
    from = left + x0;
    to = left + x1;
    return source.row(rows_[static_cast<size_t>(r)].first) + firstBytes_[static_cast<size_t>(x0)];
}

void StretchPlan::Draw(const Bitmap& source, Bitmap& picture, win::POINT origin, const win::RECT& clip,
                       int32_t top, int32_t bottom) const
{
    const bool paint = picture.bitCount() == 32;
    if (IsEmpty() || source.bitCount() != 24 || (picture.bitCount() != 24 && !paint) ||
        source.width() != sourceWidth_)
        return;
    const int32_t left = origin.x + dest_.left;
    const int32_t upper = origin.y + dest_.top;
    int32_t x0 = 0, x1 = 0;
    Columns(left, clip, picture.width(), x0, x1);
    const int32_t y0 = std::max({0, clip.top - upper, top - upper, -upper});
    const int32_t y1 =
        std::min({static_cast<int32_t>(rows_.size()), clip.bottom - upper, bottom - upper, picture.height() - upper});
    if (x0 >= x1)
        return;
    // Columns whose first pixel leaves four bytes of its row from its offset.
    const auto fetchable4 = static_cast<int32_t>(
        std::upper_bound(firstBytes_.begin(), firstBytes_.end(), 3 * sourceWidth_ - 4) - firstBytes_.begin());
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    // Columns whose first pixel leaves the eight bytes a fetch reads inside its row.
    const int32_t rowBytes = 3 * sourceWidth_;
    const auto fetchable = static_cast<int32_t>(
        std::upper_bound(firstBytes_.begin(), firstBytes_.end(), rowBytes - 8) - firstBytes_.begin());
#endif
    for (int32_t y = y0; y < y1; ++y) {
        const Tap& tap = rows_[static_cast<size_t>(y)];
        const uint8_t* row0 = source.row(tap.first);
        const uint8_t* row1 = source.row(tap.second);
        // One of the two, by the picture's format.
        uint8_t* out = paint ? nullptr : picture.row(upper + y) + 3 * static_cast<ptrdiff_t>(left);
        uint32_t* out32 = paint ? reinterpret_cast<uint32_t*>(picture.row(upper + y)) + left : nullptr;
        int32_t x = x0;
        const int32_t fast = std::min(x1 - 1, fetchable4);
        if (!smooth_ && out32) {
            // A pixel a four-byte fetch; the byte after it made opaque.
            for (; x < fast; ++x) {
                uint32_t pixel = 0;
                std::memcpy(&pixel, row0 + firstBytes_[static_cast<size_t>(x)], 4);
                out32[x] = pixel | kOpaque;
            }
            for (; x < x1; ++x)
                out32[x] = PaintPixel(row0 + firstBytes_[static_cast<size_t>(x)]);
            continue;
        }
        if (!smooth_) {
            // A pixel a four-byte fetch and store: the fourth byte stored is
            // the next column's, which overwrites it. The last column, and
            // columns too near the end of the source row, take three.
            for (; x < fast; ++x) {
                uint32_t pixel = 0;
                std::memcpy(&pixel, row0 + firstBytes_[static_cast<size_t>(x)], 4);
                std::memcpy(out + 3 * static_cast<ptrdiff_t>(x), &pixel, 4);
            }
            for (; x < x1; ++x)
                std::memcpy(out + 3 * static_cast<ptrdiff_t>(x), row0 + firstBytes_[static_cast<size_t>(x)], 3);
            continue;
        }
#if defined(__x86_64__)
        if (avx2)
            x = SmoothRowAvx2(row0, row1, tap.weight, firstBytes_.data(), weightPairs_.data(), x,
                              std::min(x1, fetchable + 2), out, out32);
#endif
        for (; x < x1; ++x) {
            const auto sx = static_cast<size_t>(x);
            uint8_t blended[3];
            uint8_t* pixel = out32 ? blended : out + 3 * static_cast<ptrdiff_t>(x);
            BlendPixel(row0, row1, firstBytes_[sx], secondBytes_[sx], weights_[sx], tap.weight, pixel);
            if (out32)
                out32[x] = PaintPixel(pixel);
        }
    }
}
