#include "conversion/RangeChecks.h"

#include "common/Truncate.h"
#include "conversion/JobList.h"
#include "conversion/JobSource.h"
#include "conversion/OutputTypes.h"

#include <algorithm>

namespace conversion {
namespace {

bool InFrames(double x, int32_t first, int32_t last)
{
    return x >= first && x <= last;
}

} // namespace

bool IsValidTimePair(const TimePair& pair)
{
    return pair.begin <= pair.end || (pair.begin == 0 && pair.end == -1);
}

bool IntersectTimeRange(TimePair& a, const TimePair& b)
{
    if (!IsValidTimePair(a) || !IsValidTimePair(b))
        return false;
    const double begin = std::max(a.begin, b.begin);
    const double end = std::min(a.end, b.end);
    if (begin > end)
        return false;
    a = {begin, end};
    return true;
}

bool CheckBlockRange(const TimePair& request, const TimePair& block, RangeChkSts& rcs)
{
    rcs.blockBegin = block.begin;
    rcs.blockEnd = block.end;
    TimePair cut = block;
    if (!IntersectTimeRange(cut, request)) {
        rcs.beginCheck.init(block.begin, 2);
        rcs.endCheck.init(block.end, 2);
        return false;
    }
    const int32_t beginState = cut.begin > request.begin ? 1 : 0;
    const int32_t endState = request.end > cut.end ? 1 : 0;
    rcs.beginCheck.init(cut.begin, beginState);
    rcs.endCheck.init(cut.end, endState);
    return beginState == 0 && endState == 0;
}

bool FCParam::HasOpenRecording() const
{
    return source && source->IsOpenRecording();
}

bool FCParam::CanWrite(int32_t type) const
{
    const bool converterForm =
        type == kTypeRecorded || type == kTypeTiff16Raw || type == kTypeTiff16Mono || type == kTypeTiff48;
    return !converterForm || (source && source->HasConverterForms());
}

bool FCParam::CheckRange(double begin, double end, SceneRangeSts& sts, bool timeCounter) const
{
    if (!blocks.IsValid() || !source)
        return true;
    const TimePair request{begin, end};
    bool result = true;
    if (blocks.mode == 2 && blocks.GetBlockCount() > 1) {
        std::vector<RangeChkSts> pass;
        for (const SbiBlock& block : blocks.blocks) {
            if (!block.IsValid())
                continue;
            RangeChkSts rcs(block.number);
            if (!CheckBlockRange(request, {FrameToTimePrecise(recRate, block.first),
                                           FrameToTimePrecise(recRate, block.last)},
                                 rcs))
                result = false;
            pass.push_back(rcs);
        }
        if (!result)
            sts.entries.insert(sts.entries.end(), pass.begin(), pass.end());
    }
    if (blocks.IsBurstMode() && timeCounter) {
        bool burstFits = true;
        std::vector<RangeChkSts> pass;
        const int count = blocks.GetBlockCount();
        for (int i = 0; i < count; ++i) {
            const SbiBlock& block = blocks.GetBlock(i);
            if (!block.IsValid())
                continue;
            const double c = FrameToTime(block.first);
            const double d = FrameToTime(block.last);
            TimePair q = request;
            double e = begin;
            double f = end;
            RangeChkSts rcs(block.number);
            if (i > 0 && blocks.GetBlock(i - 1).IsValid() && begin < FrameToTime(blocks.GetBlock(i - 1).last)) {
                q.begin = c;
                e = c;
            }
            bool checked = false;
            if (i + 1 < count && blocks.GetBlock(i + 1).IsValid()) {
                const double g = FrameToTime(blocks.GetBlock(i + 1).first);
                if (end > g) {
                    q.end = d;
                    f = d;
                }
                if (d < e && end < g) {
                    if (!CheckBlockRange(q, {c, d}, rcs))
                        burstFits = false;
                    checked = true;
                }
            }
            if (!checked) {
                if (d < e || c > f) {
                    rcs.blockBegin = c;
                    rcs.blockEnd = d;
                    rcs.beginCheck.init(0, 2);
                    rcs.endCheck.init(-1, 2);
                } else if (!CheckBlockRange(q, {c, d}, rcs)) {
                    burstFits = false;
                }
            }
            pass.push_back(rcs);
        }
        if (!burstFits) {
            sts.entries.insert(sts.entries.end(), pass.begin(), pass.end());
            result = false;
        }
    }
    return result;
}

bool FCParam::FitRangeToBlocks(TimePair& pair, bool inTimes, int which) const
{
    if (!blocks.IsValid() || !blocks.IsBurstMode())
        return true;
    const SBILIST outer = source ? source->SecondBlockList() : SBILIST();
    if (outer.GetBlockCount() != blocks.GetBlockCount())
        return true;
    const TimePair remembered = pair;
    TimePair frames = pair;
    if (inTimes)
        frames = {static_cast<double>(TimeToFrame(pair.begin)), static_cast<double>(TimeToFrame(pair.end))};
    const bool fitBegin = which == 1 || which == 0;
    const bool fitEnd = which == 2 || which == 0;
    // Only an end that moved is written back: one that stays keeps its
    // exact value, so a not-set marker or a time between two frames is never
    // rounded to a frame and reported as moved.
    bool beginMoved = false, endMoved = false;
    double d = frames.begin, e = frames.end;
    for (int i = 0; i < blocks.GetBlockCount(); ++i) {
        const SbiBlock& own = blocks.GetBlock(i);
        if (!own.IsValid())
            continue;
        const SbiBlock& out = outer.GetBlock(i);
        const bool beginOuter = InFrames(frames.begin, out.first, out.last);
        const bool endOuter = InFrames(frames.end, out.first, out.last);
        const bool beginOwn = InFrames(frames.begin, own.first, own.last);
        const bool endOwn = InFrames(frames.end, own.first, own.last);
        if (beginOuter && endOuter && !beginOwn && !endOwn) {
            // The whole range lies where nothing can be converted: the
            // recording's own span instead, in the pair's own unit.
            pair = inTimes ? TimePair{firstTime, lastTime}
                           : TimePair{static_cast<double>(firstFrame), static_cast<double>(lastFrame)};
            return false;
        }
        if (fitBegin && beginOuter && !beginOwn) {
            // The begin moves to the next block's first frame; after the
            // last block there is none, so it stays inside this one.
            d = i + 1 < blocks.GetBlockCount() ? blocks.GetBlock(i + 1).first : own.last;
            beginMoved = true;
        }
        if (fitEnd && endOuter && !endOwn) {
            e = own.last;
            endMoved = true;
        }
    }
    pair = remembered;
    const auto back = [&](double frame) { return inTimes ? FrameToTime(TruncTo<int32_t>(frame)) : frame; };
    if (fitBegin && beginMoved)
        pair.begin = back(d);
    if (fitEnd && endMoved)
        pair.end = back(e);
    return !(fitBegin && pair.begin != remembered.begin) && !(fitEnd && pair.end != remembered.end);
}

bool ContFCParams::CheckRanges(double begin, double end, std::vector<SceneRangeSts>& out, bool timeCounter) const
{
    bool result = true;
    for (const FCParam& job : jobs) {
        if (job.enabled == 0)
            continue;
        double b = begin, e = end;
        if (!timeCounter) {
            if (b != kNoBeginTime)
                b = job.FrameToTime(TruncTo<int32_t>(b));
            if (e != kNoEndTime)
                e = job.FrameToTime(TruncTo<int32_t>(e));
        }
        SceneRangeSts sts;
        if (!job.CheckRange(b, e, sts, timeCounter)) {
            sts.name = job.srcName;
            out.push_back(std::move(sts));
            result = false;
        }
    }
    return result;
}

void ContFCParams::ApplyRange(double begin, double end, bool timeCounter)
{
    common.SetBeginTime(begin, 0);
    common.SetEndTime(end, 0);
    for (FCParam& job : jobs) {
        if (job.enabled == 0)
            continue;
        double c = job.firstTime, e = job.lastTime;
        if (!timeCounter) {
            if (c != kNoBeginTime)
                c = job.firstFrame;
            if (e != kNoEndTime)
                e = job.lastFrame;
        }
        TimePair v{c, e};
        double l = c, h = e;
        int32_t f = 2, g = 2;
        if (IsValidTimePair({c, e}) && IsValidTimePair({begin, end}) && std::max(begin, c) <= std::min(end, e)) {
            l = std::max(begin, c);
            h = std::min(end, e);
            v = {l, h};
            f = l > begin ? 1 : 0;
            g = end > h ? 1 : 0;
        }
        if (begin == kNoBeginTime)
            f = 0;
        if (end == kNoEndTime)
            g = 0;
        if (timeCounter) {
            const bool m = job.FitRangeToBlocks(v, true, 1);
            const bool o = job.FitRangeToBlocks(v, true, 2);
            job.rangeBegin = begin;
            job.rangeEnd = end;
            job.SetBeginTime(v.begin, m ? f : 1);
            job.SetEndTime(v.end, o ? g : 1);
        } else {
            if (l != kNoBeginTime) {
                const bool m = job.FitRangeToBlocks(v, false, 1);
                job.SetBeginFrame(TruncTo<int32_t>(v.begin));
                job.beginState = m ? f : 1;
            } else {
                job.SetBeginTime(l, 0);
            }
            if (v.end != kNoEndTime) {
                const bool o = job.FitRangeToBlocks(v, false, 2);
                job.SetEndFrame(TruncTo<int32_t>(v.end));
                job.endState = o ? g : 1;
            } else {
                job.SetEndTime(v.end, 0);
            }
            job.rangeBegin = job.beginTime;
            job.rangeEnd = job.endTime;
        }
        job.rangeSet = 1;
    }
    rangeSet = 1;
}

} // namespace conversion
