#pragma once

// What the handlers of the cameras' events reach in the bar, whatever the
// family: the node's document and frame, the bar's own message queue, the
// camera messages and the live images.

#include "camera/bar/SarnBarTables.h"
#include "platform/app/MessageTarget.h"

#include <cstdint>
#include <span>
#include <string>

class CDevCtlDoc;
class CameraFrameEvents;
class SarnBarHost;

class CameraEventTargets {
public:
    virtual ~CameraEventTargets() = default;
    virtual SarnBarHost& Host() = 0;
    // The node's registered document, frame and frame calls; null when none.
    virtual CDevCtlDoc* Doc(camerabar::CameraFamily family, int32_t node) const = 0;
    virtual ui::MessageTarget* Frame(camerabar::CameraFamily family, int32_t node) const = 0;
    virtual CameraFrameEvents* FrameCalls(camerabar::CameraFamily family, int32_t node) const = 0;
    virtual void PostToBar(uint32_t msg, uintptr_t wParam, intptr_t lParam) = 0;
    virtual std::string CameraErrorText(int32_t type, int32_t number) const = 0;
    virtual void AddCameraMessage(CDevCtlDoc& doc, const std::string& text) = 0;
    // True once the armed command-end watch is over: the recording end
    // then goes to the bar.
    virtual bool IsCommandEndWatchDone() = 0;
    virtual void ShowCameraImage(camerabar::CameraFamily family, int32_t node, std::span<const uint8_t> image) = 0;
};

// A notice to a node's frame; nothing when the node has none (a camera
// event may arrive after its document went).
inline void PostToFrame(ui::MessageTarget* frame, uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (frame != nullptr)
        frame->PostMessage(msg, wParam, lParam);
}
