#pragma once

// The output types a conversion writes (codes 1 to 11), the table the save
// dialogs list them from, and each type's file extension and pixel form.

#include <cstdint>
#include <string>
#include <vector>

namespace conversion {

inline constexpr int32_t kTypeAvi = 1;
inline constexpr int32_t kTypeTiff24 = 2;
inline constexpr int32_t kTypeBmp24 = 3;
inline constexpr int32_t kTypeJpeg = 4;
inline constexpr int32_t kTypeRecorded = 5;
inline constexpr int32_t kTypeBmpMono = 6;
inline constexpr int32_t kTypeTiffMono8 = 7;
inline constexpr int32_t kTypeTiff16Raw = 8;
inline constexpr int32_t kTypeTiff16Mono = 9;
inline constexpr int32_t kTypeTiff48 = 10;
inline constexpr int32_t kTypeAviMono = 11;
inline constexpr int32_t kTypeTableEnd = 12;

struct OutputTypeRow {
    int32_t code;
    const char* key;
    const char* extension;
    const char* filterText;
    const char* filterPattern;
};

// The rows in the order they are offered, ending with the kTypeTableEnd row.
const std::vector<OutputTypeRow>& OutputTypeTable();

// The extension of a type code from the table; false (ext unchanged) for a
// code the table lacks.
bool GetOutputTypeExt(int32_t type, std::string& ext);
// The extension a job of that type writes: "tvr" for any code outside the
// image and movie types.
std::string FileExtOfType(int32_t type);
// "tvr", "avi", "tif", "jpg", "bmp" (letter case ignored) to 5, 1, 2, 4, 3;
// -1 for any other text.
int32_t ExtToOutputType(const std::string& ext);
// One file per frame (true) or one file per job.
bool IsImageSequenceType(int32_t type);

int32_t GetOutputBitDepth(int32_t type);
int32_t GetOutputChannels(int32_t type);
std::string GetOutputColorText(int32_t type);

// The JPEG quality (1..100) of a stored quality on the 0..10000 scale.
int32_t JpegQualityPercent(int32_t quality);

} // namespace conversion
