#include "outside/tvrs/ContainerFormat.h"

#include "formats/ByteOrder.h"

#include <array>
#include <cstring>

namespace tvrs {

namespace {

// The container is little-endian throughout: the formats' byte-order
// helpers by the field's width.
template <class T>
void Put(std::byte* at, T value)
{
    auto* p = reinterpret_cast<uint8_t*>(at);
    if constexpr (sizeof(T) == 2)
        byteorder::putU16(p, static_cast<uint16_t>(value), false);
    else if constexpr (sizeof(T) == 4)
        byteorder::putU32(p, static_cast<uint32_t>(value), false);
    else
        byteorder::putU64(p, static_cast<uint64_t>(value), false);
}

template <class T>
T Get(const std::byte* at)
{
    const auto* p = reinterpret_cast<const uint8_t*>(at);
    if constexpr (sizeof(T) == 2)
        return static_cast<T>(byteorder::getU16(p, false));
    else if constexpr (sizeof(T) == 4)
        return static_cast<T>(byteorder::getU32(p, false));
    else
        return static_cast<T>(byteorder::getU64(p, false));
}

std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// Days from 2000-01-01 to a civil date and back (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 - 10957;
}

} // namespace

uint32_t BytesPerPixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat::Mono8:
        return 1;
    case PixelFormat::Mono16:
        return 2;
    case PixelFormat::Bgr24:
        return 3;
    }
    return 0;
}

bool IsKnownFormat(uint32_t code)
{
    return code >= 1 && code <= 3;
}

void EncodeHeader(const Header& h, std::span<std::byte, kHeaderSize> out)
{
    std::byte* p = out.data();
    std::memset(p, 0, kHeaderSize);
    std::memcpy(p, kMagic, sizeof kMagic);
    Put<uint16_t>(p + 8, h.version);
    Put<uint16_t>(p + 10, static_cast<uint16_t>(kHeaderSize));
    Put<uint32_t>(p + 12, static_cast<uint32_t>(h.format));
    Put<uint32_t>(p + 16, h.width);
    Put<uint32_t>(p + 20, h.height);
    Put<uint32_t>(p + 24, h.frameCount);
    Put<uint32_t>(p + 28, h.blockCount);
    Put<uint32_t>(p + 32, h.partNumber);
    Put<uint64_t>(p + 40, h.recordingId);
    Put<uint64_t>(p + 48, h.propertyOffset);
    Put<uint32_t>(p + 56, h.propertySize);
    Put<uint64_t>(p + 64, h.blockOffset);
    Put<uint64_t>(p + 72, h.indexOffset);
    Put<uint32_t>(p + 84, h.checksum);
}

bool DecodeHeader(std::span<const std::byte, kHeaderSize> in, Header& h)
{
    const std::byte* p = in.data();
    if (std::memcmp(p, kMagic, sizeof kMagic) != 0)
        return false;
    h.version = Get<uint16_t>(p + 8);
    h.format = static_cast<PixelFormat>(Get<uint32_t>(p + 12));
    h.width = Get<uint32_t>(p + 16);
    h.height = Get<uint32_t>(p + 20);
    h.frameCount = Get<uint32_t>(p + 24);
    h.blockCount = Get<uint32_t>(p + 28);
    h.partNumber = Get<uint32_t>(p + 32);
    h.recordingId = Get<uint64_t>(p + 40);
    h.propertyOffset = Get<uint64_t>(p + 48);
    h.propertySize = Get<uint32_t>(p + 56);
    h.blockOffset = Get<uint64_t>(p + 64);
    h.indexOffset = Get<uint64_t>(p + 72);
    h.checksum = Get<uint32_t>(p + 84);
    return true;
}

void EncodeBlock(const BlockRecord& b, std::span<std::byte, kBlockRecordSize> out)
{
    std::byte* p = out.data();
    std::memset(p, 0, kBlockRecordSize);
    Put<int16_t>(p, b.number);
    Put<int32_t>(p + 4, b.first);
    Put<int32_t>(p + 8, b.last);
    Put<int32_t>(p + 12, b.triggerFrame);
    Put<uint32_t>(p + 16, b.firstIndex);
    Put<int64_t>(p + 24, b.timeUs);
}

BlockRecord DecodeBlock(std::span<const std::byte, kBlockRecordSize> in)
{
    const std::byte* p = in.data();
    BlockRecord b;
    b.number = Get<int16_t>(p);
    b.first = Get<int32_t>(p + 4);
    b.last = Get<int32_t>(p + 8);
    b.triggerFrame = Get<int32_t>(p + 12);
    b.firstIndex = Get<uint32_t>(p + 16);
    b.timeUs = Get<int64_t>(p + 24);
    return b;
}

void EncodeIndexEntry(const IndexEntry& e, std::span<std::byte, kIndexEntrySize> out)
{
    std::byte* p = out.data();
    std::memset(p, 0, kIndexEntrySize);
    Put<uint64_t>(p, e.offset);
    Put<uint32_t>(p + 8, e.size);
    Put<uint16_t>(p + 12, e.flags);
    Put<int16_t>(p + 14, e.block);
    Put<int32_t>(p + 16, e.frame);
    Put<uint32_t>(p + 20, e.exposureNs);
    Put<int64_t>(p + 24, e.timeUs);
}

IndexEntry DecodeIndexEntry(std::span<const std::byte, kIndexEntrySize> in)
{
    const std::byte* p = in.data();
    IndexEntry e;
    e.offset = Get<uint64_t>(p);
    e.size = Get<uint32_t>(p + 8);
    e.flags = Get<uint16_t>(p + 12);
    e.block = Get<int16_t>(p + 14);
    e.frame = Get<int32_t>(p + 16);
    e.exposureNs = Get<uint32_t>(p + 20);
    e.timeUs = Get<int64_t>(p + 24);
    return e;
}

uint32_t Crc32(std::span<const std::byte> bytes, uint32_t crc)
{
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    crc = ~crc;
    for (std::byte b : bytes)
        crc = table[(crc ^ static_cast<uint32_t>(b)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

CivilTime ToCivil(int64_t timeUs)
{
    constexpr int64_t kDayUs = 86'400'000'000;
    int64_t days = timeUs / kDayUs;
    int64_t rest = timeUs % kDayUs;
    if (rest < 0) {
        rest += kDayUs;
        --days;
    }
    const int64_t z = days + 10957 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    CivilTime t{};
    t.year = y;
    t.month = m;
    t.day = d;
    t.hour = static_cast<int>(rest / 3'600'000'000);
    t.minute = static_cast<int>(rest / 60'000'000 % 60);
    t.second = static_cast<int>(rest / 1'000'000 % 60);
    t.ms = static_cast<int>(rest / 1000 % 1000);
    t.us = static_cast<int>(rest % 1000);
    return t;
}

int64_t FromCivil(const CivilTime& t)
{
    const int64_t days = DaysFromCivil(t.year, t.month, t.day);
    return ((days * 24 + t.hour) * 60 + t.minute) * 60'000'000 + int64_t{t.second} * 1'000'000 + t.ms * 1000 + t.us;
}

} // namespace tvrs
