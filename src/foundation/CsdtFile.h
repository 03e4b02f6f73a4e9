#pragma once

// Side files holding a setting value too long for an ini line: a 16-byte
// little-endian header (magic "CSDT", version 0x00010000 or later, payload
// length, reserved 0), then the payload bytes. The setting itself is
// hexadecimal text; the file holds its bytes.

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr uint32_t kCsdtMagic = 0x54445343u; // "CSDT"
inline constexpr uint32_t kCsdtVersion = 0x00010000u;
inline constexpr size_t kCsdtHeaderSize = 16;
// A codec's state takes kilobytes; a side file past this is refused unread.
inline constexpr uint64_t kMaxCsdtFileBytes = 16ull << 20;

// Writes the bytes of the hex text (a last odd digit is dropped) through a
// temporary file renamed into place; false, with any existing file left
// untouched, for an empty text or a failed write.
bool WriteCsdtFile(const std::string& hexText, const std::string& path);
// Sets `hexText` to the payload as upper-case hex. A payload length of 0
// leaves `hexText` as it was. False for a missing file, a bad header, or a
// length that the file does not hold.
bool ReadCsdtFile(std::string& hexText, const std::string& path);
// Deletes the side file of a data file (its extension replaced by ".csdt"); a
// missing side file is no error.
void DeleteCsdtFile(const std::string& dataFilePath);

// The checks ReadCsdtFile makes, on a file image in memory.
bool DecodeCsdt(std::string_view fileBytes, std::string& hexText);
