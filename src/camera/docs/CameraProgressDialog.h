#pragma once

// A progress dialog that also shows the download's total and posts its own
// cancel: the frame's dialogs (FrameProgressDialogs) are of this kind.

#include "camera/docs/CameraFramePorts.h"

#include <functional>
#include <string>

class CameraProgressDialog : public CameraDownloadDialog {
public:
    // The total the camera announced at the save's start (bytes or frames).
    virtual void SetTotalText(const std::string& text) = 0;
    // What Cancel and All Cancel post, once, for the dialog's camera.
    virtual void SetCancelPoster(std::function<void()> post) = 0;
};
