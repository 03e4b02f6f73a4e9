#include "camera/docs/CSarnV5Doc.h"

#include "foundation/StringSplit.h"
#include "foundation/TextLists.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <climits>
#include <cmath>
#include <cstdio>

// The shutter (a listed text, or "CUSTOM" with a time in the camera's
// units) and the trigger position of the next recording and of the
// recorded images.

namespace {

constexpr int32_t kRecShutter = 2026;
constexpr int32_t kRecShutterValue = 2033;
constexpr int32_t kShutterLimits = 1064;
constexpr int32_t kShutterList = 1027;
constexpr int32_t kShutterListStart = 2509;
constexpr int32_t kShutterListFirst = 2510;
constexpr int32_t kPlayShutter = 3026;
constexpr int32_t kPlayShutterValue = 3033;
constexpr int32_t kRecTrigger = 2005;
constexpr int32_t kRecTriggerFrame = 2006;
constexpr int32_t kRecLength = 2512;
constexpr int32_t kPlayTrigger = 3005;
constexpr int32_t kPlayTriggerFrame = 3006;
constexpr int32_t kPlayLength = 3512;
constexpr int64_t kNanosecondUnits = 1000000000;

constexpr const char* kDefaultShutters =
    "OPEN,1/1000,1/2000,1/5000,1/10000,1/20000,1/50000,1/100000,1/200000,CUSTOM";

// (time, units per second, kept) of a shutter value. An empty text reads as
// zeros; a text that is not three numbers is not a value.
struct ShutterValue {
    int64_t time = 0;
    int64_t units = 0;
    int64_t kept = 0;
    bool valid = true;
};

ShutterValue ReadShutterValue(const std::string& text)
{
    ShutterValue value;
    if (TrimText(text).empty())
        return value;
    long long t = 0;
    long long u = 0;
    long long z = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%lld %lld %lld %c", &t, &u, &z, &rest) != 3)
        value.valid = false;
    else
        value = {t, u, z, true};
    return value;
}

std::string LoadedText(uint32_t id)
{
    std::string text;
    win::LoadStringText(id, text);
    return text;
}

// Microseconds, rounded; tenths of one with nanosecond units.
std::string MicrosecondText(const ShutterValue& v)
{
    if (!v.valid)
        return "---";
    if (v.units == kNanosecondUnits) {
        const int64_t ns = (v.time * 1000000000 + v.units / 2) / v.units;
        return win::FormatString(LoadedText(camera::IDS_SHUTTER_TENTH_MICROSECONDS).c_str(), ns / 1000.0);
    }
    const int64_t us = v.units == 0 ? 0 : (v.time * 1000000 + v.units / 2) / v.units;
    return win::FormatString(LoadedText(camera::IDS_SHUTTER_MICROSECONDS).c_str(), static_cast<long>(us));
}

double TriggerPercent(const std::string& position, int32_t frame, int32_t length)
{
    if (position == "START")
        return 5.0;
    if (position == "CENTER")
        return 50.0;
    if (position == "END")
        return 95.0;
    if (position == "CUSTOM")
        return length - 1 == 0 ? 0.0 : frame * 100.0 / (length - 1);
    return 0.0;
}

} // namespace

// The custom time (2033 "time units kept") in microseconds, with a
// tenth for nanosecond units.
std::string CSarnV5Doc::GetRecShutterVal()
{
    return MicrosecondText(ReadShutterValue(GetParamText(kRecShutterValue)));
}

std::string CSarnV5Doc::GetPlayShutterVal()
{
    if (!GetShutterTable()->Loaded)
        return "---";
    return MicrosecondText(ReadShutterValue(GetParamText(kPlayShutterValue)));
}

// The selection (2026), or the custom time when it reads "CUSTOM".
std::string CSarnV5Doc::GetRecShutterSpeed()
{
    if (!IsConnected())
        return GetRecShutterSpeedDefault();
    const std::string selection = GetParamText(kRecShutter);
    return selection == "CUSTOM" ? GetRecShutterVal() : selection;
}

std::string CSarnV5Doc::GetPlayShutterSpeed()
{
    if (!IsConnected())
        return CDevCtlDoc::GetPlayShutterSpeed();
    const std::string selection = GetParamText(kPlayShutter);
    return selection == "CUSTOM" ? GetPlayShutterVal() : selection;
}

bool CSarnV5Doc::HasShutterValue()
{
    const std::string text = GetParamText(kRecShutterValue);
    const ShutterValue value = ReadShutterValue(text);
    return value.valid && value.time >= 0 && !TrimText(text).empty();
}

// The camera's words of 1027 from 2509 on (the first word first when
// 2510), and the custom time.
int CSarnV5Doc::GetCameraShutterList(std::vector<std::string>& list)
{
    if (!IsConnected())
        return 0;
    std::vector<std::string> words;
    if (!SplitCString(TrimText(GetParamText(kShutterList)), ' ', words, true) || words.empty())
        return 0;
    std::string first;
    if (GetParamBool(kShutterListFirst)) {
        first = words.front();
        list.push_back(first);
    }
    for (size_t i = static_cast<size_t>(std::max<int32_t>(0, GetParamLong(kShutterListStart))); i < words.size(); ++i)
        if (words[i] != first)
            list.push_back(words[i]);
    if (HasShutterValue()) {
        const std::string value = GetRecShutterVal();
        if (!value.empty())
            list.push_back(value);
    }
    return 1;
}

int CSarnV5Doc::GetShutterList(std::vector<std::string>& list)
{
    if (!IsConnected()) {
        if (ReadShutterListForRate(list))
            return 1;
        return SplitCString(kDefaultShutters, ',', list, false) ? 1 : 0;
    }
    const int result = GetCameraShutterList(list);
    if (result && HasShutterValue() && !GetRecShutterVal().empty())
        UpdateShutterTableIndex();
    return result;
}

int CSarnV5Doc::UpdateShutterTableIndex()
{
    const std::string index = GetSizeTableIndexText(GetRecFrameRateStr(), GetRecFrameSizeStr());
    if (index.empty())
        return 0;
    GetShutterTable()->Index = static_cast<int32_t>(win::ParseLeadingInt(index));
    return 1;
}

int CSarnV5Doc::RefreshShutterInfo()
{
    ShutterValueTable& table = *GetShutterTable();
    const ShutterValue value = ReadShutterValue(GetParamText(kRecShutterValue));
    if (value.valid && value.time >= 0 && value.units > 0)
        table.Parse(GetParamText(kShutterLimits), static_cast<int32_t>(value.time), static_cast<int32_t>(value.units));
    else
        table.Loaded = false;
    UpdateShutterTableIndex();
    return 1;
}

// The time is clamped to the frame's limit once the limits are known.
int CSarnV5Doc::SetRecShutterVal(const std::string& text)
{
    const ShutterValue current = ReadShutterValue(GetParamText(kRecShutterValue));
    // Without the camera's units a time cannot be expressed.
    if (!current.valid)
        return 0;
    std::string number = TrimText(text);
    number = number.substr(0, number.find_first_of("us"));
    // A text without a number is no time (it would write a zero exposure).
    if (number.find_first_of("0123456789") == std::string::npos)
        return 0;
    // A time the camera's 32-bit value cannot hold (or "nan", "inf") is no
    // time either: refused, nothing written.
    const double parsed = current.units == kNanosecondUnits ? std::trunc(win::ParseLeadingDouble(number) * 1000.0)
                                                            : static_cast<double>(win::ParseLeadingInt(number));
    if (!std::isfinite(parsed) || parsed < INT32_MIN || parsed > INT32_MAX)
        return 0;
    int64_t requested = static_cast<int64_t>(parsed);
    // The longest shutter the frame allows; without the camera's limits
    // nothing is known to clamp against.
    ShutterValueTable& table = *GetShutterTable();
    if (table.Loaded) {
        table.SetLimit(static_cast<int32_t>(requested), static_cast<uint32_t>(current.units));
        requested = win::ParseLeadingInt(table.GetValueText());
    }
    if (requested == current.time)
        return 1;
    return SetParamText(kRecShutterValue,
                        win::FormatString("%d %d %d", static_cast<int>(requested), static_cast<int>(current.units),
                                          static_cast<int>(current.kept)));
}

// A listed text, "CUSTOM", or a time in "us" (which selects "CUSTOM").
int CSarnV5Doc::SetRecShutterSpeed(const std::string& text)
{
    std::string word = TrimText(text);
    if (word == GetRecShutterSpeed())
        return 1;
    std::vector<std::string> list;
    GetShutterList(list);
    const bool custom = word == "CUSTOM";
    const bool value = !custom && word.find("us") != std::string::npos;
    if (!custom && !value && !ContainsTrimmedText(word, list))
        return 0;
    if (value) {
        if (SetRecShutterVal(word) != 1)
            return 0;
        word = "CUSTOM";
    } else if (custom && SetRecShutterVal(GetRecShutterVal()) != 1) {
        return 0;
    }
    return SetParamText(kRecShutter, word);
}

std::string CSarnV5Doc::GetRecTrigger()
{
    return IsConnected() ? GetParamText(kRecTrigger) : GetRecTriggerDefault();
}

int32_t CSarnV5Doc::GetRecFrameCount()
{
    return IsConnected() ? GetParamLong(kRecLength) : 0;
}

int32_t CSarnV5Doc::GetRecTriggerFrame()
{
    return IsConnected() ? GetParamLong(kRecTriggerFrame) : 0;
}

int CSarnV5Doc::SetRecTriggerFrame(const std::string& frame)
{
    return IsConnected() ? SetParamLong(kRecTriggerFrame, static_cast<int32_t>(win::ParseLeadingInt(frame))) : 0;
}

// "START", "CENTER", "END", "CUSTOM" or a percent of the recording.
int CSarnV5Doc::SetRecTrigger(const std::string& text)
{
    const std::string word = TrimText(text);
    if (word == "START" || word == "CENTER" || word == "END" || word == "CUSTOM")
        return SetParamText(kRecTrigger, word);
    const double percent = win::ParseLeadingDouble(word.substr(0, word.find('%')));
    const int32_t length = GetRecFrameCount();
    // "nan%" or a percentage whose frame no 32-bit position holds is refused
    // before anything is written.
    const double scaled = std::fabs(percent) * (length - 1) + 99;
    if (!std::isfinite(scaled) || scaled / 100 > INT32_MAX)
        return 0;
    const auto steps = static_cast<int64_t>(scaled);
    const auto frame = static_cast<int32_t>((percent < 0 ? -1 : 1) * (steps / 100));
    // The frame goes first: "CUSTOM" is shown only once the camera holds
    // the frame it stands for.
    const std::string previous = GetParamText(kRecTrigger);
    if (!SetParamLong(kRecTriggerFrame, frame))
        return 0;
    if (previous == "CUSTOM")
        return 1;
    return SetParamText(kRecTrigger, "CUSTOM");
}

double CSarnV5Doc::GetRecTriggerPercent()
{
    return TriggerPercent(IsConnected() ? GetParamText(kRecTrigger) : std::string(), GetRecTriggerFrame(),
                          GetRecFrameCount());
}

double CSarnV5Doc::GetPlayTriggerPercent()
{
    if (!IsConnected())
        return 0.0;
    return TriggerPercent(GetParamText(kPlayTrigger), GetParamLong(kPlayTriggerFrame), GetParamLong(kPlayLength));
}
