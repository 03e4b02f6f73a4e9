#pragma once

// "Segment Scan": the camera's segments visited one after the other in the
// conversion progress window, started as soon as the window shows. The
// camera bar that opens it, and switches the camera back afterwards, is
// the camera layer's.

#include "conversion/SegmentScan.h"

#include <string>

class QWidget;

namespace conversion {

// The scan's end code: kScanDone, kScanInterrupted or kScanSwitchFailed.
int RunSegmentScan(SegmentSwitcher& switcher, const std::string& cameraName, QWidget* parent = nullptr);

} // namespace conversion
