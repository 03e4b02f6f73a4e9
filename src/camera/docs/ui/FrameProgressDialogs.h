#pragma once

// The progress dialogs a camera's frame opens for its camera's download:
// "Saving..." (CTvrsDloadDlg) for the recorded images, its frame-counting
// form (CFcDloadDlg) for a download the camera converts, owned by the frame
// window and shown modeless.

#include "camera/docs/CameraFramePorts.h"

#include <QPointer>
#include <QWidget>

class FrameProgressDialogs : public CameraDownloadDialogs {
public:
    explicit FrameProgressDialogs(QWidget* owner) : owner_(owner) {}
    std::unique_ptr<CameraDownloadDialog> Open(Kind kind, const FrameDownloadScene& scene) override;

private:
    QPointer<QWidget> owner_;
};
