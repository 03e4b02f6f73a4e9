#pragma once

// The sixth-generation manager: the nodes of the "SarnV6.SarnV6Ctrl" objects
// connected from the records of the device search (the further units of a
// camera, same CID, relayed through its first one), and the connection
// sequences its sinks may run: modes 1 and 2 read the camera's information,
// mode 3 sets the listed parameters on each node and records the values the
// node reports in its device record.

#include <cstdint>
#include <mutex>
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
    void WaitInfoLock();
    void CloseAllNodes();

    // The parameters mode 3 sets on each node, in order; false (nothing
    // changed) when the lists differ in length or an id is repeated.
    bool SetSequenceParams(std::vector<int32_t> ids, std::vector<std::string> texts);
    // Appends (id, text) to the parameter values of the first device record
    // of that node number; nothing when there is none.
    void AddDeviceParam(int32_t node, int32_t id, const std::string& text);

protected:
    void ModeOneInformation(CSarnV6Node& node) override;
    void OtherModeStep(CSarnV6Node& node, SequenceEvent kind, int16_t id) override;

private:
    void ModeThreeStep(CSarnV6Node& node, SequenceEvent kind, int16_t id);

    mutable std::mutex sequenceLock_;
    std::vector<int32_t> sequenceIds_;
    std::vector<std::string> sequenceTexts_;
};

} // namespace camsdk
