#include "docview/PlaceholderImage.h"

#include <array>
#include <cstring>

namespace {

// One frame of a film strip: sprocket rows above and below a small landscape.
constexpr std::array<const char*, 16> kTileArt = {
    "################", //
    "##oo######oo####", //
    "##oo######oo####", //
    "################", //
    "#,,,,,,,,,,**,,#", //
    "#,,,,,,,,,,**,,#", //
    "#,,,,m,,,,,,,,,#", //
    "#,,,mmm,,,,,,,,#", //
    "#,,mmmmm,,m,,,,#", //
    "#,mmmmmmmmmmm,,#", //
    "#mmmmmmmmmmmmmm#", //
    "#mmmmmmmmmmmmmm#", //
    "################", //
    "##oo######oo####", //
    "##oo######oo####", //
    "################", //
};

struct Bgr {
    uint8_t b;
    uint8_t g;
    uint8_t r;
};

Bgr ColourOf(char c)
{
    switch (c) {
    case 'o': return {0xC8, 0xC8, 0xC8}; // sprocket hole
    case ',': return {0xE0, 0xC8, 0xA8}; // sky
    case '*': return {0x50, 0xD0, 0xF0}; // sun
    case 'm': return {0x70, 0x90, 0x70}; // hills
    default: return {0x40, 0x40, 0x40};  // film
    }
}

Bitmap MakeTile()
{
    const int32_t size = static_cast<int32_t>(kTileArt.size());
    Bitmap tile(size, size, 24);
    for (int32_t y = 0; y < size; ++y) {
        uint8_t* row = tile.row(y);
        for (int32_t x = 0; x < size; ++x) {
            const Bgr c = ColourOf(kTileArt[static_cast<size_t>(y)][x]);
            row[x * 3] = c.b;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.r;
        }
    }
    return tile;
}

} // namespace

const Bitmap& PlaceholderTile()
{
    static const Bitmap tile = MakeTile();
    return tile;
}

void FillWithPattern(Bitmap& target, const Bitmap& tile)
{
    if (target.isNull() || tile.isNull() || tile.bitCount() != 24)
        return;
    const int32_t bytes = target.bitCount() / 8;
    for (int32_t y = 0; y < target.height(); ++y) {
        const uint8_t* src = tile.row(y % tile.height());
        uint8_t* dst = target.row(y);
        for (int32_t x = 0; x < target.width(); ++x) {
            const uint8_t* p = src + (x % tile.width()) * 3;
            if (bytes == 1) {
                dst[x] = static_cast<uint8_t>((p[0] * 29 + p[1] * 150 + p[2] * 77) >> 8);
            } else {
                std::memcpy(dst + x * bytes, p, 3);
                if (bytes == 4)
                    dst[x * 4 + 3] = 0;
            }
        }
    }
}

std::shared_ptr<Bitmap> CreatePatternImageBitmap(std::shared_ptr<Bitmap> bitmap)
{
    if (!bitmap || bitmap->isNull())
        bitmap = std::make_shared<Bitmap>(640, 480, 24);
    FillWithPattern(*bitmap, PlaceholderTile());
    return bitmap;
}
