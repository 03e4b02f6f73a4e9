#pragma once

// The connection of all cameras as the families report it: each family's
// node events are counted in until its last camera has connected (then its
// setup step runs, once the connection is running), the families' readiness
// is gathered until the completion can start, an SDK family's setup that
// waits for its cameras' INIT is run again by their status changes, and on
// the way back the cameras gone are counted out and the families' ends
// gathered into one completed disconnect. The bar is reached only through
// the port, so a test drives the counting with scripted answers.

#include "camera/bar/CameraConnectSteps.h"
#include "camera/bar/CameraNodeMap.h"
#include "camera/bar/SarnBarTables.h"
#include "camera/sdk/CSarnV7Device.h"
#include "camera/sdk/SarnDevices.h"
#include "camparam/VeltranoKtTbl.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One family's connection state: the node count its control reports (the
// connected cameras), the nodes still to report "connected" (-1: not yet
// taken from the control) and "disconnected", and whether it is ready.
struct FamilyState {
    int32_t Nodes = 0;
    int32_t ToConnect = -1;
    int32_t ToDisconnect = 0;
    bool Ready = false;
};

namespace camerabar {
// The connection-state message a family's control posts for its nodes.
uint32_t ConnectionMessageOf(CameraFamily family);
} // namespace camerabar

class CameraConnectionPort {
public:
    using CameraFamily = camerabar::CameraFamily;
    virtual ~CameraConnectionPort() = default;
    virtual FamilyState& Family(CameraFamily family) = 0;
    virtual const CameraNodeMap& NodeMap(CameraFamily family) const = 0;
    // The family's control as the connection steps see it.
    virtual bool HasControl(CameraFamily family) = 0;
    virtual int32_t ConnectedNodes(CameraFamily family) = 0;
    virtual int32_t GivenNodes(CameraFamily family) = 0;
    // A node that has a frame reported connected with the control's result.
    virtual void NoteNodeConnected(CameraFamily family, int32_t node, int32_t result) = 0;
    virtual void PostToBar(uint32_t msg, uintptr_t wParam, intptr_t lParam) = 0;
    // Every node of the family connected: its setup step, which reports the
    // family ready when it is through.
    virtual void SetUpFamily(CameraFamily family, int32_t count) = 0;
    // Every family is ready: the completion chain.
    virtual void AllFamiliesReady() = 0;
    virtual void ShowConnectingDialog(const std::string& text) = 0;
    virtual void CloseConnectingDialog() = 0;
    // The bar's connected flag: set once a connection completed.
    virtual bool IsConnected() const = 0;
    // One camera of the family gone: its control and the outputs follow.
    virtual void CameraGone(CameraFamily family, int32_t node) = 0;
    // Every camera of the family gone: the family's end step.
    virtual void EndFamilyDisconnect(CameraFamily family) = 0;
};

class CameraConnection {
public:
    using CameraFamily = camerabar::CameraFamily;
    explicit CameraConnection(std::unique_ptr<CameraConnectionPort> port);

    // What the connection asks of the controls and the checks; null puts
    // the defaults back.
    void SetSteps(std::shared_ptr<CameraConnectSteps> steps) { steps_ = std::move(steps); }
    CameraConnectSteps& Steps();

    // The device searches the SDK families' lists run; unset, the SDK's own.
    using V5DeviceSearch = std::function<bool(std::vector<camsdk::CSarnV5Device>&)>;
    using V7DeviceSearch = std::function<bool(std::vector<camsdk::CSarnV7Device>&)>;
    void SetDeviceSearches(V5DeviceSearch v5, V7DeviceSearch v7);
    const V5DeviceSearch& V5Search() const { return v5Search_; }
    const V7DeviceSearch& V7Search() const { return v7Search_; }
    // Set when a list was asked for while the family had no camera filed.
    void NoteFamilyWithoutCameras(CameraFamily family);
    bool HasNoV5Cameras() const { return noV5Cameras_; }
    // Control > Syncing: while set the connection leaves the BZ, PZ and L
    // clocks and the BZ synchronisation alone; a completed connection or a
    // disconnect clears it.
    void SetSkipSync(bool skip) { skipSync_ = skip; }
    bool IsSkipSync() const { return skipSync_; }
    // The camera table of this connection, loaded as it starts (empty without
    // a table file); the cells' chip tables take its names.
    void LoadTable(const std::string& path);
    const CVeltranoKtTbl& Table() const { return table_; }
    // The X9 family's connection: -1 while its cameras are being connected,
    // else the result; done once nothing more is coming.
    void SetJCamConnectResult(int32_t result) { JCamConnectResult = result; }
    void SetJCamConnectDone(bool done) { JCamConnectDone = done; }
    int32_t GetJCamConnectResult() const { return JCamConnectResult; }
    bool IsJCamConnectDone() const { return JCamConnectDone; }
    // The X9 camera list still to hand over; a set-up starts with none.
    void SetJCamListPending(int32_t pending) { JCamListPending = pending; }
    int32_t GetJCamListPending() const { return JCamListPending; }

    // From the start of a connection to its completion or stop: only then
    // do the families' "all connected" events run their setup steps. A
    // disconnect also ends a setup's wait for the cameras' INIT.
    void Start();
    void Stop() { running_ = false; }
    void StopForDisconnect();
    bool IsRunning() const { return running_; }

    // A family's node event: the node in the high word, the code (0 one
    // connected, 2 all connected) in the low word; other codes are the
    // disconnect's.
    void OnNodeEvent(CameraFamily family, uintptr_t wParam, intptr_t lParam);
    void OnFamilyReady(CameraFamily family);

    // An SDK family whose cameras are still in INIT: its setup waits behind
    // the connecting dialog until a status change finds them through.
    void WaitForFamilyInit(const std::string& text);
    void EndFamilyInitWait();
    bool IsHubSetupPending() const { return hubSetupPending_; }
    // A status-changed message of the relay (SDK event 6 of a node) runs the
    // waiting setup again; other messages are left alone.
    void AfterRelayedMessage(uint32_t msg, uintptr_t wParam);
    void OnStatusChanged(CameraFamily family);
    void CloseConnectingDialog();
    bool IsConnectingDialogShown() const { return dialogShown_; }

    // Bits of the families without a camera at the completion: V6 1, V5 2,
    // V3 4, X9 8, V7 16.
    void NoteFamiliesWithoutCameras();
    int32_t GetNoCameraFamilies() const { return noCameraFamilies_; }

    // A family's connection-state message with code 1 (one camera gone) or
    // 3 (all gone: the family's end step); false for other codes.
    bool OnConnectionEnd(CameraFamily family, int32_t node, int32_t code);
    // A camera of the family gone: only a count taken at the disconnect's
    // start counts down, and the last camera posts the family's end.
    void OnCameraGone(CameraFamily family, int32_t node);
    // The family's bit (V6 1, V5 2, V3 4, X9 8, V7 16) of a disconnect; true
    // once, when all five are in, and the mask starts again.
    bool NoteFamilyDisconnected(uint8_t bit);
    void StartDisconnectMask() { DisconnectMask = 0; }
    uint8_t GetDisconnectMask() const { return DisconnectMask; }
    int32_t GetDisconnectCompletions() const { return disconnectCompletions_; }
    // Set while the user asked for a search.
    void SetSearchRequest(bool on) { searchRequest_ = on; }
    bool IsSearchRequested() const { return searchRequest_; }

    // A disconnect the main frame could not take yet. While it is pending
    // the controls stay: the main frame's close leaves them for the
    // deferred disconnect, which closes the camera documents when asked.
    void SetDisconnectPending(bool pending) { disconnectPending_ = pending; }
    bool IsDisconnectPending() const { return disconnectPending_; }
    void SetPendingDisconnectCloses(bool close) { pendingCloses_ = close; }
    // Whether one was pending, with its closing wish; both are cleared.
    bool TakePendingDisconnect(bool& close);

private:
    std::unique_ptr<CameraConnectionPort> port_;
    std::shared_ptr<CameraConnectSteps> steps_;
    V5DeviceSearch v5Search_;
    V7DeviceSearch v7Search_;
    bool noV5Cameras_ = false;
    bool noV7Cameras_ = false;
    bool skipSync_ = false;
    CVeltranoKtTbl table_;
    int32_t JCamConnectResult = -1;
    bool JCamConnectDone = false;
    int32_t JCamListPending = 0;
    bool running_ = false;
    bool hubSetupPending_ = false;
    bool dialogShown_ = false;
    int32_t noCameraFamilies_ = 0;
    uint8_t DisconnectMask = 0;
    int32_t disconnectCompletions_ = 0;
    bool searchRequest_ = false;
    bool disconnectPending_ = false;
    bool pendingCloses_ = false;
};
