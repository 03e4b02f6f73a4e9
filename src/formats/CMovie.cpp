#include "formats/CMovie.h"

#include "formats/ByteOrder.h"
#include "formats/VideoCodec.h"
#include "foundation/Dib.h"

#include <cstdint>
#include <cstring>

CMovie::~CMovie() = default;

int32_t CMovie::ConvertTo24Bit(const uint8_t* source, size_t sourceSize, int32_t, std::vector<uint8_t>& destination,
                               int32_t& totalSize)
{
    DibHeader in;
    if (!DibHeader::Read(source, sourceSize, in) || in.biSize < DibHeader::Size || in.biSize > sourceSize ||
        in.biCompression != 0 || in.biWidth <= 0 || in.biHeight <= 0 || in.biBitCount > 24 ||
        (in.biBitCount != 1 && in.biBitCount != 4 && in.biBitCount != 8 && in.biBitCount != 16 &&
         in.biBitCount != 24))
        return 0;
    const uint32_t inRow = DibRowBytes(in.biWidth, in.biBitCount);
    const uint32_t outRow = DibRowBytes(in.biWidth, 24);
    const uint32_t outImage = DibImageBytes(in.biWidth, in.biHeight, 24);
    if (inRow == 0 || outImage == 0 || outImage > static_cast<uint32_t>(INT32_MAX) - DibHeader::Size)
        return 0;
    const int64_t colours = in.biBitCount <= 8 ? DibPaletteEntries(in) : 0;
    if (colours < 0)
        return 0;
    const size_t bitsAt = in.biSize + 4 * static_cast<size_t>(colours);
    const uint64_t inImage = uint64_t(inRow) * uint64_t(in.biHeight);
    if (bitsAt > sourceSize || inImage > sourceSize - bitsAt)
        return 0;
    const uint8_t* palette = source + in.biSize;
    const uint8_t* bits = source + bitsAt;

    DibHeader out;
    out.biWidth = in.biWidth;
    out.biHeight = in.biHeight;
    out.biBitCount = 24;
    out.biSizeImage = outImage;
    destination.assign(DibHeader::Size + outImage, 0);
    out.Write(destination.data());
    uint8_t* o = destination.data() + DibHeader::Size;
    for (int32_t y = 0; y < in.biHeight; ++y) {
        const uint8_t* s = bits + static_cast<size_t>(y) * inRow;
        uint8_t* d = o + static_cast<size_t>(y) * outRow;
        if (in.biBitCount == 24) {
            std::memcpy(d, s, inRow);
            continue;
        }
        for (int32_t x = 0; x < in.biWidth; ++x) {
            uint8_t* p = d + 3 * static_cast<size_t>(x);
            if (in.biBitCount == 16) {
                const uint16_t v = byteorder::getU16(s + 2 * x, false);
                p[0] = static_cast<uint8_t>((v & 0x1F) << 3);
                p[1] = static_cast<uint8_t>(((v >> 5) & 0x1F) << 3);
                p[2] = static_cast<uint8_t>(((v >> 10) & 0x1F) << 3);
                continue;
            }
            const int bpp = in.biBitCount;
            const size_t bit = static_cast<size_t>(x) * bpp;
            const int shift = 8 - bpp - static_cast<int>(bit % 8);
            const uint32_t index = (s[bit / 8] >> shift) & ((1u << bpp) - 1);
            if (index < colours)
                std::memcpy(p, palette + 4 * index, 3);
        }
    }
    totalSize = static_cast<int32_t>(destination.size());
    return 1;
}
