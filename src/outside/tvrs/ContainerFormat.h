#pragma once

// The byte layout of our recorded-data container (FORMAT.md beside this
// file): fixed little-endian records, a text property section and a CRC-32
// over everything but the frame data.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tvrs {

inline constexpr char kMagic[8] = {'V', 'A', 'R', 'I', 'R', 'T', 'V', 'R'};
inline constexpr uint16_t kFormatVersion = 1;
inline constexpr uint32_t kHeaderSize = 88;
inline constexpr uint32_t kBlockRecordSize = 32;
inline constexpr uint32_t kIndexEntrySize = 32;
// Limits that keep a hostile header from asking for unbounded memory: the
// block and image limits are what 16-bit block numbers and cut-out corners
// can address; the property section holds texts, not data, but as many as
// five per block (its item, trigger and event texts), so a recording at the
// block limit must still fit.
inline constexpr uint32_t kMaxBlocks = 32767;
inline constexpr uint32_t kMaxSide = 32767;
inline constexpr uint32_t kMaxPropertyBytes = 16u << 20;

enum class PixelFormat : uint32_t { Mono8 = 1, Mono16 = 2, Bgr24 = 3 };

uint32_t BytesPerPixel(PixelFormat format);
bool IsKnownFormat(uint32_t code);

// Frame flag word bits (the per-frame flag query answers this word).
inline constexpr uint16_t kFlagEventMask = 0x0003;
inline constexpr uint16_t kFlagSignalMask = 0x003C;
inline constexpr uint16_t kFlagTimeValid = 0x0040;

struct Header {
    uint16_t version = kFormatVersion;
    PixelFormat format = PixelFormat::Mono8;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t frameCount = 0;
    uint32_t blockCount = 0;
    uint32_t partNumber = 1;
    uint64_t recordingId = 0;
    uint64_t propertyOffset = 0;
    uint32_t propertySize = 0;
    uint64_t blockOffset = 0;
    uint64_t indexOffset = 0;
    uint32_t checksum = 0;

    uint64_t FrameBytes() const { return uint64_t{width} * height * BytesPerPixel(format); }
};

// One recording block: its frame numbers, its trigger frame and the time of
// its frame 0 (microseconds from 2000-01-01 00:00:00).
struct BlockRecord {
    int16_t number = 0;
    int32_t first = 0;
    int32_t last = -1;
    int32_t triggerFrame = 0;
    uint32_t firstIndex = 0;
    int64_t timeUs = 0;

    // In 64 bits: a block from INT32_MIN to INT32_MAX spans 2^32 frames,
    // which a 32-bit count would take for none.
    uint64_t FrameCount() const { return last >= first ? static_cast<uint64_t>(int64_t{last} - first + 1) : 0; }
};

struct IndexEntry {
    uint64_t offset = 0;
    uint32_t size = 0;
    uint16_t flags = 0;
    int16_t block = 0;
    int32_t frame = 0;
    uint32_t exposureNs = 0;
    int64_t timeUs = 0;
};

void EncodeHeader(const Header& header, std::span<std::byte, kHeaderSize> out);
// False without the magic; the caller checks versions and limits.
bool DecodeHeader(std::span<const std::byte, kHeaderSize> in, Header& header);
void EncodeBlock(const BlockRecord& block, std::span<std::byte, kBlockRecordSize> out);
BlockRecord DecodeBlock(std::span<const std::byte, kBlockRecordSize> in);
void EncodeIndexEntry(const IndexEntry& entry, std::span<std::byte, kIndexEntrySize> out);
IndexEntry DecodeIndexEntry(std::span<const std::byte, kIndexEntrySize> in);

// CRC-32 (the zlib polynomial), continued from `crc`.
uint32_t Crc32(std::span<const std::byte> bytes, uint32_t crc = 0);
// The header bytes the checksum covers: all but the checksum field itself.
inline constexpr uint32_t kChecksummedHeaderBytes = 84;

// Calendar texts of a time in microseconds from 2000-01-01.
struct CivilTime {
    int year, month, day, hour, minute, second, ms, us;
};
CivilTime ToCivil(int64_t timeUs);
int64_t FromCivil(const CivilTime& time);

} // namespace tvrs
