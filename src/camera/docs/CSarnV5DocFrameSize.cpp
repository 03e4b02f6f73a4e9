#include "camera/docs/CSarnV5Doc.h"

#include "platform/win/Format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The recording frame rate and size: a combination of the camera's size
// table chosen by its index (2002), or the custom size (2054, 2514).

namespace {

constexpr int32_t kSizeIndexParam = 2002;
constexpr int32_t kCustomSizeParam = 2054;
constexpr int32_t kCustomSizeOnParam = 2514;
constexpr int32_t kRecRateParam = 2502;
constexpr int32_t kRecSizeParam = 2503;
constexpr int32_t kRecSize2Param = 2504;
constexpr int32_t kRecSize3Param = 2506;
constexpr int32_t kPlaySizeParam = 3503;
constexpr const char* kCustomFormat = "%ld %ld %ldx%ld %ld %ld %ld %ld";

bool IsCustom(const std::string& text)
{
    return text.find('*') != std::string::npos;
}

std::string TrimRight(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

bool ContainsTrimmed(const std::vector<std::string>& list, const std::string& text)
{
    const std::string wanted = TrimRight(text);
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) { return TrimRight(entry) == wanted; });
}

} // namespace

// Custom size 2054 ("r r wxh w h w h") and its switch 2514.
bool CSarnV5Doc::GetCustomFrameSize(int32_t& rate, int32_t& width, int32_t& height)
{
    if (!IsConnected())
        return false;
    long values[8] = {};
    std::sscanf(GetParamText(kCustomSizeParam).c_str(), kCustomFormat, &values[0], &values[1], &values[2], &values[3],
                &values[4], &values[5], &values[6], &values[7]);
    rate = static_cast<int32_t>(values[0]);
    width = static_cast<int32_t>(values[2]);
    height = static_cast<int32_t>(values[3]);
    return true;
}

bool CSarnV5Doc::SetCustomFrameSize(int32_t rate, int32_t width, int32_t height, bool switchOn)
{
    if (!IsConnected())
        return false;
    const long r = rate;
    const long w = width;
    const long h = height;
    const int written = SetParamText(kCustomSizeParam, win::FormatString(kCustomFormat, r, r, w, h, w, h, w, h));
    if (written != 0 && switchOn)
        return SetCustomFrameSizeOn(true);
    return written != 0;
}

bool CSarnV5Doc::IsCustomFrameSize()
{
    return IsConnected() && GetParamText(kCustomSizeOnParam) == "TRUE";
}

bool CSarnV5Doc::SetCustomFrameSizeOn(bool on)
{
    if (IsCustomFrameSize() == on)
        return true;
    return SetParamText(kCustomSizeOnParam, on ? "TRUE" : "FALSE") != 0;
}

int CSarnV5Doc::StoreCustomSizeText()
{
    if (IsConnected())
        customSizeText_ = GetParamText(kCustomSizeParam);
    return 1;
}

// The recording texts: a custom size is marked with '*'.
std::string CSarnV5Doc::GetRecFrameRateStr()
{
    if (!IsConnected())
        return GetRecFrameRateStrDefault();
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    if (IsCustomFrameSize() && GetCustomFrameSize(rate, width, height))
        return win::FormatString("%ld*", static_cast<long>(rate));
    return GetParamText(kRecRateParam);
}

std::string CSarnV5Doc::GetRecFrameSizeStr()
{
    if (!IsConnected())
        return GetRecFrameSizeStrDefault();
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    if (IsCustomFrameSize() && GetCustomFrameSize(rate, width, height))
        return win::FormatString("%ldx%ld*", static_cast<long>(width), static_cast<long>(height));
    return GetParamText(kRecSizeParam);
}

std::string CSarnV5Doc::GetRecFrameSizeStr2()
{
    if (!IsConnected())
        return CDevCtlDoc::GetRecFrameSizeStr2();
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    if (IsCustomFrameSize() && GetCustomFrameSize(rate, width, height))
        return win::FormatString("%ldx%ld", static_cast<long>(width), static_cast<long>(height));
    return GetParamText(kRecSize2Param);
}

std::string CSarnV5Doc::GetRecFrameSizeStr3()
{
    if (!IsConnected())
        return CDevCtlDoc::GetRecFrameSizeStr3();
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    if (IsCustomFrameSize() && GetCustomFrameSize(rate, width, height))
        return win::FormatString("%ldx%ld", static_cast<long>(width), static_cast<long>(height));
    return GetParamText(kRecSize3Param);
}

int32_t CSarnV5Doc::GetRecFrameRateValue()
{
    return static_cast<int32_t>(std::strtol(GetRecFrameRateStr().c_str(), nullptr, 10));
}

// A frame size moves in steps of 4 columns and 16 rows.
void CSarnV5Doc::GetFrameSizeSteps(int32_t& widthStep, int32_t& heightStep, int32_t, bool)
{
    widthStep = 4;
    heightStep = 16;
}

// The size down onto those steps (one step at least), the rate kept;
// 1 when nothing moved.
int CSarnV5Doc::RoundFrameSize(int32_t&, int32_t& width, int32_t& height)
{
    int32_t widthStep = 0;
    int32_t heightStep = 0;
    CSarnV5Doc::GetFrameSizeSteps(widthStep, heightStep, 0, false);
    const auto onto = [](int32_t value, int32_t step) { return std::max(step, value - value % step); };
    const int32_t roundedWidth = onto(width, widthStep);
    const int32_t roundedHeight = onto(height, heightStep);
    const int kept = roundedWidth == width && roundedHeight == height ? 1 : 0;
    width = roundedWidth;
    height = roundedHeight;
    return kept;
}

std::string CSarnV5Doc::GetPlayFrameSizeStr()
{
    return IsConnected() ? GetParamText(kPlaySizeParam) : CDevCtlDoc::GetPlayFrameSizeStr();
}

int CSarnV5Doc::WriteSizeTableIndex(const std::string& index)
{
    return IsConnected() ? SetParamText(kSizeIndexParam, index) : 0;
}

// The lists of the current rate and size.
int CSarnV5Doc::GetRecFrameRateList(std::vector<std::string>& list)
{
    return ListRatesForSize(list, GetRecFrameRateValue(), GetRecFrameSizeStr());
}

int CSarnV5Doc::GetRecFrameSizeList(std::vector<std::string>& list)
{
    return ListSizesForRate(list, GetRecFrameRateValue(), GetRecFrameSizeStr());
}

namespace {

// Sets the rate or the size through the table or as the custom size.
int SetRecRateOrSize(CSarnV5Doc& doc, const std::string& text, bool rate)
{
    if (text == (rate ? doc.GetRecFrameRateStr() : doc.GetRecFrameSizeStr()))
        return 1;
    std::vector<std::string> list;
    if (rate)
        doc.GetRecFrameRateList(list);
    else
        doc.GetRecFrameSizeList(list);
    const bool custom = IsCustom(text);
    if (!custom) {
        if (!ContainsTrimmed(list, text))
            return 0;
        // The entry as the table holds it, without the trailing blanks.
        const std::string entry = TrimRight(text);
        const std::string index = rate ? doc.GetSizeTableIndexText(entry, doc.GetRecFrameSizeStr())
                                       : doc.GetSizeTableIndexText(doc.GetRecFrameRateStr(), entry);
        if (index.empty())
            return 0;
        const int result = doc.WriteSizeTableIndex(index);
        // A new combination may move the camera's trigger position; the
        // one the user had is kept.
        const std::string trigger = doc.GetRecTrigger();
        if (result == 1 && doc.GetRecTrigger() != trigger)
            doc.SetRecTrigger(trigger);
        return result;
    }
    int32_t customRate = 0;
    int32_t width = 0;
    int32_t height = 0;
    doc.GetCustomFrameSize(customRate, width, height);
    long a = 0;
    long b = 0;
    if (rate && std::sscanf(text.c_str(), "%ld*", &a) == 1) {
        customRate = static_cast<int32_t>(a);
    } else if (!rate && std::sscanf(text.c_str(), "%ldx%ld*", &a, &b) == 2) {
        width = static_cast<int32_t>(a);
        height = static_cast<int32_t>(b);
    }
    const bool result = doc.SetCustomFrameSize(customRate, width, height, true);
    doc.SetCustomFrameSizeOn(true);
    return result ? 1 : 0;
}

} // namespace

// A listed rate or size goes in by its table index, one with '*' as
// the custom size.
int CSarnV5Doc::SetRecFrameRateStr(const std::string& text)
{
    return SetRecRateOrSize(*this, text, true);
}

int CSarnV5Doc::SetRecFrameSizeStr(const std::string& text)
{
    if (!IsConnected())
        return 0;
    return SetRecRateOrSize(*this, text, false);
}

