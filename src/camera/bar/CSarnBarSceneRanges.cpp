#include "camera/bar/CSarnBar.h"

#include "camera/bar/DownloadRangeChoice.h"

namespace {

void ClearRecordingRanges(SceneParam& scene)
{
    scene.m_vecRecRange.clear();
    scene.m_iRecStartFrame = 0;
    scene.m_iRecEndFrame = -1;
}

void ClearDownloadRanges(SceneParam& scene)
{
    scene.m_vecSaveRange.clear();
    scene.m_iSaveStartFrame = 0;
    scene.m_iSaveEndFrame = -1;
    scene.m_bRangeSet = false;
}

} // namespace

// The recorded ranges of the block list (a burst recording as one
// block) become the scene's recording ranges; withDownloadRange also
// makes its download ranges anew from the playback ranges, or from the
// range settings when the download range is kept apart (a setting off
// or outside the recording falls back to the recording's own end).
// Nothing for a list without a usable recording.
void CSarnBar::SetSceneRanges(const SBILIST& list, int32_t rate, SceneParam& scene, int32_t withDownloadRange) const
{
    if (!list.IsValid())
        return;
    const bool burst = list.IsBurstMode();
    scene.m_iBlockCount = burst ? 1 : list.GetBlockCount();
    ClearRecordingRanges(scene);
    if (withDownloadRange != 0)
        ClearDownloadRanges(scene);
    const DownloadRangeSettings settings = DownloadRangeSettings::From(host_->Settings());

    // The download range of one recorded span: the playback range, or the
    // settings within the span; frames from the chosen times.
    const auto addDownloadRange = [&](DownloadTimes recorded, DownloadTimes play) {
        const DownloadTimes chosen = ChooseDownloadTimes(settings, recorded, play);
        scene.CombineTimeRange(chosen.start, chosen.end);
        scene.CombineRange(list.TimeToFrame(rate, chosen.start), list.TimeToFrame(rate, chosen.end));
    };

    if (burst) {
        BlockFrame first;
        BlockFrame last;
        list.GetFirstLastPosition(first, last);
        const DownloadTimes recorded{list.FrameToTime(rate, first.block, first.frame),
                                     list.FrameToTime(rate, last.block, last.frame)};
        scene.AddRange(recorded.start, recorded.end);
        scene.CombineRecordingRange(first.frame, last.frame);
        if (withDownloadRange == 0)
            return;
        BlockFrame playStart;
        BlockFrame playEnd;
        if (!list.GetSelectedRange(playStart, playEnd)) {
            playStart = first;
            playEnd = last;
        }
        addDownloadRange(recorded, {list.FrameToTime(rate, playStart.block, playStart.frame),
                                    list.FrameToTime(rate, playEnd.block, playEnd.frame)});
        return;
    }

    for (const SbiBlock& block : list.blocks) {
        if (!block.IsValid())
            continue;
        const DownloadTimes recorded{FrameToTimePrecise(rate, block.first), FrameToTimePrecise(rate, block.last)};
        scene.AddRange(recorded.start, recorded.end);
        scene.CombineRecordingRange(block.first, block.last);
        if (withDownloadRange == 0 || block.GetRangeEnd() < block.GetRangeStart())
            continue;
        addDownloadRange(recorded,
                         {FrameToTimePrecise(rate, block.GetRangeStart()), FrameToTimePrecise(rate, block.GetRangeEnd())});
    }
}
