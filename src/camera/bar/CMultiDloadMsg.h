#pragma once

// One step of a multi-camera save, posted to the bar as message 0x8013 with
// the record as the message's payload: the bar's handler takes it, queues
// or carries it out, and frees it; a post that cannot be delivered frees it
// too.

#include "platform/app/MessageTarget.h"

#include <cstdint>

class CDevCtlDoc;

namespace camerabar {

inline constexpr uint32_t kMsgMultiSaveStateMonitor = 0x8013;

// What the step asks of the camera's download.
enum MultiDloadStep : int32_t {
    kStepStartNext = 0, // start or continue the camera's download (wp node)
    kStepCancel = 1,    // relayed at once to the frame as 0x8009 (wp, lp)
    kStepProgress = 2,  // relayed to the frame as 0x8010 (wp, lp); one waits per camera
    kStepSaveEnd = 3,   // the camera's save ended: the frame gets 0x800A (document, 0)
    kStepError = 4,     // a camera error: the frame gets 0x8006 (wp, lp)
};

// What the bar sends the camera's frame for the steps.
inline constexpr uint32_t kFrameDownloadCancel = 0x8009;
inline constexpr uint32_t kFrameDownloadProgress = 0x8010;
inline constexpr uint32_t kFrameSaveEnd = 0x800A;
inline constexpr uint32_t kFrameCameraError = 0x8006;

} // namespace camerabar

class CMultiDloadMsg : public ui::MessagePayload {
public:
    CMultiDloadMsg(CDevCtlDoc* doc, int32_t msgId, uint64_t wParam, uint64_t lParam)
        : pDoc(doc), eMsgID(msgId), wp(wParam), lp(lParam)
    {
    }

    CDevCtlDoc* pDoc; // not owned
    int32_t eMsgID;
    uint64_t wp;
    uint64_t lp;
};
