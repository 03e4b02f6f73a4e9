#include "camera/docs/CSarnV5Doc.h"

#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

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
// The camera's answer to a clock write outside READY.
constexpr int16_t kClockNotReadyAnswer = 103;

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
    return segments_.Switch({[this] { return GetCurrentSegment(); },
                             [this](int32_t target) {
                                 // Only the play side's answer counts: the camera
                                 // may refuse the recording segment while it takes
                                 // the play segment.
                                 SetParamLong(kRecSegmentParam, target);
                                 return SetParamLong(kPlaySegmentParam, target);
                             },
                             [this] { return GetCurrentSegment(); }, true, true},
                            segment);
}

int CSarnV5Doc::SwitchPlaySegment(int32_t segment)
{
    return segments_.Switch({[this] { return GetPlaySegment(); },
                             [this](int32_t target) { return SetParamLong(kPlaySegmentParam, target); },
                             [this] { return GetCurrentSegment(); }, true, false},
                            segment);
}

int CSarnV5Doc::SwitchRecSegment(int32_t segment)
{
    return segments_.Switch({[this] { return GetRecSegment(); },
                             [this](int32_t target) { return SetParamLong(kRecSegmentParam, target); },
                             [this] { return GetRecSegment(); }, false, true},
                            segment);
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

// Reads 1502, asking the camera once more for an empty answer.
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

// Polls through the wait context until READY or the status time-out;
// stops the camera with command 6 unless it is in WAIT.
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
    if (result != 0) {
        clockSet_ = true;
        return result;
    }
    // The camera takes the clock only in READY: the user is told to set it
    // from the camera's menu, and the caller asks nothing further. The
    // clock-set flag stays clear.
    if (control_ && control_->GetLastUnacceptedValue() == kClockNotReadyAnswer) {
        ui::MessageBox(win::LoadStringText(IDS_SET_CLOCK_WHEN_READY), ui::MB_OK | ui::MB_ICONWARNING,
                       win::LoadStringText(IDS_TIME_STAMP_FAILED));
        return 1;
    }
    return 0;
}
