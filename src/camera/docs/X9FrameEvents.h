#pragma once

// What the multi-camera bar calls on the child frame of an X9 camera when
// that camera's events arrive (on the user-interface thread): the save's
// start, progress and end, the end of a recording, the connection and a
// new live image.
// The frame hands itself to its document, where the bar finds it.

#include <cstdint>

class X9FrameEvents {
public:
    virtual ~X9FrameEvents() = default;
    // size: what the camera reports for the whole save (bytes).
    virtual void OnSaveStarted(intptr_t size) = 0;
    // amount: the bytes of this step, taken as unsigned 32-bit.
    virtual void OnSaving(uintptr_t wParam, intptr_t amount) = 0;
    virtual void OnSaveEnd() = 0;
    virtual void OnRecordEnded() = 0;
    virtual void OnCameraConnected(int16_t camera, int32_t value) = 0;
    virtual void OnCameraDisconnected(int16_t camera, int32_t value) = 0;
    // A live image is ready: the frame redraws on its own notice.
    virtual void PostLiveUpdate() = 0;
    // ---- the bar's download notice (0x8500) ----
    // Opens the download progress dialog of the camera's scene.
    virtual void OpenDownloadDialog(int16_t /*camera*/, int64_t /*value*/) {}
};
