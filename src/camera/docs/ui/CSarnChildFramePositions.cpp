// The third-generation frame's answer to a position a step or jump makes
// current: the camera shows it at once, in READY through its live output.
// This runs on the frame's thread outside the document's frame lock: showing
// the position waits for the camera's live images while messages go on.

#include "camera/docs/ui/CSarnChildFrame.h"

#include "camera/docs/CSarnDoc.h"
#include "camera/docs/CameraFrameMessages.h"

void CSarnChildFrame::SetPendingPosition(const BlockFrame& position, CDevCtlDoc& doc)
{
    // The base marks the position pending and makes it the document's.
    CDevCtrlChildFrame::SetPendingPosition(position, doc);
    auto* sarn = dynamic_cast<CSarnDoc*>(&doc);
    const int shown = sarn && sarn->IsReady() ? sarn->ShowFrameAt(position) : doc.SetPlayPosition(position);
    if (shown == 1 && !settings_.liveSwitch)
        FrameTarget()->PostMessage(camframe::kMsgLiveFrame, 0, -1);
}
