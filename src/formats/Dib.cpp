#include "formats/Dib.h"

#include <cstring>
#include <limits>

Bitmap CreateDibBitmap(const DibHeader& header, const uint32_t* palette, size_t paletteEntries, const uint8_t* bits,
                       size_t bitsSize)
{
    if (header.biCompression != 0 || !Bitmap::isSupportedBitCount(header.biBitCount) || header.biWidth <= 0
        || header.biHeight == 0 || header.biHeight == std::numeric_limits<int32_t>::min())
        return Bitmap();
    const int32_t height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    Bitmap result = header.biHeight > 0 ? Bitmap::fromBottomUp(bits, bitsSize, header.biWidth, height, header.biBitCount)
                                        : Bitmap::fromTopDown(bits, bitsSize, header.biWidth, height, header.biBitCount);
    if (!result.isNull() && header.biBitCount == 8) {
        std::vector<uint32_t> entries(256, 0);
        for (size_t i = 0; i < paletteEntries && i < 256 && palette != nullptr; ++i)
            entries[i] = palette[i] & 0xFFFFFF;
        result.setPalette(std::move(entries));
    }
    return result;
}

Bitmap CreatePackedDibBitmap(const uint8_t* packed, size_t size)
{
    PackedDib dib;
    if (!ReadPackedDib(packed, size, dib))
        return Bitmap();
    return CreateDibBitmap(dib.header, dib.colours.data(), dib.colours.size(), dib.pixels, dib.pixelBytes);
}
