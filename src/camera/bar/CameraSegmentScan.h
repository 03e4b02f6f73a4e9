#pragma once

// The segment scan: a READY camera visits every memory segment, so that the
// program learns what each holds, and is then switched back to the segment
// it showed before. All cameras are scanned once each. User-interface
// thread.

#include "camera/bar/CameraNodeMap.h"

#include <cstdint>
#include <memory>
#include <string>

class CameraMainFramePort;
namespace conversion {
class SegmentSwitcher;
}

// What the scan needs of its owner: the cameras, their segment switch, the
// scan's window, the main frame's busy cursor and the cameras' cells.
class CameraSegmentScanPort {
public:
    virtual ~CameraSegmentScanPort() = default;
    virtual void GetAllCameraDocs(CameraDocList& docs) const = 0;
    // doc to segment; busyMode 1 behind the busy dialog, any other
    // directly; 1 done.
    virtual int32_t SwitchSegment(uint32_t segment, CDevCtlDoc& doc, int32_t busyMode) = 0;
    // The scan's window over the switcher; its end code (conversion::kScan...).
    virtual int RunScanDialog(conversion::SegmentSwitcher& switcher, const std::string& cameraTitle) = 0;
    // Null when there is none.
    virtual CameraMainFramePort* MainFrame() = 0;
    virtual void RefreshCameraCell(CDevCtlDoc& doc) = 0;
    virtual void RebuildCameraStatusList() = 0;
};

class CameraSegmentScan {
public:
    explicit CameraSegmentScan(std::unique_ptr<CameraSegmentScanPort> port) : port_(std::move(port)) {}

    // 0 without doc or for a camera not READY (after telling the user);
    // the twin check's answer when it refuses; else the answer of the
    // switch back to the segment doc showed before (1 done).
    uint32_t Scan(CDevCtlDoc* doc);
    // Each connected camera once; true when every scan answered non-zero
    // (and without documents). sender's display is refreshed at the end.
    bool ScanAll(CDevCtlDoc* sender);
    bool IsScanning() const { return scanning_; }

private:
    std::unique_ptr<CameraSegmentScanPort> port_;
    bool scanning_ = false;
};
