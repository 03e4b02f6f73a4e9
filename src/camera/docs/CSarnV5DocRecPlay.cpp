#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/SarnV5ChoiceRules.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

// The settings that exist once for the next recording (20xx) and once as
// the recorded images were made (30xx), read as the camera gives them, and
// the number of blocks of the next recording. Offline every text reads as
// the base's; a play setting is written only while there are recorded
// images to play.

namespace {

constexpr int32_t kRecMethod = 2038;
constexpr int32_t kPlayRecMethod = 3038;
constexpr int32_t kRecBlocks = 2034;
constexpr int32_t kRecAe = 2052;
constexpr int32_t kPlayAe = 3052;
constexpr int32_t kRecBitDepth = 2055;
constexpr int32_t kPlayBitDepth = 3055;
constexpr int32_t kRecPhase = 2058;
constexpr int32_t kRecMatrix = 2061;
constexpr int32_t kPlayMatrix = 3061;
constexpr int32_t kRecArea = 2062;
constexpr int32_t kPlayArea = 3062;
constexpr int32_t kRecLut = 2064;
constexpr int32_t kPlayLut = 3064;
constexpr int32_t kRecCustomLut = 2071;
constexpr int32_t kPlayCustomLut = 3071;
constexpr int32_t kPlayTriggerMode = 3005;
constexpr int32_t kPlayTriggerTimes = 3046;
constexpr int32_t kLongestPhase = 360;

// The recording methods that record one block.
bool IsSingleBlockMethod(const std::string& method)
{
    for (const char* m : {"NORMAL", "EVENT", "BURST", "BURST(A)", "BURST(L)", "NORMAL(A)", "NORMAL(L)", "EVENT(A)",
                          "EVENT(L)", "LINEAR"})
        if (method == m)
            return true;
    return false;
}

// Compare before set, except that nothing is written while the camera holds
// no value; 0 offline.
int SetUnlessEmpty(CSarnV5Doc& doc, int32_t id, const std::string& text)
{
    if (!doc.IsConnected())
        return 0;
    const std::string current = doc.GetParamText(id);
    if (current.empty() || current == text)
        return 1;
    return doc.SetParamText(id, text);
}

// A custom LUT text of three numbers; empty for another shape.
std::string CustomLutText(const std::string& text)
{
    const CCustomLutParam lut(text);
    return lut.Kind == 1 ? lut.ToString() : std::string();
}

} // namespace

// ---- texts ----

std::string CSarnV5Doc::GetPlayRecMethod()
{
    return IsPlayDataUnavailable() ? CDevCtlDoc::GetPlayRecMethod() : GetParamText(kPlayRecMethod);
}

std::string CSarnV5Doc::GetAeSettingText()
{
    return IsConnected() ? TrimText(GetParamText(kRecAe)) : CDevCtlDoc::GetAeSettingText();
}

std::string CSarnV5Doc::GetPlayAeSettingText()
{
    return IsConnected() ? TrimText(GetParamText(kPlayAe)) : CDevCtlDoc::GetPlayAeSettingText();
}

std::string CSarnV5Doc::GetRecBitDepthText()
{
    return IsConnected() ? GetParamText(kRecBitDepth) + "bit" : CDevCtlDoc::GetRecBitDepthText();
}

std::string CSarnV5Doc::GetPlayBitDepthText()
{
    return IsConnected() ? GetParamText(kPlayBitDepth) + "bit" : CDevCtlDoc::GetPlayBitDepthText();
}

// Both follow the camera's colour type, also for recorded images made with
// another one.
std::string CSarnV5Doc::GetRecParam2061Text()
{
    return sarnv5choices::IsMonochrome(*GetRecColorType()) ? "---" : texts_.Plain(kRecMatrix, "---");
}

std::string CSarnV5Doc::GetPlayParam3061Text()
{
    return sarnv5choices::IsMonochrome(*GetRecColorType()) ? "---" : texts_.Plain(kPlayMatrix, "---");
}

std::string CSarnV5Doc::GetPlayParam3004Text()
{
    return IsConnected() ? win::FormatString("%ld", static_cast<long>(GetParamLong(3004)))
                         : CDevCtlDoc::GetPlayParam3004Text();
}

std::string CSarnV5Doc::GetPlayParam3005Text()
{
    if (!IsConnected())
        return CDevCtlDoc::GetPlayParam3005Text();
    return IsPlayDataUnavailable() ? std::string() : GetParamText(kPlayTriggerMode);
}

std::string CSarnV5Doc::GetPlayParam3046Text()
{
    if (!IsConnected())
        return CDevCtlDoc::GetPlayParam3046Text();
    return IsPlayDataUnavailable() ? std::string() : GetParamText(kPlayTriggerTimes);
}

// ---- values ----

int32_t CSarnV5Doc::GetRecFrameDataSize() { return IsConnected() ? GetParamLong(2508) : 0; }
int32_t CSarnV5Doc::GetPlayFrameDataSize() { return IsConnected() ? GetParamLong(3508) : 0; }

int32_t CSarnV5Doc::GetPlayParam3019Value()
{
    if (!IsConnected())
        return -1;
    const std::string text = GetParamText(3019);
    return text.empty() ? -1 : static_cast<int32_t>(win::ParseLeadingInt(text));
}

CCustomLutParam CSarnV5Doc::GetCustomLut()
{
    return IsConnected() ? CCustomLutParam(GetParamText(kRecCustomLut)) : CDevCtlDoc::GetCustomLut();
}

CCustomLutParam CSarnV5Doc::GetPlayCustomLut()
{
    return IsConnected() ? CCustomLutParam(GetParamText(kPlayCustomLut)) : CDevCtlDoc::GetPlayCustomLut();
}

// The blocks of the next recording (2034); -1 offline.
int32_t CSarnV5Doc::GetParam2034Value()
{
    return IsConnected() ? GetParamLong(kRecBlocks) : -1;
}

int32_t CSarnV5Doc::GetRecBlockCountValue()
{
    return IsSingleBlockMethod(GetRecMethod()) ? 1 : GetParam2034Value();
}

// ---- setters ----

int CSarnV5Doc::SetAeSettingText(const std::string& text)
{
    if (!IsConnected())
        return 0;
    if (text == GetAeSettingText())
        return 1;
    return SetParamText(kRecAe, text);
}

int CSarnV5Doc::SetRecParam2053Text(const std::string& text)
{
    if (!IsConnected())
        return 0;
    return text == GetRecParam2053Text() ? 1 : SetParamText(2053, text);
}

int CSarnV5Doc::SetPlayParam3057Text(const std::string& text)
{
    return IsPlayDataUnavailable() ? 0 : texts_.GuardedSetIfChanged(3057, text);
}

// An angle of 0 to 360; 0 only from the text "0".
int CSarnV5Doc::SetRecParam2058Text(const std::string& text)
{
    // 0 only from "0" itself: a text that reads as 0 is no angle.
    const auto n = static_cast<int16_t>(win::ParseLeadingInt(text));
    if (n < 0 || n > kLongestPhase || (n == 0 && text != "0"))
        return 0;
    return texts_.GuardedSetIfChanged(kRecPhase, text);
}

int CSarnV5Doc::SetRecParam2060Text(const std::string& text) { return SetUnlessEmpty(*this, 2060, text); }
int CSarnV5Doc::SetRecAreaText(const std::string& text) { return SetUnlessEmpty(*this, kRecArea, text); }
int CSarnV5Doc::SetLutSel(const std::string& text) { return SetUnlessEmpty(*this, kRecLut, text); }

int CSarnV5Doc::SetPlayAreaText(const std::string& text)
{
    return IsPlayDataUnavailable() ? 0 : SetUnlessEmpty(*this, kPlayArea, text);
}

int CSarnV5Doc::SetPlayLutSel(const std::string& text)
{
    return IsPlayDataUnavailable() ? 0 : SetUnlessEmpty(*this, kPlayLut, text);
}

// A monochrome camera has no colour matrix: nothing to write.
int CSarnV5Doc::SetRecParam2061Text(const std::string& text)
{
    if (!IsConnected())
        return 0;
    return sarnv5choices::IsMonochrome(*GetRecColorType()) ? 1 : SetUnlessEmpty(*this, kRecMatrix, text);
}

int CSarnV5Doc::SetPlayParam3061Text(const std::string& text)
{
    if (IsPlayDataUnavailable())
        return 0;
    return sarnv5choices::IsMonochrome(*GetRecColorType()) ? 1 : SetUnlessEmpty(*this, kPlayMatrix, text);
}

// The three numbers of a custom LUT; another text is refused.
int CSarnV5Doc::SetCustomLut(const std::string& text)
{
    const std::string lut = CustomLutText(text);
    return lut.empty() ? 0 : SetUnlessEmpty(*this, kRecCustomLut, lut);
}

int CSarnV5Doc::SetPlayCustomLut(const std::string& text)
{
    const std::string lut = CustomLutText(text);
    if (lut.empty() || IsPlayDataUnavailable())
        return 0;
    return SetUnlessEmpty(*this, kPlayCustomLut, lut);
}

// Written without comparing.
int CSarnV5Doc::SetRecMethodText(const std::string& text)
{
    return SetParamText(kRecMethod, text);
}

// A single block needs no count.
int CSarnV5Doc::SetRecBlockCountValue(int32_t count)
{
    return count < 2 ? 1 : SetParamLong(kRecBlocks, count);
}

int CSarnV5Doc::SetRecBlockCountText(const std::string& text)
{
    const auto count = static_cast<int32_t>(win::ParseLeadingInt(text));
    if (count == GetRecBlockCountValue())
        return 1;
    return count > 1 ? SetRecBlockCountValue(count) : 1;
}

// 1 only when the camera took both the block count and the method.
int CSarnV5Doc::SetRecMethod(const std::string& blockCount, const std::string& method)
{
    const int counted = SetRecBlockCountText(blockCount);
    const int written = SetRecMethodText(method);
    return counted == 1 && written == 1 ? 1 : 0;
}
