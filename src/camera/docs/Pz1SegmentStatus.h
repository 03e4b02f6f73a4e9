#pragma once

// The status byte a PZ camera keeps per memory segment (parameter 1138) and
// the code the multi-camera bar turns into the segment's icon.
//
// Status byte: bits 0-3 the state (0 empty, 1 valid, 2 recording, 3
// playing, 4 saving, 5 downloading; 6 to 15 count as 6), 0x10 locked, 0x20
// download, 0x40 save and 0x80 recording reserved.

#include <cstdint>

constexpr uint8_t kPz1SegmentLockedBit = 0x10;
constexpr uint8_t kPz1DownloadReservedBit = 0x20;

// state x 1000 + locked x 100 + current x 10 + the reservation digit: 0
// none, 1 recording, 2 save, 3 download, 4 a conflict or a reservation the
// state does not allow. current: the camera records into this segment.
int32_t Pz1SegmentStatusKey(uint8_t status, bool current);
