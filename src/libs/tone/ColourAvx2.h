#pragma once

// The colour stage's matrix on eight pixels in AVX2 registers, shared by the
// colour stage of a row and by the pass that gathers and converts a row at
// once. Pairs of 16-bit values are multiplied and summed in one step (A
// with C, and D alone), the arithmetic shifts keep the rounding toward minus
// infinity; with Adjust, contrast, brightness, chroma and coring too. The
// results are 32-bit B, G, R values, not yet limited to 0..255 (the packs
// that narrow them saturate).

#if defined(__x86_64__)
#include "libs/tone/ColourRow.h"

#include <immintrin.h>

#include <cstdint>

namespace tone::avx2 {

// Two 16-bit factors side by side, as the multiply-and-add step takes them.
constexpr int32_t Pair(int lo, int hi)
{
    return static_cast<int32_t>((static_cast<uint32_t>(hi) << 16) | (static_cast<uint32_t>(lo) & 0xFFFF));
}

struct ColourConstants {
    __m256i yAC, yD, cbAC, cbD, crAC, crD, toBlue, toRed, toGreen, low16;
    __m256i contrast, pivot, lift, chroma, cbCoring, crCoring, blue32, red32, greenCb32, greenCr32;

    __attribute__((target("avx2"))) explicit ColourConstants(const ColourFactors& f)
        : yAC(_mm256_set1_epi32(Pair(306, 601))), yD(_mm256_set1_epi32(Pair(117, 0))),
          cbAC(_mm256_set1_epi32(Pair(-173, -339))), cbD(_mm256_set1_epi32(Pair(512, 0))),
          crAC(_mm256_set1_epi32(Pair(512, -429))), crD(_mm256_set1_epi32(Pair(-83, 0))),
          toBlue(_mm256_set1_epi32(Pair(1815, 0))), toRed(_mm256_set1_epi32(Pair(1436, 0))),
          toGreen(_mm256_set1_epi32(Pair(-352, -731))), low16(_mm256_set1_epi32(0xFFFF)),
          contrast(_mm256_set1_epi32(f.contrast)), pivot(_mm256_set1_epi32(f.pivot)),
          lift(_mm256_set1_epi32(f.offset + f.pivot)), chroma(_mm256_set1_epi32(f.chroma)),
          cbCoring(_mm256_set1_epi32(f.cbCoring)), crCoring(_mm256_set1_epi32(f.crCoring)),
          blue32(_mm256_set1_epi32(1815)), red32(_mm256_set1_epi32(1436)), greenCb32(_mm256_set1_epi32(-352)),
          greenCr32(_mm256_set1_epi32(-731))
    {
    }
};

// `ac`: eight (A, C) pairs of 16-bit values; `dd`: the eight D values as
// 32-bit ones (a pair with 0).
template <bool Adjust>
__attribute__((target("avx2"), always_inline)) inline void Colour8(const ColourConstants& k, __m256i ac, __m256i dd,
                                                                   __m256i& b, __m256i& g, __m256i& r)
{
    __m256i y = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(ac, k.yAC), _mm256_madd_epi16(dd, k.yD)), 10);
    __m256i cb = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(ac, k.cbAC), _mm256_madd_epi16(dd, k.cbD)), 10);
    __m256i cr = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(ac, k.crAC), _mm256_madd_epi16(dd, k.crD)), 10);
    if constexpr (Adjust) {
        y = _mm256_add_epi32(_mm256_srai_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(y, k.pivot), k.contrast), 7),
                             k.lift);
        // Below the coring threshold a colour difference is 0. Adjusted
        // colour differences may exceed 16 bits, so the way back multiplies
        // 32-bit values.
        const __m256i cbKept = _mm256_cmpgt_epi32(k.cbCoring, _mm256_abs_epi32(cb));
        const __m256i crKept = _mm256_cmpgt_epi32(k.crCoring, _mm256_abs_epi32(cr));
        cb = _mm256_andnot_si256(cbKept, _mm256_srai_epi32(_mm256_mullo_epi32(cb, k.chroma), 7));
        cr = _mm256_andnot_si256(crKept, _mm256_srai_epi32(_mm256_mullo_epi32(cr, k.chroma), 7));
        b = _mm256_add_epi32(y, _mm256_srai_epi32(_mm256_mullo_epi32(cb, k.blue32), 10));
        g = _mm256_add_epi32(y, _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(cb, k.greenCb32),
                                                                   _mm256_mullo_epi32(cr, k.greenCr32)),
                                                  10));
        r = _mm256_add_epi32(y, _mm256_srai_epi32(_mm256_mullo_epi32(cr, k.red32), 10));
    } else {
        const __m256i cb16 = _mm256_and_si256(cb, k.low16);
        const __m256i cbcr = _mm256_or_si256(cb16, _mm256_slli_epi32(cr, 16));
        b = _mm256_add_epi32(y, _mm256_srai_epi32(_mm256_madd_epi16(cb16, k.toBlue), 10));
        g = _mm256_add_epi32(y, _mm256_srai_epi32(_mm256_madd_epi16(cbcr, k.toGreen), 10));
        r = _mm256_add_epi32(y, _mm256_srai_epi32(_mm256_madd_epi16(_mm256_and_si256(cr, k.low16), k.toRed), 10));
    }
}

// The plain matrix (no contrast, brightness, chroma or coring) on sixteen
// pixels of 16-bit A, C, D values (0..255), exactly: each coefficient is
// split into four times a part plus a rest, so that every sum stays within
// 16 bits, and (4u + w) >> 10 is taken as (u + (w >> 2)) >> 8:
//   Y  = 306 A + 601 C + 117 D = 4 (76 A + 150 C + 29 D) + (2 A + C + D)
//   Cb = 512 D - 339 C - 173 A = 4 (128 D - 85 C - 43 A) + (C - A)
//   Cr = 512 A - 429 C - 83 D  = 4 (128 A - 107 C - 21 D) + (D - C)
//   G  = -352 cb - 731 cr      = 4 (-88 cb - 183 cr) + cr
// and B, R by the high half of a product: (1815 cb) >> 10 is
// (64 cb x 1815) >> 16. The results (B, G, R before the limit to 0..255) are
// 16-bit; the test of the one pass checks every A, C, D against the plain
// loop.
struct PlainConstants16 {
    __m256i y1, y2, y3, cb1, cb2, cr1, cr2, toBlue, toRed, gCb, gCr;

    __attribute__((target("avx2"))) PlainConstants16()
        : y1(_mm256_set1_epi16(76)), y2(_mm256_set1_epi16(150)), y3(_mm256_set1_epi16(29)),
          cb1(_mm256_set1_epi16(85)), cb2(_mm256_set1_epi16(43)), cr1(_mm256_set1_epi16(107)),
          cr2(_mm256_set1_epi16(21)), toBlue(_mm256_set1_epi16(1815)), toRed(_mm256_set1_epi16(1436)),
          gCb(_mm256_set1_epi16(-88)), gCr(_mm256_set1_epi16(-183))
    {
        // Multipliers the compiler sees as constants it turns into shifts
        // and additions, which take more steps than the multiplications.
        __asm__("" : "+x"(y1), "+x"(y2), "+x"(y3), "+x"(cb1), "+x"(cb2), "+x"(cr1));
        __asm__("" : "+x"(cr2), "+x"(toBlue), "+x"(toRed), "+x"(gCb), "+x"(gCr));
    }
};

// Y, Cb and Cr of sixteen pixels by the plain matrix.
__attribute__((target("avx2"), always_inline)) inline void PlainYCbCr16(const PlainConstants16& k, __m256i a,
                                                                        __m256i c, __m256i d, __m256i& y,
                                                                        __m256i& cb, __m256i& cr)
{
    const __m256i yParts = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, k.y1), _mm256_mullo_epi16(c, k.y2)),
                                            _mm256_mullo_epi16(d, k.y3));
    const __m256i yRest = _mm256_add_epi16(_mm256_add_epi16(_mm256_add_epi16(a, a), c), d);
    // Up to 65280: the shifts are unsigned.
    y = _mm256_srli_epi16(_mm256_add_epi16(yParts, _mm256_srli_epi16(yRest, 2)), 8);
    const __m256i cbParts = _mm256_sub_epi16(_mm256_sub_epi16(_mm256_slli_epi16(d, 7), _mm256_mullo_epi16(c, k.cb1)),
                                             _mm256_mullo_epi16(a, k.cb2));
    cb = _mm256_srai_epi16(_mm256_add_epi16(cbParts, _mm256_srai_epi16(_mm256_sub_epi16(c, a), 2)), 8);
    const __m256i crParts = _mm256_sub_epi16(_mm256_sub_epi16(_mm256_slli_epi16(a, 7), _mm256_mullo_epi16(c, k.cr1)),
                                             _mm256_mullo_epi16(d, k.cr2));
    cr = _mm256_srai_epi16(_mm256_add_epi16(crParts, _mm256_srai_epi16(_mm256_sub_epi16(d, c), 2)), 8);
}

// B, G, R of sixteen pixels from Y, Cb, Cr (Cb and Cr as the plain matrix
// gives them). With Saturate the additions saturate: a Y beyond 16 bits,
// saturated to them, still gives the limit of 0..255 it would. (The plain
// matrix's Y, 0..255, needs no saturation.)
template <bool Saturate>
__attribute__((target("avx2"), always_inline)) inline __m256i Add16(__m256i p, __m256i q)
{
    return Saturate ? _mm256_adds_epi16(p, q) : _mm256_add_epi16(p, q);
}

template <bool Saturate>
__attribute__((target("avx2"), always_inline)) inline void PlainBgr16(const PlainConstants16& k, __m256i y,
                                                                      __m256i cb, __m256i cr, __m256i& b,
                                                                      __m256i& g, __m256i& r)
{
    b = Add16<Saturate>(y, _mm256_mulhi_epi16(_mm256_slli_epi16(cb, 6), k.toBlue));
    r = Add16<Saturate>(y, _mm256_mulhi_epi16(_mm256_slli_epi16(cr, 6), k.toRed));
    const __m256i gParts = _mm256_add_epi16(_mm256_mullo_epi16(cb, k.gCb), _mm256_mullo_epi16(cr, k.gCr));
    g = Add16<Saturate>(y, _mm256_srai_epi16(_mm256_add_epi16(gParts, _mm256_srai_epi16(cr, 2)), 8));
}

// The plain matrix: B, G, R of sixteen pixels from their A, C, D.
__attribute__((target("avx2"), always_inline)) inline void PlainColour16(const PlainConstants16& k, __m256i a,
                                                                         __m256i c, __m256i d, __m256i& b,
                                                                         __m256i& g, __m256i& r)
{
    __m256i y, cb, cr;
    PlainYCbCr16(k, a, c, d, y, cb, cr);
    PlainBgr16<false>(k, y, cb, cr, b, g, r);
}

// Contrast and brightness alone (chroma 1, no coring: the colour differences
// stay as they are) on Y in 32-bit lanes, as the 32-bit matrix does, and
// back to 16 bits saturated.
struct ContrastConstants16 {
    PlainConstants16 plain;
    __m256i contrast, pivot, lift;

    __attribute__((target("avx2"))) explicit ContrastConstants16(const ColourFactors& f)
        : contrast(_mm256_set1_epi32(f.contrast)), pivot(_mm256_set1_epi32(f.pivot)),
          lift(_mm256_set1_epi32(f.offset + f.pivot))
    {
    }
};

// Whether contrast and brightness are all the adjustment does.
inline bool ContrastAlone(const ColourFactors& f) { return f.chroma == 128 && f.cbCoring <= 0 && f.crCoring <= 0; }

__attribute__((target("avx2"), always_inline)) inline __m256i Contrast8(const ContrastConstants16& k, __m256i y32)
{
    return _mm256_add_epi32(_mm256_srai_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(y32, k.pivot), k.contrast), 7),
                            k.lift);
}

__attribute__((target("avx2"), always_inline)) inline __m256i Contrast16(const ContrastConstants16& k, __m256i y)
{
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packs_epi32(Contrast8(k, _mm256_unpacklo_epi16(y, zero)), Contrast8(k, _mm256_unpackhi_epi16(y, zero)));
}

} // namespace tone::avx2
#endif
