#pragma once

// What the multi-camera bar calls on a camera's child frame when that
// camera's events arrive (on the user-interface thread): the download's
// start, progress and end, a conversion's start and progress, the queued
// camera errors and message texts, the play-data state after a recording,
// the detaching of the camera at a disconnect and the live image of a
// third-generation camera. The child frame implements it; the bar finds it
// through the node's document (its view frame). Every call does nothing
// unless the frame overrides it.

#include "conversion/OutputLimitChecks.h"

#include <cstdint>
#include <string>

class CameraFrameEvents {
public:
    virtual ~CameraFrameEvents() = default;
    virtual void SaveStart(int32_t /*node*/, const std::string& /*sizeText*/) {}
    virtual void SaveProgress(int32_t /*node*/, const std::string& /*text*/) {}
    virtual void SaveEnd(int32_t /*node*/) {}
    virtual void ConvertStart(int32_t /*node*/, const std::string& /*framesText*/) {}
    virtual void ConvertProgress(int32_t /*node*/, const std::string& /*text*/) {}
    // The text joins the frame's error list, and a download message of kind
    // 4 for its document goes to the bar.
    virtual void QueueCameraError(int32_t /*node*/, int32_t /*type*/, int32_t /*number*/,
                                  const std::string& /*text*/) {}
    // A camera message text for the frame's message list (value: the
    // third-generation control's code, 0 for the SDK cameras).
    virtual void QueueMessageText(int32_t /*node*/, int32_t /*value*/, const std::string& /*text*/) {}
    // The frame takes the document's play-data state after a recording.
    virtual void UpdatePlayDataValid(int32_t /*node*/) {}
    // The camera of the frame is gone at a disconnect.
    virtual void OnCameraDetached() {}
    // A third-generation live image (the packed DIB, valid during the call)
    // with its live-time sample.
    virtual void ShowLiveImage(int32_t /*node*/, const void* /*image*/, int32_t /*sample*/) {}
    // A sixth-generation frame shows again whether the camera holds a
    // recording.
    virtual void RefreshRecordedState() {}

    // ---- the conversion a download set-up asks for ----
    // The user chooses the conversion that follows the download of the
    // frame's document (kind: the set-up's mode; second: a download of this
    // camera alone), seeing the bytes the download plans into each folder;
    // 1 to go on. A frame that cannot ask answers 2.
    virtual int PrepareAutoConversion(int32_t /*kind*/, int32_t /*second*/,
                                      const conversion::SizeTable& /*pendingFolders*/, bool /*tvrSaveMode*/)
    {
        return 2;
    }
};
