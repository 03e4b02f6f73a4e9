#include "libs/tone/TonePipeline.h"

#include "libs/tone/GatherRow.h"
#include "libs/tone/ToneRow.h"
#include "common/Truncate.h"
#include "libs/tone/VectorClones.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace tone {

namespace {

// Setters keep gains, contrast and chroma within 0..255 (factors up to
// 32640); these bounds only guard the 32-bit arithmetic against values that
// slipped past them.
constexpr int32_t maxFactor = 255 * 128;
constexpr int32_t maxCurveValue = 1024;
constexpr int32_t maxPlaneValue = 32767;

int32_t Factor128(double value)
{
    return std::clamp(TruncTo<int32_t>(value * 128), -maxFactor, maxFactor);
}

int32_t Weight(double w) { return TruncTo<int32_t>(w * 65536); }
int32_t Strength(double s) { return TruncTo<int16_t>(s * 128); }

int32_t Core(int32_t v, int32_t t)
{
    if (v < -t)
        return v + t;
    if (v > t)
        return v - t;
    return 0;
}

// The enhancement output of one row from the green samples of the row and
// its neighbours above and below (each with mirrored borders of five).
TONE_VECTOR_CLONES void EnhanceRow(
    int32_t wVn, int32_t wVc, int32_t sV, int32_t tV, const int32_t* wH, int32_t wHc, int32_t sH, int32_t tH,
    const int16_t* __restrict up, const int16_t* __restrict mid, const int16_t* __restrict down,
    int32_t* __restrict e, int width)
{
    const int32_t w1 = wH[0], w2 = wH[1], w3 = wH[2], w4 = wH[3], w5 = wH[4];
    for (int x = 0; x < width; ++x) {
        const int32_t centre = mid[x];
        const int16_t vertical = static_cast<int16_t>((wVn * (up[x] + down[x]) + wVc * centre) >> 16);
        const int32_t v = Core(static_cast<int16_t>((vertical * sV) >> 7), tV);
        const int32_t sum = wHc * centre + w1 * (mid[x - 1] + mid[x + 1]) + w2 * (mid[x - 2] + mid[x + 2]) +
                            w3 * (mid[x - 3] + mid[x + 3]) + w4 * (mid[x - 4] + mid[x + 4]) +
                            w5 * (mid[x - 5] + mid[x + 5]);
        const int16_t horizontal = static_cast<int16_t>(sum >> 16);
        const int32_t h = Core(static_cast<int16_t>((horizontal * sH) >> 7), tH);
        e[x] = static_cast<int16_t>(v + h);
    }
}

} // namespace

TonePipeline::TonePipeline(const ToneParams& p, const std::vector<int16_t>& table, int lo, int hi)
    : table_(table.empty() ? std::vector<int16_t>(1, 0) : table)
{
    for (int16_t& v : table_)
        v = static_cast<int16_t>(std::clamp<int32_t>(v, -maxCurveValue, maxCurveValue));
    const int32_t last = static_cast<int32_t>(table_.size()) - 1;
    lo_ = std::clamp(lo, 0, last);
    hi_ = std::clamp(hi, 0, last);
    byteCurve_ = std::all_of(table_.begin(), table_.end(), [](int16_t v) { return v >= 0 && v <= 255; });

    const int32_t q[3] = {std::max(Factor128(p.redGain), 0), std::max(Factor128(p.greenGain), 0),
                          std::max(Factor128(p.blueGain), 0)};
    for (int ch = 0; ch < 3; ++ch) {
        for (int v = 0; v < 256; ++v) {
            gained_[ch][v] = std::min((2 * v * q[ch]) >> 7, maxPlaneValue);
            direct_[ch][v] = Lookup(gained_[ch][v] >> 1);
            direct8_[ch][v] = static_cast<uint8_t>(direct_[ch][v]);
        }
    }

    const EnhanceCoefficients& e = p.enhance;
    kernel_.wVn = Weight(e.verticalNeighbour);
    kernel_.wVc = Weight(e.verticalCentre);
    kernel_.sV = Strength(e.verticalStrength);
    kernel_.tV = e.verticalCoring;
    for (int k = 0; k < 5; ++k)
        kernel_.wH[k] = Weight(e.horizontal[k]);
    kernel_.wHc = Weight(e.horizontalCentre);
    kernel_.sH = Strength(e.horizontalStrength);
    kernel_.tH = e.horizontalCoring;
    bool horizontalZero = kernel_.wHc == 0;
    for (int32_t w : kernel_.wH)
        horizontalZero = horizontalZero && w == 0;
    // With zero weights or strengths and no negative coring threshold the
    // enhancement output is 0 everywhere, and each sample's curve output
    // depends on the sample alone.
    const bool verticalOff = (kernel_.wVn == 0 && kernel_.wVc == 0) || kernel_.sV == 0;
    const bool horizontalOff = horizontalZero || kernel_.sH == 0;
    enhance_ = !(verticalOff && horizontalOff && kernel_.tV >= 0 && kernel_.tH >= 0);

    colour_.contrast = Factor128(p.contrast);
    colour_.offset = p.brightOffset;
    colour_.pivot = p.contrastPivot;
    colour_.chroma = Factor128(p.chromaGain);
    colour_.cbCoring = p.cbCoring;
    colour_.crCoring = p.crCoring;
    colour_.adjust = colour_.contrast != 128 || colour_.offset != 0 || colour_.chroma != 128 ||
                     colour_.cbCoring > 0 || colour_.crCoring > 0;
    colour_.rotate = p.hue != 0.0 && std::isfinite(p.hue);
    if (colour_.rotate) {
        const double theta = p.hue * 3.14159 / 180;
        colour_.cosHue = std::cos(theta);
        colour_.sinHue = std::sin(theta);
    }
}

int32_t TonePipeline::Lookup(int32_t index) const
{
    // When lo exceeds hi every index gives lo, as the limit is applied
    // upward last.
    return table_[std::max(std::min(index, hi_), lo_)];
}

void TonePipeline::Convert(ConstDibRows src, DibRows dst, int width, int height) const
{
    ConvertRows(src, dst, width, height, 0, height);
}

void TonePipeline::ConvertRows(ConstDibRows src, DibRows dst, int width, int height, int first, int end) const
{
    first = std::max(first, 0);
    end = std::min(end, height);
    if (width <= 0 || first >= end)
        return;
    if (enhance_) {
        if (byteCurve_)
            ConvertEnhanced<uint8_t>(src, dst, width, height, first, end);
        else
            ConvertEnhanced<int32_t>(src, dst, width, height, first, end);
    } else if (byteCurve_) {
        ConvertDirect(src, dst, width, first, end, direct8_);
    } else {
        ConvertDirect(src, dst, width, first, end, direct_);
    }
}

template <class T>
void TonePipeline::ConvertDirect(ConstDibRows src, DibRows dst, int width, int first, int end,
                                 const std::array<std::array<T, 256>, 3>& direct) const
{
    // The row's samples are read before it is written, so the conversion
    // may run in place.
    std::vector<T> scratch(3 * static_cast<size_t>(width));
    T* a = scratch.data();
    T* c = a + width;
    T* d = c + width;
    for (int y = first; y < end; ++y) {
        if constexpr (std::is_same_v<T, uint8_t>) {
            ToneRow(colour_, src.row(y), direct, a, c, d, dst.row(y), width);
        } else {
            GatherRow(src.row(y), direct, a, c, d, width);
            ColourRow(colour_, a, c, d, dst.row(y), width);
        }
    }
}

template <class T>
void TonePipeline::ConvertEnhanced(ConstDibRows src, DibRows dst, int width, int height, int first,
                                   int end) const
{
    constexpr int border = 5;
    const int planeWidth = width + 2 * border;
    // The green samples (doubled) of three consecutive rows with mirrored
    // borders; row y lives in slot y % 3. Row y + 1 is unpacked before row y
    // is written, so the conversion may run in place.
    std::vector<int16_t> ring(3 * static_cast<size_t>(planeWidth));
    std::vector<int32_t> enhancement(static_cast<size_t>(width));
    std::vector<T> scratch(3 * static_cast<size_t>(width));
    T* a = scratch.data();
    T* c = a + width;
    T* d = c + width;
    int32_t* e = enhancement.data();
    // The row above the first one (mirrored at the picture's edge) is
    // unpacked first.
    int unpacked = std::max(first - 2, -1);
    auto unpackGreen = [&](int y) {
        int16_t* g = ring.data() + static_cast<size_t>(y % 3) * planeWidth;
        const uint8_t* s = src.row(y);
        for (int x = 0; x < width; ++x)
            g[x + border] = static_cast<int16_t>(2 * s[3 * x + 1]);
        for (int j = 1; j <= border; ++j) {
            g[border - j] = g[border + MirrorIndex(-j, width)];
            g[border + width - 1 + j] = g[border + MirrorIndex(width - 1 + j, width)];
        }
    };
    auto greenRow = [&](int y) { return ring.data() + static_cast<size_t>(y % 3) * planeWidth + border; };

    const Kernel& k = kernel_;
    // Lookup's limits, at hand in the loop.
    const int16_t* table = table_.data();
    const int32_t lo = lo_;
    const int32_t hi = hi_;
    const auto& red = gained_[0];
    const auto& green = gained_[1];
    const auto& blue = gained_[2];
    for (int y = first; y < end; ++y) {
        while (unpacked < std::min(y + 1, height - 1))
            unpackGreen(++unpacked);
        const int16_t* up = greenRow(MirrorIndex(y - 1, height));
        const int16_t* mid = greenRow(y);
        const int16_t* down = greenRow(MirrorIndex(y + 1, height));
        EnhanceRow(k.wVn, k.wVc, k.sV, k.tV, k.wH, k.wHc, k.sH, k.tH, up, mid, down, e, width);
        const uint8_t* s = src.row(y);
        for (int x = 0; x < width; ++x) {
            d[x] = static_cast<T>(table[std::max(std::min((blue[s[3 * x]] + e[x]) >> 1, hi), lo)]);
            c[x] = static_cast<T>(table[std::max(std::min((green[s[3 * x + 1]] + e[x]) >> 1, hi), lo)]);
            a[x] = static_cast<T>(table[std::max(std::min((red[s[3 * x + 2]] + e[x]) >> 1, hi), lo)]);
        }
        ColourRow(colour_, a, c, d, dst.row(y), width);
    }
}

} // namespace tone
