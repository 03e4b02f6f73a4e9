#pragma once

// The events of the third-generation camera control, by dispatch id. The
// control's sink has signalled the completions a waiting command needs on
// the control's thread; here the node's document, frame and the bar react.
// While the bar runs the control's long connection command, the events that
// would disturb the frames wait and are handled, in order, once it ends, so
// no status change or recording end is lost.

#include "camera/bar/CameraEventTargets.h"
#include "platform/com/Variant.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class V3CameraEventsPort : public CameraEventTargets {
public:
    // The control takes a completion it waits for; false when none waits.
    virtual bool TakeExpectedEvent(int16_t value) = 0;
    virtual bool IsLongCommandRunning() const = 0;
    // Set while a document switches its camera's live view.
    virtual bool IsLiveSwitching() const = 0;
};

class V3CameraEvents {
public:
    explicit V3CameraEvents(std::unique_ptr<V3CameraEventsPort> port);

    void OnEvent(int32_t dispid, const std::vector<com::Variant>& args);
    // The events held while the long command ran, in their order.
    void DeliverHeld();
    size_t HeldCount() const { return held_.size(); }

    // image: the packed DIB the control handed over (empty: none).
    void OnLiveRedraw(int16_t node, std::span<const uint8_t> image);
    void OnFcStart(int16_t node, const std::string& text);
    void OnFcIng(int16_t node, const std::string& text);

private:
    void OnEventNow(int32_t dispid, const std::vector<com::Variant>& args);

    std::unique_ptr<V3CameraEventsPort> port_;
    std::vector<std::pair<int32_t, std::vector<com::Variant>>> held_;
};
