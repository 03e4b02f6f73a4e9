#pragma once

// The application's camera-document services over the multi-camera bar's
// document lists, the document templates and the main frame.

#include "app/CameraAppServices.h"

#include <functional>

class CSarnBar;
class OpenPort;

class BarCameraDocServices : public CameraDocServicesPort {
public:
    BarCameraDocServices(CSarnBar& bar, OpenPort& documents, std::function<void()> refreshMainFrame)
        : bar_(bar), documents_(documents), refresh_(std::move(refreshMainFrame))
    {
    }

    bool BarAutoDownloadOn() const override;
    void SwitchBarAutoDownloadOff() override;
    bool SetUpBarAutoDownload(const std::string& folder, bool settingsStep) override;
    bool SetAutoViewOnCameras(const std::string& value) override;
    void DetachCamerasFromBar() override;
    void CloseDocsOfTemplate(int index) override;
    void RefreshMainFrame() override;

private:
    CSarnBar& bar_;
    OpenPort& documents_;
    std::function<void()> refresh_;
};
