// The live image of the PZ cameras: the live resolution (1121: a mode word
// "FULL", "VIDEO" or "VALUE" and two numbers) and the live ratio (1131:
// "x1", "1/2" or "1/4"), the full-resolution switch between them, and the
// check that a live bitmap shows the whole sensor.

#include "camera/docs/CPZ1Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "camparam/NumericSettingParams.h"
#include "foundation/DebugTrace.h"
#include "camera/sdk/CLiveData.h"

#include <cstdlib>

namespace {

constexpr int32_t kVideoSizeParam = 1617;
// The numbers the live resolution gets back when full resolution ends.
constexpr int32_t kRestoredWidth = 2560;
constexpr int32_t kRestoredHeight = 1920;

int32_t FieldNumber(const camsdk::CLiveData& live, int index)
{
    return static_cast<int32_t>(std::strtol(live.GetField(index).c_str(), nullptr, 10));
}

} // namespace

std::string CPZ1Doc::UpdateLiveRatioText()
{
    const std::string word = GetLiveRatio();
    liveRatioText_ = word == "x1" ? std::string("1/1") : word;
    return liveRatioText_;
}

void CPZ1Doc::UpdateFullResolutionFlag()
{
    std::string mode;
    int32_t first = 0;
    int32_t second = 0;
    GetLiveResolution(mode, first, second);
    fullResolution_ = mode == "FULL";
}

int CPZ1Doc::SwitchFullResolution(bool on)
{
    if (on) {
        int32_t width = 0;
        int32_t height = 0;
        GetLiveResolution(savedLiveResolution_, width, height);
        savedLiveRatio_ = GetLiveRatio();
        SetLiveResolution("FULL", width, height);
        UpdateFullResolutionFlag();
        return SetLiveRatio("x1");
    }
    if (savedLiveResolution_.empty() || savedLiveRatio_.empty())
        return 0;
    // The kept words stay, so a second switch off writes them again.
    SetLiveResolution(savedLiveResolution_, kRestoredWidth, kRestoredHeight);
    UpdateFullResolutionFlag();
    return SetLiveRatio(savedLiveRatio_);
}

int CPZ1Doc::ForceFullResolution(bool on)
{
    if (!Host().FullResolutionLiveOnConnect())
        return SwitchFullResolution(on);
    SetFullResLive(on);
    return 1;
}

bool CPZ1Doc::CheckLiveRatio()
{
    const int32_t a = FamilyLiveBitmapWidth();
    const int32_t b = FamilyLiveBitmapHeight();
    camsdk::CLiveData live;
    live.SetText(GetLiveInfoText());
    const int32_t fh = FieldNumber(live, 8);
    const int32_t fv = FieldNumber(live, 9);
    if (fh <= 0 || fv <= 0) {
        DebugTraceFormat(0, "CPZ1Doc::CheckLiveRatio() no ratio in the live record [%s]\n",
                         GetLiveInfoText().c_str());
        return false;
    }
    // In 64 bits: a large bitmap times 65536 does not fit in 32.
    const int64_t sw = (static_cast<int64_t>(a) * 65536 + fh / 2) / fh;
    const int64_t sh = (static_cast<int64_t>(b) * 65536 + fv / 2) / fv;
    DebugTraceFormat(0, "CPZ1Doc::CheckLiveRatio() LiveBmp[%ldx%ld], Ratio[%d,%d], CalcSrc[%ldx%ld]\n", long(a),
                     long(b), int(fh), int(fv), long(sw), long(sh));
    const int32_t mode = GetRecWindowMode();
    return sw == GetSensorWidth(mode) && sh == GetSensorHeight(mode);
}

void CPZ1Doc::GetLiveImageSize(int32_t& width, int32_t& height)
{
    std::string mode;
    int32_t first = 0;
    int32_t second = 0;
    GetLiveResolution(mode, first, second);
    width = height = 0;
    if (mode == "VIDEO") {
        const CDispModeParam video(GetParamText(kVideoSizeParam));
        width = video.Value1;
        height = video.Value2;
    } else if (mode == "VALUE") {
        width = first;
        height = second;
    } else if (mode == "FULL") {
        const int32_t windowMode = GetRecWindowMode();
        width = GetSensorWidth(windowMode);
        height = GetSensorHeight(windowMode);
        const std::string ratio = GetLiveRatio();
        const int32_t divisor = ratio == "1/2" ? 2 : ratio == "1/4" ? 4 : 1;
        width /= divisor;
        height /= divisor;
    }
}
