#include "camera/docs/CSarnV5Doc.h"

#include <map>

// Memory segments of the camera (recording 2500, play 3500, count 1069),
// the status refresh and READY wait, and the camera clock.

namespace {

constexpr int32_t kSegmentCountParam = 1069;
constexpr int32_t kRecSegmentParam = 2500;
constexpr int32_t kPlaySegmentParam = 3500;
constexpr int32_t kStatusParam = 1502;
constexpr int32_t kClockParam = 1001;
constexpr uint32_t kReadyPollMs = 500;

int32_t AtLeastOne(int32_t segment)
{
    return segment <= 0 ? 1 : segment;
}

} // namespace

int CSarnV5Doc::GetSegmentCount() const
{
    return IsConnected() ? GetParamLong(kSegmentCountParam) : 1;
}

int32_t CSarnV5Doc::GetRecSegment()
{
    return AtLeastOne(GetParamLong(kRecSegmentParam));
}

int32_t CSarnV5Doc::GetPlaySegment()
{
    return AtLeastOne(GetParamLong(kPlaySegmentParam));
}

int32_t CSarnV5Doc::GetCurrentSegment()
{
    if (IsReady() || IsPlay() || IsLoop())
        return GetPlaySegment();
    if (IsArm() || IsRec() || IsView())
        return GetRecSegment();
    return static_cast<int32_t>(defaultSegment_);
}

std::string CSarnV5Doc::GetPlaySegmentText()
{
    if (!IsConnected())
        return CDevCtlDoc::GetPlaySegmentText();
    return std::to_string(GetPlaySegment());
}

int CSarnV5Doc::SwitchSegment(int32_t segment)
{
    if (Host().IsOperationRunning())
        return 0;
    const int32_t previous = GetCurrentSegment();
    if (segment > GetSegmentCount())
        return 0;
    segmentChanging_ = true;
    savedPlayData_ = IsPlayDataUnavailable() ? 1 : 0;
    savedSegment_ = previous;
    // Only the play side's answer counts: the camera may refuse the recording
    // segment while it takes the play segment.
    SetParamLong(kRecSegmentParam, segment);
    const int result = SetParamLong(kPlaySegmentParam, segment);
    if (result == 1) {
        SelectSegInfo(previous);
        savedPlayData_ = IsPlayDataUnavailable() ? 1 : 0;
        savedSegment_ = GetCurrentSegment();
        AfterSegmentChange();
        UpdateCurSegInfo();
        OnRecSegmentsChanged({{previous, 1}, {segment, 1}}, previous, segment);
    }
    AfterRecSegmentChange();
    segmentChanging_ = false;
    return result;
}

int CSarnV5Doc::SwitchPlaySegment(int32_t segment)
{
    const int32_t previous = GetPlaySegment();
    if (segment > GetSegmentCount())
        return 0;
    segmentChanging_ = true;
    savedPlayData_ = IsPlayDataUnavailable() ? 1 : 0;
    savedSegment_ = previous;
    const int result = SetParamLong(kPlaySegmentParam, segment);
    if (result == 1) {
        SelectSegInfo(previous);
        savedPlayData_ = IsPlayDataUnavailable() ? 1 : 0;
        savedSegment_ = GetCurrentSegment();
        AfterSegmentChange();
        UpdateCurSegInfo();
    }
    segmentChanging_ = false;
    return result;
}

int CSarnV5Doc::SwitchRecSegment(int32_t segment)
{
    const int32_t previous = GetRecSegment();
    if (segment > GetSegmentCount())
        return 0;
    segmentChanging_ = true;
    savedPlayData_ = IsPlayDataUnavailable() ? 1 : 0;
    savedSegment_ = previous;
    const int result = SetParamLong(kRecSegmentParam, segment);
    if (result == 1) {
        SelectSegInfo(previous);
        savedPlayData_ = IsPlayDataUnavailable() ? 1 : 0;
        savedSegment_ = GetRecSegment();
        OnRecSegmentsChanged({{previous, 1}, {segment, 1}}, previous, segment);
    }
    AfterRecSegmentChange();
    segmentChanging_ = false;
    return result;
}

int CSarnV5Doc::SetSegmentCount(int32_t count)
{
    if (GetSegmentCount() <= 0)
        return 1;
    savedPlayData_ = 1;
    savedSegment_ = 1;
    // Cleared when the camera reports its new status.
    segmentChanging_ = true;
    const int result = SetParamLong(kSegmentCountParam, count);
    if (result == 1)
        ClearSegmentInTwins(count);
    return result;
}

void CSarnV5Doc::UpdateCameraStatus()
{
    if (!IsConnected())
        return;
    std::string status = GetParamText(kStatusParam);
    if (status.empty()) {
        // An empty write makes the camera report the value again.
        SendParamRaw(kStatusParam, std::string());
        status = GetParamText(kStatusParam);
    }
    SetStatusText(status);
}

bool CSarnV5Doc::WaitForReady()
{
    const camsdk::WaitContext& wait = GetWaitContext();
    UpdateCameraStatus();
    const uint32_t start = wait.now();
    for (;;) {
        if (IsReady())
            return true;
        // A camera gone does not become ready.
        if (!IsConnected())
            return false;
        // A camera in WAIT runs its own sequence; a stop would break it.
        if (!IsWait())
            CameraCommand6();
        wait.wait([this] { return IsReady(); }, kReadyPollMs);
        SetStatusText(GetParamText(kStatusParam));
        if (wait.now() - start > statusWaitTimeout_)
            return IsReady();
    }
}

int CSarnV5Doc::SetCameraClock(const std::string& text)
{
    if (!IsConnected())
        return 0;
    if (!IsReady())
        return 1;
    const int result = SetParamText(kClockParam, text);
    if (result != 0)
        clockSet_ = true;
    return result;
}
