#pragma once

// What the fifth- and sixth-generation managers share beyond the common
// manager: connecting the device search's records (a unit of a camera whose
// first unit is already connected in the same call is relayed through it:
// v6 decides by unit number, v5 by the BZ5 device types), and the end of a
// connection sequence, which posts the message of event index 24 once every
// node has finished. The sequences of modes 1 and 2 are shared; each
// generation reads the camera's information at its own places in them.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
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
    // One step of the running sequence for the node that reported.
    void SequenceStep(Node& node, SequenceEvent kind, int16_t id) override;

    // The device records the sequences write into (under the information
    // lock).
    void SetDeviceList(std::vector<Device> devices);
    std::vector<Device> DeviceList() const;

    // Calls that reach the node's main node (else the node itself); false
    // for a node outside the list or a failed call (reported).
    bool SetProperty20(int16_t node, int16_t value);
    bool GetProperty20(int16_t node, int16_t& out);
    // Node 0: the largest value over every node, compared unsigned (0 for
    // no nodes); otherwise the node's own control.
    bool GetProperty21(int16_t node, int32_t& out);
    bool CallMethod22(int16_t node, int64_t a, uint32_t b);
    bool CallMethod23(int16_t node);

protected:
    // Method 3 on every connected node, its state 7, then the end check.
    void CloseNodes();
    // Method 3 on the node when it is connected.
    void Close(Node& node);
    std::string Read(Node& node, int16_t id);
    // The manager's SetParam2 on the node.
    void Set(Node& node, int16_t id, const std::string& text);

    // Mode 1, a completion of the node's setting, before the node is closed.
    virtual void ModeOneInformation(Node& node) = 0;
    // Mode 2, before a node that finished is closed.
    virtual void ModeTwoInformation(Node& node) { (void)node; }
    // A step of a mode other than 1 and 2.
    virtual void OtherModeStep(Node& node, SequenceEvent kind, int16_t id)
    {
        (void)node;
        (void)kind;
        (void)id;
    }

    std::vector<Device> devices_;

private:
    int32_t ModeOneStep(Node& node, Node& main, SequenceEvent kind);
    int32_t ModeTwoStep(Node& node, Node& main, SequenceEvent kind, int16_t id, bool& everyUnit);
    int32_t LastUnitStep(Node& node, Node& main, int16_t id, bool& everyUnit);
    void SetStates(Node& node, Node& main, int32_t state, bool withMain);
    // The main node of the node, else the node when it is in the list.
    Node* Resolve(int16_t node) const;

    std::atomic<int32_t> sequenceMode_{0};
};

} // namespace camsdk
