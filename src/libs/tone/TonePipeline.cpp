#include "libs/tone/TonePipeline.h"

#include "libs/tone/Truncate.h"

#include <algorithm>
#include <cmath>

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

uint8_t Clamp8(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

int32_t Core(int32_t v, int32_t t)
{
    if (v < -t)
        return v + t;
    if (v > t)
        return v - t;
    return 0;
}

template <bool Adjust, bool Rotate>
void ColourKernel(const int32_t* __restrict a, const int32_t* __restrict c, const int32_t* __restrict d,
                  uint8_t* __restrict out, int width, int32_t contrast, int32_t offset, int32_t pivot,
                  int32_t chroma, int32_t cbCoring, int32_t crCoring, double cosHue, double sinHue)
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

} // namespace

TonePipeline::TonePipeline(const ToneParams& p, const std::vector<int16_t>& table, int lo, int hi)
    : table_(table.empty() ? std::vector<int16_t>(1, 0) : table)
{
    for (int16_t& v : table_)
        v = static_cast<int16_t>(std::clamp<int32_t>(v, -maxCurveValue, maxCurveValue));
    const int32_t last = static_cast<int32_t>(table_.size()) - 1;
    lo_ = std::clamp(lo, 0, last);
    hi_ = std::clamp(hi, 0, last);

    const int32_t q[3] = {std::max(Factor128(p.redGain), 0), std::max(Factor128(p.greenGain), 0),
                          std::max(Factor128(p.blueGain), 0)};
    for (int ch = 0; ch < 3; ++ch) {
        for (int v = 0; v < 256; ++v) {
            gained_[ch][v] = std::min((2 * v * q[ch]) >> 7, maxPlaneValue);
            direct_[ch][v] = Lookup(gained_[ch][v] >> 1);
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

void TonePipeline::ColourRow(const int32_t* a, const int32_t* c, const int32_t* d, uint8_t* out, int width) const
{
    const ColourFactors& f = colour_;
    if (f.adjust) {
        if (f.rotate)
            ColourKernel<true, true>(a, c, d, out, width, f.contrast, f.offset, f.pivot, f.chroma, f.cbCoring,
                                     f.crCoring, f.cosHue, f.sinHue);
        else
            ColourKernel<true, false>(a, c, d, out, width, f.contrast, f.offset, f.pivot, f.chroma, f.cbCoring,
                                      f.crCoring, 0, 0);
    } else if (f.rotate) {
        ColourKernel<false, true>(a, c, d, out, width, 128, 0, f.pivot, 128, 0, 0, f.cosHue, f.sinHue);
    } else {
        ColourKernel<false, false>(a, c, d, out, width, 128, 0, f.pivot, 128, 0, 0, 0, 0);
    }
}

void TonePipeline::Convert(ConstDibRows src, DibRows dst, int width, int height) const
{
    if (width <= 0 || height <= 0)
        return;
    if (enhance_)
        ConvertEnhanced(src, dst, width, height);
    else
        ConvertDirect(src, dst, width, height);
}

void TonePipeline::ConvertDirect(ConstDibRows src, DibRows dst, int width, int height) const
{
    std::vector<int32_t> scratch(3 * static_cast<size_t>(width));
    int32_t* a = scratch.data();
    int32_t* c = a + width;
    int32_t* d = c + width;
    const auto& red = direct_[0];
    const auto& green = direct_[1];
    const auto& blue = direct_[2];
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = src.row(y);
        for (int x = 0; x < width; ++x) {
            d[x] = blue[s[3 * x]];
            c[x] = green[s[3 * x + 1]];
            a[x] = red[s[3 * x + 2]];
        }
        ColourRow(a, c, d, dst.row(y), width);
    }
}

void TonePipeline::ConvertEnhanced(ConstDibRows src, DibRows dst, int width, int height) const
{
    constexpr int border = 5;
    const int planeWidth = width + 2 * border;
    // The green samples (doubled) of three consecutive rows with mirrored
    // borders; row y lives in slot y % 3. Row y + 1 is unpacked before row y
    // is written, so the conversion may run in place.
    std::vector<int16_t> ring(3 * static_cast<size_t>(planeWidth));
    std::vector<int32_t> scratch(4 * static_cast<size_t>(width));
    int32_t* a = scratch.data();
    int32_t* c = a + width;
    int32_t* d = c + width;
    int32_t* e = d + width;
    int unpacked = -1;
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
    const auto& red = gained_[0];
    const auto& green = gained_[1];
    const auto& blue = gained_[2];
    for (int y = 0; y < height; ++y) {
        while (unpacked < std::min(y + 1, height - 1))
            unpackGreen(++unpacked);
        const int16_t* up = greenRow(MirrorIndex(y - 1, height));
        const int16_t* mid = greenRow(y);
        const int16_t* down = greenRow(MirrorIndex(y + 1, height));
        for (int x = 0; x < width; ++x) {
            const int32_t centre = mid[x];
            const int16_t vertical = static_cast<int16_t>((k.wVn * (up[x] + down[x]) + k.wVc * centre) >> 16);
            const int32_t v = Core(static_cast<int16_t>((vertical * k.sV) >> 7), k.tV);
            int32_t sum = k.wHc * centre;
            for (int j = 1; j <= border; ++j)
                sum += k.wH[j - 1] * (mid[x - j] + mid[x + j]);
            const int16_t horizontal = static_cast<int16_t>(sum >> 16);
            const int32_t h = Core(static_cast<int16_t>((horizontal * k.sH) >> 7), k.tH);
            e[x] = static_cast<int16_t>(v + h);
        }
        const uint8_t* s = src.row(y);
        for (int x = 0; x < width; ++x) {
            d[x] = Lookup((blue[s[3 * x]] + e[x]) >> 1);
            c[x] = Lookup((green[s[3 * x + 1]] + e[x]) >> 1);
            a[x] = Lookup((red[s[3 * x + 2]] + e[x]) >> 1);
        }
        ColourRow(a, c, d, dst.row(y), width);
    }
}

} // namespace tone
