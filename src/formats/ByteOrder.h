#pragma once

// Reading and writing multi-byte integers in a stated byte order, for file
// formats that fix it (RIFF and tag records little-endian, TIFF either).
// The pointer must have the bytes; callers check sizes first.

#include <cstdint>
#include <cstring>

namespace byteorder {

inline uint16_t getU16(const uint8_t* p, bool bigEndian)
{
    return bigEndian ? static_cast<uint16_t>((p[0] << 8) | p[1]) : static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t getU32(const uint8_t* p, bool bigEndian)
{
    return bigEndian ? (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3])
                     : uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline uint64_t getU64(const uint8_t* p, bool bigEndian)
{
    const uint64_t first = getU32(p, bigEndian);
    const uint64_t second = getU32(p + 4, bigEndian);
    return bigEndian ? (first << 32) | second : first | (second << 32);
}

inline void putU16(uint8_t* p, uint16_t v, bool bigEndian)
{
    if (bigEndian) {
        p[0] = static_cast<uint8_t>(v >> 8);
        p[1] = static_cast<uint8_t>(v);
    } else {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
}

inline void putU32(uint8_t* p, uint32_t v, bool bigEndian)
{
    for (int i = 0; i < 4; ++i)
        p[bigEndian ? 3 - i : i] = static_cast<uint8_t>(v >> (8 * i));
}

inline void putU64(uint8_t* p, uint64_t v, bool bigEndian)
{
    for (int i = 0; i < 8; ++i)
        p[bigEndian ? 7 - i : i] = static_cast<uint8_t>(v >> (8 * i));
}

inline uint16_t le16(const uint8_t* p) { return getU16(p, false); }
inline uint32_t le32(const uint8_t* p) { return getU32(p, false); }

} // namespace byteorder
