#include "camera/docs/CPZ1Doc.h"

namespace {

constexpr int32_t kRecSegmentParam = 2500;
constexpr int32_t kPlaySegmentParam = 3500;

} // namespace

bool CPZ1Doc::SelectSegment(int32_t segment)
{
    const int32_t previous = GetLiveSegment();
    if (segment > GetSegmentCount())
        return false;
    segmentChanging_ = true;
    SetSavedSegmentState(IsPlayDataUnavailable() ? 1 : 0, previous);
    SetParamLong(kRecSegmentParam, segment);
    const bool switched = SetParamLong(kPlaySegmentParam, segment) != 0;
    if (switched) {
        SelectSegInfo(previous);
        SetSavedSegmentState(IsPlayDataUnavailable() ? 1 : 0, GetCurrentSegment());
        UpdateBlockFlags();
        UpdateCurSegInfo();
        RefreshSegmentStatus({{previous, 1}, {segment, 1}});
    }
    SyncDualSegments();
    segmentChanging_ = false;
    return switched;
}

void CPZ1Doc::UpdateBlockFlags()
{
    SBILIST list = blockList;
    CheckBlockFrameIntervals(GetCurrentSegment(), list);
    blockFlags_.clear();
    for (const SbiBlock& block : list.blocks)
        blockFlags_.push_back(block.reserved != 1);
}
