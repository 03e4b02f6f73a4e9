#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/SarnV5FrameIntervals.h"

// The frame intervals need the time stamps of the recorded frames' headers.

static_assert(sarnv5intervals::kUnknown == CDevCtlDoc::kIntervalUnknown);

namespace {

int MarkFromHeaders(CSarnV5Doc& doc, int32_t segment, SBILIST& list)
{
    return sarnv5intervals::MarkBlocks(
        list, [&doc, segment](int16_t block, int32_t frame) { return doc.QueryParam3070(segment, block, frame); });
}

} // namespace

// Per block of the list, whether the interval after the even frame of
// its first three is the longer (1) or not (0); 2 for a block whose
// headers the camera did not give or that do not read. The flag of
// block 0; without time stamps on the camera (3074, 3060) every block 2.
int CSarnV5Doc::CheckBlockFrameIntervals(int32_t segment, SBILIST& list)
{
    if (!IsPlayParam3074On() || GetPlayParam3060Text() != "ON")
        return CDevCtlDoc::CheckBlockFrameIntervals(segment, list);
    return MarkFromHeaders(*this, segment, list);
}

void CSarnV5Doc::CheckCurrentSegmentIntervals()
{
    MarkFromHeaders(*this, GetCurrentSegment(), blockList);
    PublishBlockList();
}
