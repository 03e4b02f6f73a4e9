#pragma once

// Camera memory and disk sizes as the camera dialogs show them. Memory sizes
// come in MiB; "MB" and "GB" in the texts are decimal units.

#include <cstdint>
#include <string>

int64_t MiBToDecimalMB(int64_t mib);
// Decimal MB rounded down to a multiple of 1000 from 10000 up, of 100 from 1000 up.
int32_t MemSizeToDecimalMB(int32_t mib);
// One segment of `segments` equal parts ("4.2GBx2", "134MBx4"); 0 or fewer segments count as 1.
std::string SegmentSizeText(int32_t mib, int32_t segments);
// The same from the exact decimal size, without the rounding of MemSizeToDecimalMB.
std::string SegmentSizeTextExact(int32_t mib, int32_t segments);
// "999 MB", "1.5 GB".
std::string DiskSizeText(int64_t bytes);
