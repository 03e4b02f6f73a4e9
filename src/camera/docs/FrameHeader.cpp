#include "camera/docs/FrameHeader.h"

#include <algorithm>
#include <cstring>

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

uint32_t BigEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

} // namespace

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
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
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
    const uint32_t word = BigEndian32(header.data() + (stamp == 1 ? 4 : 8));
    const int64_t milliseconds = (word >> 10) & 0x3FF;
    const int64_t microseconds = word & 0x3FF;
    const uint8_t hundreds = header[31];
    const int64_t nanoseconds = 100 * (stamp == 1 ? hundreds & 0x0F : hundreds >> 4);
    return milliseconds * 1000000 + microseconds * 1000 + nanoseconds;
}

uint64_t FrameTimeDiff(const FrameHeaderBytes& later, const FrameHeaderBytes& earlier)
{
    const int64_t m = FrameStampNanoseconds(later, 1);
    const int64_t o = FrameStampNanoseconds(earlier, 2);
    return static_cast<uint64_t>(m - o + (m < o ? 1000000000 : 0));
}
