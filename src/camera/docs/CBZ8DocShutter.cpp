#include "camera/docs/CBZ8Doc.h"

#include "camparam/Bz8RateLimits.h"
#include "camparam/Bz8Timing.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The BZ8 document's highest rates and the shutter settings its recording
// settings allow.

namespace {

// The exposure step of 200 ns in periods of the 70 MHz clock.
constexpr int32_t kClockDivisor = 14;
constexpr int64_t kNsPerSecond = 1000000000;

bool IsUntimed(const std::string& entry)
{
    return entry == "OPEN" || entry.find("us") != std::string::npos;
}

} // namespace

int32_t CBZ8Doc::CalcMaxFrameRate(int32_t width, int32_t height, bool pairMode)
{
    const int32_t rate = Bz8MaxFrameRate(width, height, pairMode);
    return pairMode ? rate & ~1 : rate;
}

int32_t CBZ8Doc::ShutterTextRate(const std::string& text)
{
    if (text == "OPEN" || text == "CUSTOM")
        return 0;
    const long rate = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(text.find('k') != std::string::npos ? rate * 1000 : rate);
}

bool CBZ8Doc::CheckShutterList()
{
    std::vector<std::string> list;
    if (!GetCameraShutterList(list))
        return false;
    return std::any_of(list.begin(), list.end(), [](const std::string& entry) {
        const int32_t rate = ShutterTextRate(entry);
        return !IsUntimed(entry) && rate != 0 && rate <= 100;
    });
}

bool CBZ8Doc::GetShutterLimits(uint32_t& shortestNs, uint32_t& longestNs)
{
    const auto rate = static_cast<int32_t>(std::strtol(GetRecFrameRateStr().c_str(), nullptr, 10));
    int width = 0;
    int height = 0;
    if (std::sscanf(GetRecFrameSizeStr().c_str(), "%dx%d", &width, &height) != 2)
        return false;
    return GetExposureRange(shortestNs, longestNs, rate, width, height, GetExtModeFlagA(), kClockDivisor,
                            CheckShutterList());
}

int CBZ8Doc::GetShutterList(std::vector<std::string>& list)
{
    std::vector<std::string> offered;
    CSarnV5Doc::GetShutterList(offered);
    uint32_t shortest = 0;
    uint32_t longest = 0;
    if (!GetShutterLimits(shortest, longest))
        return 0;
    const int64_t lowest = longest > 0 ? kNsPerSecond / longest : 0;
    const int64_t highest = shortest > 0 ? kNsPerSecond / shortest : INT64_MAX;
    for (const std::string& entry : offered) {
        const int64_t rate = ShutterTextRate(entry);
        if (IsUntimed(entry) || (rate >= lowest && rate <= highest))
            list.push_back(entry);
    }
    return 1;
}

double CBZ8Doc::GetShortestExposureUs()
{
    uint32_t shortest = 0;
    uint32_t longest = 0;
    GetShutterLimits(shortest, longest);
    const double us = static_cast<double>((shortest + 50) / 100 * 100) / 1000.0;
    return std::max(us, 0.3);
}
