#pragma once

// "Segment Scan": the camera's segments visited one after the other in the
// conversion progress window. The scan runs on a worker, as a conversion's
// frames do; each switch is asked of the window's thread (the camera's
// document and panes live there) and the worker waits for its answer, and
// the count and remaining time reach the window as posted calls;
// Interruption, Esc and the close box end the scan after the segment in
// hand. The camera bar that opens it, and switches the
// camera back afterwards, is the camera layer's.

#include "conversion/SegmentScan.h"
#include "conversion/ui/ConvertingDlg.h"

#include <cstdint>
#include <functional>
#include <string>

namespace conversion {

class SegScanDlg : public ConvertingDlg {
    Q_OBJECT
public:
    SegScanDlg(SegmentSwitcher& switcher, const std::string& cameraName, QWidget* parent = nullptr);

    // Shows the window modally and scans; the scan's end code
    // (kScanDone, kScanInterrupted or kScanSwitchFailed).
    int Run();

    // The scan's clock in milliseconds; the system tick when empty.
    std::function<int64_t()> clockMs;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SegmentSwitcher& switcher_;
};

// The scan of one camera in its window.
int RunSegmentScan(SegmentSwitcher& switcher, const std::string& cameraName, QWidget* parent = nullptr);

} // namespace conversion
