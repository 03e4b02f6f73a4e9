#pragma once

// The sixth-generation manager: the nodes of the "SarnV6.SarnV6Ctrl" objects
// connected from the records of the device search (the further units of a
// camera, same CID, relayed through its first one), and the connection
// sequence of mode 1 its sinks may run.

#include <cstdint>
#include <string>
#include <vector>

#include "camera/sdk/CSarnV6Node.h"
#include "camera/sdk/SarnUnitManager.h"

namespace camsdk {

class CSarnV6Manage final : public SarnUnitManager<CSarnV6Node> {
public:
    CSarnV6Manage() = default;
    ~CSarnV6Manage() override;

    bool DeleteAllNodes() override;
    void SequenceStep(CSarnV6Node& node, SequenceEvent kind, int16_t id) override;
    void WaitInfoLock();
    void CloseAllNodes();

private:
    std::vector<int32_t> sequenceIds_;
    std::vector<std::string> sequenceTexts_;
};

} // namespace camsdk
