#pragma once

// The sixth-generation manager: the nodes of the "SarnV6.SarnV6Ctrl" objects
// connected from the records of the device search (the further units of a
// camera, same CID, relayed through its first one), and the connection
// sequences of modes 1 and 2 its sinks may run.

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
    // The new state of a node after one step of mode 1 or 2; everyUnit tells
    // whether the main node and every relayed node take it too.
    int32_t ModeOneStep(CSarnV6Node& node, CSarnV6Node& main, SequenceEvent kind);
    int32_t ModeTwoStep(CSarnV6Node& node, CSarnV6Node& main, SequenceEvent kind, int16_t id, bool& everyUnit);
    void SetStates(CSarnV6Node& node, CSarnV6Node& main, int32_t state, bool withMain);
    void Close(CSarnV6Node& node);
    void SetEmpty(CSarnV6Node& node, int16_t id, const std::string& text);
    std::string Read(CSarnV6Node& node, int16_t id);

    std::vector<int32_t> sequenceIds_;
    std::vector<std::string> sequenceTexts_;
};

} // namespace camsdk
