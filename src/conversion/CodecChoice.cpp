#include "conversion/CodecChoice.h"

#include "conversion/CodecNames.h"
#include "formats/CodecTable.h"
#include "foundation/Dib.h"

namespace conversion {

std::vector<CodecInfo> ChoosableCompressors()
{
    std::vector<CodecInfo> list;
    CodecInfo dib;
    dib.fccHandler = kFourccDib;
    GetCodecDisplayName(kFourccDib, dib.szDescription);
    list.push_back(dib);
    for (const CodecInfo& info : CodecTable::Instance().List())
        if (info.fccHandler != kFourccDib && CompressesRgb24(info.fccHandler, 64, 64))
            list.push_back(info);
    return list;
}

bool CompressesRgb24(uint32_t fourcc, int32_t width, int32_t height)
{
    if (fourcc == kFourccDib)
        return true;
    if (width <= 0 || height <= 0)
        return false;
    const auto codec = CodecTable::Instance().Open(fourcc);
    if (!codec)
        return false;
    DibHeader header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = 24;
    header.biSizeImage = static_cast<uint32_t>(width) * static_cast<uint32_t>(height) * 3;
    uint8_t bytes[DibHeader::Size];
    header.Write(bytes);
    std::vector<uint8_t> format;
    return codec->GetCompressFormat(bytes, sizeof bytes, format);
}

} // namespace conversion
