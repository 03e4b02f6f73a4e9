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

constexpr int32_t kRecBlocks = 2034;
constexpr int32_t kRecAe = 2052;
constexpr int32_t kRecPhase = 2058;
constexpr int32_t kRecMatrix = 2061;
constexpr int32_t kPlayMatrix = 3061;
constexpr int32_t kRecCustomLut = 2071;
constexpr int32_t kPlayCustomLut = 3071;
constexpr int32_t kLongestPhase = 360;
constexpr auto kUnlessEmpty = SarnV5ParamTexts::Write::UnlessEmpty;

// The recording methods that record one block.
bool IsSingleBlockMethod(const std::string& method)
{
    for (const char* m : {"NORMAL", "EVENT", "BURST", "BURST(A)", "BURST(L)", "NORMAL(A)", "NORMAL(L)", "EVENT(A)",
                          "EVENT(L)", "LINEAR"})
        if (method == m)
            return true;
    return false;
}

// A custom LUT text of three numbers; empty for another shape.
std::string CustomLutText(const std::string& text)
{
    const CCustomLutParam lut(text);
    return lut.Kind == 1 ? lut.ToString() : std::string();
}

} // namespace

// ---- values ----

int32_t CSarnV5Doc::GetRecFrameDataSize() { return IsConnected() ? GetParamLong(2508) : 0; }
int32_t CSarnV5Doc::GetPlayFrameDataSize() { return IsConnected() ? GetParamLong(3508) : 0; }
int32_t CSarnV5Doc::GetPlayParam3512Value() { return IsConnected() ? GetParamLong(3512) : 0; }
int32_t CSarnV5Doc::GetPlayParam3006Value() { return IsConnected() ? GetParamLong(3006) : 0; }

// -1 offline or for an empty text.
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

// 1 for the single-block recording methods.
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

// An angle of 0 to 360; 0 only from the text "0".
int CSarnV5Doc::SetRecParam2058Text(const std::string& text)
{
    // 0 only from "0" itself: a text that reads as 0 is no angle.
    const auto n = static_cast<int16_t>(win::ParseLeadingInt(text));
    if (n < 0 || n > kLongestPhase || (n == 0 && text != "0"))
        return 0;
    return texts_.GuardedSetIfChanged(kRecPhase, text);
}

// A monochrome camera has no colour matrix: nothing to write (1).
int CSarnV5Doc::SetRecParam2061Text(const std::string& text)
{
    if (!IsConnected())
        return 0;
    return sarnv5choices::IsMonochrome(*GetRecColorType()) ? 1 : texts_.Set(kUnlessEmpty, kRecMatrix, text);
}

int CSarnV5Doc::SetPlayParam3061Text(const std::string& text)
{
    if (IsPlayDataUnavailable())
        return 0;
    return sarnv5choices::IsMonochrome(*GetRecColorType()) ? 1 : texts_.Set(kUnlessEmpty, kPlayMatrix, text);
}

// The three numbers "min max gamma" of a custom LUT; another text is refused.
int CSarnV5Doc::SetCustomLut(const std::string& text)
{
    const std::string lut = CustomLutText(text);
    return lut.empty() ? 0 : texts_.Set(kUnlessEmpty, kRecCustomLut, lut);
}

int CSarnV5Doc::SetPlayCustomLut(const std::string& text)
{
    const std::string lut = CustomLutText(text);
    if (lut.empty() || IsPlayDataUnavailable())
        return 0;
    return texts_.Set(kUnlessEmpty, kPlayCustomLut, lut);
}

// A single block needs no count: below 2 nothing is written (1).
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

// The count, then the method; 1 only when the camera took both.
int CSarnV5Doc::SetRecMethod(const std::string& blockCount, const std::string& method)
{
    const int counted = SetRecBlockCountText(blockCount);
    const int written = SetRecMethodText(method);
    return counted == 1 && written == 1 ? 1 : 0;
}
