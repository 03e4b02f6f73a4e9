#include "recfile/BlockTimeTable.h"

#include "platform/win/Format.h"

#include <optional>
#include <tuple>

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

    std::string Line(int number, const SbiBlock& block, int32_t top, int32_t bottom, int32_t topSource,
                     int32_t bottomSource, const AbsTime& firstTrigger) const;

private:
    void FileColumns78(const SbiBlock& block, std::string& column7, std::string& column8) const;

    const BlockTimeTableInput& in_;
    const SBILIST& list_;
    bool est_;
    bool timesAvailable_;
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
            t0Time = Formatted(list_.FrameAbsTime(in_.rate, k, block.refFrame, in_.absLayout));
    }
    const int32_t tf = TrigFrame(k);
    std::optional<AbsTime> g = TimeText(k, tf);
    std::string triggerFrameTime;
    if (g)
        triggerFrameTime = Formatted(*g);
    else if (est_)
        triggerFrameTime = kAbsDashes;
    else {
        g.emplace(burst ? AbsTime(block.time) : list_.FrameAbsTime(in_.rate, k, tf, in_.absLayout));
        triggerFrameTime = Formatted(*g);
    }
    std::string burstRelative;
    if (burst) {
        const AbsTime t = GetBlockTriggerTime(in_.rate, list_, in_.triggers, block, 0, in_.absLayout).first;
        burstRelative = Reformatted(RelTime::Difference(g ? *g : AbsTime(), t));
    }
    column7 = burst ? triggerFrameTime : t0Time;
    column8 = burst ? burstRelative : triggerFrameTime;
}

std::string BlockTable::Line(int number, const SbiBlock& block, int32_t top, int32_t bottom, int32_t topSource,
                             int32_t bottomSource, const AbsTime& firstTrigger) const
{
    std::string c2 = kRelDashes, c4 = kRelDashes, c5 = kAbsDashes, c6 = kRelDashes, c7 = kAbsDashes,
                c8 = kAbsDashes;
    if (timesAvailable_) {
        c2 = BlockRelativeTime(in_, block.number, topSource, list_);
        c4 = BlockRelativeTime(in_, block.number, bottomSource, list_);
        const auto [t, text] = GetBlockTriggerTime(in_.rate, list_, in_.triggers, block, block.number, in_.absLayout);
        c5 = text;
        c6 = Reformatted(RelTime::Difference(t, firstTrigger));
        FileColumns78(block, c7, c8);
    }
    return win::FormatString("Block(%d),%s,%s,%s,%s,%s,%s,%s,%s\n", number,
                             win::FormatString("%+ld", static_cast<long>(top)).c_str(), c2.c_str(),
                             win::FormatString("%+ld", static_cast<long>(bottom)).c_str(), c4.c_str(), c5.c_str(),
                             c6.c_str(), c7.c_str(), c8.c_str());
}

} // namespace

std::string BlockRelativeTime(const BlockTimeTableInput& in, int16_t block, int32_t frame, const SBILIST& list)
{
    const BlockTable table(in, list);
    if (table.Est() && !in.document->IsModelFrameSizeOk())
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
    std::optional<AbsTime> t = table.TimeText(posBlock, posFrame);
    std::optional<AbsTime> r = t ? table.TimeText(refBlock, 0) : std::nullopt;
    if (!t || !r) {
        int32_t refFrame = 0;
        if (list.IsMultiTriggerMode()) {
            posFrame = in.document->MapFrameForRateSwitch(posFrame);
            refFrame = in.document->MapFrameForRateSwitch(0);
        }
        t.emplace(list.FrameAbsTime(in.rate, posBlock, posFrame, in.absLayout));
        r.emplace(list.FrameAbsTime(in.rate, refBlock, refFrame, in.absLayout));
    }
    if (in.triggerRelative && list.IsMultiTriggerMode())
        r.emplace(table.TriggerStamp(refBlock));
    return table.Reformatted(RelTime::Difference(*t, *r));
}

std::string BlockTimeTable(const BlockTimeTableInput& in, const SBILIST& list)
{
    const BlockTable table(in, list);
    const AbsTime firstTrigger = GetFirstBlockTriggerTime(in.rate, list, in.triggers, 0, in.absLayout).first;
    std::string out;
    int number = 0;
    for (const SbiBlock& block : list.blocks)
        out += table.Line(++number, block, block.first, block.last, block.first, block.last, firstTrigger);
    return out;
}
