#include "camera/bar/V3SyncRoles.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/sdk/CSyncStatusMaskParam.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <set>

namespace {

// A camera at level 0, port F, of hub 0001 on the master side.
constexpr const char* kRootHubPath = "M.0001/F.C/F.D";

} // namespace

V3SyncRoles::V3SyncRoles(std::unique_ptr<V3SyncRolesPort> port) : port_(std::move(port))
{
    hubs_.ClearPaths();
    hubs_.SortPaths();
}

int32_t V3SyncRoles::Decide(int32_t useSetting)
{
    std::string status = win::LoadStringText(camera::IDS_SYNC_INIT_STATUS);
    if (const int32_t retries = port_->RetryCount(); retries != 0) {
        const std::string retry = win::LoadStringText(camera::IDS_SYNC_INIT_RETRY);
        status += "\n" + win::FormatString(retry.c_str(), retries, port_->RetryLimit());
    }
    port_->ShowStatus(status);

    CTHubConnectInfo hubs;
    std::set<std::string> seenHubs;
    std::set<std::string> seenRootCameras;
    std::vector<int32_t> firstTrigger;
    std::vector<int32_t> trigger;
    std::vector<CDevCtlDoc*> masters;
    firstTrigger_.clear();
    trigger_.clear();
    hubs_.ClearPaths();

    // Every role write counts: one the camera refused makes the whole run
    // fail, so the caller tries again.
    bool anyCamera = false;
    int32_t result = 1;
    const auto written = [&result](int32_t write) {
        if (write != 1 && result == 1)
            result = write;
    };
    for (CDevCtlDoc* doc : port_->V3Cameras()) {
        if (doc == nullptr || !doc->IsConnected())
            continue;
        anyCamera = true;
        const int32_t node = doc->GetNodeNumber();
        const std::string path = doc->GetCamParam1027Text();
        const std::string head = doc->GetCameraHead();
        hubs.AddCameraPath(node, path, head, doc->GetDevType(), doc->GetCameraDisplayName(), doc->GetTitle());

        bool irig = false;
        if (useSetting != 0) {
            irig = port_->UsesIrig();
        } else {
            const std::string mask = doc->GetCamParam1043Text();
            irig = !mask.empty() && mask[0] != '0';
        }
        const bool master = hubs.GetNodeFlagFirst(node) != 0;
        const bool slave = hubs.GetNodeFlagSecond(node) != 0;
        const std::string hub = hubs.GetMasterHubId(node);
        const camsdk::CSyncStatusMaskParam mask(irig && master, master, slave);

        std::string role;
        if (!mask.IsAnySet()) {
            role = "None";
            trigger.push_back(node);
        } else if (!port_->ChangesIrigBoxMaster() && path.find(kRootHubPath) != std::string::npos) {
            // Root-hub cameras start the trigger once per head and keep
            // their mask and role.
            if (seenRootCameras.insert(head).second)
                firstTrigger.push_back(node);
            continue;
        } else {
            role = "Slave";
            if (seenHubs.insert(hub).second) {
                masters.push_back(doc);
                firstTrigger.push_back(node);
            }
        }
        doc->SetSyncStatusMask(mask.ToString());
        written(doc->SetSyncRole(role));
    }
    for (CDevCtlDoc* doc : masters)
        written(doc->SetSyncRole("Master"));

    hubs_ = hubs;
    firstTrigger_ = std::move(firstTrigger);
    trigger_ = std::move(trigger);
    return anyCamera ? result : 0;
}
