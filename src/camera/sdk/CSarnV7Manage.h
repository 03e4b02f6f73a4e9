#pragma once

// The seventh-generation manager: the nodes of the "SarnV7.SarnV7Ctrl"
// objects, the searches through the component (one temporary node per
// search, kept out of the node list), forced IP settings, and the
// reconnection of the units of l5-family cameras, which ends by posting the
// message of event index 24 once every node is closed.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "camera/sdk/CSarnV7Node.h"
#include "camparam/CamInfoSet.h"
#include "camera/sdk/CameraAdapters.h"
#include "camera/sdk/SarnManager.h"
#include "camera/sdk/V7SearchRecords.h"

namespace camsdk {

// Connection entries by "adapter address,type code,device number"; each
// value is a 288-byte extended device record.
using V7ConnectionMap = V7SearchMap;

struct ForceIpRequest {
    std::string mac;
    std::string pcAddress;
    std::string ip;
    std::string subnet;
    std::string gateway;
};

struct ForceIpResult {
    uint32_t words[3] = {1, 0, 0};
};

class CSarnV7Manage final : public SarnManager<CSarnV7Node> {
public:
    CSarnV7Manage();
    // The nodes go first: their sinks may still be answering the camera.
    ~CSarnV7Manage() override { DeleteAllNodes(); }

    // Creates a node per device (the further units of an l5 camera relayed
    // through its first one), then connects each main node through method 2
    // with the entry matched to it. 1 when every connection call succeeded
    // and there was at least one; the nodes stay either way.
    int32_t Connect(std::vector<CSarnV7Device>& devices, const V7ConnectionMap& entries, bool extended);
    // The same, handing method 2 the device part of each entry.
    int32_t ConnectExtended(std::vector<CSarnV7Device>& devices, const V7ConnectionMap& entries, int32_t value,
                            bool extended);

    // Closes and deletes every node, searches again and reconnects the
    // wanted l5 units: 2 when none is found, 3 when connecting fails, else 1
    // when the search failed and 0 when it succeeded. wanted is emptied.
    int32_t ReconnectUnits(V7ConnectionMap& entries, std::vector<CSarnV7Device>& wanted);
    // Method 3 on every connected node, each node's state 7; ends a
    // reconnection (index 24 posted) once every node is closed.
    void CloseAllNodes();
    bool AreAllNodesClosed() const;

    bool FindDevices(std::vector<CSarnV7Device>& found, V7SearchMap& map, uint16_t maxCount, bool extended);
    bool FindDevicesEx(std::vector<CSarnV7Device>& found, V7SearchMap& map, uint16_t maxCount, int32_t mode,
                       bool extended);
    bool ForceIP(const std::vector<ForceIpRequest>& requests, std::vector<ForceIpResult>& results, bool extended);
    void ReadSettings();

    // Reads the camera information of the first connected node (through its
    // main node) and appends it to the information list.
    void ReadCameraInformation();
    void ClearInformation();
    std::vector<CamInfoSet> Information() const;
    void AddInformation(const CamInfoSet& set);

    uint32_t CallMethod74(int16_t node, uint32_t a, uint32_t b);
    uint32_t CallMethod75(int16_t node, uint32_t a, uint32_t* out);

    int32_t ReconnectMode() const { return reconnectMode_; }
    void SetReconnectMode(int32_t mode) { reconnectMode_ = mode; }
    const std::string& LogFolder() const { return logFolder_; }
    const std::vector<CSarnV7Device>& DeviceList() const { return devices_; }
    // The adapters the searches run on (the system's by default).
    void SetAdapterSource(const AdapterSource* source) { adapters_ = source; }

private:
    int32_t ConnectWith(std::vector<CSarnV7Device>& devices, const V7ConnectionMap& entries, bool extended,
                        size_t recordOffset);
    std::unique_ptr<CSarnV7Node> SearchNode(bool extended);
    std::vector<std::string> SearchAddresses() const;
    // Reads the search records of every camera adapter into the map, each
    // through a fresh search node: `read` fills `records` for an address and
    // gives their count, nothing when the address answered none. False when
    // a read threw; the other addresses are still searched.
    using ReadRecords =
        std::function<std::optional<uint32_t>(CSarnV7Node& node, const std::string& address,
                                               std::vector<std::byte>& records)>;
    bool SearchAdapters(V7SearchMap& map, uint16_t maxCount, size_t recordSize, bool extendedRecords,
                        bool extended, const ReadRecords& read);

    std::string logFolder_;
    int32_t reconnectMode_ = 0;
    std::vector<CSarnV7Device> devices_;
    std::vector<CamInfoSet> information_;
    SystemAdapterSource systemAdapters_;
    const AdapterSource* adapters_ = &systemAdapters_;
};

} // namespace camsdk
