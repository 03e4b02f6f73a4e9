#pragma once

// What the multi-camera bar calls on a camera's child frame when that
// camera's events arrive (on the user-interface thread): the download's
// start, progress and end, a conversion's start and progress, the queued
// camera errors and message texts, the play-data state after a recording,
// the detaching of the camera at a disconnect and the live image of a
// third-generation camera. The child frame implements it; the bar finds it
// through the node's document (its view frame). Every call is pure, so
// that a frame that leaves one out does not build.

#include "conversion/OutputLimitChecks.h"

#include <cstdint>
#include <span>
#include <string>

class CameraFrameEvents {
public:
    virtual ~CameraFrameEvents() = default;
    virtual void SaveStart(int32_t node, const std::string& sizeText) = 0;
    virtual void SaveProgress(int32_t node, const std::string& text) = 0;
    virtual void SaveEnd(int32_t node) = 0;
    virtual void ConvertStart(int32_t node, const std::string& framesText) = 0;
    virtual void ConvertProgress(int32_t node, const std::string& text) = 0;
    // The text joins the frame's error list, and a download message of kind
    // 4 for its document goes to the bar.
    virtual void QueueCameraError(int32_t node, int32_t type, int32_t number, const std::string& text) = 0;
    // A camera message text for the frame's message list (value: the
    // third-generation control's code, 0 for the SDK cameras).
    virtual void QueueMessageText(int32_t node, int32_t value, const std::string& text) = 0;
    // The frame takes the document's play-data state after a recording:
    // with the status notice that follows it (UpdatePlayDataValid), or
    // alone (TakePlayDataState, the fifth generation's).
    virtual void UpdatePlayDataValid(int32_t node) = 0;
    virtual void TakePlayDataState() = 0;
    // The camera of the frame is gone at a disconnect.
    virtual void OnCameraDetached() = 0;
    // A third-generation live image (the packed DIB the camera handed over,
    // valid during the call; empty when it handed none) with its live-time
    // sample.
    virtual void ShowLiveImage(int32_t node, std::span<const uint8_t> image, int32_t sample) = 0;
    // A sixth-generation frame shows again whether the camera holds a
    // recording.
    virtual void RefreshRecordedState() = 0;

    // ---- the conversion a download set-up asks for ----
    // The user chooses the conversion that follows the download of the
    // frame's document (kind: the set-up's mode; second: a download of this
    // camera alone), seeing the bytes the download plans into each folder;
    // 1 to go on; 2 when the frame cannot ask.
    virtual int PrepareAutoConversion(int32_t kind, int32_t second, const conversion::SizeTable& pendingFolders,
                                      bool tvrSaveMode) = 0;
};
