#include "recfile/TimingTable.h"

#include "platform/win/Format.h"
#include "recfile/BlockTimeTable.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace {

const char kAbsDashes[] = "--/--/-- --:--:--.------";
const char kRelDashes[] = "---.------";

std::string FrameField(int32_t frame) { return win::FormatString("%+ld", static_cast<long>(frame)); }

class TableWriter {
public:
    explicit TableWriter(const TimingTableInput& in)
        : in_(in), list_(in.list), doc_(in.document),
          modelOk_(doc_ && doc_->IsModelFrameSizeOk()), dashAll_(in.estSync && !modelOk_)
    {
    }

    std::string BlockTable();
    std::string EventTable();

private:
    AbsTime ReadText(const std::string& text, int layout) const
    {
        return AbsTime(text, 1, layout, doc_->TimeUnitMicroseconds());
    }
    AbsTime TriggerStamp(size_t index) const
    {
        AbsTime stamp;
        in_.triggers.GetTime(index, stamp);
        return stamp;
    }
    std::string PositionText(int16_t b, int32_t f);
    std::string T0Column(int16_t n);
    std::string TopAbsoluteColumn(const SbiBlock& block, int16_t n, std::optional<AbsTime>& stamp);
    std::string EventRow(const std::string& label, int32_t frame, const CTrigTimeList* eventList);
    std::string PlainRelText(int16_t b, int32_t f) const;

    const TimingTableInput& in_;
    const SBILIST& list_;
    TimingDocument* doc_;
    bool modelOk_;
    bool dashAll_;
};

std::string TableWriter::PlainRelText(int16_t b, int32_t f) const
{
    if (list_.mode == 2)
        return list_.BlockFrameTimeText(in_.rate, b, f).FormatText(in_.relLayout);
    if (list_.mode == 0)
        return RelTimeText(in_.rate, f, in_.relLayout);
    return list_.FrameTimeText(in_.rate, f).FormatText(in_.relLayout);
}

std::string TableWriter::PositionText(int16_t b, int32_t f)
{
    if (dashAll_)
        return std::string(kRelDashes) + ",";
    if (!doc_)
        return PlainRelText(b, f) + ",";
    const bool burst = list_.IsBurstMode();
    int16_t c = b;
    int32_t d = f;
    if (burst)
        std::tie(c, d) = doc_->FrameToBlockOffset(f);
    const int16_t e = list_.mode == 2 ? b : 0;
    // AbsTime assignment refuses a zero stamp, so the stamps are built once.
    std::string posText;
    std::string refText;
    const bool fromTexts = doc_->GetValidFrameTimeText(c, d, posText) && doc_->GetValidFrameTimeText(e, 0, refText);
    int32_t g = 0;
    if (!fromTexts && !burst) {
        d = doc_->MapFrameForRateSwitch(d);
        g = doc_->MapFrameForRateSwitch(0);
    }
    const AbsTime posTime = fromTexts ? ReadText(posText, 2) : list_.FrameAbsTime(in_.rate, c, d, 2);
    const AbsTime refTime = fromTexts ? ReadText(refText, 2) : list_.FrameAbsTime(in_.rate, e, g, 2);
    const AbsTime& base = in_.exposureTiming && !burst ? TriggerStamp(static_cast<size_t>(e)) : refTime;
    return RelTime::Difference(posTime, base).FormatText(1) + ",";
}

std::string TableWriter::T0Column(int16_t n)
{
    if (doc_) {
        if (dashAll_)
            return kAbsDashes;
        std::string text;
        if (doc_->GetValidFrameTimeText(n, 0, text))
            return ReadText(text, in_.absLayout).Format(in_.absLayout);
        return in_.estSync ? std::string(kAbsDashes) : text;
    }
    if (in_.estSync)
        return kAbsDashes;
    return list_.FrameAbsTime(in_.rate, n, 0, in_.absLayout).Format(in_.absLayout);
}

std::string TableWriter::TopAbsoluteColumn(const SbiBlock& block, int16_t n, std::optional<AbsTime>& stamp)
{
    if (doc_ && dashAll_)
        return kAbsDashes;
    std::string text;
    if (doc_ && doc_->GetValidFrameTimeText(n, block.refFrame, text)) {
        stamp.emplace(ReadText(text, in_.absLayout));
        return stamp->Format(in_.absLayout);
    }
    if (in_.estSync)
        return kAbsDashes;
    stamp.emplace(list_.IsBurstMode() ? AbsTime(block.time)
                                      : list_.FrameAbsTime(in_.rate, n, block.refFrame, in_.absLayout));
    return stamp->Format(in_.absLayout);
}

// The top (bottom) frame of a burst block whose range is set, limited to the
// selection where the two overlap.
int32_t SelectedBurstFrame(const SbiBlock& block, int32_t selStart, int32_t selEnd, bool top)
{
    const int32_t rs = GetBlockRangeStart(block);
    const int32_t re = GetBlockRangeEnd(block);
    // No selection (0, -1) leaves the block's own range whole.
    const bool noSelection = selStart == 0 && selEnd == -1;
    if (noSelection && rs <= re)
        return top ? rs : re;
    const bool selectionUsable = selStart <= selEnd;
    const bool overlap = std::max(rs, selStart) <= std::min(re, selEnd);
    if (!(rs <= re && selectionUsable && overlap))
        return top ? 0 : -1;
    const int32_t sel = top ? selStart : selEnd;
    if (rs <= sel && sel <= re)
        return sel;
    return top ? rs : re;
}

std::string TableWriter::BlockTable()
{
    const bool burst = list_.IsBurstMode();
    std::string out = "Recording Mode: ";
    if (burst) {
        out += "Burst\n";
        out += "Field,Top Frame,Top Time,Bottom Frame,Bottom Time,Burst Start Time,Burst Interval,Top Absolute Time,"
               "Burst Relative Time";
    } else {
        out += "Multi-Trigger\n";
        out += "Field,Top Frame,Top Time,Bottom Frame,Bottom Time,Trigger Time,Trigger Interval,T0 Time,"
               "Trigger Frame Time";
    }
    out += "\n";
    const AbsTime t0 = GetFirstBlockTriggerTime(in_.rate, list_, in_.triggers, 0, in_.absLayout).first;
    for (const SbiBlock& block : list_.blocks) {
        const int16_t n = block.number;
        out += win::FormatString("%s%d),", "Block(", n + 1);
        const bool rangeSet = block.rangeStart != 0 || block.rangeEnd != -1;
        int32_t top = block.first;
        int32_t bottom = block.last;
        if (in_.rangeKind == 1) {
            const bool limited = burst && rangeSet;
            top = limited ? SelectedBurstFrame(block, in_.selStart, in_.selEnd, true) : GetBlockRangeStart(block);
            bottom = limited ? SelectedBurstFrame(block, in_.selStart, in_.selEnd, false) : GetBlockRangeEnd(block);
        }
        out += FrameField(top) + "," + PositionText(n, top);
        out += FrameField(bottom) + "," + PositionText(n, bottom);
        const auto [z, triggerText] = GetBlockTriggerTime(in_.rate, list_, in_.triggers, block, n, in_.absLayout);
        out += dashAll_ ? std::string(kAbsDashes) : triggerText;
        out += ",";
        out += dashAll_ ? std::string(kRelDashes) : RelTime::Difference(z, t0).FormatText(in_.relLayout);
        if (!burst)
            out += "," + T0Column(n);
        std::optional<AbsTime> a; // none where the column shows dashes
        out += "," + TopAbsoluteColumn(block, n, a);
        if (burst) {
            out += ",";
            if (dashAll_) {
                out += kRelDashes;
            } else {
                const AbsTime first = GetBlockTriggerTime(in_.rate, list_, in_.triggers, block, 0, in_.absLayout).first;
                out += RelTime::Difference(a ? *a : AbsTime(), first).FormatText(in_.relLayout);
            }
        }
        out += "\n";
    }
    return out;
}

std::string TableWriter::EventRow(const std::string& label, int32_t frame, const CTrigTimeList* eventList)
{
    std::string row = label + "," + FrameField(frame);
    const std::string dashTail = eventList ? ",--/--/-- --:--:--.------,---.------,--/--/-- --:--:--.------\n"
                                           : ",--/--/-- --:--:--.------,---.------\n";
    std::optional<AbsTime> a;
    std::string rel;
    if (doc_) {
        std::string text;
        const bool valid = !dashAll_ && doc_->GetValidFrameTimeText(0, frame, text);
        if (dashAll_ || (!valid && in_.estSync))
            return row + dashTail;
        a.emplace(valid ? ReadText(text, in_.absLayout)
                        : list_.FrameAbsTime(in_.rate, 0, doc_->MapFrameForRateSwitch(frame), in_.absLayout));
        std::optional<AbsTime> base;
        std::string zeroText;
        if (in_.exposureTiming)
            base.emplace(TriggerStamp(0));
        else if (doc_->GetValidFrameTimeText(0, 0, zeroText))
            base.emplace(ReadText(zeroText, in_.absLayout));
        rel = RelTime::Difference(*a, base ? *base : AbsTime()).FormatText(2);
    } else {
        if (in_.estSync)
            return row + dashTail;
        a.emplace(list_.FrameAbsTime(in_.rate, 0, frame, in_.absLayout));
        rel = PlainRelText(0, frame);
    }
    row += "," + a->Format(in_.absLayout) + "," + rel;
    if (eventList)
        row += "," + eventList->GetTimeTextByFrame(frame, in_.absLayout);
    return row + "\n";
}

std::string TableWriter::EventTable()
{
    const SbiBlock& f = list_.blocks.front();
    std::string out = "Recording Mode: ";
    out += in_.normal ? "Normal\nField,Frame No.,Absolute Time,Relative Time\n"
                      : "Event\nField,Frame No.,Absolute Time,Relative Time,Event Time\n";
    out += EventRow("Top Frame", in_.rangeKind == 1 ? GetBlockRangeStart(f) : f.first, nullptr);
    out += EventRow("Bottom Frame", in_.rangeKind == 1 ? GetBlockRangeEnd(f) : f.last, nullptr);
    out += EventRow("Trigger Frame", f.refFrame, in_.normal ? nullptr : &in_.triggers);
    out += EventRow("T0 Frame", 0, nullptr);
    int count = 0;
    for (int32_t frame : ReadFrameNumbers(in_.eventFrames)) {
        if (frame == f.refFrame)
            continue;
        out += EventRow(win::FormatString("%s%d)", "Event(", ++count), frame, &in_.events);
    }
    return out;
}

} // namespace

std::vector<int32_t> ReadFrameNumbers(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitString(text, ' ', pieces);
    std::vector<int32_t> numbers;
    numbers.reserve(pieces.size());
    for (const std::string& piece : pieces)
        numbers.push_back(static_cast<int32_t>(std::strtol(piece.c_str(), nullptr, 10)));
    return numbers;
}

bool WriteTimingTable(const TimingTableInput& in, std::string& out)
{
    if (!in.list.IsValid())
        return false;
    TableWriter writer(in);
    out = in.list.mode != 0 ? writer.BlockTable() : writer.EventTable();
    return true;
}
