#pragma once

// The notices a camera's child frame receives from the multi-camera bar, the
// camera families, the playback threads and itself, and the kinds of the
// download messages the frame posts to the bar. The numbers are the
// program's window messages.

#include "platform/app/MessageTarget.h"

#include <cstdint>

namespace camframe {

// A new live image (wParam node, lParam the live-time sample or -1).
inline constexpr uint32_t kMsgLiveFrame = ui::WM_APP + 1;
// Tells a camera frame of a new live image: wParam is cut to a signed
// 16-bit node number, lParam passes as it is.
inline bool PostLiveFrameMsg(ui::MessageTarget& frame, uintptr_t wParam, intptr_t lParam)
{
    return frame.PostMessage(kMsgLiveFrame, static_cast<uintptr_t>(static_cast<int16_t>(wParam)), lParam);
}
// A camera parameter changed (wParam node, low 16 bits of lParam the id).
inline constexpr uint32_t kMsgParamChanged = ui::WM_APP + 4;
// The camera's status changed (wParam node, lParam the status value).
inline constexpr uint32_t kMsgStatusUpdate = ui::WM_APP + 5;
// A queued camera error (wParam node, lParam second << 16 | first).
inline constexpr uint32_t kMsgCameraError = ui::WM_APP + 6;
// The frame's own download starts: the progress dialog opens.
inline constexpr uint32_t kMsgSaveStart = ui::WM_APP + 7;
inline constexpr uint32_t kMsgFcSaveStart = ui::WM_APP + 8;
// Download progress, relayed back by the bar.
inline constexpr uint32_t kMsgSaveProgress = ui::WM_APP + 9;
// The camera's download ended (wParam the document).
inline constexpr uint32_t kMsgSaveEnd = ui::WM_APP + 10;
// A parameter event of the camera's SDK, relayed as it came.
inline constexpr uint32_t kMsgParamEvent = ui::WM_APP + 13;
// A camera state event.
inline constexpr uint32_t kMsgStateEvent = ui::WM_APP + 14;
// The progress has been shown: the frame looks at the dialog's Cancel.
inline constexpr uint32_t kMsgDownloadMonitor = ui::WM_APP + 16;
// A playback thread started or stopped playing.
inline constexpr uint32_t kMsgPlayState = ui::WM_APP + 0x12;

// The download messages the frame posts to the bar.
enum DownloadKind : int {
    kDloadNext = 0,     // start the next camera's download
    kDloadProgress = 1, // a progress text arrived (relayed as WM_APP+9)
    kDloadShown = 2,    // the progress was shown (relayed as WM_APP+16)
    kDloadEnd = 3,      // this camera's download ended (relayed as WM_APP+10)
    kDloadError = 4,    // a camera error was queued (relayed as WM_APP+6)
};

} // namespace camframe
