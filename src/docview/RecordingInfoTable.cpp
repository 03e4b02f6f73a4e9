#include "docview/RecordingInfoTable.h"

#include "platform/win/Format.h"

namespace {

// Date-time layout of the trigger and event times in the table.
constexpr int kTimeLayout = 2;

} // namespace

std::string RecordingModeName(int32_t mode)
{
    switch (mode) {
    case 1:
        return "BURST";
    case 2:
        return "MULTI TRIGGER";
    case 3:
        return "LINEAR";
    default:
        return "SINGLE";
    }
}

std::string RecordingInfoTableText(const SBILIST& list, const RecordingTableInputs& in)
{
    if (!list.IsValid())
        return {};
    std::string text = "Recording Mode: " + RecordingModeName(list.mode) + "\n";
    text += in.form == 0 ? "Field, First Frame, Last Frame, Frames, Trigger Time\n"
                         : "Field, Range Start, Range End, Frames, Trigger Time\n";
    const CTrigTimeList noTriggers;
    for (const SbiBlock& block : list.blocks) {
        if (!block.IsValid())
            continue;
        const int32_t first = in.form == 0 ? block.first : block.GetRangeStart();
        const int32_t last = in.form == 0 ? block.last : block.GetRangeEnd();
        const std::string time =
            GetBlockTriggerTime(in.recordRate, list, in.triggers ? *in.triggers : noTriggers, block, block.number,
                                kTimeLayout)
                .second;
        text += win::FormatString("Block(%d), %ld, %ld, %ld, %s\n", block.number + 1, static_cast<long>(first),
                                  static_cast<long>(last), static_cast<long>(last - first + 1), time.c_str());
    }
    if (in.events) {
        for (size_t i = 0; i < in.events->size(); ++i)
            text += win::FormatString("Event(%zu), %s\n", i + 1, in.events->GetTimeText(i, kTimeLayout).c_str());
    }
    if (!in.t0FramesText.empty())
        text += "T0 Frame, " + in.t0FramesText + "\n";
    return text;
}
