#include "camera/docs/LiveImageBytes.h"

#include "foundation/Dib.h"

size_t PackedDibSize(const uint8_t* image)
{
    DibHeader header;
    if (image == nullptr || !DibHeader::Read(image, DibHeader::Size, header) || header.biWidth <= 0 ||
        header.biHeight == 0)
        return 0;
    const int64_t colours = DibPaletteEntries(header);
    if (colours < 0)
        return 0;
    const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    return DibHeader::Size + static_cast<size_t>(colours) * 4 +
           DibStride(header.biWidth, header.biBitCount) * static_cast<size_t>(height);
}
