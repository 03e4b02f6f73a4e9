#include "camparam/CameraDocQuery.h"

#include "foundation/StringSplit.h"

bool IsFrameAreaMultiple(const CameraDocQuery& doc, int32_t bitDepth, const std::string& sizeText)
{
    int32_t width = 0;
    int32_t height = 0;
    ParseSizeText(sizeText, width, height);
    const int64_t unit = doc.GetFrameAreaUnit(bitDepth);
    if (unit == 0)
        return false;
    return static_cast<int64_t>(width) * height % unit == 0;
}
