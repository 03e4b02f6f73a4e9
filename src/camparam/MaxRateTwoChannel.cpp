#include "camparam/MaxRateTwoChannel.h"

#include "camparam/NumberConvert.h"

#include <algorithm>
#include <cmath>

int32_t MaxRateTwoChannel(int32_t width, int32_t height, int32_t paths)
{
    const bool pathA = (paths & 1) != 0;
    const bool pathB = (paths & 2) != 0;
    if (!pathA && !pathB)
        return 0;
    const int32_t a = static_cast<uint16_t>(width);
    const int32_t b = static_cast<uint16_t>(height);

    const int64_t eA = 50000000 / ((static_cast<int64_t>(a) / 8 + 9) * b + 160);
    const int64_t d = camparam::TruncToInt64(5e7 / (((2 * a) / 4 + 4) * static_cast<int64_t>((2 * b) / 8 + 10) + 160));
    const auto g = static_cast<uint32_t>(pathA ? (pathB ? std::min(eA, d) : eA) : d);
    const double perFrame = 1.0 / g;

    const double lineA = a * 0.125 + 9;
    const double lineB = b * 0.25 + 10;
    const double hA = lineA * 0.02;
    const double lB = lineB * 0.02;
    const double mA = pathA ? std::floor((perFrame - 3.2e-6) / lineA / 2e-8) * hA : 0.0;
    const double oB = pathB ? (std::floor((perFrame - 1.52e-6) * 5e7 / lineB) - 2) * lB : 0.0;

    double rA = pathA ? mA / hA : 0.0;
    if (pathA && oB > 0 && oB <= mA && mA - oB > hA * 0.5)
        rA = rA - std::floor((mA - oB) / hA + 0.5);
    const double rA2 = rA * hA;
    double tB = pathB ? oB / lB : 0.0;
    if (pathB && mA > 0 && mA <= oB && oB - mA > lB * 0.5)
        tB = tB - std::floor((oB - mA) / lB + 0.5);
    const double tB2 = tB * lB;

    const double uA = 3.6;
    const double vB = lineB * 0.02 * 2 + 1.5;
    const double wB = pathB ? 15 + std::ceil(lineB * 16 / 25) : 0.0;
    const double xA = pathA ? 36 + std::ceil(lineA * 6 / 25) : 0.0;
    const double bk = std::max(wB, xA) * 0.1;
    const double c = pathB ? 4 + std::ceil(tB2 * 1000 / 200) : 0.0;
    const double dd = pathA ? 4 + std::ceil(rA2 * 1000 / 200) : 0.0;
    const double i = std::max(c, dd) * 0.2 + bk;
    const double fA = lineA * b * 0.02 - 0.18;
    const double fB = lineB * a * 0.5 * 0.02 - 0.2;

    const double p = 1e6 / g;
    const double l = bk - 2 + 0.45;
    const double k = pathA ? (p - fA) - (i - (uA + rA2)) : 0.0;
    const double q = pathB ? (p - fB) - (i - (vB + tB2)) : 0.0;
    const double j = pathA ? p - fA - l : 0.0;
    const double r = pathB ? p - fB - l : 0.0;
    const double x = std::min({k, q, j, r});
    if (x < 0)
        return camparam::TruncToInt32(1 / (perFrame - x / 1e6));
    return static_cast<int32_t>(g);
}
