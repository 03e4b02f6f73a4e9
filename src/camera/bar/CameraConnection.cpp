#include "camera/bar/CameraConnection.h"

#include "platform/app/MessageBox.h"

#include <exception>
#include <optional>

using namespace camerabar;

namespace {

// Node-event codes.
constexpr uint16_t kNodeConnected = 0;
constexpr uint16_t kAllConnected = 2;
constexpr uint16_t kCameraDisconnected = 1;
constexpr uint16_t kAllDisconnected = 3;
constexpr uint8_t kAllFamilyBits = 31;

uintptr_t NodeWord(int32_t node, uint16_t code)
{
    return static_cast<uintptr_t>((static_cast<uint32_t>(node) << 16) | code);
}

int32_t NodeOf(uintptr_t wParam)
{
    return static_cast<int32_t>((wParam >> 16) & 0xFFFF);
}

// The status-changed message of an SDK family (SDK event 6).
std::optional<CameraFamily> FamilyOfStatusMessage(uint32_t msg)
{
    switch (msg) {
    case 0x8406: return kFamilyV5;
    case 0x8422: return kFamilyV6;
    case 0x8706: return kFamilyV7;
    default: return std::nullopt;
    }
}

} // namespace

uint32_t camerabar::ConnectionMessageOf(CameraFamily family)
{
    switch (family) {
    case kFamilyV3: return kMsgV3ConnectionState;
    case kFamilyV5: return kMsgV5ConnectionState;
    case kFamilyV6: return kMsgV6ConnectionState;
    case kFamilyJCam: return kMsgJCamConnectionState;
    default: return kMsgV7ConnectionState;
    }
}

CameraConnection::CameraConnection(std::unique_ptr<CameraConnectionPort> port) : port_(std::move(port)) {}

CameraConnectSteps& CameraConnection::Steps()
{
    if (!steps_)
        steps_ = std::make_shared<CameraConnectSteps>();
    return *steps_;
}

void CameraConnection::LoadTable(const std::string& path)
{
    table_ = CVeltranoKtTbl();
    if (!path.empty())
        table_.Load(path);
}

void CameraConnection::SetDeviceSearches(V5DeviceSearch v5, V7DeviceSearch v7)
{
    v5Search_ = std::move(v5);
    v7Search_ = std::move(v7);
}

void CameraConnection::NoteFamilyWithoutCameras(CameraFamily family)
{
    if (family == kFamilyV5)
        noV5Cameras_ = true;
    else if (family == kFamilyV7)
        noV7Cameras_ = true;
}

void CameraConnection::Start()
{
    hubSetupPending_ = false;
    running_ = true;
}

void CameraConnection::StopForDisconnect()
{
    hubSetupPending_ = false;
    running_ = false;
}

void CameraConnection::OnNodeEvent(CameraFamily family, uintptr_t wParam, intptr_t lParam)
{
    const int32_t node = NodeOf(wParam);
    const auto code = static_cast<uint16_t>(wParam & 0xFFFF);
    if (family != kFamilyV3 && !port_->HasControl(family))
        return;
    FamilyState& state = port_->Family(family);
    state.Nodes = port_->ConnectedNodes(family);
    if (code == kNodeConnected) {
        const CameraNodeMap& map = port_->NodeMap(family);
        const auto found = map.find(node);
        if (found != map.end() && found->second.FrameWindow != nullptr)
            port_->NoteNodeConnected(family, node, static_cast<int32_t>(lParam));
        // The V3 count is taken only while below 0; the others take theirs
        // again whenever it ran out.
        if (family == kFamilyV3 ? state.ToConnect < 0 : state.ToConnect <= 0)
            state.ToConnect = port_->GivenNodes(family);
        if (--state.ToConnect == 0)
            port_->PostToBar(ConnectionMessageOf(family), NodeWord(node, kAllConnected), lParam);
        return;
    }
    if (code == kAllConnected && running_)
        port_->SetUpFamily(family, state.Nodes);
}

void CameraConnection::OnFamilyReady(CameraFamily family)
{
    port_->Family(family).Ready = true;
    for (CameraFamily each : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7}) {
        if (!port_->Family(each).Ready)
            return;
    }
    port_->AllFamiliesReady();
}

void CameraConnection::WaitForFamilyInit(const std::string& text)
{
    dialogShown_ = true;
    port_->ShowConnectingDialog(text);
    hubSetupPending_ = true;
}

void CameraConnection::EndFamilyInitWait()
{
    hubSetupPending_ = false;
    CloseConnectingDialog();
}

void CameraConnection::AfterRelayedMessage(uint32_t msg, uintptr_t /*wParam*/)
{
    // The relay has told the frame and freed the text of a status change.
    const std::optional<CameraFamily> family = FamilyOfStatusMessage(msg);
    if (!family)
        return;
    try {
        OnStatusChanged(*family);
    } catch (const std::exception& error) {
        // The user hears what failed; the bar goes on with its messages.
        ui::MessageBox(error.what(), ui::MB_OK);
    } catch (...) {
    }
}

void CameraConnection::OnStatusChanged(CameraFamily family)
{
    if (!hubSetupPending_ || port_->IsConnected())
        return;
    if (family == kFamilyV5 || family == kFamilyV6 || family == kFamilyV7)
        port_->SetUpFamily(family, port_->ConnectedNodes(family));
}

void CameraConnection::CloseConnectingDialog()
{
    if (!dialogShown_)
        return;
    dialogShown_ = false;
    port_->CloseConnectingDialog();
}

void CameraConnection::NoteFamiliesWithoutCameras()
{
    noCameraFamilies_ = 0;
    if (port_->NodeMap(kFamilyV6).empty())
        noCameraFamilies_ |= 0x01;
    if (port_->NodeMap(kFamilyV5).empty())
        noCameraFamilies_ |= 0x02;
    if (port_->NodeMap(kFamilyV3).empty())
        noCameraFamilies_ |= 0x04;
    // The X9 cameras count by the nodes their control reported.
    if (port_->Family(kFamilyJCam).Nodes <= 0)
        noCameraFamilies_ |= 0x08;
    if (port_->NodeMap(kFamilyV7).empty())
        noCameraFamilies_ |= 0x10;
}

bool CameraConnection::OnConnectionEnd(CameraFamily family, int32_t node, int32_t code)
{
    if (code == kCameraDisconnected) {
        port_->CameraGone(family, node);
        OnCameraGone(family, node);
        return true;
    }
    if (code != kAllDisconnected)
        return false;
    port_->EndFamilyDisconnect(family);
    return true;
}

void CameraConnection::OnCameraGone(CameraFamily family, int32_t node)
{
    FamilyState& state = port_->Family(family);
    if (state.ToDisconnect > 0 && --state.ToDisconnect == 0)
        port_->PostToBar(ConnectionMessageOf(family), NodeWord(node, kAllDisconnected), 0);
}

bool CameraConnection::NoteFamilyDisconnected(uint8_t bit)
{
    DisconnectMask = static_cast<uint8_t>(DisconnectMask | bit);
    if (DisconnectMask != kAllFamilyBits)
        return false;
    // Once: whatever follows, the next family end starts a new mask.
    DisconnectMask = 0;
    ++disconnectCompletions_;
    return true;
}

bool CameraConnection::TakePendingDisconnect(bool& close)
{
    const bool pending = disconnectPending_;
    close = pendingCloses_;
    // Cleared first: a main frame that still cannot take the disconnect
    // defers it again.
    disconnectPending_ = false;
    pendingCloses_ = false;
    return pending;
}
