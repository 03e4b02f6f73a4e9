// The third-generation frame's answer to a position a step or jump makes
// current: the camera shows it at once.

#include "camera/docs/ui/CSarnChildFrame.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameMessages.h"

void CSarnChildFrame::SetPendingPosition(const BlockFrame& position, CDevCtlDoc& doc)
{
    // The base marks the position pending and makes it the document's.
    CDevCtrlChildFrame::SetPendingPosition(position, doc);
    if (doc.SetPlayPosition(position) == 1 && !settings_.liveSwitch)
        FrameTarget()->PostMessage(camframe::kMsgLiveFrame, 0, -1);
}
