#include "libs/tone/WhiteBalance.h"

#include <algorithm>
#include <cmath>

namespace tone {

namespace {

constexpr int maxIterations = 100;
constexpr int32_t minGain = 64;
constexpr int32_t maxGain = 255;
// 2.1 and 2.3 times 16384, truncated: the range the product of the red and
// blue gains is kept in once the gains move against green.
constexpr int32_t minProduct = 34406;
constexpr int32_t maxProduct = 37683;
constexpr double maxAreaGain = 255.0;

struct Sums {
    int64_t r = 0;
    int64_t g = 0;
    int64_t b = 0;
};

int32_t Limit(int32_t v) { return std::clamp(v, minGain, maxGain); }

// Sums of the gained (doubled) samples over the mid-luminance pixels.
Sums Statistic(ConstDibRows image, int width, int height, int32_t kR, int32_t kB)
{
    int32_t red[256];
    int32_t blue[256];
    for (int v = 0; v < 256; ++v) {
        red[v] = (2 * v * kR) / 128;
        blue[v] = (2 * v * kB) / 128;
    }
    Sums s;
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = image.row(y);
        for (int x = 0; x < width; ++x, p += 3) {
            const int32_t r = red[p[2]];
            const int32_t g = 2 * p[1];
            const int32_t b = blue[p[0]];
            const int32_t l = static_cast<int32_t>(0.299 * r + 0.587 * g + 0.114 * b);
            if (l >= 64 && l <= 768) {
                s.r += r;
                s.g += g;
                s.b += b;
            }
        }
    }
    return s;
}

} // namespace

WhiteBalanceGains FrameWhiteBalance(ConstDibRows image, int width, int height)
{
    WhiteBalanceGains gains;
    if (width <= 0 || height <= 0)
        return gains;
    Sums s = Statistic(image, width, height, 128, 128);
    if (s.r == 0 || s.b == 0)
        return gains;

    int32_t rk = 128;
    int32_t bk = 128;
    int32_t product = 16384;
    int mode = 1;
    int stable = 0;
    for (int pass = 0; pass < maxIterations; ++pass) {
        s = Statistic(image, width, height, rk, bk);
        ++gains.iterations;
        int32_t r2 = rk;
        int32_t b2 = bk;
        if (mode == 1) {
            // Balance red against blue at a constant product.
            if (s.r == s.b) {
                mode = 2;
            } else {
                const int32_t step = s.r > s.b ? 1 : -1;
                b2 = Limit(((32 + step) * bk) / 32);
                r2 = product / b2;
                if (r2 < minGain || r2 > maxGain) {
                    r2 = Limit(r2);
                    b2 = Limit(product / r2);
                }
                if (r2 == rk && b2 == bk)
                    mode = 2;
            }
        } else {
            // Scale red and blue together against green.
            if (s.r + s.b == 2 * s.g) {
                mode = 1;
            } else {
                const int32_t step = s.r + s.b < 2 * s.g ? 1 : -1;
                b2 = ((32 + step) * bk) / 32;
                r2 = ((32 + step) * rk) / 32;
                if (b2 < minGain || b2 > maxGain) {
                    b2 = Limit(b2);
                    r2 = (b2 * rk) / bk;
                }
                if (r2 < minGain || r2 > maxGain) {
                    r2 = Limit(r2);
                    b2 = Limit((r2 * bk) / rk);
                }
                int32_t q = r2 * b2;
                const int32_t limited = std::clamp(q, minProduct, maxProduct);
                if (limited != q) {
                    q = limited;
                    r2 = Limit(static_cast<int32_t>(std::sqrt(static_cast<double>((q * rk) / bk))));
                    b2 = Limit(q / r2);
                }
                product = q;
                if (r2 == rk && b2 == bk)
                    mode = 1;
            }
        }
        stable = (r2 == rk && b2 == bk) ? stable + 1 : 0;
        gains.red = r2 / 128.0;
        gains.blue = b2 / 128.0;
        rk = r2;
        bk = b2;
        if (stable > 4)
            break;
    }
    return gains;
}

WhiteBalanceGains AreaWhiteBalance(ConstDibRows image, int width, int height, int left, int bottomRow,
                                   int rectWidth, int rectHeight)
{
    WhiteBalanceGains gains;
    const int x0 = std::max(left, 0);
    const int x1 = std::min(left + std::max(rectWidth, 0), width);
    const int y0 = std::max(bottomRow, 0);
    const int y1 = std::min(bottomRow + std::max(rectHeight, 0), height);
    double sumR = 0;
    double sumG = 0;
    double sumB = 0;
    int64_t count = 0;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* p = image.row(y) + 3 * static_cast<ptrdiff_t>(x0);
        for (int x = x0; x < x1; ++x, p += 3) {
            sumB += 2 * p[0];
            sumG += 2 * p[1];
            sumR += 2 * p[2];
            ++count;
        }
    }
    // The green plane and its source copy hold the same values.
    const double meanR = count ? sumR / count : 128;
    const double meanG = count ? sumG / count : 128;
    const double meanB = count ? sumB / count : 128;
    const double meanCopy = count ? sumG / count : 0;
    if (meanR > 0 && meanG > 0 && meanB > 0 && meanCopy > 0) {
        gains.red = std::min(meanCopy / meanR, maxAreaGain);
        gains.green = std::min(meanCopy / meanG, maxAreaGain);
        gains.blue = std::min(meanCopy / meanB, maxAreaGain);
    }
    return gains;
}

} // namespace tone
