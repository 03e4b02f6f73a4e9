#pragma once

// The names under which movie compressors are shown and stored. The
// compressors are the program's own codec table; a FOURCC it lacks is named
// by the "does not exist" text, which the caller may show.

#include <cstdint>
#include <string>

namespace conversion {

// "(Uncompressed)" for "DIB ", else the codec's description; false with the
// "does not exist" text as the name when the table has no such codec.
bool GetCodecDisplayName(uint32_t fourcc, std::string& name);
// Whether a stored compressor name is "(Uncompressed)" in either language:
// the name is kept in the language it was chosen in.
bool IsUncompressedName(const std::string& name);
// The built-in Motion-JPEG name when mjpegFlag is set; a missing "mjpg" or
// "MJPG" codec falls back to it (flag 1, fourcc "MJPG").
bool GetCodecName(int32_t& mjpegFlag, uint32_t& fourcc, std::string& name);
bool GetCodecNameOrMjpeg(int32_t mjpegFlag, uint32_t fourcc, std::string& name);

} // namespace conversion
