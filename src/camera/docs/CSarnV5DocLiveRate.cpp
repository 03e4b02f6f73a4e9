#include "camera/docs/CSarnV5Doc.h"

#include "platform/win/Format.h"

#include <cstdlib>

// The camera's live frame rate (1065, or 2067 on a camera with heads) and
// the rate at which it is polled for live images (1801).

namespace {

constexpr int32_t kLiveRate = 1065;
constexpr int32_t kHeadLiveRate = 2067;
constexpr int32_t kLivePolling = 1801;

} // namespace

// The camera's live frame rate; 0 offline.
int32_t CSarnV5Doc::GetLiveRate()
{
    if (!Connected())
        return 0;
    const std::string text = GetParamText(CameraHasHeads() ? kHeadLiveRate : kLiveRate);
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// "250pps" writes 250; a text without "pps" or without a number is
// refused.
int CSarnV5Doc::SetLiveRateText(const std::string& text)
{
    std::string rate = text;
    while (!rate.empty() && rate.back() == ' ')
        rate.pop_back();
    if (rate.find("pps") == std::string::npos)
        return 0;
    char* end = nullptr;
    const long number = std::strtol(rate.c_str(), &end, 10);
    // "pps" without a number is no rate.
    if (end == rate.c_str())
        return 0;
    return SetParamText(CameraHasHeads() ? kHeadLiveRate : kLiveRate, win::FormatString("%ld", number));
}

int32_t CSarnV5Doc::GetLivePollingRate()
{
    return Connected() ? GetParamLong(kLivePolling) : 0;
}

// Written only when it differs.
int CSarnV5Doc::SetLivePollingRate(int32_t rate)
{
    if (rate == GetLivePollingRate())
        return 1;
    return SetParamLong(kLivePolling, rate);
}

// The application's LIVEPOLINGRATE_BZ, and writing it to the camera.
int32_t CSarnV5Doc::GetLivePollingRateSetting()
{
    return Host().AppLivePollingRate();
}

int CSarnV5Doc::ApplyLivePollingRate()
{
    return SetLivePollingRate(GetAppLivePollingRate());
}
