#pragma once

// The base of the movie file classes.

#include <cstddef>
#include <cstdint>
#include <vector>

class CMovie {
public:
    virtual ~CMovie();
    virtual int32_t Open(const char* path, uint32_t mode) = 0;
    // A packed 24-bit bitmap (40-byte header, DIB rows) from a packed 8-,
    // 16- or 24-bit one of `sourceSize` bytes (1- and 4-bit too). Returns 1
    // with totalSize = header + image bytes, 0 for a deeper, compressed or
    // short source.
    virtual int32_t ConvertTo24Bit(const uint8_t* source, size_t sourceSize, int32_t ignored,
                                   std::vector<uint8_t>& destination, int32_t& totalSize);
};
