#include "libs/tone/ColourRow.h"
#include "libs/tone/ColourAvx2.h"
#include "libs/tone/VectorClones.h"
#include "libs/tone/VectorKernels.h"

#include <algorithm>
#include <type_traits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tone {

namespace {

uint8_t Clamp8(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

template <bool Adjust, bool Rotate, class T>
[[gnu::always_inline]] inline void Kernel(const T* __restrict a, const T* __restrict c, const T* __restrict d,
                                          uint8_t* __restrict out, int width, int32_t contrast, int32_t offset,
                                          int32_t pivot, int32_t chroma, int32_t cbCoring, int32_t crCoring,
                                          double cosHue, double sinHue)
{
    for (int x = 0; x < width; ++x) {
        const int32_t A = a[x];
        const int32_t C = c[x];
        const int32_t D = d[x];
        int32_t y = (306 * A + 601 * C + 117 * D) >> 10;
        int32_t cb = (512 * D - 339 * C - 173 * A) >> 10;
        int32_t cr = (512 * A - 429 * C - 83 * D) >> 10;
        if constexpr (Adjust) {
            y = (((y - pivot) * contrast) >> 7) + offset + pivot;
            cb = (cb < 0 ? -cb : cb) < cbCoring ? 0 : (cb * chroma) >> 7;
            cr = (cr < 0 ? -cr : cr) < crCoring ? 0 : (cr * chroma) >> 7;
        }
        if constexpr (Rotate) {
            const int32_t cb2 = static_cast<int32_t>(cb * cosHue + cr * sinHue);
            const int32_t cr2 = static_cast<int32_t>(cr * cosHue - cb * sinHue);
            cb = cb2;
            cr = cr2;
        }
        out[3 * x] = Clamp8(y + ((1815 * cb) >> 10));
        out[3 * x + 1] = Clamp8(y + ((-352 * cb - 731 * cr) >> 10));
        out[3 * x + 2] = Clamp8(y + ((1436 * cr) >> 10));
    }
}

#if defined(__x86_64__)
// The matrix on eight pixels at a time (avx2::Colour8); the saturating packs
// limit the results to 0..255. Returns how many pixels it converted.
template <bool Adjust>
__attribute__((target("avx2"))) int RowAvx2(const ColourFactors& f, const uint8_t* a, const uint8_t* c,
                                            const uint8_t* d, uint8_t* out, int width)
{
    const avx2::ColourConstants k(f);
    // Per 128-bit lane the packs leave b0..b3 g0..g3 r0..r3 r0..r3.
    const __m128i interleave = _mm_setr_epi8(0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11, -1, -1, -1, -1);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m128i a16 = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + x)));
        const __m128i c16 = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c + x)));
        const __m256i ac = _mm256_set_m128i(_mm_unpackhi_epi16(a16, c16), _mm_unpacklo_epi16(a16, c16));
        const __m256i dd = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + x)));
        __m256i b, g, r;
        avx2::Colour8<Adjust>(k, ac, dd, b, g, r);
        const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(b, g), _mm256_packs_epi32(r, r));
        const __m128i first = _mm_shuffle_epi8(_mm256_castsi256_si128(bytes), interleave);
        const __m128i second = _mm_shuffle_epi8(_mm256_extracti128_si256(bytes, 1), interleave);
        // Exactly 24 bytes: nothing past these pixels is touched, so the
        // row may be converted in place.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * x), _mm_or_si128(first, _mm_slli_si128(second, 12)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 3 * x + 16), _mm_srli_si128(second, 4));
    }
    return x;
}
#endif

// The four forms of the matrix for one sample type. Compilers clone only
// plain functions for the processor's vector extensions, so the clones are
// these and the forms are inlined into each.
template <class T>
[[gnu::always_inline]] inline void Kernels(const ColourFactors& f, const T* a, const T* c, const T* d, uint8_t* out,
                                           int width)
{
    if (f.adjust) {
        if (f.rotate)
            Kernel<true, true>(a, c, d, out, width, f.contrast, f.offset, f.pivot, f.chroma, f.cbCoring, f.crCoring,
                               f.cosHue, f.sinHue);
        else
            Kernel<true, false>(a, c, d, out, width, f.contrast, f.offset, f.pivot, f.chroma, f.cbCoring, f.crCoring,
                                0, 0);
    } else if (f.rotate) {
        Kernel<false, true>(a, c, d, out, width, 128, 0, f.pivot, 128, 0, 0, f.cosHue, f.sinHue);
    } else {
        Kernel<false, false>(a, c, d, out, width, 128, 0, f.pivot, 128, 0, 0, 0, 0);
    }
}

TONE_VECTOR_CLONES void BytesKernels(const ColourFactors& f, const uint8_t* a, const uint8_t* c, const uint8_t* d,
                                     uint8_t* out, int width)
{
    Kernels(f, a, c, d, out, width);
}

TONE_VECTOR_CLONES void WideKernels(const ColourFactors& f, const int32_t* a, const int32_t* c, const int32_t* d,
                                    uint8_t* out, int width)
{
    Kernels(f, a, c, d, out, width);
}

} // namespace

template <class T>
void ColourRow(const ColourFactors& f, const T* a, const T* c, const T* d, uint8_t* out, int width)
{
    if constexpr (std::is_same_v<T, uint8_t>) {
        int done = 0;
#if defined(__x86_64__)
        if (!f.rotate && UseAvx2())
            done = f.adjust ? RowAvx2<true>(f, a, c, d, out, width) : RowAvx2<false>(f, a, c, d, out, width);
#endif
        BytesKernels(f, a + done, c + done, d + done, out + 3 * done, width - done);
    } else {
        WideKernels(f, a, c, d, out, width);
    }
}

template void ColourRow<uint8_t>(const ColourFactors&, const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*, int);
template void ColourRow<int32_t>(const ColourFactors&, const int32_t*, const int32_t*, const int32_t*, uint8_t*, int);

} // namespace tone
