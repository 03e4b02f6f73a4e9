#include "camera/docs/CSarnV5Doc.h"

#include "foundation/TextLists.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The frame rates and sizes the camera's size table offers, and the
// recording rate and size written as one combination.

namespace {

constexpr int32_t kSizeIndexParam = 2002;

bool IsCustom(const std::string& text)
{
    return text.find('*') != std::string::npos;
}

bool IsCustomOrNamed(const std::string& text)
{
    return IsCustom(text) || text.find("CUSTOM") != std::string::npos;
}

// Width, then height, the larger first; custom entries behind all others.
bool SizeBefore(const std::string& a, const std::string& b)
{
    const bool customA = IsCustomOrNamed(a);
    const bool customB = IsCustomOrNamed(b);
    if (customA != customB)
        return customB;
    long aw = 0, ah = 0, bw = 0, bh = 0;
    std::sscanf(a.c_str(), "%ldx%ld", &aw, &ah);
    std::sscanf(b.c_str(), "%ldx%ld", &bw, &bh);
    return aw != bw ? aw > bw : ah > bh;
}

} // namespace

// Half the leading number in dual recording ("2000*" "1000*"), else the text.
std::string CSarnV5Doc::HalveRateText(const std::string& text)
{
    if (!IsDualRecMode() || text == "CUSTOM")
        return text;
    const long rate = std::strtol(text.c_str(), nullptr, 10) / 2;
    return win::FormatString("%ld", rate) + (IsCustom(text) ? "*" : "");
}

// Kind 0: the rates (every rate of the table under rate priority, else
// those of the size), custom ('*') ones last; kind 1: the sizes (those
// of the rate under rate priority, else all), the largest first, custom
// ones last. The camera's custom entry and "CUSTOM" follow while it
// offers a custom size. True once filled, and while the custom size is on.
bool CSarnV5Doc::GetFrameSizeList(int kind, std::vector<std::string>& list, int32_t rate, const std::string& size,
                                  bool flag)
{
    const std::unique_ptr<CIFSZDataManeger> table = CreateSizeManager(flag);
    if (!table)
        return false;
    std::string customRate;
    std::string customSize;
    GetCustomRateSizeTexts(customRate, customSize);
    customRate = HalveRateText(customRate);
    const bool ratePriority = Host().FrameRatePriority() || Host().IsNameUsedByOtherCamera(*this, GetCameraHead());
    const bool customAllowed = HasCustomFrameSize();

    std::vector<std::string> texts;
    bool filled = false;
    if (kind == 0) {
        filled = ratePriority ? table->GetRateTexts(texts, IsDualRecMode())
                              : table->GetRateTextsForSize(size, texts, IsDualRecMode());
        std::stable_partition(texts.begin(), texts.end(), [](const std::string& text) { return !IsCustom(text); });
        if (customAllowed && !customRate.empty())
            texts.push_back(customRate);
    } else if (kind == 1) {
        filled = ratePriority ? table->GetSizeTextsForRate(rate, texts) : table->GetAllSizeTexts(texts);
        std::stable_sort(texts.begin(), texts.end(), SizeBefore);
        if (customAllowed && !customSize.empty())
            texts.push_back(customSize);
    }
    const bool answer = kind == 0 || kind == 1 ? filled || IsCustomFrameSize() : false;
    if (customAllowed)
        texts.push_back("CUSTOM");
    list.insert(list.end(), texts.begin(), texts.end());
    return answer;
}

// Rate and size written as one combination (2002), or as the custom
// size when both carry '*'; true without a write for the current pair.
bool CSarnV5Doc::SetRecFrameRateSize(const std::string& rate, const std::string& size)
{
    if (rate == GetRecFrameRateStr() && size == GetRecFrameSizeStr())
        return true;
    const bool customRate = IsCustom(rate);
    const bool customSize = IsCustom(size);
    std::vector<std::string> list;
    GetFrameSizeList(0, list, 0, size, true);
    if (!customRate && !ContainsTrimmedText(rate, list))
        return false;
    if (!Host().IsNameUsedByOtherCamera(*this, GetCameraHead())) {
        list.clear();
        GetFrameSizeList(1, list, static_cast<int32_t>(std::strtol(rate.c_str(), nullptr, 10)), size, true);
        if (!customSize && !ContainsTrimmedText(size, list))
            return false;
    }
    if (customRate) {
        if (!customSize)
            return false;
        int32_t r = 0;
        int32_t width = 0;
        int32_t height = 0;
        GetCustomFrameSize(r, width, height);
        long a = 0;
        long b = 0;
        // A part that does not read keeps the camera's value.
        if (std::sscanf(rate.c_str(), "%ld*", &a) == 1)
            r = static_cast<int32_t>(a);
        if (std::sscanf(size.c_str(), "%ldx%ld*", &a, &b) == 2) {
            width = static_cast<int32_t>(a);
            height = static_cast<int32_t>(b);
        }
        const bool written = SetCustomFrameSize(r, width, height, true);
        SetCustomFrameSizeOn(true);
        return written;
    }
    if (customSize)
        return false;
    const std::string index = GetSizeTableIndexText(rate, size);
    if (index.empty())
        return false;
    const std::string trigger = GetRecTrigger();
    const bool written = SetParamText(kSizeIndexParam, index) != 0;
    // A new combination may move the camera's trigger position; the one the
    // user had is kept.
    if (written && GetRecTrigger() != trigger)
        SetRecTrigger(trigger);
    return written;
}
