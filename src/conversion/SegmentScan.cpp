#include "conversion/SegmentScan.h"

#include "conversion/RemainingTime.h"
#include "platform/win/Tick.h"

namespace conversion {

SegmentScan::SegmentScan(SegmentSwitcher& switcher, ConversionCallbacks callbacks)
    : switcher_(switcher), callbacks_(std::move(callbacks))
{
}

int SegmentScan::Run()
{
    const std::function<int64_t()> clock =
        clockMs ? clockMs : [] { return static_cast<int64_t>(win::GetTickCount64()); };
    const int32_t total = switcher_.SegmentCount();
    if (callbacks_.started)
        callbacks_.started(total);
    for (int32_t n = 1; n <= total; ++n) {
        const int64_t start = clock();
        if (!switcher_.SwitchTo(n))
            return kScanSwitchFailed;
        // The last switch's time, for each segment still to come.
        const int64_t seconds = (clock() - start) * (total - n) / 1000;
        if (callbacks_.timeText)
            callbacks_.timeText(RemainingTime::Text(seconds));
        if (callbacks_.stepped)
            callbacks_.stepped(total - n);
        if (cancelled_.load())
            return kScanInterrupted;
    }
    return kScanDone;
}

} // namespace conversion
