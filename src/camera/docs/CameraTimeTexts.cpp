#include "camera/docs/CameraTimeTexts.h"

#include "common/RelTime.h"
#include "recfile/SbiList.h"

#include <cstdlib>

namespace {

constexpr const char* kNoTime = "***";
constexpr const char* kNoDateTime = "**/**/** **:**:**.******";

} // namespace

std::string CameraTimeTexts::DateTime(const std::function<std::string()>& text) const
{
    if (!source_.connected())
        return "---";
    if (source_.playDataUnavailable())
        return kNoDateTime;
    return text();
}

std::string CameraTimeTexts::Position(const BlockFrame& position, bool fine) const
{
    if (!source_.connected() || source_.playDataUnavailable())
        return kNoTime;
    const int32_t rate = source_.recordRate();
    if (fine)
        return FrameTimeTextOfFine(source_.blocks(), rate, position.block, position.frame);
    return FrameTimeTextOf(source_.blocks(), rate, position.block, position.frame);
}

std::string CameraTimeTexts::FrameCount(int32_t frames, bool fine) const
{
    const auto rate = static_cast<int32_t>(std::strtol(source_.recFrameRateText().c_str(), nullptr, 10));
    if (rate == 0)
        return "---";
    return RelTimeText(rate, frames, fine ? 9 : 1);
}
