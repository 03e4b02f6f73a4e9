#pragma once

// The fixed header chunks of an AVI file as they are stored: the 56-byte
// main header ('avih') and the 56-byte stream header ('strh'), little-endian.

#include <cstddef>
#include <cstdint>

struct AviMainHeader {
    static constexpr size_t Size = 56;
    static constexpr uint32_t AVIF_HASINDEX = 0x10;
    static constexpr uint32_t AVIF_MUSTUSEINDEX = 0x20;
    static constexpr uint32_t AVIF_TRUSTCKTYPE = 0x800;

    uint32_t dwMicroSecPerFrame = 0;
    uint32_t dwMaxBytesPerSec = 0;
    uint32_t dwPaddingGranularity = 0;
    uint32_t dwFlags = 0;
    uint32_t dwTotalFrames = 0;
    uint32_t dwInitialFrames = 0;
    uint32_t dwStreams = 0;
    uint32_t dwSuggestedBufferSize = 0;
    uint32_t dwWidth = 0;
    uint32_t dwHeight = 0;

    // Fields missing from a short chunk read as 0.
    static AviMainHeader Read(const uint8_t* data, size_t size);
    void Write(uint8_t* out) const; // 56 bytes, the 4 reserved words 0
};

struct AviStreamHeader {
    static constexpr size_t Size = 56;

    uint32_t fccType = 0;
    uint32_t fccHandler = 0;
    uint32_t dwFlags = 0;
    uint16_t wPriority = 0;
    uint16_t wLanguage = 0;
    uint32_t dwInitialFrames = 0;
    uint32_t dwScale = 0;
    uint32_t dwRate = 0;
    uint32_t dwStart = 0;
    uint32_t dwLength = 0;
    uint32_t dwSuggestedBufferSize = 0;
    uint32_t dwQuality = 0;
    uint32_t dwSampleSize = 0;
    int16_t rcFrame[4] = {}; // left, top, right, bottom

    static AviStreamHeader Read(const uint8_t* data, size_t size);
    void Write(uint8_t* out) const;
};

// The two decimal digits at the start of a chunk id as a stream number; -1
// when the id does not start with two digits.
int32_t AviChunkStream(uint32_t ckid);
// The two characters after the stream number of a chunk id ("db", "dc", "wb").
constexpr uint32_t AviTwoCC(const char (&text)[3])
{
    return (uint32_t(uint8_t(text[0])) << 16) | (uint32_t(uint8_t(text[1])) << 24);
}
// The chunk id of stream `stream` (0..99) with that two-character code.
uint32_t AviChunkId(int32_t stream, uint32_t twocc);
