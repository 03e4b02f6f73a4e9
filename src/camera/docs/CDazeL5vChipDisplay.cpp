// The L5v's chip display in the split display: its chips go to the camera
// as one selection before the thumbnail layout shows them.

#include "camera/docs/CDazeModels.h"

#include "camera/docs/CameraDocHost.h"

namespace {

constexpr int32_t kSplitDisplaySelection = 4;

} // namespace

int CL5vCamDoc::PrepareChipDisplay()
{
    if (!IsSplitDisplayEnabled() || !Host().HasThumbnailDoc()) {
        CSarnV5Doc::PrepareChipDisplay();
        return 0;
    }
    const std::vector<int32_t> chips = GetChipList();
    if (chips.empty())
        return 0;
    const int result = ApplyChipSelection(kSplitDisplaySelection, chips);
    if (result)
        ResetChipDisplay(0, 0);
    return result;
}
