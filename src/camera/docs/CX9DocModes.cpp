#include "camera/docs/CX9Doc.h"

#include "camera/docs/CameraDocHost.h"

namespace {

// Playback toolbar buttons and the icons the X9 cameras give them.
constexpr int kViewArmButton = 1042;
constexpr int kReadyIcon = 206;
constexpr int kViewIcon = 217;
constexpr int kPlaybackButton = 1037;
constexpr int kPlaybackIcon = 1106;
constexpr int kSecondButton = 1112;
constexpr int kSecondIcon = 1108;

} // namespace

void CX9Doc::ApplyModeDefaults()
{
    CameraDocHost& host = Host();
    TakeStatusPlacement();
    if (IsReady())
        host.SetPlaybarButtonIcon(kViewArmButton, kReadyIcon);
    else if (IsView())
        host.SetPlaybarButtonIcon(kViewArmButton, kViewIcon);
    host.RefreshDocFrame(*this);
    host.EndBusyCursor();
}

void CX9Doc::ActivateLiveOutput()
{
    CameraDocHost& host = Host();
    host.SendStatusChanged(*this, access_.Node());
    host.SetPlaybarButtonIcon(kPlaybackButton, kPlaybackIcon);
    host.SetPlaybarButtonIcon(kSecondButton, kSecondIcon);
    RefreshBlockInfo();
    SetCurFrame(GetCurFrame());
    SetLive(1, 0, 1);
    ApplyImageOrientation();
}
