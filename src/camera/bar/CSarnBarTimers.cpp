// The bar window's timers: the device-search guards (111 resets the SDK-v5
// nodes when the search did not end in time; 112 and 115 only wait for their
// search's end), the one-shot timer 113 and the live-image poll of 114.

#include "camera/bar/CSarnBar.h"

using namespace camerabar;

namespace {

constexpr uint32_t kV5SearchTimer = 111;
constexpr uint32_t kOneShotTimer = 113;
// Control method 3 of the SDK-v5 manager on node 0: every open node is
// reset.
constexpr int16_t kAllNodes = 0;

} // namespace

void CSarnBar::OnTimer(uint32_t id)
{
    switch (id) {
    case kV5SearchTimer:
        host_->KillTimer(kV5SearchTimer);
        if (V5Control)
            V5Control->UnitManager().InvokeMethod3(kAllNodes);
        break;
    case kOneShotTimer: host_->KillTimer(kOneShotTimer); break;
    case kLiveTimer: PollLiveImages(host_->ActiveDocument()); break;
    default: break;
    }
}
