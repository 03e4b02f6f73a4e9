#include "formats/AviTypes.h"

std::string FourCCText(uint32_t fourcc)
{
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i)
        text[static_cast<size_t>(i)] = static_cast<char>((fourcc >> (8 * i)) & 0xFF);
    return text;
}

uint32_t FourCCUpper(uint32_t fourcc)
{
    uint32_t result = 0;
    for (int i = 0; i < 4; ++i) {
        auto c = static_cast<uint8_t>(fourcc >> (8 * i));
        if (c >= 'a' && c <= 'z')
            c = static_cast<uint8_t>(c - 'a' + 'A');
        result |= uint32_t(c) << (8 * i);
    }
    return result;
}
