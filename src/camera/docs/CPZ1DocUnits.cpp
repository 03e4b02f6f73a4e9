// The frame-size units of the PZ models and the dual recording mode, in
// which the camera records two segments at once at half the rate each.

#include "camera/docs/CPZ1Doc.h"

#include "camera/docs/PzFrameUnits.h"
#include "camparam/PzCalcFszParam.h"
#include "camparam/ValueListParams.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t kSaveRangeParam = 2118;

} // namespace

namespace {

// Each unit raised to the one the bit depth needs, while trigger reset (the
// extended recording mode) is on.
void RaiseForBitDepth(CPZ1Doc& doc, int32_t& width, int32_t& height, bool binned)
{
    if (!doc.IsSetting929On())
        return;
    const int32_t depth = static_cast<int32_t>(std::strtol(doc.GetRecBitDepthText().c_str(), nullptr, 10));
    int32_t depthWidth = width;
    int32_t depthHeight = height;
    PzBitDepthUnits(depthWidth, depthHeight, depth, binned, doc.GetCamParam1653Text() == "ON");
    width = std::max(width, depthWidth);
    height = std::max(height, depthHeight);
}

} // namespace

int32_t CPZ1Doc::FrameAreaUnitOf(int32_t bitDepth)
{
    return PzFrameAreaUnit(bitDepth, GetCamParam1653Text() == "ON");
}

void CPZ1Doc::GetFrameSizeUnitsFor(int32_t& width, int32_t& height, bool binned)
{
    width = binned ? 128 : 64;
    height = MinHeightOf(binned, GetModelNumber());
    RaiseForBitDepth(*this, width, height, binned);
}

std::string CPZ1Doc::GetPlayFrameRateStr()
{
    const std::string text = CBZ8Doc::GetPlayFrameRateStr();
    if (!IsDualPlayMode())
        return text;
    return win::FormatString("%ld", std::strtol(text.c_str(), nullptr, 10) / 2);
}

std::string CPZ1Doc::GetDualPlayFrameRateText()
{
    const std::string text = CBZ8Doc::GetPlayFrameRateStr();
    if (!IsDualPlayMode())
        return text;
    return win::FormatString("%ld", std::strtol(text.c_str(), nullptr, 10));
}

int CPZ1Doc::SyncDualSegments()
{
    if (!IsDualRecMode() || GetSegmentCount() <= 1)
        return 1;
    SaveRangeParam range;
    range.Parse(GetParamText(kSaveRangeParam));
    const int32_t live = GetLiveSegment();
    const int32_t first = live % 2 != 0 ? live : live - 1;
    if (live != range.Value1) {
        range.Value1 = first;
        range.Value2 = first + 1;
        Host().LockMainWindow(true);
        SetParamText(kSaveRangeParam, range.ToString());
        Host().LockMainWindow(false);
    }
    return 1;
}
