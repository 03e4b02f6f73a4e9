// The family operations of the camera document interface that the
// third-generation cameras answer plainly: recording and playback texts read
// straight from their parameters, and neutral answers where these cameras
// have nothing to offer.

#include "camera/docs/CSarnDoc.h"

#include <cstdlib>

namespace {

constexpr int32_t kRecSizeParam = 2028;
constexpr int32_t kPlayRateParam = 3029;
constexpr int32_t kPlaySizeParam = 3030;

} // namespace

int CSarnDoc::ApplyPlayRate(const std::string& rateText)
{
    return SetPlaySpeed(rateText);
}

bool CSarnDoc::IsBurstRecording()
{
    return GetRecTrigger() == "BURST";
}

int CSarnDoc::RefreshShutterInfo()
{
    RefreshShutterSettings();
    return 1;
}

int CSarnDoc::UpdateShutterTableIndex()
{
    return 1;
}

int CSarnDoc::RefreshCachedSettings()
{
    return 1;
}

int CSarnDoc::SetCameraPlayRateText(const std::string& text)
{
    return SetPlaySpeed(text);
}

std::string CSarnDoc::GetCameraPlayRateText()
{
    return IsConnected() ? GetPlaySpeedText() : "---";
}

int CSarnDoc::SwitchSegment(int32_t segment)
{
    return SelectSegment(segment) ? 1 : 0;
}

int CSarnDoc::SendTextCommand(int32_t node, int32_t id, const std::string& text)
{
    if (!access_.Control())
        return 0;
    return access_.Control()->RunCmd161(static_cast<int16_t>(node), text, id);
}

int CSarnDoc::Save2()
{
    return 0;
}

double CSarnDoc::GetFrameRateFactor()
{
    return 1.0;
}

int32_t CSarnDoc::GetFrameRateDivisor()
{
    return 1;
}

int32_t CSarnDoc::GetRecFrameRateValue()
{
    return static_cast<int32_t>(std::strtol(GetRecFrameRateStr().c_str(), nullptr, 10));
}

std::string CSarnDoc::GetPlayFrameRateStr()
{
    return IsConnected() ? GetParamText(kPlayRateParam) : "---";
}

std::string CSarnDoc::GetPlayFrameSizeStr()
{
    return IsConnected() ? GetParamText(kPlaySizeParam) : "---";
}

std::string CSarnDoc::GetPlayParam3005Text()
{
    return "---";
}

std::string CSarnDoc::GetRecFrameSizeStr()
{
    return IsConnected() ? GetParamText(kRecSizeParam) : "---";
}
