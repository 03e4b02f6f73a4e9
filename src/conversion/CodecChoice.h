#pragma once

// The compressors an AVI conversion may use, from the program's codec table,
// and whether one takes the conversion's 24-bit frames.

#include "formats/AviTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace conversion {

inline constexpr uint32_t kFourccDib = 0x20424944; // "DIB "

// The compressors to offer: "DIB " (uncompressed) first, then the table's
// codecs that compress, each with its description.
std::vector<CodecInfo> ChoosableCompressors();
// Whether the compressor of the FOURCC takes 24-bit frames of that size;
// "DIB " always does.
bool CompressesRgb24(uint32_t fourcc, int32_t width, int32_t height);

} // namespace conversion
