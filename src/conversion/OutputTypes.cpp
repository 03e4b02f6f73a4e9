#include "conversion/OutputTypes.h"

#include <algorithm>
#include <strings.h>

namespace conversion {

const std::vector<OutputTypeRow>& OutputTypeTable()
{
    static const std::vector<OutputTypeRow> rows {
        {kTypeAvi, "avi", "avi", "AVI Files (*.avi)", "|*.avi|"},
        {kTypeAviMono, "avi", "avi", "AVI (Monochrome) Files (*.avi)", "|*.avi|"},
        {kTypeTiffMono8, "mn8t", "tif", "TIFF (Monochrome  8bit) Sequence (*.tif)", "|*.tif|"},
        {kTypeTiff24, "tif", "tif", "TIFF (24bit) Sequence (*.tif)", "|*.tif|"},
        {kTypeBmpMono, "", "bmp", "BMP (Monochrome) Sequence (*.bmp)", "|*.bmp|"},
        {kTypeBmp24, "bmp", "bmp", "BMP (24bit) Sequence (*.bmp)", "|*.bmp|"},
        {kTypeJpeg, "jpg", "jpg", "JPEG Sequence (*.jpg)", "|*.jpg|"},
        {kTypeTiff16Raw, "raw", "tif", "TIFF16 (RAW) Sequence (*.tif)", "|*.tif|"},
        {kTypeTiff16Mono, "mn16t", "tif", "TIFF16 (Monochrome 16bit) Sequence (*.tif)", "|*.tif|"},
        {kTypeTiff48, "cl48t", "tif", "TIFF48 (48bit) Sequence (*.tif)", "|*.tif|"},
        {kTypeRecorded, "tvr", "tvr", "Tvrs Files (*.tvr)", "|*.tvr|"},
        {kTypeTableEnd, "", "", "", ""},
    };
    return rows;
}

bool GetOutputTypeExt(int32_t type, std::string& ext)
{
    for (const auto& row : OutputTypeTable()) {
        if (row.code == kTypeTableEnd)
            break;
        if (row.code == type) {
            ext = row.extension;
            return true;
        }
    }
    return false;
}

std::string FileExtOfType(int32_t type)
{
    switch (type) {
    case kTypeAvi:
    case kTypeAviMono:
        return "avi";
    case kTypeTiff24:
    case kTypeTiffMono8:
    case kTypeTiff16Raw:
    case kTypeTiff16Mono:
    case kTypeTiff48:
        return "tif";
    case kTypeBmp24:
    case kTypeBmpMono:
        return "bmp";
    case kTypeJpeg:
        return "jpg";
    default:
        return "tvr";
    }
}

int32_t ExtToOutputType(const std::string& ext)
{
    static const struct {
        const char* ext;
        int32_t type;
    } order[] = {{"tvr", kTypeRecorded}, {"avi", kTypeAvi}, {"tif", kTypeTiff24}, {"jpg", kTypeJpeg},
                 {"bmp", kTypeBmp24}};
    for (const auto& entry : order)
        if (strcasecmp(ext.c_str(), entry.ext) == 0)
            return entry.type;
    return -1;
}

bool IsImageSequenceType(int32_t type)
{
    return type != kTypeAvi && type != kTypeAviMono && type != kTypeRecorded && type >= kTypeAvi && type <= kTypeAviMono;
}

int32_t GetOutputBitDepth(int32_t type)
{
    switch (type) {
    case kTypeBmpMono:
    case kTypeTiffMono8:
    case kTypeAviMono:
        return 8;
    case kTypeTiff16Raw:
    case kTypeTiff16Mono:
        return 16;
    case kTypeTiff48:
        return 48;
    default:
        return 24;
    }
}

int32_t GetOutputChannels(int32_t type)
{
    switch (type) {
    case kTypeBmpMono:
    case kTypeTiffMono8:
    case kTypeAviMono:
    case kTypeTiff16Raw:
    case kTypeTiff16Mono:
        return 1;
    default:
        return 3;
    }
}

std::string GetOutputColorText(int32_t type)
{
    switch (type) {
    case kTypeBmpMono:
    case kTypeTiffMono8:
    case kTypeAviMono:
    case kTypeTiff16Mono:
        return "BW";
    case kTypeTiff16Raw:
        return "RAW2";
    default:
        return "RGB";
    }
}

int32_t JpegQualityPercent(int32_t quality)
{
    // One scale everywhere (percent x 100): a quality of 100 means 1 %, not
    // 100 %, so that a stored setting reads the same in every writer.
    return std::clamp(quality / 100, 1, 100);
}

} // namespace conversion
