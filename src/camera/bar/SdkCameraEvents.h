#pragma once

// What the events of the fifth-, sixth- and seventh-generation SDK cameras
// do to the node's document and frame, the family's control and the bar.
// The relay has already signalled the control's waits; the payload stays
// the relay's and is only read here.

#include "camera/bar/CameraEventTargets.h"

#include <cstdint>
#include <memory>

namespace camsdk {
class CStoreCamCtl;
}
namespace ui {
class MessagePayload;
}

// What the event handlers need of the bar.
class SdkCameraEventsPort : public CameraEventTargets {
public:
    virtual camsdk::CStoreCamCtl* Control(camerabar::CameraFamily family) const = 0;
    // The family's connection-state message.
    virtual uint32_t ConnectionMessage(camerabar::CameraFamily family) const = 0;
    // The searched devices of a finished connection pass go to the
    // application, the family's nodes are dropped.
    virtual void HandOverSearchedDevices(camerabar::CameraFamily family) = 0;
    virtual int32_t SequenceStep() const = 0;
    virtual void CallNotifyTarget(int32_t value) = 0;
    virtual bool IsContSaving() const = 0;
    virtual void UpdateDioOutputs() = 0;
    virtual bool IsDocSegmentPending(CDevCtlDoc& doc) = 0;
    virtual void OnControlTakenByOtherTerminal(int32_t node) = 0;
};

class SdkCameraEvents {
public:
    explicit SdkCameraEvents(std::unique_ptr<SdkCameraEventsPort> port);

    // One event of the family by its index (the node from the message's
    // high word, detail from its low word).
    void OnEvent(camerabar::CameraFamily family, int32_t index, uint16_t node, uint16_t detail, intptr_t lParam,
                 ui::MessagePayload* payload);

    // Set by a status-flag-16 event of an open document; the disconnect clears it.
    int32_t IsCommandEndPending() const { return commandEndPending_; }
    void ClearCommandEndPending() { commandEndPending_ = 0; }

private:
    void OnParamCompletion(camerabar::CameraFamily family, uint16_t node, uint16_t id, int32_t result);
    void OnRecordingEnded(camerabar::CameraFamily family, uint16_t node);
    void OnCameraError(camerabar::CameraFamily family, uint16_t node, int32_t type, int32_t number);
    void OnAttentionEnd(camerabar::CameraFamily family, uint16_t node, int32_t eventId);
    void OnSarnV5AttentionInqEnd(uint16_t node, int32_t eventId) { OnAttentionEnd(camerabar::kFamilyV5, node, eventId); }
    void OnSarnV6AttentionInqEnd(uint16_t node, int32_t eventId) { OnAttentionEnd(camerabar::kFamilyV6, node, eventId); }
    void OnSarnV7AttentionInqEnd(uint16_t node, int32_t eventId) { OnAttentionEnd(camerabar::kFamilyV7, node, eventId); }
    void OnV6SearchEnd();
    void OnStatusFlag16(camerabar::CameraFamily family, uint16_t node);
    void ShowRefLumiDialog();

    std::unique_ptr<SdkCameraEventsPort> port_;
    // Nothing sets the speed-adjust notice, so those events end at once.
    int32_t speedAdjustNotice_ = 0;
    int32_t commandEndPending_ = 0;
};
