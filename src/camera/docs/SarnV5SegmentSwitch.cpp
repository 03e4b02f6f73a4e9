#include "camera/docs/SarnV5SegmentSwitch.h"

int SarnV5SegmentSwitch::Switch(const SegmentSwitch& how, int32_t segment) const
{
    const int32_t previous = how.previous();
    if (segment > port_.segmentCount())
        return 0;
    port_.markChanging(true);
    port_.remember(port_.playDataUnavailable() ? 1 : 0, previous);
    const int result = how.write(segment);
    if (result == 1) {
        port_.selectSegInfo(previous);
        port_.remember(port_.playDataUnavailable() ? 1 : 0, how.saved());
        if (how.playSide)
            port_.afterPlaySide();
        if (how.recordingSide)
            port_.recordingSegmentsChanged(previous, segment);
    }
    if (how.recordingSide)
        port_.afterRecordingSide();
    port_.markChanging(false);
    return result;
}
