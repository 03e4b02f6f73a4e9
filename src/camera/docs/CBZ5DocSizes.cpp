#include "camera/docs/CBZ5Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <cstdio>
#include <cstdlib>

// The BZ5 document's saving chip, custom size, size lists and the recorded
// images' 3073.

namespace {

constexpr int32_t kCustomSizeParam = 2054;
constexpr int32_t kFrameSizeSelection = 2002;
constexpr int32_t kParam3073 = 3073;
constexpr const char* kHalfModeRate = "1000";

std::string FirstWord(const std::string& text)
{
    std::vector<std::string> words;
    SplitCString(text, ' ', words, false);
    return words.empty() ? std::string() : words.front();
}

} // namespace

int CBZ5Doc::SaveStart()
{
    SetCamParam1805(TableEntry().GetField5Text());
    return CSarnV5Doc::SaveStart();
}

int CBZ5Doc::FCSaveStart()
{
    SetCamParam1805(TableEntry().GetField5Text());
    return CSarnV5Doc::FCSaveStart();
}

bool CBZ5Doc::GetCustomFrameSize(int32_t& rate, int32_t& width, int32_t& height)
{
    if (!IsConnected())
        return false;
    if (!GetParamText(kCustomSizeParam).empty())
        return CSarnV5Doc::GetCustomFrameSize(rate, width, height);
    std::vector<std::string> entries;
    SplitCString(GetSizeTableText(), ',', entries, false);
    std::vector<std::string> words;
    if (!entries.empty())
        SplitCString(entries.front(), ' ', words, false);
    if (words.size() >= 4) {
        long w = 0;
        long h = 0;
        rate = static_cast<int32_t>(std::strtol(words[1].c_str(), nullptr, 10));
        if (std::sscanf(words[3].c_str(), "%ldx%ld", &w, &h) == 2) {
            width = static_cast<int32_t>(w);
            height = static_cast<int32_t>(h);
        }
    }
    return false;
}

bool CBZ5Doc::SetCustomFrameSize(int32_t rate, int32_t width, int32_t height, bool switchOn)
{
    if (!IsCustomFrameSize())
        return true;
    return CSarnV5Doc::SetCustomFrameSize(rate, width, height, switchOn);
}

bool CBZ5Doc::GetFrameSizeList(int kind, std::vector<std::string>& list, int32_t rate, const std::string& size,
                               bool flag)
{
    if (kind != 1 || !Host().IsNameUsedByOtherCamera(*this, GetCameraHead()))
        return CSarnV5Doc::GetFrameSizeList(kind, list, rate, size, flag);
    if (rate == 1000 && HasHalfModeSetting()) {
        list = {"640x210", "640x416"};
    } else if (HasCustomFrameSize()) {
        list = {size};
    } else {
        return CSarnV5Doc::GetFrameSizeList(kind, list, rate, size, flag);
    }
    return true;
}

int CBZ5Doc::SetRecFrameRateSizeWithReadout(const std::string& rate, const std::string& size)
{
    const int result = SetRecFrameRateSize(rate, size) ? 1 : 0;
    if (rate == kHalfModeRate && HasHalfModeSetting())
        return SetRecHalfMode(size == "640x416" ? "HALF" : "ORIGINAL");
    return result;
}

int CBZ5Doc::SetFrameSizeSelectText(const std::string& text)
{
    if (!IsConnected())
        return 0;
    const std::string current = FirstWord(GetParamText(kFrameSizeSelection));
    if (!current.empty() && std::strtol(current.c_str(), nullptr, 10) == std::strtol(text.c_str(), nullptr, 10))
        return 0;
    return SetParamText(kFrameSizeSelection, text);
}

std::string CBZ5Doc::GetPlayParam3073Text(bool query)
{
    if (!IsConnected())
        return "---";
    if (query)
        QueryParam(kParam3073, std::string());
    return GetParamText(kParam3073);
}
