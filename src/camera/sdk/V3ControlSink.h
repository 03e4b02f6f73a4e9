#pragma once

// The event sink of the third-generation camera control. Events arrive on
// the control's own thread. What a completion wait needs is signalled to the
// CSarnCtl there and then (command ends, link states, interruptions, live
// redraws); every event is also posted, with its arguments, to the target
// that owns the camera documents, so documents see events only as messages
// on their own thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "camera/sdk/CSarnCtl.h"
#include "platform/app/MessageTarget.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/DispatchObject.h"

namespace camsdk {

// The interface id under which the control offers its events.
const com::IID& V3EventsIid();

// The posted message: wParam the event's dispatch id, lParam the node, the
// payload a V3EventArgs with the arguments by value (by-reference ones read).
inline constexpr uint32_t WM_V3_CONTROL_EVENT = 0x8318;
using V3EventArgs = std::vector<com::Variant>;

class V3ControlSink : public com::DispatchObject {
public:
    V3ControlSink(CSarnCtl* control, std::shared_ptr<ui::MessageTarget> target);
    // After this no event reaches the control or the target; the host calls
    // it before either goes.
    void Detach();
    // ---- live switching ----
    // While held, a live redraw (10) does not complete the control's live
    // wait (1021): a document is switching its live view.
    void HoldLiveSignals(bool hold) { holdLive_ = hold; }

private:
    std::atomic<bool> holdLive_{false};
    void OnEvent(com::DISPID dispid, std::span<com::Variant> args);

    std::mutex lock_;
    CSarnCtl* control_;
    std::shared_ptr<ui::MessageTarget> target_;
};

} // namespace camsdk
