// The third-generation camera's live output (1080) and the wait for its
// live images after it is switched on.

#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/sdk/CSarnCtl.h"

namespace {

constexpr int32_t kLiveParam = 1021;
constexpr int32_t kLiveOutputParam = 1080;
// The wait entry a live image signals: (node, 1021, 0).
constexpr int32_t kLiveEvent = 1021;

} // namespace

bool CSarnDoc::IsLiveOn() const
{
    return IsConnected() && GetParamBool(kLiveOutputParam);
}

int CSarnDoc::SetLiveAndWait(bool on, bool wait, int32_t count)
{
    if (!Host().LiveSwitchOn() || (!freeCameraSelect_ && (IsArm() || IsRec())) || !GetParamBool(kLiveParam))
        return 0;
    if (on == IsLiveOn())
        return 1;
    const auto limitMs = static_cast<int32_t>(Host().LiveOnDelayMs());
    if (!on)
        ResetLiveTimeMeasurement();
    else if (wait && control_)
        control_->ArmWait(Node(), kLiveEvent, 0, limitMs);
    Host().SetLiveSwitching(true);
    const int result = SetParamBool(kLiveOutputParam, on);
    Host().SetLiveSwitching(false);
    if (!wait || !control_)
        return result;
    if (result == 1 && on) {
        control_->ArmWaitRestart(Node(), kLiveEvent, 0, limitMs);
        return control_->WaitEventCount(Node(), kLiveEvent, 0, count);
    }
    // Nothing will come: the entry ends here.
    control_->SignalEvent(Node(), kLiveEvent, 0);
    return result;
}
