#pragma once

// Small tables keyed by camera type codes, conversion output types and
// save-format words, and the display texts of time bases and save formats.

#include <cstdint>
#include <string>

// Bytes a recorded-data file of the camera type holds besides its frames;
// the code is trimmed and compared case-sensitively; 0 for unknown codes.
int32_t DeviceTypeToSizeFactor(const std::string& typeCode, bool g1r4);
// Conversion output type to the camera's save-format code; 0 when it has none.
int32_t OutputTypeToSaveFormat(int32_t outputType);
// Time-base code 1 to 4 as its display text; empty for other codes.
std::string TimeBaseText(int32_t code);
// "TVRS", "AVI", "MJPEG" as their file-type texts; empty for other words.
std::string SaveFormatText(const std::string& formatWord);
