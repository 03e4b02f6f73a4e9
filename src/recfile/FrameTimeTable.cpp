#include "recfile/FrameTimeTable.h"

#include "platform/win/Format.h"


namespace {

const char kAbsDashes[] = "--/--/-- --:--:--.------";
const char kRelDashes[] = "---.------";

bool ExternalSync(int32_t estMode) { return estMode >= 1 && estMode <= 3; }

std::string FrameField(int32_t frame) { return win::FormatString("%+ld", static_cast<long>(frame)); }

std::string Line(const std::string& label, int32_t frame, const std::string& abs, const std::string& rel)
{
    return win::FormatString("%s,%s,%s,%s\n", label.c_str(), FrameField(frame).c_str(), abs.c_str(), rel.c_str());
}

std::string EventLine(int n, int32_t frame, const std::string& abs, const std::string& rel)
{
    return win::FormatString("%s(%d),%s,%s,%s\n", "Event", n, FrameField(frame).c_str(), abs.c_str(), rel.c_str());
}

AbsTime TriggerZero(const CTrigTimeList& triggers)
{
    return triggers.size() > 0 ? AbsTime(triggers.entries.front().time) : AbsTime();
}

class FrameTable {
public:
    FrameTable(const FrameTimeTableInput& in, const AbsTime& base)
        : in_(in), base_(base), t0_(TriggerZero(in.triggers)),
          eventRecording_(in.recModeText.find("EVENT") != std::string::npos)
    {
    }

    // The top, bottom, trigger and T0 lines with their times.
    std::string FixedLines(int32_t topField, int32_t topFrame, int32_t bottomField, int32_t bottomFrame) const
    {
        std::string out = TimedLine("Top Frame", topField, topFrame, nullptr);
        out += TimedLine("Bottom Frame", bottomField, bottomFrame, nullptr);
        out += TimedLine("Trigger Frame", in_.trigFrame, in_.trigFrame, &in_.triggers, 0);
        out += TimedLine("T0 Frame", 0, 0, nullptr);
        return out;
    }
    std::string TimedEvent(int n, int32_t field, int32_t frame, std::optional<int32_t> eventFrame) const
    {
        std::string abs;
        std::string rel;
        if (GetFrameTimeTexts(in_, frame, base_, t0_, abs, rel) && eventRecording_)
            rel += "," + (eventFrame ? in_.events.GetTimeTextByFrame(*eventFrame, in_.absLayout) : std::string());
        return EventLine(n, field, abs, rel);
    }

private:
    std::string TimedLine(const char* label, int32_t field, int32_t frame, const CTrigTimeList* eventList,
                          int32_t eventFrame = 0) const
    {
        std::string abs;
        std::string rel;
        if (GetFrameTimeTexts(in_, frame, base_, t0_, abs, rel) && eventRecording_ && eventList)
            rel += "," + eventList->GetTimeTextByFrame(eventFrame, in_.absLayout);
        return Line(label, field, abs, rel);
    }

    const FrameTimeTableInput& in_;
    const AbsTime& base_;
    AbsTime t0_;
    bool eventRecording_;
};

// Every line with the placeholders; the trigger line of an event recording
// has the event-time column too.
std::string UntimedTable(const FrameTimeTableInput& in, int32_t top, int32_t bottom)
{
    const bool eventRecording = in.recModeText.find("EVENT") != std::string::npos;
    std::string out = Line("Top Frame", top, kAbsDashes, kRelDashes);
    out += Line("Bottom Frame", bottom, kAbsDashes, kRelDashes);
    out += Line("Trigger Frame", in.trigFrame, kAbsDashes,
                eventRecording ? std::string(kRelDashes) + "," + kAbsDashes : std::string(kRelDashes));
    out += Line("T0 Frame", 0, kAbsDashes, kRelDashes);
    int n = 0;
    for (int32_t e : ReadFrameNumbers(in.eventFrames)) {
        if (e != in.trigFrame)
            out += EventLine(++n, e, kAbsDashes, kRelDashes);
    }
    return out;
}

bool TimesAvailable(const FrameTimeTableInput& in)
{
    return !ExternalSync(in.estMode) || in.document->IsModelFrameSizeOk();
}

// Top and bottom of the first block; 0 and -1 for a list without one.
std::pair<int32_t, int32_t> FirstBlockSpan(const SBILIST& list)
{
    if (list.blocks.empty())
        return {0, -1};
    return {GetTopFrame(list.blocks.front()), GetBottomFrame(list.blocks.front())};
}

} // namespace

bool GetFrameTimeTexts(const FrameTimeTableInput& in, int32_t frame, const AbsTime& base, const AbsTime& t0,
                       std::string& abs, std::string& rel)
{
    const bool mayCompute = !ExternalSync(in.estMode);
    std::string text;
    const bool fromConverter = in.document->GetValidFrameTimeText(0, frame, text);
    if (!fromConverter && !mayCompute) {
        abs = kAbsDashes;
        rel = kRelDashes;
        return false;
    }
    const AbsTime& reference = in.exposureReference ? t0 : base;
    const AbsTime time = fromConverter ? AbsTime(text, 1, in.absLayout, in.document->TimeUnitMicroseconds())
                                       : AbsTime::AbsTimePlusFrames(base, in.rate,
                                                                    in.document->MapFrameForRateSwitch(frame),
                                                                    in.absLayout);
    rel = RelTime::Difference(time, reference).FormatText(in.relLayout);
    abs = time.FormatShifted(in.absLayout, in.timeTextFormat);
    return true;
}

std::string FrameTimeTable(const FrameTimeTableInput& in)
{
    const auto [top, bottom] = FirstBlockSpan(in.list);
    std::string zeroText;
    if (!(in.document->GetValidFrameTimeText(0, 0, zeroText) && TimesAvailable(in)))
        return UntimedTable(in, top, bottom);
    const AbsTime base = in.list.FrameAbsTime(in.rate, 0, 0, 2);
    const FrameTable table(in, base);
    std::string out = table.FixedLines(top, top, bottom, bottom);
    int n = 0;
    for (int32_t e : ReadFrameNumbers(in.eventFrames)) {
        if (e != in.trigFrame)
            out += table.TimedEvent(++n, e, e, e);
    }
    return out;
}

std::string GetConvFrameTimeTable(const FrameTimeTableInput& in, const ConvFrameEnds& ends, const SBILIST& sourceBlocks,
                               const std::string& eventOutputFrames, const std::string& eventSourceFrames)
{
    if (!TimesAvailable(in))
        return UntimedTable(in, ends.topOutput, ends.bottomOutput);
    const AbsTime base = sourceBlocks.FrameAbsTime(in.rate, 0, 0, 2);
    const FrameTable table(in, base);
    std::string out = table.FixedLines(ends.topOutput, ends.topSource, ends.bottomOutput, ends.bottomSource);
    const std::vector<int32_t> fileEvents = ReadFrameNumbers(in.eventFrames);
    const std::vector<int32_t> outputs = ReadFrameNumbers(eventOutputFrames);
    const std::vector<int32_t> sources = ReadFrameNumbers(eventSourceFrames);
    int n = 0;
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (outputs[i] == in.trigFrame)
            continue;
        // The three lists are read side by side; a short source list times
        // the event by its output number, a short file list gives no time.
        const int32_t source = i < sources.size() ? sources[i] : outputs[i];
        const std::optional<int32_t> fileEvent =
            i < fileEvents.size() ? std::optional<int32_t>(fileEvents[i]) : std::nullopt;
        out += table.TimedEvent(++n, outputs[i], source, fileEvent);
    }
    return out;
}
