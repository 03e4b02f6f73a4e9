// Disconnecting all cameras: each family is asked to disconnect on its own
// and reports its end later or completes at once; each sets its bit in the
// completion mask, and the disconnect is finished once, when all five bits
// are in. A family's connection-state message counts its cameras down.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/AcqDeviceRef.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameEvents.h"
#include "platform/com/ComException.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

using namespace camerabar;

namespace {

constexpr uint8_t kV6Bit = 1;
constexpr uint8_t kV5Bit = 2;
constexpr uint8_t kV3Bit = 4;
constexpr uint8_t kJCamBit = 8;
constexpr uint8_t kV7Bit = 16;

void DetachFrames(const CameraNodeMap& map)
{
    for (const auto& [node, entry] : map) {
        if (entry.FrameWindow != nullptr && entry.FrameCalls != nullptr)
            entry.FrameCalls->OnCameraDetached();
    }
}

} // namespace

// Every start step in turn (V6, V5, V3, X9, V7).
void CSarnBar::StartDisconnectSteps()
{
    StartV3Disconnect();
    StartV5Disconnect();
    StartV6Disconnect();
    StartJCamDisconnect();
    StartV7Disconnect();
}

// Each start step asks its family to disconnect: 1 when the family's
// end comes later, 0 when it completed at once.
int32_t CSarnBar::StartV3Disconnect()
{
    bool pending = false;
    try {
        pending = Families[kFamilyV3].Nodes > 0 && V3Control.CallMethod122() != 0;
    } catch (const com::Exception&) {
        pending = false; // no control installed: nothing to wait for
    }
    if (!pending) {
        CompleteDisconnect(kV3Bit);
        return 0;
    }
    Families[kFamilyV3].ToDisconnect = Families[kFamilyV3].Nodes;
    return 1;
}

int32_t CSarnBar::StartV5Disconnect()
{
    if (!V5Control || Families[kFamilyV5].Nodes <= 0 || !V5Control->UnitManager().InvokeMethod3(0)) {
        CompleteDisconnect(kV5Bit);
        return 0;
    }
    Families[kFamilyV5].ToDisconnect = Families[kFamilyV5].Nodes;
    return 1;
}

int32_t CSarnBar::StartV6Disconnect()
{
    if (!V6Control || Families[kFamilyV6].Nodes <= 0 || !V6Control->UnitManager().InvokeMethod3(0)) {
        CompleteDisconnect(kV6Bit);
        return 0;
    }
    Families[kFamilyV6].ToDisconnect = Families[kFamilyV6].Nodes;
    return 1;
}

int32_t CSarnBar::StartV7Disconnect()
{
    if (!V7Control || Families[kFamilyV7].Nodes <= 0 || V7Control->Disconnect(0) == 0) {
        CompleteDisconnect(kV7Bit);
        return 0;
    }
    Families[kFamilyV7].ToDisconnect = Families[kFamilyV7].Nodes;
    return 1;
}

int32_t CSarnBar::StartJCamDisconnect()
{
    if (Families[kFamilyJCam].Nodes > 0) {
        Families[kFamilyJCam].ToDisconnect = Families[kFamilyJCam].Nodes;
        if (JCamManager)
            JCamManager->DisconnectAll();
    } else {
        CompleteDisconnect(kJCamBit);
    }
    return 1;
}

void CSarnBar::EndV3Disconnect()
{
    const auto count = static_cast<int32_t>(V3NodeMap.size());
    for (int32_t node = 1; node <= count; ++node) {
        if (CameraFrameEvents* calls = FrameCallsOf(kFamilyV3, node))
            calls->OnCameraDetached();
    }
    CompleteDisconnect(kV3Bit);
}

void CSarnBar::EndV5Disconnect()
{
    DetachFrames(V5NodeMap);
    if (V5Control)
        V5Control->UnitManager().DeleteAllNodes();
    CompleteDisconnect(kV5Bit);
}

void CSarnBar::EndV6Disconnect()
{
    DetachFrames(V6NodeMap);
    if (V6Control)
        V6Control->UnitManager().DeleteAllNodes();
    CompleteDisconnect(kV6Bit);
}

void CSarnBar::EndV7Disconnect()
{
    DetachFrames(V7NodeMap);
    if (V7Control)
        V7Control->V7Manager().DeleteAllNodes();
    CompleteDisconnect(kV7Bit);
}

void CSarnBar::EndJCamDisconnect()
{
    DetachFrames(JCamNodeMap);
    if (JCamManager)
        JCamManager->RemoveAll();
    CompleteDisconnect(kJCamBit);
}

// Family bits: V6 1, V5 2, V3 4, X9 8, V7 16; the disconnect completes
// when all five are in, once, and the mask starts again.
void CSarnBar::CompleteDisconnect(uint8_t bit)
{
    ReleaseAddinCallbacks();
    if (!Connection().NoteFamilyDisconnected(bit))
        return;
    StopTimer114();
    CameraMainFramePort* mainFrame = MainFrame();
    if (mainFrame == nullptr)
        return;
    host_->EnableMainWindow();
    if (CVoDuvePacDio* card = host_->HasMainFrame() ? host_->DioCard() : nullptr; card != nullptr && card->IsOpen()) {
        if (card->armPoint != -1)
            card->SetPoint(card->armPoint, card->armOnLevel == 0);
        if (card->validPoint != -1)
            card->SetPoint(card->validPoint, card->validOnLevel == 0);
        card->WriteOutputs();
    }
    if (IsAnyCameraConnected() == 0)
        ClearStatusTexts();
    mainFrame->CloseMessage();
    host_->ResetBusyCursor();
    mainFrame->UpdateLockTitle(false);
    downloads_.ResetCancel();
    downloads_.ClearRunning();
    SdkEvents().ClearCommandEndPending();
    ClearFamilyTables();
    host_->RefreshMainFrame();
    const bool noCameras = Families[kFamilyV3].Nodes <= 0 && Families[kFamilyV5].Nodes <= 0 &&
                           Families[kFamilyV6].Nodes <= 0 && Families[kFamilyJCam].Nodes <= 0 &&
                           Families[kFamilyV7].Nodes <= 0;
    if (noCameras && Connection().IsSearchRequested())
        host_->ShowMessageDlg(win::LoadStringText(camera::IDS_SEARCH_A_CAMERA));
}

void CSarnBar::ReleaseAddinCallbacks()
{
    // Each open device is closed first; the entries share their wrappers,
    // and each wrapper goes with its last holder, once.
    for (AddinCallbackEntry& entry : AddinCallbacks)
        CloseAcqDevice(entry);
    AddinCallbacks.clear();
}
