#pragma once

// The AVX2 pieces of the row gather, shared by the gather and by the pass
// that gathers and converts the colour of a row at once: the bytes of one
// channel out of 32 B, G, R pixels, and a 256-entry byte table looked up by
// shuffles.

#if defined(__x86_64__)
#include <immintrin.h>

#include <array>
#include <cstdint>

namespace tone::avx2 {

#define TONE_AVX2 __attribute__((target("avx2")))

// Byte i of channel k of 16 pixels lies at 3i + k in their 48 bytes, in
// 16-byte chunk (3i + k) / 16: one shuffle mask per chunk, the bytes of the
// other chunks zeroed (0x80).
struct ChunkMasks {
    alignas(32) std::array<std::array<uint8_t, 32>, 3> chunk;
};

constexpr ChunkMasks ChunkMasksOf(int k)
{
    ChunkMasks m{};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 16; ++i) {
            const int at = 3 * i + k;
            const uint8_t v = at / 16 == j ? static_cast<uint8_t>(at % 16) : uint8_t{0x80};
            // The same in both 128-bit lanes: each lane holds 16 pixels.
            m.chunk[j][i] = v;
            m.chunk[j][i + 16] = v;
        }
    return m;
}

inline constexpr ChunkMasks chunkMasks[3] = {ChunkMasksOf(0), ChunkMasksOf(1), ChunkMasksOf(2)};

TONE_AVX2 inline __m256i Channel(const ChunkMasks& m, __m256i s0, __m256i s1, __m256i s2)
{
    const __m256i x0 = _mm256_shuffle_epi8(s0, _mm256_load_si256(reinterpret_cast<const __m256i*>(m.chunk[0].data())));
    const __m256i x1 = _mm256_shuffle_epi8(s1, _mm256_load_si256(reinterpret_cast<const __m256i*>(m.chunk[1].data())));
    const __m256i x2 = _mm256_shuffle_epi8(s2, _mm256_load_si256(reinterpret_cast<const __m256i*>(m.chunk[2].data())));
    return _mm256_or_si256(_mm256_or_si256(x0, x1), x2);
}

// A 256-entry table as sixteen 16-byte pieces, each in both lanes, and
// each XORed with the one before it within its half of the table.
struct PieceTable {
    __m256i piece[16];
};

TONE_AVX2 inline void LoadPieces(const uint8_t* t, PieceTable& out)
{
    __m256i before = _mm256_setzero_si256();
    for (int k = 0; k < 16; ++k) {
        const __m256i p = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 16 * k)));
        out.piece[k] = _mm256_xor_si256(p, k == 8 ? _mm256_setzero_si256() : before);
        before = p;
    }
}

// A shuffle gives 0 where its index has the top bit set. Step k looks up
// the index less 16k, the subtraction saturating at -128: an index below
// 128 with top nibble h gives bytes at steps 0..h, whose XOR is piece h
// itself, and an index of 128 or more (negative as a signed byte) stays
// negative and gives none. The index with its top bit turned does the same
// for the upper half, so the two halves' results are simply XORed.
TONE_AVX2 inline __m256i LookupPieces(const PieceTable& t, __m256i index)
{
    const __m256i upper = _mm256_xor_si256(index, _mm256_set1_epi8(static_cast<char>(0x80)));
    __m256i low = _mm256_shuffle_epi8(t.piece[0], index);
    __m256i high = _mm256_shuffle_epi8(t.piece[8], upper);
    for (int k = 1; k < 8; ++k) {
        const __m256i step = _mm256_set1_epi8(static_cast<char>(16 * k));
        low = _mm256_xor_si256(low, _mm256_shuffle_epi8(t.piece[k], _mm256_subs_epi8(index, step)));
        high = _mm256_xor_si256(high, _mm256_shuffle_epi8(t.piece[k + 8], _mm256_subs_epi8(upper, step)));
        // Each step's XOR where it stands: left to itself the compiler
        // reorders the chains into a tree and keeps every shuffle's result
        // on the stack, which costs more than the look-up.
        __asm__("" : "+x"(low));
        __asm__("" : "+x"(high));
    }
    return _mm256_xor_si256(low, high);
}

TONE_AVX2 inline __m256i LoadLanes(const uint8_t* low, const uint8_t* high)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(high)), 1);
}

} // namespace tone::avx2
#endif
