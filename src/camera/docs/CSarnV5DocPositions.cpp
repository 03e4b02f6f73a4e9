#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/LiveRedrawWait.h"
#include "camera/docs/SarnV5LiveFrame.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "recfile/SbiList.h"
#include "strings/StringIds.h"

#include <cstdlib>

// The live switch, the waits for live frames and the moves to a recorded
// position. A move drives the camera there and waits for the position's
// image; the waits let the program's messages through, so a move may be
// asked again while one waits: the later one is remembered and asked again
// once the first has ended.

namespace {

constexpr int32_t kLiveFrameEvent = 1900;
constexpr uint32_t kLiveFrameLimitMs = 1000;

long Field(const camsdk::CLiveData& live, int index)
{
    return std::strtol(live.GetField(index).c_str(), nullptr, 10);
}

} // namespace

// The flips and rotation of the live image in the current mode.
void CSarnV5Doc::GetModeOrientation(int32_t& rotation, bool& flipTopBottom, bool& flipLeftRight)
{
    liveModes_.Orient(rotation, flipTopBottom, flipLeftRight);
}

// The live switch (a skipped request answers 1), the mode's hooks.
int CSarnV5Doc::SwitchLive(bool on)
{
    if (on && ((!viewActive_ && !secondLive_) || IsSameCameraBusy()))
        return 1;
    if (!control_)
        return 0;
    if (on != (liveModes_.IsLive() != 0) &&
        (IsView() || IsArm() || IsRec() || IsReady() || IsPlay() || IsLoop())) {
        liveModes_.SetLive(on);
        ResetLiveTimeMeasurement();
    }
    return 1;
}

// The standard live switch with a wait for the first live image.
int CSarnV5Doc::SetLiveAndWait(bool on, bool wait, int32_t count)
{
    if (on) {
        if (!Host().LiveSwitchOn())
            return 0;
        if ((!viewActive_ && !secondLive_) || IsSameCameraBusy())
            return 1;
        // A camera with heads shows the chip the title names unless several
        // are chosen.
        if (wait && CameraHasHeads())
            SelectChipByTitle();
    }
    // With heads the switch is repeated even in the same state: the chip
    // shown may have changed.
    if (on == (liveModes_.IsLive() != 0) && !CameraHasHeads())
        return 1;
    const auto node = static_cast<int16_t>(node_);
    int result = 1;
    if (!on)
        ResetLiveTimeMeasurement();
    else if (wait && control_)
        result = control_->AddEventWait(node, kLiveFrameEvent, 0, static_cast<int32_t>(Host().LiveOnDelayMs()));
    Host().SetLiveSwitching(true);
    liveModes_.SetLive(on);
    Host().SetLiveSwitching(false);
    if (!wait || !control_)
        return result;
    if (!on) {
        control_->SignalEvent(node, kLiveFrameEvent, 0);
        return result;
    }
    if (result == 0) {
        control_->SignalEvent(node, kLiveFrameEvent, 0);
        return 0;
    }
    // A thumbnail layout shows the live images as they come.
    if (Host().LiveThumbnailWithoutWaits(*this))
        return result;
    control_->RenewEventWait(node, kLiveFrameEvent, 0, static_cast<int32_t>(Host().LiveOnDelayMs()));
    return control_->WaitEventCount(node, kLiveFrameEvent, 0, count);
}

// Shows a recorded position through the live images and waits for its
// image.
int CSarnV5Doc::SetLivePosition(const BlockFrame& position)
{
    if (!Host().LiveSwitchOn() || !control_)
        return 0;
    // The camera's default chip, unless several are selected.
    SelectChipByTitle();
    const camsdk::CLiveData live = liveInfo_.Record();
    BlockFrame current(static_cast<int16_t>(Field(live, 1)), static_cast<int32_t>(Field(live, 2)));
    BlockFrame target = position;
    if (blockList.IsBurstMode()) {
        current.block = 0;
        if (!blockList.IndexToBlockFrame(position.frame, target.block, target.frame))
            target = position;
    }
    if (live.GetField(14) == "1" && current == target)
        return liveModes_.SetLive(true);
    SetPlayPosition(position);
    const auto node = static_cast<int16_t>(node_);
    control_->AddLiveRedrawWait(node, target.block, target.frame, static_cast<int32_t>(Host().LiveOnDelayMs()));
    Host().AddPendingLiveDoc(*this, target);
    const int result = liveModes_.SetLive(true);
    Host().SetLiveSwitching(false);
    if (result == 1)
        return control_->WaitLiveRedraw(node, target.block, target.frame, 1);
    control_->SignalLiveRedraw(node, target.block, target.frame);
    return result;
}

int CSarnV5Doc::RestartLiveIfOn()
{
    return viewActive_ ? SetLiveAndWait(true, false, 1) : 0;
}

int CSarnV5Doc::ShowLastLivePosition()
{
    return SetCurFrame(positions_.LastLive());
}

// Waits for live frames in the wait context's time.
bool CSarnV5Doc::WaitLiveFrames(uint32_t ms)
{
    if (!control_)
        return false;
    const camsdk::WaitContext& wait = GetWaitContext();
    const uint32_t start = wait.now();
    while (wait.now() - start <= ms) {
        if (AwaitLiveRedraw(*control_, static_cast<int16_t>(node_), -1, 0, kLiveFrameLimitMs)) {
            if (IsLiveScaleFitted())
                return true;
            // Lets the next images in.
            wait.wait([] { return false; }, 0);
        }
    }
    return false;
}

bool CSarnV5Doc::WaitOneLiveFrame(uint32_t ms)
{
    return control_ && AwaitLiveRedraw(*control_, static_cast<int16_t>(node_), -1, 0, ms);
}

bool CSarnV5Doc::WaitLiveFramesCounted(uint32_t ms, int32_t n)
{
    if (!control_)
        return false;
    waitDone_ = false;
    for (int32_t i = 0; i < n; ++i) {
        if (!AwaitLiveRedraw(*control_, static_cast<int16_t>(node_), -1, 0, ms)) {
            waitDone_ = true;
            return false;
        }
        GetWaitContext().wait([] { return false; }, 0);
    }
    waitDone_ = true;
    return true;
}

void CSarnV5Doc::UpdateDisplayedPosition(const BlockFrame& position)
{
    CBNLightDoc::SetCurFrame(position);
}

// Moves the camera to a recorded position and shows it. A move asked
// while another waits answers false and is asked again by the first
// once it ends.
win::BOOL CSarnV5Doc::SetCurFrame(const BlockFrame& position)
{
    reqPos_ = position;
    // A move is under way: it asks for the newest position once it ends.
    if (positionGuard_)
        return win::FALSE;
    positionGuard_ = true;
    Host().EnablePlaybackButtons(false);
    UpdateDisplayedPosition(position);
    const int moved = MoveToPosition(position, viewActive_);
    const bool overtaken = reqPos_ != position;
    if (overtaken)
        Host().RequestPositionAgain(*this, reqPos_);
    Host().EnablePlaybackButtons(true);
    positionGuard_ = false;
    if (!overtaken)
        ApplyLivePosition(moved != 0 ? position : GetDisplayFrame());
    return moved != 0 ? win::TRUE : win::FALSE;
}

int CSarnV5Doc::UpdateCurFrame(const BlockFrame& position)
{
    UpdateDisplayedPosition(position);
    const int moved = MoveToPosition(position, viewActive_);
    if (moved != 0)
        ApplyLivePosition(position);
    return moved;
}

int CSarnV5Doc::MoveToPosition(const BlockFrame& position, bool keepLive)
{
    if (!IsReady() || IsPlayDataUnavailable())
        return 0;
    const auto liveOff = [this] {
        if (!IsStandardLiveOn())
            return 1;
        if (SetLiveAndWait(false, false, 1) == 0) {
            ui::MessageBox(win::LoadStringText(uitext::SyncLiveStartFailed), ui::MB_OK);
            return 0;
        }
        return 1;
    };
    if (liveOff() == 0)
        return 0;
    const int shown = SetLivePosition(position);
    if (keepLive)
        return shown;
    return liveOff();
}

int CSarnV5Doc::ShowPositionFullRes(const BlockFrame& position)
{
    if (!IsReady() || IsPlayDataUnavailable())
        return 0;
    const int sent = SendPositionFullRes(position);
    if (sent != 0)
        Host().ShowLivePosition(*this, position);
    return sent;
}

int CSarnV5Doc::SendPositionFullRes(const BlockFrame& position)
{
    if (!Host().LivePositionShown() || CameraHasHeads() || !control_)
        return 0;
    BlockFrame key = position;
    if (blockList.IsBurstMode() && !blockList.IndexToBlockFrame(position.frame, key.block, key.frame))
        return 0;
    // The camera shows the position already.
    if (positions_.LastSync() == key)
        return 1;
    if (SetCameraCurrentFrame(position) == 0)
        return 0;
    return AwaitLiveRedraw(*control_, static_cast<int16_t>(node_), key.block, key.frame, Host().LiveOnDelayMs());
}

void CSarnV5Doc::ShowFrameAt(const BlockFrame& position)
{
    if (!IsConnected() || positionGuard_)
        return;
    positionGuard_ = true;
    liveModes_.ShowPosition(position);
    positionGuard_ = false;
}
