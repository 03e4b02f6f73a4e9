#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/FrameHeader.h"
#include "camera/docs/FrameHeaderTime.h"
#include "common/RelTime.h"
#include "recfile/SbiList.h"

#include <exception>

// The frame rate the camera really recorded at, from the time stamps of the
// frame headers at both ends of each block of a stretch of the recording.

namespace {

// The position's frame lies within its block of the list.
bool WithinBlock(const SBILIST& list, const BlockFrame& position)
{
    BlockFrame first;
    BlockFrame last;
    if (!list.GetBlockBounds(position.block + 1, first, last))
        return false;
    return position.frame >= first.frame && position.frame <= last.frame;
}

} // namespace

// Frames per second between two positions of a segment's recording,
// from the time stamps of the headers at both ends of each block; 0
// for a position outside its block, without play data or without time.
double CSarnV5Doc::MeasureFrameRate(int32_t segment, const BlockFrame& start, const BlockFrame& end)
{
    if (IsPlayDataUnavailable())
        return 0;
    if (!WithinBlock(blockList, start) || !WithinBlock(blockList, end))
        return 0;
    int64_t count = 0;
    RelTime total;
    for (int32_t k = start.block; k <= end.block && k < blockList.GetBlockCount(); ++k) {
        const SbiBlock& block = blockList.GetBlock(k);
        const int32_t g = k == start.block ? start.frame : block.first;
        const int32_t e = k == end.block ? end.frame : block.last;
        count += e - g;
        FrameHeaderBytes first{};
        FrameHeaderBytes last{};
        // A block without both headers adds its frames but no time.
        if (!ParseFrameHeader(QueryParam3070(segment, k, g), first) ||
            !ParseFrameHeader(QueryParam3070(segment, k, e), last))
            continue;
        const int year = block.time.date.year % 100 + 2000;
        try {
            total = RelTime::Sum(total, RelTime::Difference(FrameHeaderToAbsTime(last, year, false),
                                                            FrameHeaderToAbsTime(first, year, false)));
        } catch (const std::exception&) {
            // Time fields no calendar holds: no time from this block.
        }
    }
    const double seconds = total.ToSeconds();
    return seconds > 0 ? static_cast<double>(count) / seconds : 0;
}
