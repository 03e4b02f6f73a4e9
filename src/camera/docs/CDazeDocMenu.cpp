#include "camera/docs/CDazeDoc.h"

#include <algorithm>

// Positions in the DAze popup of the camera menu.

namespace {

constexpr int32_t kUsbSave = 7;
constexpr int32_t kAeSubmenu = 9;
constexpr int32_t kSyncSources[] = {11, 12, 13, 14, 15, 16};
constexpr int32_t kOutputs[] = {18, 19, 20, 21, 22};

void AddOnce(std::vector<int32_t>& positions, int32_t position)
{
    if (std::find(positions.begin(), positions.end(), position) == positions.end())
        positions.push_back(position);
}

} // namespace

void CLCamBaseDoc::GetDisabledMenuPositions(std::vector<int32_t>& positions)
{
    CSarnV5Doc::GetDisabledMenuPositions(positions);
    AddOnce(positions, kAeSubmenu);
    AddOnce(positions, kUsbSave);
    const bool open = IsConnected() && !Host().IsSegmentLocked();
    const bool idle = IsReadyIdle();
    if (!(open && idle))
        positions.insert(positions.end(), std::begin(kSyncSources), std::end(kSyncSources));
    if (!(open && (idle || IsView())))
        positions.insert(positions.end(), std::begin(kOutputs), std::end(kOutputs));
}
