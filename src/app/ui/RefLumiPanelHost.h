#pragma once

// The main frame's reference-luminance setup panel of the PZ cameras: made
// on first use and kept for the program's run, shown and hidden by the camera
// frames and the multi-camera bar through the main frame's camera port.

#include "camera/docs/CameraFramePorts.h"

#include <QPointer>

#include <functional>
#include <vector>

class CDevCtlDoc;
class CRefLumiSetupDlg;
class QWidget;

class RefLumiPanelHost {
public:
    // cameras: the multi-camera bar's camera documents; current: the camera
    // document of the active window, null without one.
    using Cameras = std::function<std::vector<CDevCtlDoc*>()>;
    using CurrentCamera = std::function<CDevCtlDoc*()>;
    RefLumiPanelHost(QWidget& parent, Cameras cameras, CurrentCamera current)
        : parent_(parent), cameras_(std::move(cameras)), current_(std::move(current))
    {
    }

    // Its controls from the cameras.
    void UpdateRefLumiSetupDlg();
    // Refreshed, shown and brought to the front.
    void OpenRefLumiSetupDlg();
    void HideRefLumiSetupDlg();
    // No connected camera of the bar's list is armed in MANUAL reference
    // luminance with its image trigger on.
    bool NoCameraInManual() const;
    // The panel, made (hidden) when there is none yet.
    CRefLumiSetupDlg& Panel();
    bool HasPanel() const { return !panel_.isNull(); }

private:
    QWidget& parent_;
    Cameras cameras_;
    CurrentCamera current_;
    QPointer<CRefLumiSetupDlg> panel_; // child of parent_
};

// The main frame as the camera frames and the bar reach it: the default
// busy cursor and message hooks, and the reference-luminance panel above.
class MainFrameCameraPort : public CameraMainFramePort {
public:
    explicit MainFrameCameraPort(RefLumiPanelHost& refLumi) : refLumi_(refLumi) {}
    void ShowRefLumiSetupDlg() override { refLumi_.OpenRefLumiSetupDlg(); }
    void UpdateRefLumiSetupDlg() override { refLumi_.UpdateRefLumiSetupDlg(); }
    void HideRefLumiSetupDlg() override { refLumi_.HideRefLumiSetupDlg(); }
    bool NoCameraInManualRefLumi() const override { return refLumi_.NoCameraInManual(); }

private:
    RefLumiPanelHost& refLumi_;
};
