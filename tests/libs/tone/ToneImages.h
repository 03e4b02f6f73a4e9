#pragma once

// Small 24-bit pictures for the tone tests, in DIB order (bottom row first,
// rows padded to 4 bytes with a marker so stray writes show).

#include "formats/Bitmap.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace tone_test {

struct Bgr {
    uint8_t b, g, r;
};

constexpr uint8_t padMarker = 0xA5;

inline size_t Stride(int w) { return (static_cast<size_t>(w) * 3 + 3) & ~size_t{3}; }

inline std::vector<uint8_t> MakeDib(int w, int h, const std::function<Bgr(int x, int y)>& pixel)
{
    std::vector<uint8_t> dib(Stride(w) * h, padMarker);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Bgr p = pixel(x, y);
            uint8_t* d = &dib[y * Stride(w) + 3 * x];
            d[0] = p.b;
            d[1] = p.g;
            d[2] = p.r;
        }
    return dib;
}

inline std::vector<uint8_t> RandomDib(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    return MakeDib(w, h, [&](int, int) {
        return Bgr{static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng))};
    });
}

inline Bgr PixelAt(const std::vector<uint8_t>& dib, int w, int x, int y)
{
    const uint8_t* d = &dib[y * Stride(w) + 3 * x];
    return {d[0], d[1], d[2]};
}

// The same picture as a (top-down) Bitmap.
inline Bitmap ToBitmap(const std::vector<uint8_t>& dib, int w, int h)
{
    return Bitmap::fromBottomUp(dib.data(), dib.size(), w, h, 24);
}

inline Bitmap UniformBitmap(int w, int h, Bgr colour)
{
    return ToBitmap(MakeDib(w, h, [&](int, int) { return colour; }), w, h);
}

} // namespace tone_test
