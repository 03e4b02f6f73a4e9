#pragma once

// The event sink of an X9 camera's interface object: every event is posted to
// the multi-camera bar as message 0x85FF + its dispatch id, with the camera's
// node number in the high word of wParam; a debug text is written for every
// event but LiveRedraw, whose live record travels as a copy of its own (a
// shared, read-only byte vector the payload holds), and ModeChanged's mode
// text travels with its message, for the bar to move the document's status
// on its own thread. Events after the window is gone are logged and dropped.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/MessageTarget.h"
#include "platform/com/Dispatch.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/Guid.h"

namespace camsdk {

inline constexpr uint32_t kJCamEventBase = 0x85FF;
extern const com::IID kJCamEventsIid;

// The X9 camera document as the control and the bar see it.
class JCamDocument {
public:
    virtual ~JCamDocument() = default;
    virtual int16_t NodeNumber() const = 0;
    virtual std::string GetStatusText() const = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void SetPrevStatusText(const std::string& text) = 0;
};

class CJCamEvents : public com::DispatchObject, public std::enable_shared_from_this<CJCamEvents> {
public:
    CJCamEvents();
    ~CJCamEvents() override;

    // Advises this sink (made by make_shared) on the object's event point,
    // after dropping an older connection; a failure of the object is shown
    // in a message box and still counts as done. False only for any other
    // failure.
    bool ConnectSink(const std::shared_ptr<com::IDispatch>& object);
    void DisconnectSink();
    bool IsConnected() const { return cookie_ != 0; }

    void SetNode(int16_t node) { node_ = node; }
    int16_t GetNode() const { return node_; }
    void SetNotifyWindow(std::shared_ptr<ui::MessageTarget> window) { window_ = std::move(window); }

private:
    void Handle(com::DISPID dispid, std::span<com::Variant> args);
    void Post(com::DISPID dispid, intptr_t lParam, std::unique_ptr<ui::MessagePayload> payload = nullptr);

    uint32_t cookie_ = 0;
    std::weak_ptr<com::IDispatch> source_;
    std::shared_ptr<ui::MessageTarget> window_;
    int16_t node_ = 0;
};

} // namespace camsdk
