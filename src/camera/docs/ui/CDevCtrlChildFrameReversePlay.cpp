// The playback bar's reverse-play button of the camera frames.

#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include "camera/docs/CDevCtlDoc.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/ToolBarkt.h"

namespace {

// The button's state after a press held past its long-press delay.
constexpr int kLongPressed = 2;

} // namespace

void CDevCtrlChildFrame::OnReversePlayButton()
{
    if (!GetActiveDocument())
        return;
    if (CToolBarkt* bar = GetMainPlayToolBar(); bar && bar->GetButtonState(kCmdReversePlay) == kLongPressed)
        bar->ResetButton(kCmdReversePlay);
    QWidget* button = PlayBarButton(kCmdReversePlay);
    LockControl(true, button, true);
    const int result = RunPlayCommand(true);
    LockControl(false, button, result == 0);
}
