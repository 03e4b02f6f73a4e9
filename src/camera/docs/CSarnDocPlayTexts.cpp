#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraWordHelpers.h"
#include "camera/docs/SarnDocWords.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

using namespace sarnwords;

namespace {

constexpr int32_t kPlayKneeParam = 3013;
constexpr int32_t kPlayGammaParam = 3012;
constexpr int32_t kPlayEnhanceParam = 3007;
constexpr int32_t kPlayWhiteBalanceParam = 3026;
constexpr int32_t kPlayChromaParam = 3002;
constexpr int32_t kPlayEstParam = 3041;
constexpr int32_t kPlayTriggerParam = 3024;
constexpr int32_t kPlayMethodParam = 3048;
constexpr int32_t kPlayAeParam = 3063;
constexpr int32_t kPlayCompatParam = 3064;
constexpr int32_t kPlayValueParam = 3022;
constexpr int32_t kCurrentBlockParam = 3044;
constexpr int32_t kBlockListParam = 3039;
constexpr int32_t kTriggerTimesParam = 3056;
constexpr int32_t kEventTimesParam = 3065;
constexpr int32_t kEventFramesParam = 3033;
constexpr int32_t kRecStateTextParam = 2001;
constexpr int32_t kPlayStateTextParam = 3001;
constexpr int32_t kPlayIIProtectParam = 3057;
constexpr int32_t kPlayGateTimeParam = 3050;
constexpr int32_t kPlayIIValueParam = 3052;
constexpr int32_t kPlayGateModeParam = 3054;
constexpr int32_t kPlayIIPairParam = 3055;
constexpr int16_t kBurstTrigger = 4;

} // namespace

std::string CSarnDoc::GetPlayKnee()
{
    if (!IsConnected())
        return CDevCtlDoc::GetPlayKnee();
    return KneeWord(GetParamShort(kPlayKneeParam));
}

std::string CSarnDoc::GetPlayGamma()
{
    if (!IsConnected())
        return CDevCtlDoc::GetPlayGamma();
    return GammaWord(GetParamShort(kPlayGammaParam));
}

std::string CSarnDoc::GetPlayEnhance()
{
    if (!IsConnected())
        return CDevCtlDoc::GetPlayEnhance();
    return EnhanceWord(GetParamShort(kPlayEnhanceParam));
}

std::string CSarnDoc::GetPlayWhiteBalance()
{
    // The recording's own colour type decides, not the camera's.
    if (GetColorType() == "BW")
        return "---";
    if (!IsConnected())
        return CDevCtlDoc::GetPlayWhiteBalance();
    return WhiteBalanceWord(GetParamShort(kPlayWhiteBalanceParam));
}

std::string CSarnDoc::GetPlayChroma()
{
    if (!IsConnected())
        return CDevCtlDoc::GetPlayChroma();
    if (GetCameraColorType() == "BW")
        return "---";
    return ChromaText(GetParamShort(kPlayChromaParam));
}

std::string CSarnDoc::GetPlayEstText()
{
    return IsConnected() ? OnOffCodeText(GetParamShort(kPlayEstParam)) : "---";
}

std::string CSarnDoc::GetPlayEstSyncText()
{
    return EstSyncText(GetPlayEstText());
}

std::string CSarnDoc::GetPlayTrigger()
{
    return IsConnected() ? TriggerModeText(GetParamShort(kPlayTriggerParam)) : "---";
}

std::string CSarnDoc::GetPlayRecModeText()
{
    if (!IsConnected() || IsPlayDataUnavailable())
        return "---";
    if (GetPlayTrigger() == "BURST")
        return "BURST";
    const bool oneBlock = GetBlockListSizeText() == "1";
    return RecModeWord(false, oneBlock ? 1 : 0, oneBlock && !GetEventFramesText().empty(),
                       GetParamShort(kPlayMethodParam) != 0);
}

std::string CSarnDoc::GetPlayAESettingText()
{
    return IsConnected() ? TrimText(GetParamText(kPlayAeParam)) : "---";
}

std::string CSarnDoc::GetPlayCompatModeValue()
{
    if (!IsConnected() || IsPlayDataUnavailable())
        return "---";
    return CompatValueOrDefault(GetParamText(kPlayCompatParam), GetDevType());
}

std::string CSarnDoc::GetPlayCompatModeText()
{
    return CompatValueToDisplay(GetPlayCompatModeValue());
}

std::string CSarnDoc::GetPlayValueText()
{
    return IsConnected() ? win::FormatString("%ld", static_cast<long>(GetParamLong(kPlayValueParam))) : "---";
}

std::string CSarnDoc::GetPlayBlockText()
{
    if (!IsConnected())
        return "---";
    return win::FormatString("%d", static_cast<int16_t>(GetParamLong(kCurrentBlockParam) & 0xFFFF));
}

std::string CSarnDoc::GetPlayFrameText()
{
    return IsConnected() ? win::FormatString("%ld", static_cast<long>(GetCurrentSegment())) : "---";
}

std::string CSarnDoc::GetRecordInfoText()
{
    return GetParamText(kBlockListParam);
}

std::string CSarnDoc::GetTrigTimeInfoText()
{
    if (!IsConnected())
        return "---";
    return IsPlayDataUnavailable() ? std::string() : GetParamText(kTriggerTimesParam);
}

std::string CSarnDoc::GetEventTimeInfoText()
{
    return IsConnected() ? GetParamText(kEventTimesParam) : std::string();
}

std::string CSarnDoc::GetBlockListEventText() const
{
    std::string text;
    for (const SbiBlock& block : blockList.blocks) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(block.first);
    }
    return text;
}

std::string CSarnDoc::GetEventFramesText()
{
    if (trigMode == kBurstTrigger)
        return GetBlockListEventText();
    if (blockList.mode == 2)
        return {};
    return GetParamText(kEventFramesParam);
}

std::string CSarnDoc::GetStateParamText()
{
    const int32_t state = camState_;
    if (state == 5 || state == 6 || state == 7)
        return GetParamText(kRecStateTextParam);
    if (IsPlayDataUnavailable())
        return "---";
    return GetParamText(kPlayStateTextParam);
}

bool CSarnDoc::IsIIProtectablePlay() const
{
    return IsConnected() && GetParamBool(kPlayIIProtectParam);
}

namespace {

// The playback side's image-intensifier texts are read only then.
bool PlayGateOpen(const CSarnDoc& doc)
{
    return doc.IsIIProtectablePlay() && !doc.IsPlayDataUnavailable();
}

} // namespace

std::string CSarnDoc::GetPlayIIGateTimeText() const
{
    return PlayGateOpen(*this) ? GateTimeText(GetParamLong(kPlayGateTimeParam)) : "---";
}

std::string CSarnDoc::GetPlayIIValue3052Text() const
{
    return PlayGateOpen(*this) ? CustomOrNumber(GetParamShort(kPlayIIValueParam)) : "---";
}

std::string CSarnDoc::GetPlayIIGateModeText() const
{
    if (!PlayGateOpen(*this))
        return "---";
    return GetParamShort(kPlayGateModeParam) == 1 ? "MULTI" : "SINGLE";
}

std::string CSarnDoc::GetPlayIIParam3055Text() const
{
    return PlayGateOpen(*this) ? GetParamText(kPlayIIPairParam) : "--- ---";
}

int CSarnDoc::RefreshPlayInfo()
{
    trigMode = TriggerModeFromText(GetPlayTrigger());
    int answer = 0;
    const std::string info = GetParamText(kBlockListParam);
    if (!info.empty()) {
        bool rebuilt = false;
        if (info != keptBlockListText_) {
            ParseBlockText(trigMode == kBurstTrigger ? 1 : 0, info);
            keptBlockListText_ = info;
            rebuilt = true;
        }
        answer = RefreshBlockRanges();
        if (answer == 1 || rebuilt)
            BuildBlockMarks(blockList);
    }
    trigTimeList.Parse(GetTrigTimeInfoText(), blockList.timeFormat);
    eventTimeList.Parse(GetEventTimeInfoText(), blockList.timeFormat);
    SetEstMode(static_cast<uint16_t>(EstModeCode(GetPlayEstText())));
    return answer;
}

bool CSarnDoc::SetEventMarksText(const std::string& text)
{
    const bool marked = CDevCtlDoc::LoadFrameMarkText(text);
    if (blockList.IsValid() && blockList.mode == 0)
        imageMarkSet.ParseList(BuildMarkText());
    return marked;
}
