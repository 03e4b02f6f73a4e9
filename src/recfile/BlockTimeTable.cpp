#include "recfile/BlockTimeTable.h"

#include "platform/win/Format.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace {

const char kAbsDashes[] = "--/--/-- --:--:--.------";
const char kRelDashes[] = "---.------";

bool ExternalSync(int32_t estMode) { return estMode >= 1 && estMode <= 3; }

class BlockTable {
public:
    BlockTable(const BlockTimeTableInput& in, const SBILIST& list)
        : in_(in), list_(list), est_(ExternalSync(in.estMode)),
          timesAvailable_(!est_ || in.document->IsModelFrameSizeOk())
    {
        // One pass over the list: every later lookup by block number is a
        // hash lookup, so a table of many thousand blocks stays linear.
        for (const SbiBlock& b : list.blocks)
            byNumber_.try_emplace(b.number, &b);
    }

    bool TimesAvailable() const { return timesAvailable_; }
    bool Est() const { return est_; }

    // The converter's time of a position read as a stamp.
    std::optional<AbsTime> TimeText(int16_t block, int32_t frame) const
    {
        std::string text;
        if (!in_.document->GetValidFrameTimeText(block, frame, text))
            return std::nullopt;
        return AbsTime(text, 1, in_.absLayout, in_.document->TimeUnitMicroseconds());
    }
    // The time of a frame counted from frame 0 of the first block of that
    // number, as the list's own lookup gives it.
    AbsTime FrameAbsTime(int16_t block, int32_t frames) const
    {
        const auto found = byNumber_.find(block);
        if (found == byNumber_.end())
            return AbsTime();
        try {
            return AbsTime::AbsTimePlusFrames(found->second->time, in_.rate, frames, in_.absLayout);
        } catch (const std::exception&) {
            return AbsTime();
        }
    }
    std::string RelativeTime(int16_t block, int32_t frame) const;
    // GetBlockTriggerTime with the lookup above.
    std::pair<AbsTime, std::string> TriggerTime(const SbiBlock& block, int16_t n) const
    {
        if (n >= 0) {
            std::string text = in_.triggers.GetTimeText(static_cast<size_t>(n), in_.absLayout);
            if (!text.empty())
                return {AbsTime(in_.triggers.entries[static_cast<size_t>(n)].time), std::move(text)};
        }
        const AbsTime time = list_.IsBurstMode() ? AbsTime(block.time) : FrameAbsTime(n, block.refFrame);
        return {time, time.Format(in_.absLayout)};
    }
    std::string Formatted(const AbsTime& time) const { return time.FormatShifted(in_.absLayout, in_.timeTextFormat); }
    std::string Reformatted(const RelTime& time) const { return time.FormatText(in_.blockRelLayout); }
    int32_t TrigFrame(int16_t block) const
    {
        return block >= 0 && static_cast<size_t>(block) < in_.trigFrames.size()
                   ? in_.trigFrames[static_cast<size_t>(block)]
                   : 0;
    }
    AbsTime TriggerStamp(int16_t index) const
    {
        if (index < 0 || static_cast<size_t>(index) >= in_.triggers.size())
            return AbsTime();
        return AbsTime(in_.triggers.entries[static_cast<size_t>(index)].time);
    }

    // One line; columns 7 and 8 come from the given operation when the
    // times are available.
    std::string Line(int number, const SbiBlock& block, int32_t top, int32_t bottom, int32_t topSource,
                     int32_t bottomSource, const AbsTime& firstTrigger,
                     const std::function<void(std::string&, std::string&)>& columns78) const;
    void FileColumns78(const SbiBlock& block, std::string& column7, std::string& column8) const;
    void ConvColumns78(const SbiBlock& block, int32_t topSource, const SBILIST& infoList, std::string& column7,
                       std::string& column8) const;

private:

    const BlockTimeTableInput& in_;
    const SBILIST& list_;
    bool est_;
    bool timesAvailable_;
    std::unordered_map<int16_t, const SbiBlock*> byNumber_;
};

void BlockTable::FileColumns78(const SbiBlock& block, std::string& column7, std::string& column8) const
{
    const int16_t k = block.number;
    const bool burst = list_.IsBurstMode();
    std::string t0Time;
    if (!burst) {
        if (const auto t = TimeText(k, block.refFrame))
            t0Time = Formatted(*t);
        else if (est_)
            t0Time = kAbsDashes;
        else
            t0Time = Formatted(FrameAbsTime(k, block.refFrame));
    }
    const int32_t tf = TrigFrame(k);
    std::optional<AbsTime> g = TimeText(k, tf);
    std::string triggerFrameTime;
    if (g)
        triggerFrameTime = Formatted(*g);
    else if (est_)
        triggerFrameTime = kAbsDashes;
    else {
        g.emplace(burst ? AbsTime(block.time) : FrameAbsTime(k, tf));
        triggerFrameTime = Formatted(*g);
    }
    std::string burstRelative;
    if (burst) {
        const AbsTime t = TriggerTime(block, 0).first;
        burstRelative = Reformatted(RelTime::Difference(g ? *g : AbsTime(), t));
    }
    column7 = burst ? triggerFrameTime : t0Time;
    column8 = burst ? burstRelative : triggerFrameTime;
}

std::string BlockTable::Line(int number, const SbiBlock& block, int32_t top, int32_t bottom, int32_t topSource,
                             int32_t bottomSource, const AbsTime& firstTrigger,
                             const std::function<void(std::string&, std::string&)>& columns78) const
{
    std::string c2 = kRelDashes, c4 = kRelDashes, c5 = kAbsDashes, c6 = kRelDashes, c7 = kAbsDashes,
                c8 = kAbsDashes;
    if (timesAvailable_) {
        c2 = RelativeTime(block.number, topSource);
        c4 = RelativeTime(block.number, bottomSource);
        const auto [t, text] = TriggerTime(block, block.number);
        c5 = text;
        c6 = Reformatted(RelTime::Difference(t, firstTrigger));
        columns78(c7, c8);
    }
    return win::FormatString("Block(%d),%s,%s,%s,%s,%s,%s,%s,%s\n", number,
                             win::FormatString("%+ld", static_cast<long>(top)).c_str(), c2.c_str(),
                             win::FormatString("%+ld", static_cast<long>(bottom)).c_str(), c4.c_str(), c5.c_str(),
                             c6.c_str(), c7.c_str(), c8.c_str());
}

std::string BlockTable::RelativeTime(int16_t block, int32_t frame) const
{
    const BlockTimeTableInput& in = in_;
    const SBILIST& list = list_;
    if (est_ && !in.document->IsModelFrameSizeOk())
        return kRelDashes;
    int16_t posBlock = 0;
    int32_t posFrame = 0;
    int16_t refBlock = 0;
    if (list.mode == 2) {
        posBlock = block;
        posFrame = frame;
        refBlock = block;
    } else if (list.IsBurstMode()) {
        std::tie(posBlock, posFrame) = in.document->FrameToBlockOffset(frame);
    }
    std::optional<AbsTime> t = TimeText(posBlock, posFrame);
    std::optional<AbsTime> r = t ? TimeText(refBlock, 0) : std::nullopt;
    if (!t || !r) {
        int32_t refFrame = 0;
        if (list.IsMultiTriggerMode()) {
            posFrame = in.document->MapFrameForRateSwitch(posFrame);
            refFrame = in.document->MapFrameForRateSwitch(0);
        }
        t.emplace(FrameAbsTime(posBlock, posFrame));
        r.emplace(FrameAbsTime(refBlock, refFrame));
    }
    if (in.triggerRelative && list.IsMultiTriggerMode())
        r.emplace(TriggerStamp(refBlock));
    return Reformatted(RelTime::Difference(*t, *r));
}

} // namespace

std::string GetBlockRelativeTime(const BlockTimeTableInput& in, int16_t block, int32_t frame, const SBILIST& list)
{
    return BlockTable(in, list).RelativeTime(block, frame);
}

std::string BlockTimeTable(const BlockTimeTableInput& in, const SBILIST& list)
{
    const BlockTable table(in, list);
    const AbsTime firstTrigger = GetFirstBlockTriggerTime(in.rate, list, in.triggers, 0, in.absLayout).first;
    std::string out;
    int number = 0;
    const bool burst = list.IsBurstMode();
    for (const SbiBlock& block : list.blocks) {
        const int32_t top = burst ? GetBurstBlockTopFrame(block) : GetBlockTopFrame(block);
        const int32_t bottom = burst ? GetBurstBlockBottomFrame(block) : GetBlockBottomFrame(block);
        out += table.Line(++number, block, top, bottom, top, bottom, firstTrigger,
                          [&](std::string& c7, std::string& c8) { table.FileColumns78(block, c7, c8); });
    }
    return out;
}

int32_t GetBurstRangeEnd(const SbiBlock& block, int32_t selStart, int32_t selEnd)
{
    const int32_t s = GetBlockRangeStart(block);
    const int32_t e = GetBlockRangeEnd(block);
    if (s == 0 && e == -1)
        return e;
    const bool selectionUsable = (selStart == 0 && selEnd == -1) || selStart <= selEnd;
    if (s <= e && selectionUsable && std::max(selStart, s) <= std::min(selEnd, e) && s <= selEnd && selEnd <= e)
        return selEnd;
    return e;
}

namespace {

struct SourceSpan {
    int32_t top = 0;
    int32_t bottom = 0;
};

// The source frames read for the first and last output frame of each block.
std::vector<SourceSpan> ConvSourceSpans(const SBILIST& blocks, const SBILIST& docBlocks,
                                        const std::vector<ConvBlockPlan>& plan)
{
    std::vector<SourceSpan> spans(static_cast<size_t>(blocks.GetBlockCount()));
    if (!blocks.IsBurstMode()) {
        for (size_t i = 0; i < spans.size(); ++i) {
            for (const ConvBlockPlan& p : plan) {
                if (p.blockNo != static_cast<int16_t>(i))
                    continue;
                if (!p.frames.empty())
                    spans[i] = {p.frames.front().source, p.frames.back().source};
                break;
            }
        }
        return spans;
    }
    static const ConvBlockPlan kNoPlan;
    const ConvBlockPlan& first = plan.empty() ? kNoPlan : plan.front();
    const ConvFrame firstOut = first.frames.empty() ? ConvFrame{} : first.frames.front();
    const ConvFrame lastOut = first.frames.empty() ? ConvFrame{} : first.frames.back();
    for (size_t i = 0; i < spans.size(); ++i) {
        const SbiBlock& s = blocks.GetBlock(static_cast<int>(i));
        // A block the document's list does not hold has no source frames.
        if (!s.IsRangeValid() || static_cast<int>(i) >= docBlocks.GetBlockCount())
            continue;
        const SbiBlock& r = docBlocks.GetBlock(static_cast<int>(i));
        spans[i].top = std::max(firstOut.source, r.first);
        spans[i].bottom = lastOut.source;
        if (spans[i].bottom <= r.last)
            continue;
        const auto byOutput = std::find_if(first.frames.begin(), first.frames.end(),
                                           [&](const ConvFrame& f) { return f.output == s.last; });
        const bool sourceIsLast = std::any_of(first.frames.begin(), first.frames.end(),
                                              [&](const ConvFrame& f) { return f.source == s.last; });
        if (byOutput != first.frames.end())
            spans[i].bottom = byOutput->source;
        else if (first.blockNo == 0 && sourceIsLast)
            spans[i].bottom = s.last;
        else
            spans[i].bottom = 0;
    }
    return spans;
}

} // namespace

void BlockTable::ConvColumns78(const SbiBlock& block, int32_t topSource, const SBILIST& infoList,
                               std::string& column7, std::string& column8) const
{
    const int16_t k = block.number;
    const int32_t tf = TrigFrame(k);
    if (!list_.IsBurstMode()) {
        if (const auto t0 = TimeText(k, 0))
            column7 = Formatted(*t0);
        else
            column7 = est_ ? kAbsDashes : "";
        if (const auto g = TimeText(k, tf))
            column8 = Formatted(*g);
        else if (est_)
            column8 = kAbsDashes;
        else
            column8 = Formatted(FrameAbsTime(k, tf));
        return;
    }
    // The burst's top absolute time: the frame of the trigger counted from
    // the converted top; a block the block information does not hold, or a
    // time that cannot be given, shows the placeholders.
    column7 = kAbsDashes;
    column8 = kRelDashes;
    if (k < 0 || k >= infoList.GetBlockCount())
        return;
    const int32_t f = topSource + tf - infoList.GetBlock(k).first;
    std::optional<AbsTime> time = TimeText(k, f);
    if (!time && !est_)
        time.emplace(AbsTime::AbsTimePlusFrames(block.time, in_.rate, f, in_.absLayout));
    if (!time)
        return;
    column7 = Formatted(*time);
    const AbsTime t = TriggerTime(block, 0).first;
    column8 = Reformatted(RelTime::Difference(*time, t));
}

std::string GetConvBlockTimeTable(const BlockTimeTableInput& in, const ConvBlockTableInput& conv)
{
    const SBILIST& blocks = conv.blocks;
    const BlockTable table(in, blocks);
    const bool burst = blocks.IsBurstMode();
    const std::vector<SourceSpan> spans = ConvSourceSpans(blocks, conv.docBlocks, conv.plan);
    const AbsTime firstTrigger = GetFirstBlockTriggerTime(in.rate, blocks, in.triggers, 0, in.absLayout).first;
    std::string out;
    int number = 0;
    for (size_t pos = 0; pos < blocks.blocks.size(); ++pos) {
        const SbiBlock& s = blocks.blocks[pos];
        ++number;
        const int32_t top = burst ? GetBurstRangeStart(s) : GetBlockRangeStart(s);
        const int32_t bottom = burst ? GetBurstRangeEnd(s, conv.selStart, conv.selEnd) : GetBlockRangeEnd(s);
        if (top == 0 && bottom == -1)
            continue;
        const SourceSpan span = spans[pos];
        out += table.Line(number, s, top, bottom, span.top, span.bottom, firstTrigger,
                          [&](std::string& c7, std::string& c8) {
                              table.ConvColumns78(s, span.top, conv.infoList, c7, c8);
                          });
    }
    return out;
}
