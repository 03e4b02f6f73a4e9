#include "camera/docs/CSarnV5Doc.h"

#include "camparam/RecParamTexts.h"
#include "camparam/SarnParamFile.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

// The exposure timing, the video system, two signal settings, the
// event-frame mode, the camera's addresses, plain texts, three one-shot
// commands and the family's part of the camera parameter-file record.

namespace {

constexpr int32_t kExposureTiming = 2056;
constexpr int32_t kPolarity1084 = 1084;
constexpr int32_t kMacAddress = 1048;
constexpr int32_t kMarkList = 3032;

// The camera's exposure-timing words and their display strings.
struct TimingWord {
    const char* word;
    uint32_t display;
};
constexpr TimingWord kTimingWords[] = {
    {"LEGACY1", camera::IDS_COMPAT_Y3},
    {"LEGACY2", camera::IDS_COMPAT_Y4},
    {"STANDARD", camera::IDS_COMPAT_BZ_NATIVE},
};

std::string ExposureTimingToDisplay(const std::string& text)
{
    for (const TimingWord& t : kTimingWords) {
        if (text == t.word) {
            const std::string display = win::LoadStringText(t.display);
            return display.empty() ? text : display;
        }
    }
    return text;
}

// "0011223344AA" as "00-11-22-33-44-AA"; an odd last character stands alone.
std::string GroupedPairs(const std::string& word)
{
    std::string grouped;
    for (size_t i = 0; i < word.size(); i += 2)
        grouped += word.substr(i, 2) + "-";
    while (!grouped.empty() && grouped.back() == '-')
        grouped.pop_back();
    return grouped;
}

} // namespace

// ---- exposure timing ----

// "LEGACY1", "LEGACY2", "STANDARD" or their display texts.
int CSarnV5Doc::SetExposureTiming(const std::string& text)
{
    if (!IsConnected())
        return 0;
    std::string word = text;
    for (const TimingWord& t : kTimingWords)
        if (text == win::LoadStringText(t.display))
            word = t.word;
    if (word == GetParamText(kExposureTiming))
        return 1;
    if (word != "LEGACY1" && word != "LEGACY2" && word != "STANDARD")
        return 0;
    return SetParamText(kExposureTiming, word);
}

std::string CSarnV5Doc::GetExposureTimingDisplayText()
{
    return ExposureTimingToDisplay(GetExposureTimingText());
}

std::string CSarnV5Doc::GetPlayExposureTimingDisplayText()
{
    return ExposureTimingToDisplay(GetPlayExposureTimingText());
}

// ---- video system and signals ----

std::string CSarnV5Doc::GetPolarity1084Text()
{
    const std::string text = texts_.Plain(kPolarity1084, "---");
    if (text != "POSITIVE" && text != "NEGATIVE")
        return "---";
    return EdgeTextLong(text);
}

// The display words are taken too; a display word is written even when the
// camera holds its camera word.
int CSarnV5Doc::SetPolarity1084(const std::string& text)
{
    if (!IsConnected())
        return 0;
    const std::string word = EdgeCodeLong(text);
    if (word != "POSITIVE" && word != "NEGATIVE")
        return 0;
    if (text == GetParamText(kPolarity1084))
        return 1;
    return SetParamText(kPolarity1084, word);
}

// ---- event frame and lists ----

// One block, "EVENT" or "NORMAL"; the camera's answer, not 1 whatever
// happened.
int CSarnV5Doc::SetEventFrame(int32_t on)
{
    return SetRecMethod("1", on != 0 ? "EVENT" : "NORMAL");
}

// Block boundaries of a burst or linear recording, else 3032.
std::string CSarnV5Doc::GetMarkListText()
{
    if (GetRecordingModeCode() == 4 || GetRecordingModeCode() == 5)
        return GetBlockBoundaryText();
    if (IsMultiBlock())
        return {};
    return GetParamText(kMarkList);
}

// ---- addresses ----

std::string CSarnV5Doc::GetAddressText()
{
    return IsConnected() ? GetIpAddress() : std::string("---");
}

// "00-11-22-33-44-AA" from the first word of 1048.
std::string CSarnV5Doc::GetMacAddressText()
{
    if (!IsConnected())
        return CDevCtlDoc::GetMacAddressText();
    const std::string text = GetParamText(kMacAddress);
    std::vector<std::string> words;
    if (!SplitCString(text, ' ', words, false))
        return text;
    return GroupedPairs(TrimText(words.front()));
}

std::string CSarnV5Doc::GetCamParam1061Text()
{
    return IsConnected() ? GetMacAddressText() : std::string("---");
}

// ---- plain texts ----

// Asked afresh first with refresh set; empty offline.
std::string CSarnV5Doc::GetParam1093Text() { return GetParam1093Text(0); }
std::string CSarnV5Doc::GetParam1093Text(int32_t refresh) { return texts_.Fresh(1093, refresh != 0, ""); }

// The recording's setting (2018) while the camera records or holds nothing
// to play, else the recorded images' (3018).
std::string CSarnV5Doc::GetParam2018Or3018Text()
{
    if (IsView() || IsArm() || IsRec() || IsPause() || IsPlayDataUnavailable())
        return GetParamText(2018);
    return GetParamText(3018);
}

// ---- one-shot commands ----

int CSarnV5Doc::ExecuteParam1537()
{
    if (!IsConnected())
        return 0;
    // The live mode's own switch-off comes first (the full-resolution
    // transfer stops, standard live resumes).
    liveModes_.Toggled(false);
    return SetParamText(1537, "");
}
int CSarnV5Doc::ExecuteParam1562() { return IsConnected() ? SetParamText(1562, "") : 0; }
int CSarnV5Doc::ResetRecordingParameters() { return IsConnected() ? SetParamText(2103, "") : 0; }

// ---- the parameter-file record ----

void CSarnV5Doc::GetParamFileRecord(CSarnParam& record)
{
    CDevCtlDoc::GetParamFileRecord(record);
    record.CurSeg = win::FormatString("%d", static_cast<int>(GetCurrentSegment()));
    record.EstMode = GetRecEstMode();
    record.LutSel = GetLutSel();
    const CCustomLutParam lut = GetCustomLut();
    record.LutCustomMin = lut.Value1;
    record.LutCustomMax = lut.Value2;
    record.LutCustomGamma = lut.Value3;
    record.LowLightState = GetLowLightSwitch();
}
