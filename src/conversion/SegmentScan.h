#pragma once

// The segment scan: a camera is stepped through all of its memory segments
// one after the other, with the progress and remaining time of a
// conversion, until the last one, a refused switch or Interruption. The
// camera is reached through a port that its layer installs; the scan runs
// on whatever thread calls Run, and calls the port there.

#include "conversion/ConversionRun.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace conversion {

class SegmentSwitcher {
public:
    virtual ~SegmentSwitcher() = default;
    virtual int32_t SegmentCount() const = 0;
    // Switches the camera to segment n (1-based); false when it refused.
    virtual bool SwitchTo(int32_t n) = 0;
};

// The scan's end: every segment visited, interrupted, or a refused switch.
inline constexpr int kScanDone = 1;
inline constexpr int kScanInterrupted = 2;
inline constexpr int kScanSwitchFailed = 12;

class SegmentScan {
public:
    SegmentScan(SegmentSwitcher& switcher, ConversionCallbacks callbacks);

    // Tells the callbacks the count, then the segments still to go after
    // each switch and the time that will take.
    int Run();
    // From any thread: the scan ends after the segment in hand.
    void Cancel() { cancelled_.store(true); }

    std::function<int64_t()> clockMs; // the system tick when empty

private:
    SegmentSwitcher& switcher_;
    ConversionCallbacks callbacks_;
    std::atomic<bool> cancelled_ {false};
};

} // namespace conversion
