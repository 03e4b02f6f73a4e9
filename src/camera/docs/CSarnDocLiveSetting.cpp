#include "camera/docs/CSarnDoc.h"

#include "camparam/NumericSettingParams.h"
#include "docview/CameraMenuCommandIds.h"

namespace {

constexpr int32_t kLiveSettingParam = 1065;
constexpr int32_t kRecFrameSizeParam = 2004;
constexpr int32_t kPlayFrameSizeParam = 3006;

enum StateCode : int32_t {
    kWait = 2,
    kReady = 3,
    kPlay = 4,
    kSave = 8,
    kLoop = 18,
    kFatal = 19,
    kBusy = 20,
};

} // namespace

int CSarnDoc::ForceFullResolution(bool on)
{
    uint32_t command = kCmdLiveFull;
    if (on)
        savedLiveSetting_.Parse(GetParamText(kLiveSettingParam));
    else if (savedLiveSetting_.Divisor == 2)
        command = kCmdLiveHalf;
    else if (savedLiveSetting_.Divisor == 4)
        command = kCmdLiveQuarter;
    if (!liveResolutionCommand_)
        return 0;
    liveResolutionCommand_(command);
    return 1;
}

std::string CSarnDoc::GetLiveSettingText(int32_t state)
{
    const std::string text = GetParamText(kLiveSettingParam);
    if (text.empty())
        return text;
    const int32_t s = state == -1 ? GetStatusCode() : state;
    if (s == kWait || s == kFatal || s == kBusy)
        return text;
    // The states that show the held recording take its size, when there is one.
    const bool showsRecording = s == kReady || s == kPlay || s == kSave || s == kLoop;
    const int32_t sizeParam = showsRecording && !IsPlayDataUnavailable() ? kPlayFrameSizeParam : kRecFrameSizeParam;
    const auto size = static_cast<uint32_t>(GetParamLong(sizeParam));
    if (size == 0)
        return text;
    CLiveSettingParam setting(text);
    setting.Value3 = static_cast<int32_t>(size >> 16);
    setting.Value4 = static_cast<int32_t>(size & 0xFFFF);
    return setting.ToString();
}

int CSarnDoc::WriteLiveSetting(const std::string& text)
{
    // The write compares first: a text the camera holds already answers 1.
    return SetParamText(kLiveSettingParam, text);
}
