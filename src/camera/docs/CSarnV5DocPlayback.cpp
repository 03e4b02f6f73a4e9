#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraFrameMessages.h"
#include "camera/docs/SarnV5FrameMarks.h"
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

// From the published block list: (0, 0) and (0, -1) without a valid
// one; a burst list's first (last) block that holds frames.
BlockFrame CSarnV5Doc::GetFirstFrame() const { return FirstRecordedPosition(*PlaybackSnapshot()->blocks); }

BlockFrame CSarnV5Doc::GetLastFrame() const { return LastRecordedPosition(*PlaybackSnapshot()->blocks); }

// The play-speed table of the video system: 4 for "PAL", else 3.
int CSarnV5Doc::GetPlayRateTableType() const
{
    return Connected() && GetParamText(kVideoSystemParam) == "PAL" ? 4 : 3;
}

// Playing: a mark passed since the last position asked, in the play
// direction; READY: a mark at the position; else none.
bool CSarnV5Doc::IsFrameMarked(const BlockFrame& position)
{
    const char* status = IsPlay() ? "PLAY" : IsLoop() ? "LOOP" : IsReady() ? "READY" : "";
    return sarnv5marks::MarkedUnder(frameMarks, blockList, playRate_.rate, status, position);
}

// The control asks the camera for its live images again (READY, and only
// while the full-resolution transfer is not wanted).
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

// The frame shows the camera's status again, and the camera is sent to
// the current position when it holds a recording.
void CSarnV5Doc::ReshowCurrentPosition()
{
    if (const std::shared_ptr<ui::MessageTarget> frame = GetFrameTarget())
        frame->SendMessage(camframe::kMsgStatusUpdate, static_cast<uintptr_t>(node_), 0);
    if (!IsPlayDataUnavailable())
        SetCameraCurrentFrame(GetCurFrame());
}
