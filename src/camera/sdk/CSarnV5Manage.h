#pragma once

// The fifth-generation manager: the nodes of the "SarnV5.SarnV5Ctrl" objects.
// Units share their camera's object by device type (the BZ5 family) rather
// than by unit number; every node can be closed at once (ResetAllNodes),
// which the multi-camera bar does on its timer. Its connection sequences
// write the units' information into the device list (mode 1) and keep the
// information of every camera that finishes mode 2.

#include <vector>

#include "camera/sdk/CSarnV5Node.h"
#include "camera/sdk/SarnUnitManager.h"
#include "camparam/CamInfoSet.h"

namespace camsdk {

class CSarnV5Manage final : public SarnUnitManager<CSarnV5Node> {
public:
    // The nodes go first: their sinks may still be answering the camera.
    ~CSarnV5Manage() override { DeleteAllNodes(); }

    void ResetAllNodes() { CloseNodes(); }

    // Reads the node's camera information (1100) and writes each unit's
    // value into the unit information of the device record of the same
    // type, CID and unit number.
    void UpdateDeviceInformation(CSarnV5Node& node);
    // Reads the camera information of the node's main node (completing the
    // extended configuration and N-camera texts the camera leaves empty)
    // and appends it to the information list.
    void StoreCameraInformation(CSarnV5Node& node);
    std::vector<CamInfoSet> Information() const;

protected:
    void ModeOneInformation(CSarnV5Node& node) override { UpdateDeviceInformation(node); }
    void ModeTwoInformation(CSarnV5Node& node) override { StoreCameraInformation(node); }

private:
    std::vector<CamInfoSet> information_;
};

} // namespace camsdk
