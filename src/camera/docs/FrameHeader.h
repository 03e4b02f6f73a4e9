#pragma once

// The header a camera answers for one recorded frame (parameter 3070): hex
// digits that become a 36-byte buffer holding, big-endian, two time stamps
// of the frame (bytes 4-7 and 8-11: 6-bit minute and second, 10-bit
// milliseconds and microseconds) and their hundreds of nanoseconds (byte 31,
// low and high nibble).

#include <array>
#include <cstdint>
#include <string>

using FrameHeaderBytes = std::array<uint8_t, 36>;

// The rightmost 79 characters without blanks, "0000" appended.
std::string NormalizeFrameHeaderText(const std::string& text);
// False for an empty or odd-length text, one longer than the buffer, or a
// character that is not a hex digit; the buffer is then all zeros, so no
// half-read header is ever used.
bool HexToBytes(const std::string& text, uint8_t* buffer, size_t size);
// Both steps; false when the camera's text is no header.
bool ParseFrameHeader(const std::string& cameraText, FrameHeaderBytes& header);

// Nanoseconds within the second of time stamp 1 or 2.
int64_t FrameStampNanoseconds(const FrameHeaderBytes& header, int stamp);
// From the earlier header's second stamp to the later header's first, within
// one second (a later time below the earlier one has passed a second).
uint64_t FrameTimeDiff(const FrameHeaderBytes& later, const FrameHeaderBytes& earlier);
