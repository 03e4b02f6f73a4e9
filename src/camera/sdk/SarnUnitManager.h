#pragma once

// What the fifth- and sixth-generation managers share beyond the common
// manager: connecting the device search's records (a unit of a camera whose
// first unit is already connected in the same call is relayed through it:
// v6 decides by unit number, v5 by the BZ5 device types), and the end of a
// connection sequence, which posts the message of event index 24 once every
// node has finished.

#include <atomic>
#include <cstdint>
#include <vector>

#include "camera/sdk/SarnManager.h"

namespace camsdk {

template <class Node>
class SarnUnitManager : public SarnManager<Node> {
public:
    using typename SarnManager<Node>::Device;

    // A node per record (node numbers written into the records), then
    // method 2 on each main node in order; false for an empty list or when
    // a connection call fails (the nodes stay).
    bool Connect(std::vector<Device>& devices, bool extended);
    bool InvokeMethod3(int16_t node) { return this->Disconnect(node); }

    void SetSequenceMode(int32_t mode) { sequenceMode_ = mode; }
    bool IsSequenceMode() const { return sequenceMode_ != 0; }
    int32_t SequenceMode() const override { return sequenceMode_; }
    // Ends the sequence when every node has the state (5 when state is 5,
    // else 7).
    void CheckSequenceEnd(int32_t state);
    void EndSequence();

protected:
    // Method 3 on every connected node, its state 7, then the end check.
    void CloseNodes();

private:
    std::atomic<int32_t> sequenceMode_{0};
};

} // namespace camsdk
