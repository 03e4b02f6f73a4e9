#include "docview/FrameNavigation.h"

#include "docview/BNLightDoc.h"
#include "recfile/SbiList.h"

#include <algorithm>

TimedPosition StepTarget(const StepInputs& in, const SBILIST& list, int direction,
                         const std::function<double(const BlockFrame&)>& timeOf)
{
    TimedPosition out;
    if (in.waveStep) {
        out = *in.waveStep;
    } else {
        out.position = in.cur;
        if (list.IsBurstMode()) {
            out.position = BlockFrame(0, in.cur.frame + direction * in.stepSize);
        } else {
            int32_t index = 0;
            const BlockFrame& edge = direction < 0 ? in.first : in.last;
            if (list.BlockFrameToIndex(in.cur.block, in.cur.frame, index)) {
                if (in.cur != edge)
                    index += direction * in.stepSize;
                // Past the last block the conversion still names a position
                // (the last block, the frame carried on); the clamp below
                // decides about it.
                int16_t block = in.cur.block;
                int32_t frame = in.cur.frame;
                list.IndexToBlockFrame(index, block, frame);
                out.position = BlockFrame(block, frame);
            }
        }
        out.time = timeOf(out.position);
    }
    if (list.mode == 0 && !in.estSyncOn) {
        const double firstTime = timeOf(in.first);
        const double lastTime = timeOf(in.last);
        if (out.time < firstTime) {
            out.position.frame = in.first.frame;
            out.time = firstTime;
        } else if (out.time > lastTime) {
            out.position.frame = in.last.frame;
            out.time = lastTime;
        }
    }
    return out;
}

namespace {

BlockFrame TriggerPosition(const MarkSearch& in, const SBILIST& list)
{
    if (list.mode == 2) {
        const BlockFrame trigger(list.firstBlock, in.firstBlockTrigger.value_or(0));
        return std::max(trigger, in.first);
    }
    return std::clamp(BlockFrame(0, 0), in.first, std::max(in.first, in.last));
}

bool Qualifies(const BlockFrame& mark, const MarkSearch& in, const SBILIST& list)
{
    if (mark < in.first || mark > in.last)
        return false;
    if (list.IsBurstMode())
        return true;
    SbiBlock block;
    return list.FindBlock(mark.block, block) && mark.frame >= block.first && mark.frame <= block.last;
}

// The first qualifying mark at or after `index`; the index past it.
std::optional<MarkFound> SearchFrom(const std::set<BlockFrame>& marks, int index, const MarkSearch& in,
                                    const SBILIST& list)
{
    int i = 0;
    for (const BlockFrame& mark : marks) {
        if (i++ < index)
            continue;
        if (Qualifies(mark, in, list))
            return MarkFound{mark, i};
    }
    return std::nullopt;
}

} // namespace

MarkFound NextMarkFrame(const MarkSearch& in, const SBILIST& list)
{
    const BlockFrame trigger = TriggerPosition(in, list);
    std::set<BlockFrame> marks = in.marks;
    marks.insert(trigger);
    MarkFound found{trigger, 0};
    if (list.IsValid()) {
        std::optional<MarkFound> hit = SearchFrom(marks, in.state, in, list);
        if (!hit)
            hit = SearchFrom(marks, 0, in, list);
        if (hit)
            found = *hit;
    }
    if (found.state >= static_cast<int>(marks.size()))
        found.state = 0;
    return found;
}

namespace {

TimedPosition DocStepTarget(const CBNLightDoc& doc, int direction)
{
    StepInputs in;
    in.cur = doc.GetCurFrame();
    in.first = doc.GetFirstFrame();
    in.last = doc.GetLastFrame();
    in.stepSize = doc.GetStepSize();
    in.estSyncOn = IsEstSyncOn(doc.GetEstMode());
    double waveTime = 0.0;
    if (doc.IsTickMaster() == 0 && doc.GetWaveCursorTime(waveTime)) {
        TimedPosition wave{in.cur, 0.0};
        bool endFlag = false;
        wave.time = doc.WaveSyncStep(wave.position, direction, waveTime, endFlag);
        in.waveStep = wave;
    }
    const SBILIST list = doc.GetBlockList();
    return StepTarget(in, list, direction, [&doc](const BlockFrame& p) { return GetFrameTime(p, doc); });
}

} // namespace

TimedPosition GetStepBackTarget(const CBNLightDoc& doc) { return DocStepTarget(doc, -1); }

TimedPosition GetStepForwardTarget(const CBNLightDoc& doc) { return DocStepTarget(doc, 1); }

BlockFrame GetNextMarkFrame(CBNLightDoc& doc)
{
    MarkSearch in;
    in.first = doc.GetFirstFrame();
    in.last = doc.GetLastFrame();
    FrameMarkSet marks;
    doc.GetFrameMarkSet(marks);
    in.marks = marks.GetMarks();
    const SBILIST list = doc.GetBlockList();
    int32_t trigger = 0;
    if (list.mode == 2 && doc.GetTrigFrame(list.firstBlock, trigger))
        in.firstBlockTrigger = trigger;
    in.state = doc.GetFrameMarkState();
    const MarkFound found = NextMarkFrame(in, list);
    doc.SetFrameMarkState(found.state);
    return found.position;
}
