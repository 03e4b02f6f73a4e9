#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/SarnV5FrameIntervals.h"

// The frame intervals need the time stamps of the recorded frames' headers.

static_assert(sarnv5intervals::kUnknown == CDevCtlDoc::kIntervalUnknown);

int CSarnV5Doc::CheckBlockFrameIntervals(int32_t segment, SBILIST& list)
{
    if (!IsPlayParam3074On() || GetPlayParam3060Text() != "ON")
        return CDevCtlDoc::CheckBlockFrameIntervals(segment, list);
    return sarnv5intervals::MarkBlocks(
        list, [this, segment](int16_t block, int32_t frame) { return QueryParam3070(segment, block, frame); });
}
