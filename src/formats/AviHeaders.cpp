#include "formats/AviHeaders.h"

#include "formats/ByteOrder.h"

#include <cstring>
#include <iterator>

namespace {

// Reads the 32-bit word at `at` when the chunk holds it, else 0.
uint32_t word(const uint8_t* data, size_t size, size_t at)
{
    return at + 4 <= size ? byteorder::le32(data + at) : 0;
}

uint16_t half(const uint8_t* data, size_t size, size_t at)
{
    return at + 2 <= size ? byteorder::getU16(data + at, false) : 0;
}

} // namespace

AviMainHeader AviMainHeader::Read(const uint8_t* data, size_t size)
{
    AviMainHeader h;
    uint32_t* fields[] = {&h.dwMicroSecPerFrame, &h.dwMaxBytesPerSec, &h.dwPaddingGranularity, &h.dwFlags,
                          &h.dwTotalFrames,      &h.dwInitialFrames,  &h.dwStreams,            &h.dwSuggestedBufferSize,
                          &h.dwWidth,            &h.dwHeight};
    for (size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = word(data, size, 4 * i);
    return h;
}

void AviMainHeader::Write(uint8_t* out) const
{
    const uint32_t fields[] = {dwMicroSecPerFrame, dwMaxBytesPerSec, dwPaddingGranularity, dwFlags,
                               dwTotalFrames,      dwInitialFrames,  dwStreams,            dwSuggestedBufferSize,
                               dwWidth,            dwHeight};
    std::memset(out, 0, Size);
    for (size_t i = 0; i < std::size(fields); ++i)
        byteorder::putU32(out + 4 * i, fields[i], false);
}

AviStreamHeader AviStreamHeader::Read(const uint8_t* data, size_t size)
{
    AviStreamHeader h;
    h.fccType = word(data, size, 0);
    h.fccHandler = word(data, size, 4);
    h.dwFlags = word(data, size, 8);
    h.wPriority = half(data, size, 12);
    h.wLanguage = half(data, size, 14);
    uint32_t* fields[] = {&h.dwInitialFrames,       &h.dwScale,   &h.dwRate,      &h.dwStart, &h.dwLength,
                          &h.dwSuggestedBufferSize, &h.dwQuality, &h.dwSampleSize};
    for (size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = word(data, size, 16 + 4 * i);
    for (size_t i = 0; i < 4; ++i)
        h.rcFrame[i] = static_cast<int16_t>(half(data, size, 48 + 2 * i));
    return h;
}

void AviStreamHeader::Write(uint8_t* out) const
{
    std::memset(out, 0, Size);
    byteorder::putU32(out, fccType, false);
    byteorder::putU32(out + 4, fccHandler, false);
    byteorder::putU32(out + 8, dwFlags, false);
    byteorder::putU16(out + 12, wPriority, false);
    byteorder::putU16(out + 14, wLanguage, false);
    const uint32_t fields[] = {dwInitialFrames,       dwScale,   dwRate,      dwStart, dwLength,
                               dwSuggestedBufferSize, dwQuality, dwSampleSize};
    for (size_t i = 0; i < std::size(fields); ++i)
        byteorder::putU32(out + 16 + 4 * i, fields[i], false);
    for (size_t i = 0; i < 4; ++i)
        byteorder::putU16(out + 48 + 2 * i, static_cast<uint16_t>(rcFrame[i]), false);
}

int32_t AviChunkStream(uint32_t ckid)
{
    const auto a = static_cast<char>(ckid & 0xFF);
    const auto b = static_cast<char>((ckid >> 8) & 0xFF);
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return -1;
    return (a - '0') * 10 + (b - '0');
}

uint32_t AviChunkId(int32_t stream, uint32_t twocc)
{
    return uint32_t('0' + (stream / 10) % 10) | (uint32_t('0' + stream % 10) << 8) | (twocc & 0xFFFF0000u);
}
