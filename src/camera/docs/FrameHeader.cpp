#include "camera/docs/FrameHeader.h"

#include "camera/docs/FrameHeaderTime.h"
#include "platform/win/AsciiText.h"

#include <algorithm>
#include <cstring>

std::string NormalizeFrameHeaderText(const std::string& text)
{
    std::string tail = text.size() > 79 ? text.substr(text.size() - 79) : text;
    tail.erase(std::remove(tail.begin(), tail.end(), ' '), tail.end());
    return tail + "0000";
}

bool HexToBytes(const std::string& text, uint8_t* buffer, size_t size)
{
    const size_t n = text.size();
    if (n == 0 || n % 2 != 0 || n / 2 > size)
        return false;
    for (size_t i = 0; i < n / 2; ++i) {
        const int high = win::HexDigitValue(text[2 * i]);
        const int low = win::HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            std::memset(buffer, 0, size);
            return false;
        }
        buffer[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}

bool ParseFrameHeader(const std::string& cameraText, FrameHeaderBytes& header)
{
    header.fill(0);
    return HexToBytes(NormalizeFrameHeaderText(cameraText), header.data(), header.size());
}

int64_t FrameStampNanoseconds(const FrameHeaderBytes& header, int stamp)
{
    const HeaderStamp s = DecodeHeaderStamp(header, stamp);
    return int64_t{s.ms} * 1000000 + int64_t{s.us} * 1000 + s.ns;
}

uint64_t FrameTimeDiff(const FrameHeaderBytes& later, const FrameHeaderBytes& earlier)
{
    const int64_t m = FrameStampNanoseconds(later, 1);
    const int64_t o = FrameStampNanoseconds(earlier, 2);
    return static_cast<uint64_t>(m - o + (m < o ? 1000000000 : 0));
}
