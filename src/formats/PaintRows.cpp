#include "formats/PaintRows.h"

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

} // namespace

void PaintRowFrom24(const uint8_t* from, uint32_t* to, int32_t width)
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

void PaintRowTo24(const uint8_t* from, uint8_t* to, int32_t width)
{
    if (width <= 0)
        return;
    // A whole pixel a move: its unused byte lands where the next pixel goes
    // and is written over; the last pixel moves its three alone.
    for (int32_t x = 0; x + 1 < width; ++x, from += 4, to += 3)
        std::memcpy(to, from, 4);
    std::memcpy(to, from, 3);
}
