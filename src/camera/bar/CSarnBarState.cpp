#include "camera/bar/CSarnBar.h"

#include "platform/com/ComException.h"

using namespace camerabar;

int32_t CSarnBar::IsAnyCameraConnected() const
{
    // The V3 and SDK v5 counts are tested for positive, the others for
    // non-zero, as the connection handlers leave them.
    return Families[kFamilyV3].Nodes > 0 || Families[kFamilyV5].Nodes > 0 || Families[kFamilyJCam].Nodes != 0 ||
                   Families[kFamilyV6].Nodes != 0 || Families[kFamilyV7].Nodes != 0
               ? 1
               : 0;
}

int32_t CSarnBar::IsSequenceStepRunning() const
{
    return sequence_.IsStepRunning(host_->IsOneShotRunning()) ? 1 : 0;
}

// 1 when one-shot control is allowed, and then on.
int32_t CSarnBar::StartOneShotControl()
{
    if (host_->Settings().zevedUduv.enable == 0)
        return 0;
    host_->SetOneShotRunning(true);
    OneShotControl = 1;
    return 1;
}

// The countdown: replaces a running one; each tick posts message to the
// bar's window. One that gets no thread to count on says so in the main
// frame's message box, and counts nothing.
void CSarnBar::StartCountdown(int32_t count, uint32_t message, uint32_t intervalMs)
{
    CountdownThread.reset();
    CountdownThread = std::make_unique<CFanPauseTh>(0, count, message, window_, intervalMs);
    if (const std::error_code error = CountdownThread->Start())
        host_->ShowMessageDlg(error.message());
}

int32_t CSarnBar::GetCountdownRemaining() const
{
    return CountdownThread ? CountdownThread->Remaining() : 0;
}

int32_t CSarnBar::GetFanPauseSeconds() const
{
    return CountdownThread && !CountdownThread->HasEnded() ? CountdownThread->Count() : 0;
}

void CSarnBar::StartLiveTimer()
{
    if (Families[kFamilyV5].Nodes == 0 && Families[kFamilyV6].Nodes == 0 && Families[kFamilyV7].Nodes == 0)
        return;
    liveTimer_.Start(static_cast<uint32_t>(host_->Settings().program.appLivePolingTimer));
}

int32_t CSarnBar::SetV3Param1037(int32_t value, int16_t node)
{
    return V3Control.SetLong(node, 1037, value);
}

int32_t CSarnBar::RunV3Command166()
{
    LongCommandRunning = 1;
    const int32_t result = V3Control.RunCmd166(0);
    LongCommandRunning = 0;
    V3Events().DeliverHeld();
    return result;
}

// Makes the third-generation control ready for a connection; 1 when it
// reset it.
int32_t CSarnBar::PrepareV3Control()
{
    if (V3Control.GetNodeCount() != 0)
        V3Control.CallMethod122();
    FamilyState& v3 = Families[kFamilyV3];
    if (V3NodeMap.empty()) {
        // A family without documents is ready at once.
        v3.Ready = true;
        return 0;
    }
    if (V3Control.GetPropLong11() > 0)
        return 0;
    V3Control.PutPropBool178Guarded(0);
    v3.ToConnect = -1;
    SetV3Property171(false);
    V3Control.CallMethod133(static_cast<int16_t>(host_->Settings().option.connectKtType));
    return 1;
}

// Waits for the SDK controls' events after a setting to all cameras; the
// result of the last wait made, 1 without one.
int32_t CSarnBar::WaitAllControlEvents()
{
    int32_t result = 1;
    if (Families[kFamilyV5].Nodes > 0)
        result = V5Control ? V5Control->WaitEventSet() : 1;
    if (Families[kFamilyV6].Nodes > 0 && V6Control)
        result = V6Control->WaitEventSet();
    if (Families[kFamilyV7].Nodes > 0 && V7Control)
        return V7Control->WaitEventSet();
    return result;
}

void CSarnBar::PostMsg8010()
{
    if (window_)
        window_->PostMessage(kMsgNoOp8010, 0, 0);
}
