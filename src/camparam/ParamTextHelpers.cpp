#include "camparam/ParamTextHelpers.h"

#include "camparam/NumberConvert.h"
#include "platform/win/Format.h"

#include <cstring>

using camparam::ScanCount;

bool ScanThreeInts(const std::string& text, int32_t& a, int32_t& b, int32_t& c)
{
    a = b = c = 0;
    if (!text.empty())
        ScanCount(text, "%d %d %d", {&a, &b, &c});
    return a >= 0;
}

uint32_t ParseRatioText(const std::string& text)
{
    int32_t numerator = 0;
    int32_t denominator = 0;
    ScanCount(text, "%d/%d", {&numerator, &denominator});
    return (static_cast<uint32_t>(numerator) & 0xFFFFu) << 16 | (static_cast<uint32_t>(denominator) & 0xFFFFu);
}

std::string RatioText(uint32_t packed)
{
    const auto numerator = static_cast<int16_t>(static_cast<uint16_t>(packed >> 16));
    const auto denominator = static_cast<uint16_t>(packed & 0xFFFFu);
    return win::FormatString("%d/%d", numerator, denominator);
}

std::string CountSuffixText(int32_t n)
{
    return win::FormatString("x%d", n);
}

int32_t FrameBytesFromSizeText(const std::string& sizeText, int32_t bitsPerPixel)
{
    int32_t width = 0;
    int32_t height = 0;
    ScanCount(sizeText, "%dx%d", {&width, &height});
    const uint32_t product =
        static_cast<uint32_t>(width) * static_cast<uint32_t>(height) * static_cast<uint32_t>(bitsPerPixel);
    return static_cast<int32_t>(product) / 8;
}

void EstModeWordToSyncCode(const std::string& word, bool alternate, int32_t& code)
{
    if (word == "OFF")
        code = 1;
    else if (word == "EST1" || word == "EST2" || word == "ON")
        code = alternate ? 5 : 4;
    else if (word == "SYNC1K")
        code = 6;
    else if (word == "PERIOD")
        code = 7;
}

void SyncWordToSyncCode(const std::string& word, int32_t& code)
{
    if (word == "INT")
        code = 1;
    else if (word == "EST")
        code = 4;
}

bool IsMulti1Mode(const std::string& text)
{
    return text == "MULTI1(A)" || text == "MULTI1(C)";
}

bool IsMulti2Mode(const std::string& text)
{
    return text == "MULTI2(A)" || text == "MULTI2(C)";
}

bool IsMulti3Mode(const std::string& text)
{
    return text == "MULTI3(A)" || text == "MULTI3(C)";
}

bool IsMultiMode(const std::string& text)
{
    return IsMulti1Mode(text) || IsMulti2Mode(text) || IsMulti3Mode(text);
}

void IsOnText(const std::string& text, int32_t& flag)
{
    flag = text == "ON" ? 1 : 0;
}

bool IsTextGreater(const std::string& a, const std::string& b)
{
    return std::strcmp(a.c_str(), b.c_str()) > 0;
}
