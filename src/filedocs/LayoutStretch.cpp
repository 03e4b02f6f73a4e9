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

// A smooth row is made in two passes: down, the two source rows blended
// into one row of 16-bit sums (row0 * (256 - wy) + row1 * wy, at most 65280),
// then across, each column's two sums weighed. The sums are those of the
// four pixels weighed at once, so the pixels do not change; the down pass is
// made once for destination rows that share it, and across reads one row
// instead of two. The sums are kept less 32768, as signed 16-bit values, for
// the across pass's signed multiplies.
constexpr int32_t kSumBias = 32768;

inline void DownScalar(const uint8_t* row0, const uint8_t* row1, int32_t wy, int32_t from, int32_t to, int16_t* sums)
{
    for (int32_t b = from; b < to; ++b)
        sums[b] = static_cast<int16_t>(row0[b] * (256 - wy) + row1[b] * wy - kSumBias);
}

// One destination pixel from the sums of its two source pixels.
inline void AcrossPixel(const int16_t* sums, int32_t i, int32_t j, int32_t wx, uint8_t* out)
{
    for (int c = 0; c < 3; ++c) {
        const int32_t sum = (sums[i + c] + kSumBias) * (256 - wx) + (sums[j + c] + kSumBias) * wx;
        out[c] = static_cast<uint8_t>((sum + (1 << 15)) >> 16);
    }
}

#if defined(__x86_64__)
// The down pass, sixteen bytes at a time; returns where it stopped.
__attribute__((target("avx2"))) int32_t DownAvx2(const uint8_t* row0, const uint8_t* row1, int32_t wy, int32_t b,
                                                 int32_t to, int16_t* sums)
{
    const __m256i upper = _mm256_set1_epi16(static_cast<int16_t>(256 - wy));
    const __m256i lower = _mm256_set1_epi16(static_cast<int16_t>(wy));
    const __m256i bias = _mm256_set1_epi16(static_cast<int16_t>(0x8000));
    for (; b + 16 <= to; b += 16) {
        const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row0 + b)));
        const __m256i c = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row1 + b)));
        // Below 65536, so exact in 16 bits however the lanes wrap.
        const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(a, upper), _mm256_mullo_epi16(c, lower));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + b), _mm256_xor_si256(sum, bias));
    }
    return b;
}

// Eight destination pixels at a time across the sums, as AcrossPixel: each
// column's sixteen bytes from its first sum (its pixel's three, the next
// pixel's three and two more) spread into pairs (first, second) per colour
// and multiplied with the pair (256 - wx, wx); the bias of the sums comes
// back as 32768 * 256. The sums must leave eight of them readable after every
// first one. Each store of 24-bit pixels writes 28 bytes, the last four past
// the eight pixels: the caller leaves two columns after the last group for
// the rest of the row. With `paint` the eight pixels go there instead, in the
// views' format (B, G, R, 0 before the last pack), 32 bytes.
__attribute__((target("avx2"))) int32_t AcrossAvx2(const int16_t* sums, const int32_t* first,
                                                   const uint32_t* pairs, int32_t x, int32_t end, uint8_t* out,
                                                   uint32_t* paint)
{
    const __m256i opaque = _mm256_set1_epi32(static_cast<int32_t>(kOpaque));
    const __m256i spread = _mm256_setr_epi8(0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, -1, -1, -1, -1, 0, 1, 6, 7, 2, 3, 8,
                                            9, 4, 5, 10, 11, -1, -1, -1, -1);
    const __m256i round = _mm256_set1_epi32(kSumBias * 256 + (1 << 15));
    const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6, 8,
                                          9, 10, 12, 13, 14, -1, -1, -1, -1);
    const int32_t last = paint ? end - 8 : end - 10;
    for (; x <= last; x += 8) {
        const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pairs + x));
        const int32_t* f = first + x;
        __m256i result[4];
        for (int k = 0; k < 4; ++k) {
            // Columns k | k + 4 with their weight pairs.
            const __m256i w = _mm256_permutevar8x32_epi32(weights, _mm256_setr_epi32(k, k, k, k, k + 4, k + 4, k + 4,
                                                                                      k + 4));
            const __m256i pixels =
                _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + f[k + 4])),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + f[k])));
            const __m256i sum = _mm256_madd_epi16(_mm256_shuffle_epi8(pixels, spread), w);
            result[k] = _mm256_srli_epi32(_mm256_add_epi32(sum, round), 16);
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
    if (x0 >= x1 || y0 >= y1)
        return;
    if (smooth_) {
        DrawSmooth(source, picture, left, upper, x0, x1, y0, y1);
        return;
    }
    // Columns whose first pixel leaves four bytes of its row from its offset.
    const auto fetchable4 = static_cast<int32_t>(
        std::upper_bound(firstBytes_.begin(), firstBytes_.end(), 3 * sourceWidth_ - 4) - firstBytes_.begin());
    const int32_t fast = std::min(x1 - 1, fetchable4);
    for (int32_t y = y0; y < y1; ++y) {
        const uint8_t* row = source.row(rows_[static_cast<size_t>(y)].first);
        int32_t x = x0;
        if (paint) {
            // A pixel a four-byte fetch; the byte after it made opaque.
            uint32_t* out = reinterpret_cast<uint32_t*>(picture.row(upper + y)) + left;
            for (; x < fast; ++x) {
                uint32_t pixel = 0;
                std::memcpy(&pixel, row + firstBytes_[static_cast<size_t>(x)], 4);
                out[x] = pixel | kOpaque;
            }
            for (; x < x1; ++x)
                out[x] = PaintPixel(row + firstBytes_[static_cast<size_t>(x)]);
            continue;
        }
        // A pixel a four-byte fetch and store: the fourth byte stored is the
        // next column's, which overwrites it. The last column, and columns
        // too near the end of the source row, take three.
        uint8_t* out = picture.row(upper + y) + 3 * static_cast<ptrdiff_t>(left);
        for (; x < fast; ++x) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, row + firstBytes_[static_cast<size_t>(x)], 4);
            std::memcpy(out + 3 * static_cast<ptrdiff_t>(x), &pixel, 4);
        }
        for (; x < x1; ++x)
            std::memcpy(out + 3 * static_cast<ptrdiff_t>(x), row + firstBytes_[static_cast<size_t>(x)], 3);
    }
}

void StretchPlan::DrawSmooth(const Bitmap& source, Bitmap& picture, int32_t left, int32_t upper, int32_t x0,
                             int32_t x1, int32_t y0, int32_t y1) const
{
    const bool paint = picture.bitCount() == 32;
    // The source bytes the columns take, and sums for the whole source row
    // with eight more that the across pass may read after the last.
    const int32_t rowBytes = 3 * sourceWidth_;
    const int32_t from = firstBytes_[static_cast<size_t>(x0)];
    const int32_t to = std::min(rowBytes, firstBytes_[static_cast<size_t>(x1 - 1)] + 6);
    std::vector<int16_t> sums(static_cast<size_t>(rowBytes) + 8);
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
#endif
    const Tap* made = nullptr;
    for (int32_t y = y0; y < y1; ++y) {
        const Tap& tap = rows_[static_cast<size_t>(y)];
        if (!made || made->first != tap.first || made->second != tap.second || made->weight != tap.weight) {
            const uint8_t* row0 = source.row(tap.first);
            const uint8_t* row1 = source.row(tap.second);
            int32_t b = from;
#if defined(__x86_64__)
            if (avx2)
                b = DownAvx2(row0, row1, tap.weight, b, to, sums.data());
#endif
            DownScalar(row0, row1, tap.weight, b, to, sums.data());
            made = &tap;
        }
        // One of the two, by the picture's format.
        uint8_t* out = paint ? nullptr : picture.row(upper + y) + 3 * static_cast<ptrdiff_t>(left);
        uint32_t* out32 = paint ? reinterpret_cast<uint32_t*>(picture.row(upper + y)) + left : nullptr;
        int32_t x = x0;
#if defined(__x86_64__)
        if (avx2)
            x = AcrossAvx2(sums.data(), firstBytes_.data(), weightPairs_.data(), x, x1, out, out32);
#endif
        for (; x < x1; ++x) {
            const auto sx = static_cast<size_t>(x);
            uint8_t blended[3];
            uint8_t* pixel = out32 ? blended : out + 3 * static_cast<ptrdiff_t>(x);
            AcrossPixel(sums.data(), firstBytes_[sx], secondBytes_[sx], weights_[sx], pixel);
            if (out32)
                out32[x] = PaintPixel(pixel);
        }
    }
}
