#pragma once

// The fifth-generation manager: the nodes of the "SarnV5.SarnV5Ctrl" objects.
// Units share their camera's object by device type (the BZ5 family) rather
// than by unit number; every node can be closed at once (ResetAllNodes),
// which the multi-camera bar does on its timer.

#include "camera/sdk/CSarnV5Node.h"
#include "camera/sdk/SarnUnitManager.h"

namespace camsdk {

class CSarnV5Manage final : public SarnUnitManager<CSarnV5Node> {
public:
    // The nodes go first: their sinks may still be answering the camera.
    ~CSarnV5Manage() override { DeleteAllNodes(); }

    void ResetAllNodes() { CloseNodes(); }
};

} // namespace camsdk
