#include "camera/bar/DownloadCommandRule.h"

#include "camera/bar/CSarnBar.h"
#include "camera/docs/CDevCtlDoc.h"

namespace {

constexpr int32_t kAllCameras = 0;
constexpr int32_t kDownloadCapability = 32;

} // namespace

bool DownloadCommandEnabled(const DownloadRuleState& state)
{
    if (!state.cameraConnected || !state.statusesAgree || !state.capabilityPasses)
        return false;
    if (state.hasActive && state.activeBusy)
        return false;
    // Without the download dialog the active camera is the one downloaded.
    if (!state.downloadDialog && state.hasActive)
        return state.activeIsCamera && state.activeReadyIdle;
    return true;
}

DownloadRuleState ReadDownloadRuleState(const CSarnBar& bar, CBNLightDoc* active, int dlDispType)
{
    DownloadRuleState state;
    state.cameraConnected = bar.IsAnyCameraConnected() != 0;
    const auto all = [&bar](const char* status) { return bar.DocLists().AreAllCamerasInStatus(status, kAllCameras); };
    state.statusesAgree =
        all("READY") || (bar.AreAllDocsAdvanced() != 0 && (all("VIEW") || all("ARM") || all("REC")));
    state.capabilityPasses = bar.DocLists().AnyDocRejects(kDownloadCapability);
    state.hasActive = active != nullptr;
    state.activeBusy = active != nullptr && active->IsBusy() != 0;
    auto* camera = dynamic_cast<CDevCtlDoc*>(active);
    state.activeIsCamera = camera != nullptr;
    state.activeReadyIdle = camera != nullptr && camera->IsReadyIdle();
    state.downloadDialog = dlDispType != 0;
    return state;
}
