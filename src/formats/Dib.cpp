#include "formats/Dib.h"

#include "formats/ByteOrder.h"

#include <cstring>
#include <limits>

bool DibHeader::Read(const uint8_t* data, size_t size, DibHeader& h)
{
    using byteorder::le16;
    using byteorder::le32;
    if (data == nullptr || size < Size)
        return false;
    h.biSize = le32(data);
    h.biWidth = static_cast<int32_t>(le32(data + 4));
    h.biHeight = static_cast<int32_t>(le32(data + 8));
    h.biPlanes = le16(data + 12);
    h.biBitCount = le16(data + 14);
    h.biCompression = le32(data + 16);
    h.biSizeImage = le32(data + 20);
    h.biXPelsPerMeter = static_cast<int32_t>(le32(data + 24));
    h.biYPelsPerMeter = static_cast<int32_t>(le32(data + 28));
    h.biClrUsed = le32(data + 32);
    h.biClrImportant = le32(data + 36);
    return true;
}

void DibHeader::Write(uint8_t* out) const
{
    using byteorder::putU16;
    using byteorder::putU32;
    putU32(out, biSize, false);
    putU32(out + 4, static_cast<uint32_t>(biWidth), false);
    putU32(out + 8, static_cast<uint32_t>(biHeight), false);
    putU16(out + 12, biPlanes, false);
    putU16(out + 14, biBitCount, false);
    putU32(out + 16, biCompression, false);
    putU32(out + 20, biSizeImage, false);
    putU32(out + 24, static_cast<uint32_t>(biXPelsPerMeter), false);
    putU32(out + 28, static_cast<uint32_t>(biYPelsPerMeter), false);
    putU32(out + 32, biClrUsed, false);
    putU32(out + 36, biClrImportant, false);
}

int64_t DibPaletteEntries(const DibHeader& header)
{
    const int64_t most = header.biBitCount <= 8 ? (int64_t(1) << header.biBitCount) : 256;
    if (header.biClrUsed == 0)
        return header.biBitCount <= 8 ? most : 0;
    return header.biClrUsed <= most ? header.biClrUsed : -1;
}

Bitmap CreateDibBitmap(const DibHeader& header, const uint32_t* palette, size_t paletteEntries, const uint8_t* bits,
                       size_t bitsSize)
{
    if (header.biCompression != 0 || !Bitmap::isSupportedBitCount(header.biBitCount) || header.biWidth <= 0
        || header.biHeight == 0 || header.biHeight == std::numeric_limits<int32_t>::min())
        return Bitmap();
    const int32_t height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    Bitmap result;
    if (header.biHeight > 0) {
        result = Bitmap::fromBottomUp(bits, bitsSize, header.biWidth, height, header.biBitCount);
    } else if (result.allocate(header.biWidth, height, header.biBitCount) && bits != nullptr
               && bitsSize >= result.byteSize()) {
        std::memcpy(result.bits(), bits, result.byteSize());
    } else {
        result = Bitmap();
    }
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
    DibHeader header;
    if (!DibHeader::Read(packed, size, header) || header.biSize < DibHeader::Size || header.biSize > size)
        return Bitmap();
    const int64_t entries = DibPaletteEntries(header);
    if (entries < 0 || header.biSize + 4 * static_cast<uint64_t>(entries) > size)
        return Bitmap();
    const size_t bitsAt = header.biSize + 4 * static_cast<size_t>(entries);
    std::vector<uint32_t> palette(static_cast<size_t>(entries));
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = byteorder::le32(packed + header.biSize + 4 * i);
    return CreateDibBitmap(header, palette.data(), palette.size(), packed + bitsAt, size - bitsAt);
}
