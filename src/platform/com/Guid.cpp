#include "platform/com/Guid.h"

#include "platform/win/AsciiText.h"
#include "platform/win/Format.h"

namespace com {

namespace {

// Reads `digits` hex digits from text at pos; false on any non-hex character.
bool ReadHex(std::string_view text, size_t pos, size_t digits, uint64_t& value)
{
    return win::ParseHexDigits(text.substr(pos, digits), value);
}

} // namespace

std::optional<Guid> Guid::Parse(std::string_view text)
{
    // {01234567-89AB-CDEF-0123-456789ABCDEF}
    constexpr size_t kLength = 38;
    if (text.size() != kLength || text.front() != '{' || text.back() != '}')
        return std::nullopt;
    for (size_t dash : {9u, 14u, 19u, 24u}) {
        if (text[dash] != '-')
            return std::nullopt;
    }
    Guid g;
    uint64_t v = 0;
    if (!ReadHex(text, 1, 8, v))
        return std::nullopt;
    g.data1 = static_cast<uint32_t>(v);
    if (!ReadHex(text, 10, 4, v))
        return std::nullopt;
    g.data2 = static_cast<uint16_t>(v);
    if (!ReadHex(text, 15, 4, v))
        return std::nullopt;
    g.data3 = static_cast<uint16_t>(v);
    for (size_t i = 0; i < 8; ++i) {
        const size_t pos = i < 2 ? 20 + 2 * i : 25 + 2 * (i - 2);
        if (!ReadHex(text, pos, 2, v))
            return std::nullopt;
        g.data4[i] = static_cast<uint8_t>(v);
    }
    return g;
}

std::string Guid::ToString() const
{
    return win::FormatString("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1, data2, data3,
                             data4[0], data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
}

} // namespace com
