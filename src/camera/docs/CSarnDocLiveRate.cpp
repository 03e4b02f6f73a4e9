// The third-generation camera's live polling interval, its custom shutter
// offer and its synchronisation mode.

#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocHost.h"

namespace {

constexpr int32_t kLivePollingParam = 1069;
constexpr int32_t kSyncModeParam = 1037;
constexpr int32_t kCustomShutterParam = 2030;

} // namespace

int32_t CSarnDoc::GetLivePollingRate()
{
    return IsConnected() ? GetParamLong(kLivePollingParam) : 0;
}

int CSarnDoc::SetLivePollingRate(int32_t rate)
{
    return IsConnected() ? SetParamLong(kLivePollingParam, rate) : 0;
}

int32_t CSarnDoc::GetLivePollingRateSetting()
{
    return Host().KtLivePollingRate();
}

int CSarnDoc::ApplyLivePollingRate()
{
    return SetLivePollingRate(GetAppLivePollingRate());
}

bool CSarnDoc::IsCustomShutterAvailable() const
{
    return GetParamLong(kCustomShutterParam) >= 0;
}

bool CSarnDoc::GetSyncMode() const
{
    return IsConnected() && GetParamBool(kSyncModeParam);
}
