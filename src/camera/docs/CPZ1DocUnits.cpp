// The frame-size units of the PZ models and the dual recording mode, in
// which the camera records two segments at once at half the rate each.

#include "camera/docs/CPZ1Doc.h"

#include "camera/docs/PzFrameUnits.h"
#include "camparam/ValueListParams.h"
#include "platform/win/Format.h"

#include <cstdlib>

namespace {

constexpr int32_t kSaveRangeParam = 2118;

} // namespace

int32_t CPZ1Doc::FrameAreaUnitOf(int32_t bitDepth)
{
    return PzFrameAreaUnit(bitDepth, GetCamParam1653Text() == "ON");
}

void CPZ1Doc::GetFrameSizeUnits(int32_t& width, int32_t& height, bool binned)
{
    PzFrameSizeUnits(width, height, binned, GetModelNumber());
    if (IsSetting929On())
        PzRaiseToDepthUnits(width, height, static_cast<int32_t>(std::strtol(GetRecBitDepthText().c_str(), nullptr, 10)),
                            binned, GetCamParam1653Text() == "ON");
}

std::string CPZ1Doc::GetPlayFrameRateStr()
{
    const std::string text = CBZ8Doc::GetPlayFrameRateStr();
    if (!IsDualPlayMode())
        return text;
    return win::FormatString("%ld", std::strtol(text.c_str(), nullptr, 10) / 2);
}

std::string CPZ1Doc::GetPlayFrameRateStrFull()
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
