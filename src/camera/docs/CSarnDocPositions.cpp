// Where the third-generation camera stands in its recording, the moves
// there, and recorded positions shown through the live output.

#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocHost.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace {

constexpr int32_t kLiveParam = 1021;
constexpr int32_t kLiveOutputParam = 1080;
// The wait entry a live image signals: (node, 1021, 0).
constexpr int32_t kLiveEvent = 1021;

} // namespace

int CSarnDoc::PositionLink::WriteLong(int32_t id, int32_t value)
{
    return doc_.control_ ? doc_.control_->SetLong(doc_.Node(), id, value) : 0;
}

int CSarnDoc::PositionLink::WriteDirect(int32_t id, int32_t value)
{
    return doc_.control_ ? doc_.control_->CallMethod147(doc_.Node(), id, value) : 0;
}

void CSarnDoc::PositionLink::RefreshPositionDisplay()
{
    doc_.Host().ShowPlayPosition(doc_.CBNLightDoc::GetCurFrame());
}

BlockFrame CSarnDoc::GetCurFrame() const
{
    return positions_.Current();
}

BlockFrame CSarnDoc::GetFirstFrame() const
{
    return positions_.First();
}

BlockFrame CSarnDoc::GetLastFrame() const
{
    return positions_.Last();
}

win::BOOL CSarnDoc::SetCurFrame(const BlockFrame& position)
{
    samePositionAsked_ = position == requestedPosition_;
    requestedPosition_ = position;
    return MoveToPosition(position) == 1 ? win::TRUE : win::FALSE;
}

int CSarnDoc::SetCurFramePosition(const BlockFrame& position)
{
    samePositionAsked_ = position == requestedPosition_;
    requestedPosition_ = position;
    return SetPlayPosition(position);
}

int CSarnDoc::SetPlayPosition(const BlockFrame& position)
{
    return positions_.SetPlay(position);
}

bool CSarnDoc::IsSeries5Type(const std::string& type)
{
    return type.size() >= 4 && type[3] == '5' && (type[2] == 'p' || type[2] == 'q' || type[2] == 'u');
}

int CSarnDoc::SetLivePosition(const BlockFrame& position, int32_t count)
{
    if (!Host().LiveSwitchOn() || !GetParamBool(kLiveParam))
        return 0;
    if (IsLiveOn() || (!IsPlaying() && position == heldPosition_))
        return 1;
    heldPosition_ = position;
    const auto limitMs = static_cast<int32_t>(Host().LiveOnDelayMs());
    Host().SetLiveSwitching(true);
    if (control_)
        control_->ArmWait(Node(), kLiveEvent, 0, limitMs);
    const int result = SetParamBool(kLiveOutputParam, true);
    Host().SetLiveSwitching(false);
    if (!control_)
        return result;
    if (result == 1) {
        SetPlayPosition(position);
        control_->ArmWaitRestart(Node(), kLiveEvent, 0, limitMs);
        return control_->WaitEventCount(Node(), kLiveEvent, 0, count);
    }
    // Nothing will come: the entry ends here.
    control_->SignalEvent(Node(), kLiveEvent, 0);
    return result;
}

int CSarnDoc::ShowFrameAt(const BlockFrame& position)
{
    if (!IsConnected())
        return 0;
    if (SetLiveOn(true) != 1 || !IsReady() || IsPlayDataUnavailable())
        return 0;
    int result = 0;
    if (!Host().LiveSwitchOn()) {
        result = SetPlayPosition(position);
    } else if (IsLiveOn() && SetLiveAndWait(false, false, 1) != 1) {
        ui::MessageBox(win::LoadStringText(uitext::SyncLiveStartFailed), ui::MB_OK);
    } else {
        const int32_t count = IsSeries5Type(GetDevType()) ? Host().LiveEventCount() : 1;
        result = SetLivePosition(position, count);
        if (result == 1)
            result = SetLiveAndWait(false, false, 1);
    }
    Host().RefreshDocFrame(*this);
    return result;
}
