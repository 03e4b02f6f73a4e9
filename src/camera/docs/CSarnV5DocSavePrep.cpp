#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraDocSource.h"
#include "foundation/CameraModelNames.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

// What a save of a recording needs first (no live transfer running), the
// busy test of one physical camera, the camera menu's greyed positions and
// the IRIG warning.

namespace {

constexpr int32_t kLiveSwitch = 1900;
constexpr int32_t kLiveState = 1901;

// The wait context's time passes; messages come through meanwhile.
void LetTimePass(const camsdk::WaitContext& wait, uint32_t ms)
{
    if (wait.wait)
        wait.wait([] { return false; }, ms);
}

} // namespace

// The camera's own live transfer (1901) and its switch (1900).
bool CSarnV5Doc::IsStandardLiveOn()
{
    return Connected() && GetParamBool(kLiveState);
}

int CSarnV5Doc::SetLiveSwitch(bool on)
{
    return Connected() ? SetParamBool(kLiveSwitch, on) : 0;
}

// Stops any live transfer before a save, then waits the application's
// delay; 0 when the camera did not stop it.
int CSarnV5Doc::StopLiveForSave()
{
    if (fullResCapability_ != 0) {
        SelectLiveMode(false);
        const int32_t result = control_ ? StopFullResTransfer() : 0;
        // -4: no transfer was running.
        if (result != 0 && result != -4) {
            win::OutputDebugString(win::FormatString("SaveStart Before TvrsLiveStop Failed rslt = %ld, CID = %s!!\n",
                                                     static_cast<long>(result), GetCameraHead().c_str()));
            return 0;
        }
    }
    if (!IsStandardLiveOn()) {
        LetTimePass(GetWaitContext(), Host().SaveLiveStopDelay());
        return 1;
    }
    const int stopped = SetLiveSwitch(false);
    if (stopped == 0)
        win::OutputDebugString(
            win::FormatString("SaveStart Before YCLiveStop Failed CID = %s!!\n", GetCameraHead().c_str()));
    ResetLiveTimeMeasurement();
    if (stopped != 0)
        LetTimePass(GetWaitContext(), Host().SaveLiveStopDelay());
    return stopped;
}

// This camera, or another listed document of the same model and head,
// reads "BUSY" (1090).
bool CSarnV5Doc::IsSameCameraBusy()
{
    if (GetBusyText() == "BUSY")
        return true;
    std::string model;
    GetCameraModelDisplayName(GetDevType(), model);
    for (const std::shared_ptr<CDevCtlDoc>& other : CameraDocs().AllCameraDocs()) {
        if (!other || other.get() == this)
            continue;
        std::string otherModel;
        GetCameraModelDisplayName(other->GetDevType(), otherModel);
        if (otherModel == model && other->GetCameraHead() == GetCameraHead() && other->GetBusyText() == "BUSY")
            return true;
    }
    return false;
}

// The camera menu's positions to grey, in the order the menu greys them.
void CSarnV5Doc::GetDisabledMenuPositions(std::vector<int32_t>& positions)
{
    positions.clear();
    if (!Connected()) {
        positions = {3, 4, 5, 6, 7, 8, 9};
        return;
    }
    if (Host().IsSegmentLocked()) {
        positions = {2, 0, 3, 4, 5, 6, 7, 9, 8, 11};
        return;
    }
    const bool idle = IsReadyIdle();
    if (!(idle && GetSegmentCount() > 1))
        positions.push_back(4);
    if (!(idle && !IsPlayDataUnavailable())) {
        positions.push_back(6);
        positions.push_back(7);
    }
    if (!((idle || IsView()) && HasAeSetting()))
        positions.push_back(9);
}

// Recorded images without time stamps (3060 "OFF") cannot show the IRIG
// lock and event 2 marks; told once per text.
void CSarnV5Doc::CheckIrigEventWarning()
{
    if (Host().IrigLockEvent2() == 0)
        return;
    const std::string text =
        win::FormatString(win::LoadStringText(IDS_IRIG_NO_TIMESTAMP).c_str(), GetCameraDisplayName().c_str());
    if (GetPlayParam3060Text() == "OFF" && text != lastWarning_) {
        Host().ShowCameraMessage(text);
        lastWarning_ = text;
    }
}
