#include "libs/tone/ToneRow.h"

#include "libs/tone/ColourAvx2.h"
#include "libs/tone/GatherAvx2.h"
#include "libs/tone/VectorKernels.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tone {

namespace {

#if defined(__x86_64__)
using namespace avx2;

// Where byte j of 16 pixels' 48 B, G, R bytes (chunk `chunk` of three)
// comes from in the 16 bytes of channel k: the pixel's byte where j holds
// channel k, else nothing (0x80).
constexpr std::array<uint8_t, 32> PackMask(int chunk, int k)
{
    std::array<uint8_t, 32> m{};
    for (int j = 0; j < 16; ++j) {
        const int at = 16 * chunk + j;
        const uint8_t v = at % 3 == k ? static_cast<uint8_t>(at / 3) : uint8_t{0x80};
        // The same in both lanes: each lane holds 16 pixels.
        m[j] = v;
        m[j + 16] = v;
    }
    return m;
}

struct PackMasks {
    alignas(32) std::array<std::array<std::array<uint8_t, 32>, 3>, 3> of; // [chunk][channel]
};

constexpr PackMasks PackMasksOf()
{
    PackMasks p{};
    for (int chunk = 0; chunk < 3; ++chunk)
        for (int k = 0; k < 3; ++k)
            p.of[chunk][k] = PackMask(chunk, k);
    return p;
}

constexpr PackMasks packMasks = PackMasksOf();

TONE_AVX2 inline __m256i Mask(const std::array<uint8_t, 32>& m)
{
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(m.data()));
}

// Chunk `chunk` of each lane's 48 bytes out of the lanes' 16 B, G and R bytes.
TONE_AVX2 inline __m256i Packed(int chunk, __m256i b, __m256i g, __m256i r)
{
    const auto& m = packMasks.of[chunk];
    return _mm256_or_si256(_mm256_or_si256(_mm256_shuffle_epi8(b, Mask(m[0])), _mm256_shuffle_epi8(g, Mask(m[1]))),
                           _mm256_shuffle_epi8(r, Mask(m[2])));
}

// The 96 bytes of 32 pixels out of their B, G, R bytes (each lane holds 16
// of them, x..x+15 low, x+16..x+31 high); exactly the bytes read, so the
// row may be converted in place.
TONE_AVX2 inline void StorePixels(__m256i b, __m256i g, __m256i r, uint8_t* out)
{
    const __m256i p0 = Packed(0, b, g, r);
    const __m256i p1 = Packed(1, b, g, r);
    const __m256i p2 = Packed(2, b, g, r);
    auto* o = reinterpret_cast<__m256i*>(out);
    _mm256_storeu_si256(o, _mm256_permute2x128_si256(p0, p1, 0x20));
    _mm256_storeu_si256(o + 1, _mm256_permute2x128_si256(p2, p0, 0x30));
    _mm256_storeu_si256(o + 2, _mm256_permute2x128_si256(p1, p2, 0x31));
}

// The colour stage of 32 pixels' curve outputs A, C, D (bytes, lanes as
// above) with contrast, brightness, chroma or coring: the 32-bit matrix,
// four pixels of each lane at once.
TONE_AVX2 inline void Pixels(const ColourConstants& k, __m256i a, __m256i c, __m256i d, uint8_t* out)
{
    const __m256i zero = _mm256_setzero_si256();
    // Group q holds pixels 4q..4q+3 of each lane.
    const __m256i acLow = _mm256_unpacklo_epi8(a, c);
    const __m256i acHigh = _mm256_unpackhi_epi8(a, c);
    const __m256i dLow = _mm256_unpacklo_epi8(d, zero);
    const __m256i dHigh = _mm256_unpackhi_epi8(d, zero);
    const __m256i ac[4] = {_mm256_unpacklo_epi8(acLow, zero), _mm256_unpackhi_epi8(acLow, zero),
                           _mm256_unpacklo_epi8(acHigh, zero), _mm256_unpackhi_epi8(acHigh, zero)};
    const __m256i dd[4] = {_mm256_unpacklo_epi16(dLow, zero), _mm256_unpackhi_epi16(dLow, zero),
                           _mm256_unpacklo_epi16(dHigh, zero), _mm256_unpackhi_epi16(dHigh, zero)};
    __m256i b32[4], g32[4], r32[4];
    for (int q = 0; q < 4; ++q)
        Colour8<true>(k, ac[q], dd[q], b32[q], g32[q], r32[q]);
    StorePixels(_mm256_packus_epi16(_mm256_packs_epi32(b32[0], b32[1]), _mm256_packs_epi32(b32[2], b32[3])),
                _mm256_packus_epi16(_mm256_packs_epi32(g32[0], g32[1]), _mm256_packs_epi32(g32[2], g32[3])),
                _mm256_packus_epi16(_mm256_packs_epi32(r32[0], r32[1]), _mm256_packs_epi32(r32[2], r32[3])), out);
}

// The same with the plain matrix: the 16-bit one, eight pixels of each lane
// at once.
TONE_AVX2 inline void Pixels(const PlainConstants16& k, __m256i a, __m256i c, __m256i d, uint8_t* out)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i bLow, gLow, rLow, bHigh, gHigh, rHigh;
    PlainColour16(k, _mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(c, zero), _mm256_unpacklo_epi8(d, zero),
                  bLow, gLow, rLow);
    PlainColour16(k, _mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(c, zero), _mm256_unpackhi_epi8(d, zero),
                  bHigh, gHigh, rHigh);
    StorePixels(_mm256_packus_epi16(bLow, bHigh), _mm256_packus_epi16(gLow, gHigh), _mm256_packus_epi16(rLow, rHigh),
                out);
}

// And with contrast and brightness alone: the 16-bit matrix with Y adjusted
// between its halves.
TONE_AVX2 inline void Pixels(const ContrastConstants16& k, __m256i a, __m256i c, __m256i d, uint8_t* out)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i y, cb, cr, b[2], g[2], r[2];
    PlainYCbCr16(k.plain, _mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(c, zero), _mm256_unpacklo_epi8(d, zero),
                 y, cb, cr);
    PlainBgr16<true>(k.plain, Contrast16(k, y), cb, cr, b[0], g[0], r[0]);
    PlainYCbCr16(k.plain, _mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(c, zero), _mm256_unpackhi_epi8(d, zero),
                 y, cb, cr);
    PlainBgr16<true>(k.plain, Contrast16(k, y), cb, cr, b[1], g[1], r[1]);
    StorePixels(_mm256_packus_epi16(b[0], b[1]), _mm256_packus_epi16(g[0], g[1]), _mm256_packus_epi16(r[0], r[1]), out);
}

// 32 pixels a time by the colour stage of `k`; returns how many it converted.
template <class Constants>
TONE_AVX2 int ToneRowAvx2(const Constants& k, const uint8_t* s, const ChannelTables<uint8_t>& tables, uint8_t* out,
                          int width)
{
    PieceTable red, green, blue;
    LoadPieces(tables[0].data(), red);
    LoadPieces(tables[1].data(), green);
    LoadPieces(tables[2].data(), blue);
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        const uint8_t* p = s + 3 * x;
        const __m256i s0 = LoadLanes(p, p + 48);
        const __m256i s1 = LoadLanes(p + 16, p + 64);
        const __m256i s2 = LoadLanes(p + 32, p + 80);
        const __m256i d = LookupPieces(blue, Channel(chunkMasks[0], s0, s1, s2));
        const __m256i c = LookupPieces(green, Channel(chunkMasks[1], s0, s1, s2));
        const __m256i a = LookupPieces(red, Channel(chunkMasks[2], s0, s1, s2));
        Pixels(k, a, c, d, out + 3 * x);
    }
    return x;
}

TONE_AVX2 int ToneRowAvx2(const ColourFactors& f, const uint8_t* s, const ChannelTables<uint8_t>& tables,
                          uint8_t* out, int width)
{
    if (!f.adjust)
        return ToneRowAvx2(PlainConstants16(), s, tables, out, width);
    if (ContrastAlone(f))
        return ToneRowAvx2(ContrastConstants16(f), s, tables, out, width);
    return ToneRowAvx2(ColourConstants(f), s, tables, out, width);
}
#endif

} // namespace

bool CanRunTonePath(TonePath path) { return path == TonePath::TwoPasses || UseAvx2(); }

void ToneRowBy(TonePath path, const ColourFactors& f, const uint8_t* s, const ChannelTables<uint8_t>& tables,
               uint8_t* a, uint8_t* c, uint8_t* d, uint8_t* out, int width)
{
    int done = 0;
#if defined(__x86_64__)
    if (path == TonePath::OnePassAvx2 && !f.rotate && width >= 32)
        done = ToneRowAvx2(f, s, tables, out, width);
#endif
    GatherRow(s + 3 * done, tables, a, c, d, width - done);
    ColourRow(f, a, c, d, out + 3 * done, width - done);
}

void ToneRow(const ColourFactors& f, const uint8_t* s, const ChannelTables<uint8_t>& tables, uint8_t* a, uint8_t* c,
             uint8_t* d, uint8_t* out, int width)
{
    // The hand-written gather of wider registers keeps the two passes.
    const bool onePass = CanRunTonePath(TonePath::OnePassAvx2) && !UseAvx512Vbmi();
    ToneRowBy(onePass ? TonePath::OnePassAvx2 : TonePath::TwoPasses, f, s, tables, a, c, d, out, width);
}

} // namespace tone
