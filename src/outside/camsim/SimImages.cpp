#include "outside/camsim/SimImages.h"

#include "foundation/Dib.h"

namespace camsim {

std::vector<uint8_t> MakePackedDib(int32_t width, int32_t height, int32_t bitCount, uint8_t fill)
{
    DibHeader header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = static_cast<uint16_t>(bitCount);
    const size_t paletteEntries = bitCount == 8 ? 256 : 0;
    const size_t pixelBytes = DibStride(width, bitCount) * static_cast<size_t>(height);
    header.biSizeImage = static_cast<uint32_t>(pixelBytes);
    std::vector<uint8_t> dib(DibHeader::Size + paletteEntries * 4 + pixelBytes, fill);
    header.Write(dib.data());
    for (size_t i = 0; i < paletteEntries; ++i) {
        uint8_t* entry = dib.data() + DibHeader::Size + i * 4;
        entry[0] = entry[1] = entry[2] = static_cast<uint8_t>(i);
        entry[3] = 0;
    }
    return dib;
}

} // namespace camsim
