#include "app/T0DialogRules.h"

#include "foundation/TextFormat.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

T0DialogTexts T0TextsFor(T0Mode mode)
{
    switch (mode) {
    case T0Mode::Reset:
        return {LoadResString(IDS_T0_RESET_CAPTION),
                {LoadResString(IDS_T0_RESET_CURRENT_BLOCK), LoadResString(IDS_T0_RESET_ALL_BLOCKS),
                 LoadResString(IDS_T0_RESET_ALL_FILES)},
                false};
    case T0Mode::FrameNumber:
        return {"Frame Number Setting",
                {"Current Block Frame number setting", "All Block Frame number setting",
                 "All File, All Block Frame number setting"},
                true};
    case T0Mode::Set:
    default:
        return {"T=0 Setting",
                {"Current Block T=0 Setting", "All Block T=0 Setting", "All File, All Block T=0 Setting"},
                false};
    }
}

int T0OperationFor(T0Mode mode, T0Button button)
{
    static constexpr int kCodes[3][3] = {
        {3, 4, 5}, // reset
        {0, 1, 2}, // set
        {0, 1, 2}, // frame number
    };
    return kCodes[static_cast<int>(mode)][static_cast<int>(button)];
}

T0ControlStates T0ControlsFor(const T0DocumentState& doc, bool blocked)
{
    if (!doc.present || !doc.hasBlocks || blocked || doc.playing || doc.noImageData)
        return {};
    return {!doc.layout, doc.multiTrigger && doc.blockCount != 1, true};
}

int T0RefreshOperation(bool burstOrLinear) { return burstOrLinear ? kT0RefusedOperation : kT0ButtonOperation; }

int32_t T0StepFrameNumber(int32_t value, int delta)
{
    const int64_t next = static_cast<int64_t>(value) - delta;
    return static_cast<int32_t>(std::clamp<int64_t>(next, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t T0ParseFrameNumber(const std::string& text)
{
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long long>(value, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

std::string T0SplitRefusalText(const std::vector<std::string>& splitPaths, bool listPaths)
{
    std::string text = LoadResString(IDS_T0_SPLIT_REFUSED);
    if (listPaths) {
        for (const std::string& path : splitPaths)
            text += "\n\t" + path;
    }
    return text;
}
