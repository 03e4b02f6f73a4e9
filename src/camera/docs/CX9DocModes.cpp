#include "camera/docs/CX9Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "docview/FrameCommandIds.h"

namespace {

// The icons the X9 cameras give the playback toolbar's buttons.
constexpr int kReadyIcon = 206;
constexpr int kViewIcon = 217;
constexpr int kPlaybackIcon = 1106;
constexpr int kSecondIcon = 1108;

} // namespace

void CX9Doc::ApplyModeDefaults()
{
    CameraDocHost& host = Host();
    TakeStatusPlacement();
    if (IsReady())
        host.SetPlaybarButtonIcon(kCmdViewArm, kReadyIcon);
    else if (IsView())
        host.SetPlaybarButtonIcon(kCmdViewArm, kViewIcon);
    host.RefreshDocFrame(*this);
    host.EndBusyCursor();
}

void CX9Doc::ActivateLiveOutput()
{
    CameraDocHost& host = Host();
    host.SendStatusChanged(*this, access_.Node());
    host.SetPlaybarButtonIcon(kCmdPlay, kPlaybackIcon);
    host.SetPlaybarButtonIcon(kCmdReversePlay, kSecondIcon);
    RefreshBlockInfo();
    SetCurFrame(GetCurFrame());
    SetLive(1, 0, 1);
    ApplyImageOrientation();
}
