#include "filedocs/RenderAreaBlend.h"

#include "formats/PaintRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Destination pixel d (0-based from the origin's side) to its source index,
// the nearest one under the pixel's centre; -1 outside the source.
std::vector<int32_t> SourceIndices(int32_t from, int32_t to, int32_t origin, int32_t extent, int32_t sourceStart,
                                   int32_t sourceLength, int32_t limit)
{
    std::vector<int32_t> map(static_cast<size_t>(std::max(0, to - from)), -1);
    const double scale = static_cast<double>(sourceLength) / extent;
    for (int32_t x = from; x < to; ++x) {
        const double u = (x + 0.5 - origin) * scale;
        if (u < 0 || u >= sourceLength)
            continue;
        const auto s = sourceStart + static_cast<int32_t>(u);
        if (s >= 0 && s < limit)
            map[static_cast<size_t>(x - from)] = s;
    }
    return map;
}

// d (255 - a) / 255 + s a / 255, rounded; every step fits 16 bits, so the
// compiler blends many bytes per instruction.
inline uint8_t Mix(uint8_t d, uint8_t s, uint16_t a)
{
    const auto x = static_cast<uint16_t>(d * (255 - a) + s * a + 128);
    return static_cast<uint8_t>((x + (x >> 8)) >> 8);
}

// Bytes of `in` mixed with each source in turn into `d` (in may be d).
void MixChainFrom(uint8_t* d, const uint8_t* in, size_t bytes, std::span<const uint8_t* const> sources,
                  std::span<const uint8_t> alphas)
{
    for (size_t k = 0; k < sources.size(); ++k) {
        const uint8_t* s = sources[k];
        const uint16_t a = alphas[k];
        for (size_t i = 0; i < bytes; ++i)
            d[i] = Mix(in[i], s[i], a);
        in = d;
    }
}

// Mix(d, s, a) is (255 d + a (s - d)) / 255 rounded, which is d plus
// a (s - d) / 255 rounded (255 d / 255 is whole, and no quotient by 255
// ends in one half): a function of s - d alone. For every a some q makes
// it d + ((s - d) q + 2^14) >> 15, the rounded product of a 16-bit multiply,
// and a few tries next to 2^15 a / 255 find it. -1 where none is found.
int32_t FindStepWeight(uint16_t a)
{
    const auto step = [](int32_t delta, int32_t q) { return (delta * q + (1 << 14)) >> 15; };
    const auto near = static_cast<int32_t>(std::lround(a * 32768.0 / 255));
    for (int32_t offset = 0; offset <= 16; ++offset) {
        for (const int32_t q : {near - offset, near + offset}) {
            if (q < 0 || q > 32767)
                continue;
            bool exact = true;
            for (int32_t delta = -255; delta <= 255 && exact; ++delta) {
                const int32_t d = delta < 0 ? -delta : 0;
                exact = d + step(delta, q) == Mix(static_cast<uint8_t>(d), static_cast<uint8_t>(d + delta), a);
            }
            if (exact)
                return q;
        }
    }
    return -1;
}

int32_t StepWeight(uint8_t a)
{
    static const std::array<int32_t, 256> weights = [] {
        std::array<int32_t, 256> w{};
        for (uint16_t a = 0; a < 256; ++a)
            w[a] = FindStepWeight(a);
        return w;
    }();
    return weights[a];
}

#if defined(__x86_64__)
constexpr size_t kChainAtOnce = 8;

// How far ahead of the mix the sources' bytes are asked for, once every 64
// bytes: the processor's own fetching ahead alone leaves the mix waiting on
// the sources more often, as it starts again after each band's stretch. A
// source's rows follow each other, so near a row's end this asks for the
// next row's start. Asking for bytes past a picture's end does no harm: they
// are never read. The request is written out, as a compiler drops a loop
// that holds nothing but prefetch built-ins.
constexpr size_t kFetchAhead = 1024;

__attribute__((target("avx2"))) inline void FetchAhead(const uint8_t* const* sources, size_t count, size_t i)
{
    if (i % 64 != 0)
        return;
    for (size_t k = 0; k < count; ++k)
        asm volatile("prefetcht0 (%0)" : : "r"(reinterpret_cast<uintptr_t>(sources[k]) + i + kFetchAhead));
}

// The mix on 16-bit lanes with the step weight q: d + (((s - d) q + 2^14) >> 15).
__attribute__((target("avx2"))) inline __m256i MixLanes(__m256i d, __m256i s, __m256i q)
{
    return _mm256_add_epi16(d, _mm256_mulhrs_epi16(_mm256_sub_epi16(s, d), q));
}

__attribute__((target("avx512f,avx512bw,avx512vl"))) inline __m512i MixLanes(__m512i d, __m512i s, __m512i q)
{
    return _mm512_add_epi16(d, _mm512_mulhrs_epi16(_mm512_sub_epi16(s, d), q));
}

// 16 or 32 bytes from p as 16-bit lanes.
__attribute__((target("avx2"))) inline __m256i Widen16(const uint8_t* p)
{
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// The bytes outside the mask are neither read nor used.
__attribute__((target("avx512f,avx512bw,avx512vl"))) inline __m512i Widen32(const uint8_t* p, __mmask32 mask)
{
    return _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(mask, p));
}

// Whole blocks of 32 bytes of `in`, kept in registers across all sources
// (up to kChainAtOnce, with their step weights), stored into `d` (which may
// be `in`). Returns the bytes done.
__attribute__((target("avx2"))) size_t MixBlocksAvx2(uint8_t* d, const uint8_t* in, size_t bytes,
                                                     const uint8_t* const* sources, const int32_t* weights,
                                                     size_t count)
{
    __m256i q[kChainAtOnce];
    for (size_t k = 0; k < count; ++k)
        q[k] = _mm256_set1_epi16(static_cast<int16_t>(weights[k]));
    size_t i = 0;
    for (; i + 32 <= bytes; i += 32) {
        FetchAhead(sources, count, i);
        __m256i lo = Widen16(in + i);
        __m256i hi = Widen16(in + i + 16);
        for (size_t k = 0; k < count; ++k) {
            lo = MixLanes(lo, Widen16(sources[k] + i), q[k]);
            hi = MixLanes(hi, Widen16(sources[k] + i + 16), q[k]);
        }
        // The pack interleaves the halves by 64 bits: put back in order.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), packed);
    }
    return i;
}

// The same in blocks of 64 bytes, the last one cut short by masks.
__attribute__((target("avx512f,avx512bw,avx512vl"))) size_t MixBlocksAvx512(uint8_t* d, const uint8_t* in,
                                                                           size_t bytes,
                                                                           const uint8_t* const* sources,
                                                                           const int32_t* weights, size_t count)
{
    __m512i q[kChainAtOnce];
    for (size_t k = 0; k < count; ++k)
        q[k] = _mm512_set1_epi16(static_cast<int16_t>(weights[k]));
    const auto bytesMask = [](size_t n) {
        return n >= 32 ? ~__mmask32{0} : static_cast<__mmask32>((uint32_t{1} << n) - 1);
    };
    for (size_t i = 0; i < bytes; i += 64) {
        const size_t rest = bytes - i;
        const __mmask32 first = bytesMask(rest);
        const __mmask32 second = rest > 32 ? bytesMask(rest - 32) : 0;
        __m512i lo = Widen32(in + i, first);
        __m512i hi = Widen32(in + i + 32, second);
        for (size_t k = 0; k < count; ++k) {
            lo = MixLanes(lo, Widen32(sources[k] + i, first), q[k]);
            hi = MixLanes(hi, Widen32(sources[k] + i + 32, second), q[k]);
        }
        _mm256_mask_storeu_epi8(d + i, first, _mm512_cvtepi16_epi8(lo));
        _mm256_mask_storeu_epi8(d + i + 32, second, _mm512_cvtepi16_epi8(hi));
    }
    return bytes;
}

// At the opacity of one half (127, the overlay's default), Mix(d, s) is
// the mean of d and s rounded towards d: the rounded-up byte mean, less one
// where d and s differ in their lowest bit and s lies above d. Bytes stay
// bytes, twice as many a step. The step weights are not read.
constexpr uint8_t kHalf = 127;

// With s lowered by one where it lies above d, the rounded-up mean is that
// one: (s - 1 + d + 1) / 2 rounds down. Four operations a block.
__attribute__((target("avx2"))) inline __m256i MixHalf(__m256i d, __m256i s)
{
    const __m256i above = _mm256_min_epu8(_mm256_subs_epu8(s, d), _mm256_set1_epi8(1));
    return _mm256_avg_epu8(_mm256_sub_epi8(s, above), d);
}

__attribute__((target("avx2"))) size_t MixHalvesAvx2(uint8_t* d, const uint8_t* in, size_t bytes,
                                                     const uint8_t* const* sources, const int32_t*, size_t count)
{
    size_t i = 0;
    for (; i + 32 <= bytes; i += 32) {
        FetchAhead(sources, count, i);
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        for (size_t k = 0; k < count; ++k)
            v = MixHalf(v, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sources[k] + i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), v);
    }
    return i;
}

__attribute__((target("avx512f,avx512bw,avx512vl"))) size_t MixHalvesAvx512(uint8_t* d, const uint8_t* in,
                                                                           size_t bytes,
                                                                           const uint8_t* const* sources,
                                                                           const int32_t*, size_t count)
{
    const __m512i one = _mm512_set1_epi8(1);
    for (size_t i = 0; i < bytes; i += 64) {
        const size_t rest = bytes - i;
        const __mmask64 mask = rest >= 64 ? ~__mmask64{0} : (uint64_t{1} << rest) - 1;
        __m512i v = _mm512_maskz_loadu_epi8(mask, in + i);
        for (size_t k = 0; k < count; ++k) {
            const __m512i s = _mm512_maskz_loadu_epi8(mask, sources[k] + i);
            // (s ^ d) & 1 in one logic op.
            const __m512i odd = _mm512_ternarylogic_epi32(s, v, one, 0x28);
            v = _mm512_mask_sub_epi8(_mm512_avg_epu8(s, v), _mm512_cmpge_epu8_mask(s, v), _mm512_avg_epu8(s, v), odd);
        }
        _mm512_mask_storeu_epi8(d + i, mask, v);
    }
    return bytes;
}

using MixBlocks = size_t (*)(uint8_t*, const uint8_t*, size_t, const uint8_t* const*, const int32_t*, size_t);

struct BlockMixers {
    MixBlocks weighted = nullptr;
    MixBlocks halves = nullptr;
    size_t block = 0;
    // The mixers cut their last block short themselves.
    bool masked = false;
};

// The widest blocks the processor runs; none without AVX2.
BlockMixers FindBlockMixers()
{
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl"))
        return {MixBlocksAvx512, MixHalvesAvx512, 64, true};
    if (__builtin_cpu_supports("avx2"))
        return {MixBlocksAvx2, MixHalvesAvx2, 32, false};
    return {};
}

// The chain in blocks: false, with nothing mixed, when the processor has no
// blocks or some opacity no step weight.
bool MixChainInBlocks(uint8_t* d, const uint8_t* in, size_t bytes, std::span<const uint8_t* const> sources,
                      std::span<const uint8_t> alphas)
{
    static const BlockMixers mixers = FindBlockMixers();
    const bool halves = std::all_of(alphas.begin(), alphas.end(), [](uint8_t a) { return a == kHalf; });
    const MixBlocks mix = halves ? mixers.halves : mixers.weighted;
    const size_t block = mixers.block;
    int32_t weights[kChainAtOnce] = {};
    if (!mix || (!halves && std::any_of(alphas.begin(), alphas.end(), [](uint8_t a) { return StepWeight(a) < 0; })))
        return false;
    for (size_t k = 0; k < sources.size(); k += kChainAtOnce) {
        const size_t count = std::min(kChainAtOnce, sources.size() - k);
        for (size_t j = 0; j < count && !halves; ++j)
            weights[j] = StepWeight(alphas[k + j]);
        if (mixers.masked) {
            mix(d, in, bytes, sources.data() + k, weights, count);
        } else if (bytes >= block) {
            // The bytes after the last whole block: the last block's worth
            // of bytes mixed apart and stored over the end of the whole
            // blocks, from the bytes `in` held before those changed it
            // (`in` may be `d`). The sources are read in order: reading a
            // row's end first slows the processor's fetching ahead.
            const size_t last = bytes - block;
            alignas(64) uint8_t lastBlock[64];
            const bool tail = bytes % block != 0;
            if (tail)
                std::memcpy(lastBlock, in + last, block);
            mix(d, in, bytes, sources.data() + k, weights, count);
            if (tail) {
                const uint8_t* from[kChainAtOnce];
                for (size_t j = 0; j < count; ++j)
                    from[j] = sources[k + j] + last;
                mix(lastBlock, lastBlock, block, from, weights, count);
                std::memcpy(d + last, lastBlock, block);
            }
        } else {
            // A run shorter than a block, through one block staged on the
            // stack.
            alignas(64) uint8_t staged[kChainAtOnce + 1][64] = {};
            const uint8_t* from[kChainAtOnce];
            for (size_t j = 0; j < count; ++j) {
                std::memcpy(staged[j + 1], sources[k + j], bytes);
                from[j] = staged[j + 1];
            }
            std::memcpy(staged[0], in, bytes);
            mix(staged[0], staged[0], block, from, weights, count);
            std::memcpy(d, staged[0], bytes);
        }
        // A longer chain goes on from what the first sources left.
        in = d;
    }
    return true;
}
#endif

// The bytes of `in` mixed with each source in turn into `d` (`in` may be
// `d`), each source read from the same offset.
void MixChain(uint8_t* d, const uint8_t* in, size_t bytes, std::span<const uint8_t* const> sources,
              std::span<const uint8_t> alphas)
{
#if defined(__x86_64__)
    if (MixChainInBlocks(d, in, bytes, sources, alphas))
        return;
#endif
    MixChainFrom(d, in, bytes, sources, alphas);
}

} // namespace

RenderAreaRows::RenderAreaRows(const GdiRect& clip, const win::POINT& origin, int32_t width, int32_t height,
                               const Bitmap& source, const GdiRect& sourceRect, int alpha)
    : source_(&source), alpha_(static_cast<uint8_t>(std::clamp(alpha, 0, 255)))
{
    const int32_t sW = sourceRect.Width();
    const int32_t sH = sourceRect.Height();
    if (source.isNull() || width == 0 || height == 0 || sW <= 0 || sH <= 0 || alpha <= 0)
        return;
    GdiRect dest(origin.x, origin.y, origin.x + width, origin.y + height);
    dest.Normalize();
    GdiRect area;
    // The picture's size is known only when a row is drawn: its right and
    // bottom edges cut there.
    const GdiRect plane(0, 0, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max());
    if (!area.Intersect(dest, clip) || !area.Intersect(area, plane))
        return;
    columns_ = SourceIndices(area.left, area.right, origin.x, width, sourceRect.left, sW, source.width());
    rows_ = SourceIndices(area.top, area.bottom, origin.y, height, sourceRect.top, sH, source.height());
    // The columns inside the source lie together: the source index moves
    // one way across the area.
    const auto first = std::find_if(columns_.begin(), columns_.end(), [](int32_t c) { return c >= 0; });
    const auto last = std::find_if(columns_.rbegin(), columns_.rend(), [](int32_t c) { return c >= 0; }).base();
    if (first >= last)
        return;
    left_ = area.left;
    first_ = area.left + static_cast<int32_t>(first - columns_.begin());
    last_ = area.left + static_cast<int32_t>(last - columns_.begin());
    top_ = area.top;
    bottom_ = area.bottom;
    straight_ = *(last - 1) - *first == (last - first) - 1;
}

bool RenderAreaRows::Row(int32_t y, int32_t width, int32_t& from, int32_t& to, const uint8_t*& pixels,
                         std::vector<uint8_t>& gathered) const
{
    if (y < top_ || y >= bottom_ || first_ >= last_)
        return false;
    const int32_t sy = rows_[static_cast<size_t>(y - top_)];
    from = first_;
    to = std::min(last_, width);
    if (sy < 0 || from >= to)
        return false;
    const uint8_t* row = source_->row(sy);
    if (straight_) {
        pixels = row + 3 * static_cast<ptrdiff_t>(columns_[static_cast<size_t>(from - left_)]);
        return true;
    }
    gathered.resize(3 * static_cast<size_t>(to - from));
    for (int32_t x = from; x < to; ++x)
        std::memcpy(gathered.data() + 3 * static_cast<ptrdiff_t>(x - from),
                    row + 3 * static_cast<ptrdiff_t>(columns_[static_cast<size_t>(x - left_)]), 3);
    pixels = gathered.data();
    return true;
}

namespace {

// BlendAreasIntoRow into a 24-bit row, or into a row of the views' format
// (`paint`, `row` null), whose columns are mixed in 24 bits in the scratch
// and put back.
std::pair<int32_t, int32_t> BlendAreasIntoRowOf(uint8_t* row, uint32_t* paint, int32_t y, int32_t width,
                                               std::span<const RenderAreaRows> areas, AreaRowScratch& scratch,
                                               const RowBase& base)
{
    if (scratch.gathered.size() < areas.size())
        scratch.gathered.resize(areas.size());
    scratch.spans.clear();
    scratch.cuts.clear();
    for (size_t k = 0; k < areas.size(); ++k) {
        AreaRowScratch::Span span{};
        if (!areas[k].Row(y, width, span.from, span.to, span.pixels, scratch.gathered[k]))
            continue;
        span.alpha = areas[k].Alpha();
        scratch.spans.push_back(span);
        scratch.cuts.push_back(span.from);
        scratch.cuts.push_back(span.to);
    }
    const bool based = base.pixels && base.from < base.to;
    if (based) {
        scratch.cuts.push_back(base.from);
        scratch.cuts.push_back(base.to);
    }
    if (scratch.cuts.empty())
        return {0, 0};
    std::sort(scratch.cuts.begin(), scratch.cuts.end());
    scratch.cuts.erase(std::unique(scratch.cuts.begin(), scratch.cuts.end()), scratch.cuts.end());
    // Between two cuts the same areas cover every column: they are mixed
    // into those columns in one pass, from the base's pixels where it has
    // them.
    for (size_t c = 0; c + 1 < scratch.cuts.size(); ++c) {
        const int32_t from = scratch.cuts[c];
        const int32_t to = scratch.cuts[c + 1];
        const size_t bytes = 3 * static_cast<size_t>(to - from);
        const uint8_t* basedIn = based && base.from <= from && to <= base.to
                                      ? base.pixels + 3 * static_cast<ptrdiff_t>(from - base.from)
                                      : nullptr;
        scratch.sources.clear();
        scratch.alphas.clear();
        for (const AreaRowScratch::Span& span : scratch.spans) {
            if (span.from > from || span.to < to)
                continue;
            scratch.sources.push_back(span.pixels + 3 * static_cast<ptrdiff_t>(from - span.from));
            scratch.alphas.push_back(span.alpha);
        }
        if (scratch.sources.empty() && !basedIn)
            continue;
        if (!paint) {
            uint8_t* out = row + 3 * static_cast<ptrdiff_t>(from);
            if (scratch.sources.empty())
                std::memcpy(out, basedIn, bytes);
            else
                MixChain(out, basedIn ? basedIn : out, bytes, scratch.sources, scratch.alphas);
            continue;
        }
        uint32_t* out = paint + from;
        if (scratch.sources.empty()) {
            PaintRowFrom24(basedIn, out, to - from);
            continue;
        }
        scratch.staged.resize(bytes);
        uint8_t* staged = scratch.staged.data();
        if (!basedIn)
            PaintRowTo24(reinterpret_cast<const uint8_t*>(out), staged, to - from);
        MixChain(staged, basedIn ? basedIn : staged, bytes, scratch.sources, scratch.alphas);
        PaintRowFrom24(staged, out, to - from);
    }
    return {scratch.cuts.front(), scratch.cuts.back()};
}

} // namespace

std::pair<int32_t, int32_t> BlendAreasIntoRow(uint8_t* row, int32_t y, int32_t width,
                                             std::span<const RenderAreaRows> areas, AreaRowScratch& scratch,
                                             const RowBase& base)
{
    return BlendAreasIntoRowOf(row, nullptr, y, width, areas, scratch, base);
}

std::pair<int32_t, int32_t> BlendAreasIntoRow(uint32_t* row, int32_t y, int32_t width,
                                             std::span<const RenderAreaRows> areas, AreaRowScratch& scratch,
                                             const RowBase& base)
{
    return BlendAreasIntoRowOf(nullptr, row, y, width, areas, scratch, base);
}

bool BlendAreaInto(Bitmap& picture, const GdiRect& clip, const win::POINT& origin, int32_t width, int32_t height,
                   const Bitmap& source, const GdiRect& sourceRect, int alpha)
{
    const bool paint = picture.bitCount() == 32;
    if ((picture.bitCount() != 24 && !paint) || source.bitCount() != 24 || picture.isNull() || source.isNull())
        return false;
    const RenderAreaRows area(clip, origin, width, height, source, sourceRect, alpha);
    if (area.IsEmpty())
        return true;
    AreaRowScratch scratch;
    for (int32_t y = 0; y < picture.height(); ++y) {
        if (paint)
            BlendAreasIntoRow(reinterpret_cast<uint32_t*>(picture.row(y)), y, picture.width(), {&area, 1}, scratch);
        else
            BlendAreasIntoRow(picture.row(y), y, picture.width(), {&area, 1}, scratch);
    }
    return true;
}
