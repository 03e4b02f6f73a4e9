#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraFrameMessages.h"
#include "recfile/SbiList.h"

// What the player and the bar ask of the recording the camera holds: its
// first and last positions, the play-speed table, whether a frame carries a
// mark, and showing the current position again.

namespace {

constexpr int32_t kVideoSystemParam = 1058;

// A burst block that reads (0, -1) holds nothing.
bool HoldsFrames(const SbiBlock& block) { return block.first != 0 || block.last != -1; }

BlockFrame FirstRecordedPosition(const SBILIST& list)
{
    if (!list.IsValid())
        return {0, 0};
    if (list.IsMultiTriggerMode())
        return {list.blocks.front().number, list.blocks.front().first};
    for (const SbiBlock& block : list.blocks)
        if (HoldsFrames(block))
            return {0, block.first};
    return {0, 0};
}

BlockFrame LastRecordedPosition(const SBILIST& list)
{
    if (!list.IsValid())
        return {0, -1};
    if (list.IsMultiTriggerMode())
        return {list.blocks.back().number, list.blocks.back().last};
    for (auto block = list.blocks.rbegin(); block != list.blocks.rend(); ++block)
        if (HoldsFrames(*block))
            return {0, block->last};
    return {0, -1};
}

} // namespace

BlockFrame CSarnV5Doc::GetFirstFrame() const { return FirstRecordedPosition(*PlaybackSnapshot()->blocks); }

BlockFrame CSarnV5Doc::GetLastFrame() const { return LastRecordedPosition(*PlaybackSnapshot()->blocks); }

int CSarnV5Doc::GetPlayRateTableType() const
{
    return Connected() && GetParamText(kVideoSystemParam) == "PAL" ? 4 : 3;
}

bool CSarnV5Doc::IsFrameMarkedUnder(const std::string& status, BlockFrame position)
{
    if (blockList.IsBurstMode())
        position.block = 0;
    if (status == "PLAY" || status == "LOOP")
        return frameMarks.FindNext(position, blockList, playRate_.rate);
    if (status == "READY")
        return frameMarks.Contains(position);
    return false;
}

bool CSarnV5Doc::IsFrameMarked(const BlockFrame& position)
{
    const char* status = IsPlay() ? "PLAY" : IsLoop() ? "LOOP" : IsReady() ? "READY" : "";
    return IsFrameMarkedUnder(status, position);
}

void CSarnV5Doc::RaiseNodeFlag()
{
    if (Connected())
        control_->RequestLiveRepeat(static_cast<int16_t>(node_));
}

void CSarnV5Doc::ResumeStandardLive()
{
    if (!Host().FullResolutionLiveWanted() && IsReady())
        RaiseNodeFlag();
}

void CSarnV5Doc::ReshowCurrentPosition()
{
    if (const std::shared_ptr<ui::MessageTarget> frame = GetFrameTarget())
        frame->SendMessage(camframe::kMsgStatusUpdate, static_cast<uintptr_t>(node_), 0);
    if (!IsPlayDataUnavailable())
        SetCameraCurrentFrame(GetCurFrame());
}
