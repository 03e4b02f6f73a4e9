#include "libs/tone/GatherRow.h"

#include "libs/tone/GatherAvx2.h"
#include "libs/tone/VectorKernels.h"

#include <array>
#include <type_traits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tone {

namespace {

template <class T>
void PlainGather(const uint8_t* s, const ChannelTables<T>& tables, T* a, T* c, T* d, int width)
{
    const T* red = tables[0].data();
    const T* green = tables[1].data();
    const T* blue = tables[2].data();
#pragma GCC unroll 4
    for (int x = 0; x < width; ++x) {
        d[x] = blue[s[3 * x]];
        c[x] = green[s[3 * x + 1]];
        a[x] = red[s[3 * x + 2]];
    }
}

#if defined(__x86_64__)
#define TONE_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// One channel's 256 bytes in four registers, looked up by byte permutes:
// the low seven index bits pick within a pair of registers, the top bit
// picks the pair.
struct ByteTable {
    __m512i q0, q1, q2, q3;
};

TONE_VBMI inline ByteTable LoadTable(const uint8_t* t)
{
    return {_mm512_loadu_si512(t), _mm512_loadu_si512(t + 64), _mm512_loadu_si512(t + 128),
            _mm512_loadu_si512(t + 192)};
}

TONE_VBMI inline __m512i Lookup(const ByteTable& t, __m512i index)
{
    const __m512i low = _mm512_permutex2var_epi8(t.q0, index, t.q1);
    const __m512i high = _mm512_permutex2var_epi8(t.q2, index, t.q3);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high);
}

// Byte i of channel k lies at 3i + k in the 192 bytes of 64 pixels. The
// first permute reaches bytes 0..127, the second bytes 64..191; the mask
// marks the bytes the second one supplies.
struct Deinterleave {
    alignas(64) std::array<uint8_t, 64> first;
    alignas(64) std::array<uint8_t, 64> second;
    uint64_t fromSecond;
};

constexpr Deinterleave DeinterleaveOf(int k)
{
    Deinterleave p{};
    for (int i = 0; i < 64; ++i) {
        const int at = 3 * i + k;
        p.first[i] = static_cast<uint8_t>(at & 127);
        p.second[i] = static_cast<uint8_t>((at - 64) & 127);
        if (at >= 128)
            p.fromSecond |= uint64_t{1} << i;
    }
    return p;
}

constexpr Deinterleave deinterleave[3] = {DeinterleaveOf(0), DeinterleaveOf(1), DeinterleaveOf(2)};

// One channel's 64 bytes out of the three registers of 64 pixels.
struct ChannelPicker {
    __m512i first, second;
    __mmask64 fromSecond;

    TONE_VBMI explicit ChannelPicker(const Deinterleave& p)
        : first(_mm512_load_si512(p.first.data())), second(_mm512_load_si512(p.second.data())),
          fromSecond(p.fromSecond)
    {
    }

    TONE_VBMI __m512i operator()(__m512i s0, __m512i s1, __m512i s2) const
    {
        return _mm512_mask_blend_epi8(fromSecond, _mm512_permutex2var_epi8(s0, first, s1),
                                      _mm512_permutex2var_epi8(s1, second, s2));
    }
};

// 64 pixels at a time; returns how many pixels it gathered. Reads only the
// row's own 3 x width bytes.
TONE_VBMI int GatherVbmi(const uint8_t* s, const ChannelTables<uint8_t>& tables, uint8_t* a, uint8_t* c,
                         uint8_t* d, int width)
{
    const ChannelPicker blueOf(deinterleave[0]), greenOf(deinterleave[1]), redOf(deinterleave[2]);
    const ByteTable red = LoadTable(tables[0].data());
    const ByteTable green = LoadTable(tables[1].data());
    const ByteTable blue = LoadTable(tables[2].data());
    int x = 0;
    for (; x + 64 <= width; x += 64) {
        const uint8_t* p = s + 3 * x;
        const __m512i s0 = _mm512_loadu_si512(p);
        const __m512i s1 = _mm512_loadu_si512(p + 64);
        const __m512i s2 = _mm512_loadu_si512(p + 128);
        _mm512_storeu_si512(d + x, Lookup(blue, blueOf(s0, s1, s2)));
        _mm512_storeu_si512(c + x, Lookup(green, greenOf(s0, s1, s2)));
        _mm512_storeu_si512(a + x, Lookup(red, redOf(s0, s1, s2)));
    }
    return x;
}


using namespace avx2;

// One channel over 32 pixels a time (a row's channels one after another,
// so that one table's pieces stay in registers); returns how many pixels
// it gathered. Reads only the row's own 3 x width bytes.
TONE_AVX2 int GatherChannelAvx2(const uint8_t* s, const uint8_t* table, const ChunkMasks& masks, uint8_t* out,
                                int width)
{
    PieceTable t;
    LoadPieces(table, t);
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        // Pixels x..x+15 in the low lanes, x+16..x+31 in the high ones.
        const uint8_t* p = s + 3 * x;
        const __m256i s0 = LoadLanes(p, p + 48);
        const __m256i s1 = LoadLanes(p + 16, p + 64);
        const __m256i s2 = LoadLanes(p + 32, p + 80);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), LookupPieces(t, Channel(masks, s0, s1, s2)));
    }
    return x;
}

TONE_AVX2 int GatherAvx2(const uint8_t* s, const ChannelTables<uint8_t>& tables, uint8_t* a, uint8_t* c,
                         uint8_t* d, int width)
{
    GatherChannelAvx2(s, tables[2].data(), chunkMasks[0], d, width);
    GatherChannelAvx2(s, tables[1].data(), chunkMasks[1], c, width);
    return GatherChannelAvx2(s, tables[0].data(), chunkMasks[2], a, width);
}
#endif

} // namespace

template <class T>
void GatherRow(const uint8_t* s, const ChannelTables<T>& tables, T* a, T* c, T* d, int width)
{
    int done = 0;
#if defined(__x86_64__)
    if constexpr (std::is_same_v<T, uint8_t>) {
        if (width >= 64 && UseAvx512Vbmi())
            done = GatherVbmi(s, tables, a, c, d, width);
        else if (width >= 32 && UseAvx2())
            done = GatherAvx2(s, tables, a, c, d, width);
    }
#endif
    PlainGather(s + 3 * done, tables, a + done, c + done, d + done, width - done);
}

template void GatherRow<uint8_t>(const uint8_t*, const ChannelTables<uint8_t>&, uint8_t*, uint8_t*, uint8_t*, int);
template void GatherRow<int32_t>(const uint8_t*, const ChannelTables<int32_t>&, int32_t*, int32_t*, int32_t*, int);

} // namespace tone
