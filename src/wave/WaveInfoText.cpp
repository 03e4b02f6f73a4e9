// The information text of a wave data set: the acquisition parameters of its
// first block and a comma-separated table of all channels.

#include "common/RelTime.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "wave/WaveDataSet.h"

namespace {

std::string Text(uint32_t id) { return win::LoadStringText(id); }

double SecondsAt(int32_t rate, int64_t index)
{
    return rate > 0 ? RelTime(rate, index, 0).ToSeconds() : 0.0;
}

std::string TriggerSelectText(uint16_t select)
{
    static const char* const kNames[] = {"START", "CENTER", "END", "CUSTOM"};
    return select < 4 ? kNames[select] : Text(wave::IDS_INFO_SAME_AS_CAMERA);
}

std::string RangeText(int16_t code)
{
    switch (code) {
    case 0: return Text(wave::IDS_INFO_RANGE_10V);
    case 1: return Text(wave::IDS_INFO_RANGE_5V);
    case 2: return Text(wave::IDS_INFO_RANGE_2_5V);
    default: return Text(wave::IDS_INFO_RANGE_1_25V);
    }
}

std::string LinearEquationText(const WaveChannel& block, uint32_t channel)
{
    if (block.ScalingKind(channel) == 0)
        return Text(wave::IDS_INFO_UNUSED);
    return Text(wave::IDS_INFO_GRADIENT) + "=" + win::FormatString("%f", block.DirectGradient(channel)) + ", " +
           Text(wave::IDS_INFO_INTERCEPT) + "=" + win::FormatString("%f", block.DirectIntercept(channel));
}

} // namespace

void JoinNumbers(std::string& out, const std::vector<double>& numbers, char separator)
{
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i)
            out += separator;
        out += win::FormatString("%f", numbers[i]);
    }
}

void JoinTexts(std::string& out, const std::vector<std::string>& texts, char separator)
{
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i)
            out += separator;
        out += texts[i];
    }
}

std::string WaveHeaderText(const std::vector<WaveChannel>& blocks)
{
    std::string text;
    if (blocks.empty())
        return text;
    const WaveChannel& b = blocks.front();
    int t[8];
    for (int i = 0; i < 8; ++i)
        t[i] = b.TriggerTime(i);
    text += win::FormatString(Text(wave::IDS_INFO_TRIGGER).c_str(), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]);
    text += win::FormatString(Text(wave::IDS_INFO_RATE).c_str(), b.GetSampleRate());
    text += win::FormatString(Text(wave::IDS_INFO_EXTERNAL_CLOCK).c_str(), b.ExternalClock() ? "ON" : "OFF");
    text += win::FormatString(Text(wave::IDS_INFO_TRIGGER_SELECT).c_str(), TriggerSelectText(b.TriggerSelect()).c_str());
    text += win::FormatString(Text(wave::IDS_INFO_TIME).c_str(), static_cast<double>(b.HeldDuration()));
    text += win::FormatString(Text(wave::IDS_INFO_RANGE_SAMPLES).c_str(), b.HeldFirst(), b.HeldLast());
    text += win::FormatString(Text(wave::IDS_INFO_RANGE_SECONDS).c_str(), SecondsAt(b.GetSampleRate(), b.HeldFirst()),
                         SecondsAt(b.GetSampleRate(), b.HeldLast()));
    text += win::FormatString(Text(wave::IDS_INFO_EDGE).c_str(),
                         Text(b.TriggerEdge() == 0 ? wave::IDS_INFO_RISING_EDGE : wave::IDS_INFO_FALLING_EDGE).c_str());
    std::vector<std::string> devices;
    for (const WaveChannel& block : blocks)
        devices.push_back(block.DeviceName());
    std::string joined;
    JoinTexts(joined, devices, ',');
    text += win::FormatString(Text(wave::IDS_INFO_DEVICES).c_str(), joined.c_str());
    if (b.FormatVersion() > 65546)
        text += win::FormatString(Text(wave::IDS_INFO_TRIGGER_SIGNAL).c_str(),
                             Text(b.TriggerSignal() ? wave::IDS_INFO_DETECTED : wave::IDS_INFO_UNDETECTED).c_str());
    text += "\n";
    const bool several = blocks.size() >= 2;
    if (several)
        text += Text(wave::IDS_INFO_INPUT_DEVICE) + ",";
    text += Text(wave::IDS_INFO_COLUMNS);
    for (const WaveChannel& block : blocks) {
        for (uint32_t c = 0; c < block.GetChannelCount(); ++c) {
            if (several)
                text += block.DeviceName() + ",";
            text += win::FormatString("%d,%s,%s,%s,%s,%f\n", static_cast<int>(block.ChannelNumber(c)),
                                 block.ChannelName(c).c_str(), RangeText(block.RangeCode(c)).c_str(),
                                 block.Unit(c).c_str(), LinearEquationText(block, c).c_str(),
                                 static_cast<double>(block.TimeOffset(c)));
        }
    }
    return text;
}
