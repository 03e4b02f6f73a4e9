#pragma once

// The synchronisation roles of the V3 cameras: from the hub paths the
// connected cameras report, each camera's sync mask and role (master,
// slave, none) are written, and the nodes that start the trigger are
// derived. User-interface thread.

#include "camera/bar/CTHubConnectInfo.h"
#include "camera/bar/CameraNodeMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What the roles need of their owner: the V3 cameras, the application's
// settings, the connection's retry count and the status window.
class V3SyncRolesPort {
public:
    virtual ~V3SyncRolesPort() = default;
    // The registered V3 cameras in node order (null entries allowed).
    virtual CameraDocList V3Cameras() const = 0;
    // [SARN] KT_IRIG_USE, CHG_IRIG_BOX_MASTER and SINK_RETRY.
    virtual bool UsesIrig() const = 0;
    virtual bool ChangesIrigBoxMaster() const = 0;
    virtual int32_t RetryLimit() const = 0;
    // How many times the connection has repeated the roles so far.
    virtual int32_t RetryCount() const = 0;
    virtual void ShowStatus(const std::string& text) = 0;
};

class V3SyncRoles {
public:
    explicit V3SyncRoles(std::unique_ptr<V3SyncRolesPort> port);

    // Rebuilds the hub connection list from the connected V3 cameras, writes
    // each camera's mask and role and derives the trigger node lists.
    // useSetting takes IRIG from the application, else from each camera's
    // mask. 1 when every role write was taken (or only root-hub cameras were
    // met), else the first refused write's result; 0 with no V3 camera
    // connected.
    int32_t Decide(int32_t useSetting);

    // The nodes that start the trigger once per hub (or root-hub head), and
    // the cameras without a role, triggered one by one.
    const std::vector<int32_t>& FirstTriggerNodes() const { return firstTrigger_; }
    const std::vector<int32_t>& TriggerNodes() const { return trigger_; }
    CTHubConnectInfo& HubConnectInfo() { return hubs_; }

private:
    std::unique_ptr<V3SyncRolesPort> port_;
    std::vector<int32_t> firstTrigger_;
    std::vector<int32_t> trigger_;
    CTHubConnectInfo hubs_;
};
