#include "docview/PaintFormat.h"

#include "docview/ParallelBands.h"

#include <array>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

#if defined(__x86_64__)
// Eight pixels at a time: each 128-bit half takes four pixels (12 of the 16
// bytes it loads) and spreads them to four 32-bit ones. The loads stay
// within the row: the last ten pixels are left to the plain loop. Returns how
// many pixels it converted.
__attribute__((target("avx2"))) int32_t RowFrom24Avx2(const uint8_t* from, uint32_t* to, int32_t width)
{
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3, 4, 5,
                                            -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int32_t>(kOpaque));
    int32_t x = 0;
    for (; x + 10 <= width; x += 8) {
        const uint8_t* p = from + 3 * static_cast<ptrdiff_t>(x);
        const __m256i pixels = _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 12)),
                                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x),
                            _mm256_or_si256(_mm256_shuffle_epi8(pixels, spread), opaque));
    }
    return x;
}
#endif

void RowFrom24(const uint8_t* from, uint32_t* to, int32_t width)
{
    int32_t x = 0;
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        x = RowFrom24Avx2(from, to, width);
#endif
    for (from += 3 * static_cast<ptrdiff_t>(x); x < width; ++x, from += 3)
        to[x] = kOpaque | static_cast<uint32_t>(from[0]) | static_cast<uint32_t>(from[1]) << 8 |
                static_cast<uint32_t>(from[2]) << 16;
}

void RowFrom8(const uint8_t* from, uint32_t* to, int32_t width, const std::array<uint32_t, 256>& colours)
{
    for (int32_t x = 0; x < width; ++x)
        to[x] = colours[from[x]];
}

// Columns left .. right - 1 of the image's rows top .. bottom - 1 into
// `out`, a 32-bit bitmap of its width, from its row outTop on.
bool ConvertAreaToPaint(const Bitmap& image, Bitmap& out, int32_t left, int32_t top, int32_t right, int32_t bottom,
                        int32_t outTop);

} // namespace

bool ConvertToPaintRows(const Bitmap& image, Bitmap& out, int32_t top, int32_t bottom)
{
    return ConvertToPaintArea(image, out, 0, top, image.width(), bottom);
}

bool ConvertToPaintArea(const Bitmap& image, Bitmap& out, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (out.height() != image.height() || top < 0 || bottom > image.height() || top > bottom)
        return false;
    return ConvertAreaToPaint(image, out, left, top, right, bottom, top);
}

bool ConvertStripToPaint(const Bitmap& strip, Bitmap& out, int32_t outTop)
{
    if (outTop < 0 || outTop > out.height() - strip.height())
        return false;
    return ConvertAreaToPaint(strip, out, 0, 0, strip.width(), strip.height(), outTop);
}

namespace {

bool ConvertAreaToPaint(const Bitmap& image, Bitmap& out, int32_t left, int32_t top, int32_t right, int32_t bottom,
                        int32_t outTop)
{
    const int32_t bits = image.bitCount();
    if (image.isNull() || (bits != 24 && bits != 8) || out.bitCount() != 32 || out.width() != image.width() ||
        top < 0 || bottom > image.height() || top > bottom || left < 0 || right > image.width() || left > right)
        return false;
    const int32_t width = right - left;
    const size_t bytes = static_cast<size_t>(bits / 8) * static_cast<size_t>(left);
    // Made only for 8-bit pictures: a call may convert a single short row.
    std::array<uint32_t, 256> colours;
    if (bits == 8) {
        const auto& palette = image.palette();
        for (size_t i = 0; i < colours.size(); ++i) {
            const auto grey = static_cast<uint32_t>(i);
            colours[i] = kOpaque | (i < palette.size() ? palette[i] : grey | grey << 8 | grey << 16);
        }
    }
    for (int32_t y = top; y < bottom; ++y) {
        auto* to = reinterpret_cast<uint32_t*>(out.row(outTop + y - top)) + left;
        if (bits == 24)
            RowFrom24(image.row(y) + bytes, to, width);
        else
            RowFrom8(image.row(y) + bytes, to, width, colours);
    }
    return true;
}

} // namespace

bool ConvertFromPaintRows(const Bitmap& paint, Bitmap& out, int32_t top, int32_t bottom)
{
    if (paint.isNull() || paint.bitCount() != 32 || out.bitCount() != 24 || out.width() != paint.width() ||
        out.height() != paint.height() || top < 0 || bottom > paint.height() || top > bottom)
        return false;
    const int32_t width = paint.width();
    if (width == 0)
        return true;
    for (int32_t y = top; y < bottom; ++y) {
        const uint8_t* from = paint.row(y);
        uint8_t* to = out.row(y);
        // A whole pixel a move: its unused byte lands where the next pixel
        // goes and is written over; the last pixel moves its three alone.
        for (int32_t x = 0; x + 1 < width; ++x, from += 4, to += 3)
            std::memcpy(to, from, 4);
        std::memcpy(to, from, 3);
    }
    return true;
}

std::shared_ptr<const Bitmap> PaintFormatOf(const std::shared_ptr<const Bitmap>& image, FramePool& pool)
{
    if (!image || image->isNull() || (image->bitCount() != 24 && image->bitCount() != 8))
        return image;
    std::shared_ptr<Bitmap> out = pool.AcquireOrAllocate(image->width(), image->height(), 32);
    if (!out)
        return nullptr;
    ParallelBands::RunRows(image->height(),
                           [&](int32_t first, int32_t end) { ConvertToPaintRows(*image, *out, first, end); });
    return out;
}
