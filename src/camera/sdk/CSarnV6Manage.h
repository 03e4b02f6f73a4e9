#pragma once

// The sixth-generation manager: the nodes of the "SarnV6.SarnV6Ctrl" objects
// connected from the records of the device search (the further units of a
// camera, same CID, relayed through its first one), and the connection
// sequences its sinks may run, which end by posting the message of event
// index 24 once every node is finished.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "camera/sdk/CSarnV6Node.h"
#include "camera/sdk/SarnManager.h"

namespace camsdk {

class CSarnV6Manage : public SarnManager<CSarnV6Node> {
public:
    CSarnV6Manage() = default;
    ~CSarnV6Manage() override;

    // A node per record (node numbers written into the records), then
    // method 2 on each main node in order; false for an empty list or when a
    // connection call fails (the nodes stay).
    bool Connect(std::vector<CSarnV6Device>& devices, bool extended);
    bool InvokeMethod3(int16_t node) { return Disconnect(node); }
    bool DeleteAllNodes() override;

    // Every live buffer of the node's main node, appended in buffer order
    // with their flags; nothing for a node outside the list.
    void GetAllLiveData(int32_t node, std::vector<CLiveData*>& records, std::vector<int32_t>& flags);
    void ReleaseAllLiveData(int32_t node, std::vector<CLiveData*>& records);

    void SetSequenceMode(int32_t mode) { sequenceMode_ = mode; }
    bool IsSequenceMode() const { return sequenceMode_ != 0; }
    int32_t SequenceMode() const override { return sequenceMode_; }
    void SequenceStep(CSarnV6Node& node, SequenceEvent kind, int16_t id) override;
    // Ends the sequence when every node has the state (5 when state is 5,
    // else 7).
    void CheckSequenceEnd(int32_t state);
    void EndSequence();
    void WaitInfoLock();
    // Method 3 on every connected node, its state 7, then the end check.
    void CloseAllNodes();

private:
    std::atomic<int32_t> sequenceMode_{0};
    std::vector<int32_t> sequenceIds_;
    std::vector<std::string> sequenceTexts_;
};

} // namespace camsdk
