#include "conversion/PlanBuilder.h"

#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

namespace conversion {
namespace {

std::string Num(int32_t value)
{
    return win::FormatString("%ld ", static_cast<long>(value));
}

void ResetRecord(SbiBlock& record)
{
    record.ResetFrames();
}

void SetRecord(SbiBlock& record, int32_t first, int32_t last)
{
    record.first = first;
    record.rangeStart = first;
    record.rangeStartSet = 1;
    record.last = last;
    record.rangeEnd = last;
    record.rangeEndSet = 1;
}

class Builder {
public:
    Builder(const PlanInputs& in, PlanOutputs& out) : in_(in), out_(out) {}

    int64_t Build();

private:
    int32_t TriggerOf(size_t blockIndex) const
    {
        return blockIndex < in_.triggerFrames.size() ? in_.triggerFrames[blockIndex] : 0;
    }
    bool WhiteBalanceSet() const { return in_.whiteBalanceFrame != INT_MIN && in_.whiteBalanceFrame != INT_MAX; }

    // Adds one planned entry to `block` with the bookkeeping every builder shares.
    void AddEntry(ConvFnoBlock& block, int32_t source, int32_t output, bool marked, bool trigger)
    {
        if (block.segments.back().start == block.count)
            block.segments.back().outFirst = output;
        ++block.count;
        if (marked)
            block.markedOut.push_back(output);
        if (trigger)
            block.triggerOut.push_back(output);
        if (out_.awbOutFrame == INT_MAX && WhiteBalanceSet() && source >= in_.whiteBalanceFrame)
            out_.awbOutFrame = output;
    }

    bool MakeBlockPlan(int32_t first, int32_t last, std::list<int32_t>& marks, ConvFnoBlock& block, int32_t trigger);
    bool AddBurstBlockPlan(int32_t span, int32_t first, int32_t running, ConvFnoBlock& block, SbiBlock& outBlock);
    bool MakeFullPlan(ConvFnoAllBlock& fullPlan);
    // The full plan of the mode-0 list, for its list in output numbers and
    // its marks; false when that list holds no block.
    bool MakeModePlan();
    int64_t SelectPlanRanges(const ConvFnoAllBlock& fullPlan);
    void ReorderBurstPlan(ConvFnoBlock& block) const;
    std::string RateMissMessage() const;

    const PlanInputs& in_;
    PlanOutputs& out_;
    int32_t srcRate_ = 0;
    int32_t outRate_ = 0;
};

bool Builder::MakeBlockPlan(int32_t first, int32_t last, std::list<int32_t>& marks, ConvFnoBlock& block,
                            int32_t trigger)
{
    const double q = static_cast<double>(outRate_) / srcRate_;
    const double ratio = static_cast<double>(srcRate_) / outRate_;
    const auto i0 = static_cast<int64_t>(first * q - 1.0);
    const auto iN = static_cast<int64_t>(last * q + 1.0);
    const bool rated = srcRate_ != outRate_;
    if (trigger == 0 && rated)
        out_.convTriggers.push_back(0);
    block.segments.emplace_back(srcRate_, outRate_, 0, 0);
    block.segments.back().start = block.count;
    bool triggerFound = false;
    for (int64_t i = i0; i <= iN; ++i) {
        const int32_t h = RoundHalfAway(ratio * static_cast<double>(i));
        if (h < first || h > last)
            continue;
        const auto output = static_cast<int32_t>(i);
        bool marked = i == 0;
        bool isTrigger = false;
        if (i != 0 && !triggerFound && trigger != 0 && h >= trigger) {
            isTrigger = triggerFound = true;
            if (rated)
                out_.convTriggers.push_back(output);
        }
        for (auto it = marks.begin(); it != marks.end();) {
            if (*it <= h) {
                marked = true;
                block.srcMarkText += Num(h);
                block.outMarkText += Num(output);
                it = marks.erase(it);
            } else {
                ++it;
            }
        }
        AddEntry(block, h, output, marked, isTrigger);
    }
    return block.count != 0;
}

bool Builder::AddBurstBlockPlan(int32_t span, int32_t first, int32_t running, ConvFnoBlock& block,
                                SbiBlock& outBlock)
{
    const double q = static_cast<double>(outRate_) / srcRate_;
    const double ratio = static_cast<double>(srcRate_) / outRate_;
    const auto jN = static_cast<int64_t>(span * q + 1.0);
    ConvFnoParam segment(srcRate_, outRate_, first, running);
    segment.start = block.count;
    block.segments.push_back(segment);
    ResetRecord(outBlock);
    const uint64_t before = block.count;
    bool firstEntry = true;
    for (int64_t j = -1; j <= jN; ++j) {
        const int32_t m = RoundHalfAway(ratio * static_cast<double>(j));
        if (m < 0 || m > span)
            continue;
        const auto output = static_cast<int32_t>(j + running);
        if (firstEntry) {
            block.srcMarkText = Num(first + m);
            block.outMarkText = Num(output);
            outBlock.first = output;
            outBlock.rangeStart = output;
            outBlock.rangeStartSet = 1;
        }
        outBlock.last = output;
        outBlock.rangeEnd = output;
        outBlock.rangeEndSet = 1;
        AddEntry(block, first + m, output, firstEntry, false);
        firstEntry = false;
    }
    if (block.count == before)
        block.segments.pop_back();
    return block.count != before;
}

bool Builder::MakeFullPlan(ConvFnoAllBlock& fullPlan)
{
    out_.fullList = in_.blocks;
    out_.outMarkTexts.clear();
    out_.srcMarkTexts.clear();
    out_.awbOutFrame = INT_MAX;
    const SBILIST& src = in_.blocks;
    if (src.IsBurstMode()) {
        ConvFnoBlock shared;
        shared.blockNo = 0;
        for (int b = 0; b < src.GetBlockCount(); ++b) {
            const SbiBlock& record = src.GetBlock(b);
            AddBurstBlockPlan(record.last - record.first, record.first, static_cast<int32_t>(shared.count), shared,
                              out_.fullList.GetBlock(b));
            out_.outMarkTexts += shared.GetOutMarkText();
            out_.srcMarkTexts += shared.GetSrcMarkText();
        }
        shared.outMarkText.clear();
        shared.srcMarkText.clear();
        fullPlan.push_back(std::move(shared));
        return true;
    }
    std::list<int32_t> marks(in_.eventFrames.begin(), in_.eventFrames.end());
    int32_t wideFirst = 0, wideLast = 0;
    const bool widen = src.mode != 2 && src.GetBlockCount() == 1;
    if (widen) {
        wideFirst = src.GetBlock(0).first;
        wideLast = src.GetBlock(0).last;
        const int32_t blockFirst = wideFirst, blockLast = wideLast;
        auto below = std::find_if(in_.eventFrames.begin(), in_.eventFrames.end(),
                                  [&](int32_t f) { return f < blockFirst; });
        if (below != in_.eventFrames.end())
            wideFirst = *below;
        for (int32_t f : in_.eventFrames)
            if (f > blockLast)
                wideLast = f;
    }
    out_.convTriggers.clear();
    for (int b = 0; b < src.GetBlockCount(); ++b) {
        const SbiBlock& record = src.GetBlock(b);
        ConvFnoBlock block;
        block.blockNo = static_cast<int16_t>(b);
        MakeBlockPlan(widen ? wideFirst : record.first, widen ? wideLast : record.last, marks, block,
                      TriggerOf(static_cast<size_t>(b)));
        SbiBlock& full = out_.fullList.GetBlock(b);
        ResetRecord(full);
        if (block.count == 0)
            continue;
        SetRecord(full, block.GetFno(0).outFrame, block.GetFno(block.count - 1).outFrame);
        out_.outMarkTexts += block.GetOutMarkText();
        out_.srcMarkTexts += block.GetSrcMarkText();
        block.outMarkText.clear();
        block.srcMarkText.clear();
        fullPlan.push_back(std::move(block));
    }
    return true;
}

void Builder::ReorderBurstPlan(ConvFnoBlock& block) const
{
    std::unordered_map<int32_t, uint64_t> firstIndexOfSource;
    for (uint64_t index = 0; index < block.count; ++index)
        firstIndexOfSource.emplace(block.GetFno(index).srcFrame, index);
    ConvFnoBlock rebuilt;
    rebuilt.blockNo = block.blockNo;
    for (const SbiBlock& record : in_.blocks.blocks) {
        for (int64_t frame = record.first; frame <= record.last; ++frame) {
            const auto found = firstIndexOfSource.find(static_cast<int32_t>(frame));
            if (found == firstIndexOfSource.end())
                continue;
            const size_t seg = block.SegmentOf(found->second);
            rebuilt.AppendEntry(block.GetFno(found->second), seg, block.segments[seg]);
        }
    }
    block = std::move(rebuilt);
}

int64_t Builder::SelectPlanRanges(const ConvFnoAllBlock& fullPlan)
{
    const SBILIST& src = in_.blocks;
    const bool burst = src.IsBurstMode();
    out_.selList = out_.fullList;
    if (!burst)
        for (auto& record : out_.selList.blocks)
            ResetRecord(record);
    int32_t burstFirst = -1, burstLast = -1;
    if (burst) {
        for (const auto& record : src.blocks)
            if (record.IsValid()) {
                if (burstFirst == -1)
                    burstFirst = record.GetRangeStart();
                burstLast = record.GetRangeEnd();
            }
    }
    int64_t total = 0;
    for (const BlockRange& range : in_.selected) {
        const int16_t k = range.block;
        if (k == -1 || range.end < range.start)
            continue;
        int32_t d = 0, f = 0;
        if (burst) {
            d = burstFirst;
            f = burstLast;
        } else {
            if (k < 0 || k >= src.GetBlockCount() || !src.GetBlock(k).IsValid())
                continue;
            d = src.GetBlock(k).first;
            f = src.GetBlock(k).last;
        }
        const ConvFnoBlock* full = nullptr;
        for (const auto& candidate : fullPlan)
            if (burst || candidate.blockNo == k) {
                full = &candidate;
                break;
            }
        if (!full)
            continue;
        ConvFnoBlock block;
        if (!full->ExtractRange(std::max(range.start, d), std::min(range.end, f), block))
            continue;
        const int32_t g = block.GetFno(0).outFrame;
        const int32_t h = block.GetFno(block.count - 1).outFrame;
        if (!burst) {
            SetRecord(out_.selList.GetBlock(k), g, h);
        } else {
            for (int i = 0; i < src.GetBlockCount() && i < out_.selList.GetBlockCount(); ++i) {
                const int32_t m = src.GetBlock(i).first, n = src.GetBlock(i).last;
                int32_t outM = 0, outN = 0;
                bool haveM = false, haveN = false;
                for (uint64_t index = 0; index < block.count && !(haveM && haveN); ++index) {
                    const ConvFno entry = block.GetFno(index);
                    if (!haveM && entry.srcFrame == m) {
                        outM = entry.outFrame;
                        haveM = true;
                    }
                    if (!haveN && entry.srcFrame == n) {
                        outN = entry.outFrame;
                        haveN = true;
                    }
                }
                SbiBlock& record = out_.selList.GetBlock(i);
                if (haveM && haveN) {
                    record.first = outM;
                    record.last = outN;
                }
                const bool unset = record.first == 0 && record.last == -1;
                const int32_t lo = std::max(record.first, g), hi = std::min(record.last, h);
                if ((record.IsValid() || unset) && g <= h && lo <= hi)
                    SetRecord(record, lo, hi);
                else
                    ResetRecord(record);
            }
            ReorderBurstPlan(block);
        }
        total += static_cast<int64_t>(block.count);
        out_.plan.push_back(std::move(block));
    }
    return total;
}

std::string Builder::RateMissMessage() const
{
    std::string list = " ";
    for (const BlockRange& range : in_.selected) {
        if (range.block == -1 || range.end < range.start)
            continue;
        if (in_.blocks.mode == 2)
            list += "\n"
                + win::FormatString(win::LoadStringText(IDS_BLOCK_RANGE_TO).c_str(), range.block + 1,
                                    static_cast<long>(range.start), range.block + 1, static_cast<long>(range.end))
                + "\n";
        else
            list += " "
                + win::FormatString(win::LoadStringText(IDS_RANGE_TO).c_str(), static_cast<long>(range.start),
                                    static_cast<long>(range.end))
                + " ";
    }
    const win::UINT id = in_.blocks.IsBurstMode() ? IDS_RATE_MISSES_BURST : IDS_RATE_MISSES_RANGE;
    return win::FormatString(win::LoadStringText(id).c_str(), list.c_str());
}

int64_t Builder::Build()
{
    if (!in_.blocks.IsValid() || in_.recordRate <= 0)
        return 0;
    int64_t selected = 0;
    for (const BlockRange& range : in_.selected)
        if (range.block != -1 && range.end >= range.start)
            selected += static_cast<int64_t>(range.end) - range.start + 1;
    if (selected <= 0)
        return 0;
    srcRate_ = in_.recordRate;
    outRate_ = EffectiveOutputRate(in_.recordRate, in_.outputPps);
    ConvFnoAllBlock fullPlan;
    if (!MakeFullPlan(fullPlan))
        return 0;
    out_.total = SelectPlanRanges(fullPlan);
    if (in_.modeBlocks && !MakeModePlan())
        return out_.total = 0;
    if (out_.total == 0)
        out_.rateMissMessage = RateMissMessage();
    return out_.total;
}

bool Builder::MakeModePlan()
{
    if (!in_.modeBlocks->IsValid())
        return false;
    PlanInputs modeIn = in_;
    modeIn.blocks = *in_.modeBlocks;
    modeIn.modeBlocks.reset();
    PlanOutputs modeOut;
    Builder mode(modeIn, modeOut);
    mode.srcRate_ = srcRate_;
    mode.outRate_ = outRate_;
    ConvFnoAllBlock discarded;
    mode.MakeFullPlan(discarded);
    out_.modeList = modeOut.fullList;
    out_.outMarkTexts = modeOut.outMarkTexts;
    out_.srcMarkTexts = modeOut.srcMarkTexts;
    out_.awbOutFrame = modeOut.awbOutFrame;
    out_.convTriggers = modeOut.convTriggers;
    return true;
}

} // namespace

int32_t EffectiveOutputRate(int32_t recordRate, int32_t outputPps)
{
    return outputPps != 0 && outputPps <= recordRate ? outputPps : recordRate;
}

int64_t BuildFramePlan(const PlanInputs& in, PlanOutputs& out)
{
    out = PlanOutputs {};
    return Builder(in, out).Build();
}

} // namespace conversion
