#include "conversion/FramePlan.h"

#include <algorithm>

namespace conversion {

int32_t RoundHalfAway(double value)
{
    return static_cast<int32_t>(value < 0 ? value - 0.5 : value + 0.5);
}

size_t ConvFnoBlock::SegmentOf(uint64_t index) const
{
    for (size_t i = segments.size(); i-- > 0;)
        if (segments[i].start <= index)
            return i;
    return 0;
}

ConvFno ConvFnoBlock::GetFno(uint64_t index) const
{
    ConvFno fno;
    fno.index = index;
    if (segments.empty())
        return fno;
    const ConvFnoParam& seg = segments[SegmentOf(index)];
    fno.outFrame = seg.outFirst + static_cast<int32_t>(index - seg.start);
    const double ratio = static_cast<double>(seg.srcRate) / seg.outRate;
    fno.srcFrame = seg.srcBase + RoundHalfAway(ratio * (static_cast<double>(fno.outFrame) - seg.outOrigin));
    fno.marked = std::find(markedOut.begin(), markedOut.end(), fno.outFrame) != markedOut.end();
    fno.trigger = std::find(triggerOut.begin(), triggerOut.end(), fno.outFrame) != triggerOut.end();
    return fno;
}

void ConvFnoBlock::AppendEntry(const ConvFno& entry, size_t fromSegment, const ConvFnoParam& segment)
{
    // A segment maps consecutive indexes to consecutive output numbers, so an
    // entry that does not continue the last one opens a segment of its own.
    const bool continues = !segments.empty() && fromSegment == lastAppendedSegment_
        && entry.outFrame == lastAppendedOut_ + 1;
    if (!continues) {
        ConvFnoParam copy = segment;
        copy.start = count;
        segments.push_back(copy);
    }
    if (segments.back().start == count)
        segments.back().outFirst = entry.outFrame;
    ++count;
    if (entry.marked)
        markedOut.push_back(entry.outFrame);
    if (entry.trigger)
        triggerOut.push_back(entry.outFrame);
    lastAppendedSegment_ = fromSegment;
    lastAppendedOut_ = entry.outFrame;
}

bool ConvFnoBlock::ExtractRange(int32_t lo, int32_t hi, ConvFnoBlock& out) const
{
    out.blockNo = blockNo;
    for (uint64_t index = 0; index < count; ++index) {
        const ConvFno entry = GetFno(index);
        if (entry.srcFrame > hi)
            break;
        if (entry.srcFrame < lo)
            continue;
        const size_t seg = SegmentOf(index);
        out.AppendEntry(entry, seg, segments[seg]);
    }
    return out.count != 0;
}

void ConvFnoBlock::Clear()
{
    blockNo = 0;
    count = 0;
    markedOut.clear();
    triggerOut.clear();
    segments.clear();
    outMarkText.clear();
    srcMarkText.clear();
    lastAppendedSegment_ = SIZE_MAX;
    lastAppendedOut_ = 0;
}

} // namespace conversion
