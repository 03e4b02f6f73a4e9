#pragma once

// The conversion done the long way, stage by stage on full bordered planes
// exactly as the algorithm is written down, for comparison with the
// row-by-row pipeline. Valid for images at least 6 pixels wide and 2 high,
// where the mirrored borders never reach past the picture.

#include "libs/tone/ToneParams.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace tone_test {

inline std::vector<uint8_t> ReferenceConvert(const tone::ToneParams& p, const std::vector<int16_t>& table, int lo,
                                             int hi, const std::vector<uint8_t>& dib, int W, int H)
{
    const int PW = W + 10;
    const int PH = H + 2;
    const size_t stride = (static_cast<size_t>(W) * 3 + 3) & ~size_t{3};
    using Plane = std::vector<int16_t>;
    auto at = [&](Plane& pl, int row, int col) -> int16_t& { return pl[static_cast<size_t>(row) * PW + col]; };
    Plane red(PW * PH), green(PW * PH), blue(PW * PH), greenCopy, enhSrc, enhOut(PW * PH, 0);

    // Unpack.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint8_t* px = &dib[y * stride + 3 * x];
            at(blue, y + 1, x + 5) = static_cast<int16_t>(px[0] * 2);
            at(green, y + 1, x + 5) = static_cast<int16_t>(px[1] * 2);
            at(red, y + 1, x + 5) = static_cast<int16_t>(px[2] * 2);
        }
    for (Plane* pl : {&red, &green, &blue}) {
        for (int y = 1; y <= H; ++y)
            for (int j = 1; j <= 5; ++j) {
                at(*pl, y, 5 - j) = at(*pl, y, 5 + j);
                at(*pl, y, W + 4 + j) = at(*pl, y, W + 4 - j);
            }
        for (int c = 0; c < PW; ++c) {
            at(*pl, 0, c) = at(*pl, 2, c);
            at(*pl, H + 1, c) = at(*pl, H - 1, c);
        }
    }
    greenCopy = green;

    // Enhance.
    enhSrc = greenCopy;
    const auto& e = p.enhance;
    const int32_t wVn = static_cast<int32_t>(e.verticalNeighbour * 65536);
    const int32_t wVc = static_cast<int32_t>(e.verticalCentre * 65536);
    const int16_t sV = static_cast<int16_t>(e.verticalStrength * 128);
    int32_t wH[6];
    for (int k = 1; k <= 5; ++k)
        wH[k] = static_cast<int32_t>(e.horizontal[k - 1] * 65536);
    const int32_t wHc = static_cast<int32_t>(e.horizontalCentre * 65536);
    const int16_t sH = static_cast<int16_t>(e.horizontalStrength * 128);
    auto core = [](int32_t v, int32_t t) { return v < -t ? v + t : v > t ? v - t : 0; };
    for (int y = 1; y <= H; ++y)
        for (int x = 5; x < W + 5; ++x) {
            const int32_t c = at(enhSrc, y, x);
            const int16_t vertical = static_cast<int16_t>((wVn * (at(enhSrc, y - 1, x) + at(enhSrc, y + 1, x)) + wVc * c) >> 16);
            const int16_t V = static_cast<int16_t>(core(static_cast<int16_t>((vertical * sV) >> 7), e.verticalCoring));
            int32_t sum = wHc * c;
            for (int k = 1; k <= 5; ++k)
                sum += wH[k] * (at(enhSrc, y, x - k) + at(enhSrc, y, x + k));
            const int16_t horizontal = static_cast<int16_t>(sum >> 16);
            const int16_t Hz = static_cast<int16_t>(core(static_cast<int16_t>((horizontal * sH) >> 7), e.horizontalCoring));
            at(enhOut, y, x) = static_cast<int16_t>(V + Hz);
        }

    // Apply gains, borders included.
    const int32_t q[3] = {static_cast<int32_t>(p.redGain * 128), static_cast<int32_t>(p.greenGain * 128),
                          static_cast<int32_t>(p.blueGain * 128)};
    Plane* planes[3] = {&red, &green, &blue};
    for (int ch = 0; ch < 3; ++ch)
        for (int16_t& v : *planes[ch]) {
            int32_t g = (v * q[ch]) >> 7;
            v = static_cast<int16_t>(g < 0 ? 0 : g > 32767 ? 32767 : g);
        }
    Plane redG = red, greenG = green, blueG = blue;

    // Colour stage.
    std::vector<uint8_t> out = dib;
    const int32_t kc = static_cast<int32_t>(p.contrast * 128);
    const int32_t kch = static_cast<int32_t>(p.chromaGain * 128);
    const int32_t pivot = p.contrastPivot;
    const double theta = p.hue * 3.14159 / 180;
    auto limit = [&](int32_t v) { return v < lo ? lo : v > hi ? hi : v; };
    auto clamp8 = [](int32_t v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    for (int y = 1; y <= H; ++y)
        for (int x = 5; x < W + 5; ++x) {
            const int32_t ev = at(enhOut, y, x);
            const int32_t A = table[limit((at(redG, y, x) + ev) >> 1)];
            const int32_t C = table[limit((at(greenG, y, x) + ev) >> 1)];
            const int32_t D = table[limit((at(blueG, y, x) + ev) >> 1)];
            const int32_t Y = (306 * A + 601 * C + 117 * D) >> 10;
            const int32_t Cb = (512 * D - 339 * C - 173 * A) >> 10;
            const int32_t Cr = (512 * A - 429 * C - 83 * D) >> 10;
            const int32_t Y2 = (((Y - pivot) * kc) >> 7) + p.brightOffset + pivot;
            int32_t cb = std::abs(Cb) < p.cbCoring ? 0 : (Cb * kch) >> 7;
            int32_t cr = std::abs(Cr) < p.crCoring ? 0 : (Cr * kch) >> 7;
            if (p.hue != 0) {
                const int32_t cb2 = static_cast<int32_t>(cb * std::cos(theta) + cr * std::sin(theta));
                const int32_t cr2 = static_cast<int32_t>(cr * std::cos(theta) - cb * std::sin(theta));
                cb = cb2;
                cr = cr2;
            }
            uint8_t* px = &out[(y - 1) * stride + 3 * (x - 5)];
            px[0] = clamp8(Y2 + ((1815 * cb) >> 10));
            px[1] = clamp8(Y2 + ((-352 * cb - 731 * cr) >> 10));
            px[2] = clamp8(Y2 + ((1436 * cr) >> 10));
        }
    return out;
}

} // namespace tone_test
