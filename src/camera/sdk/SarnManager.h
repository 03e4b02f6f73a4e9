#pragma once

// What the sixth- and seventh-generation managers share: the node list (node
// number = 1-based position), the event table the nodes' sinks post through,
// the notify window, the locks shared with the sinks and the operations of
// the manager interface, which route each request to the node's control
// object by dispatch id. The generations differ in how a unit is selected,
// which failures are reported, the dispatch ids of a few methods and the
// pauses between nodes; CSarnV6Manage and CSarnV7Manage add their own
// connection and sequence operations.
//
// Everything runs on the user-interface thread except the sinks, which take
// the same locks for the connected flags, status words and pending lists.
// "Reported" failures of the control objects are shown in a message box;
// the others are dropped, and either way the operation returns its failure
// value.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camera/sdk/CLiveData.h"
#include "camera/sdk/CSarnManageBase.h"
#include "camera/sdk/SarnEventTable.h"
#include "camera/sdk/SarnSinkHost.h"
#include "platform/app/MessageBox.h"
#include "platform/com/ComException.h"

namespace camsdk {

template <class Node>
class SarnManager : public CSarnManageBase, public SarnSinkHost<Node> {
public:
    using Device = typename Node::DeviceType;
    using Driver = typename Node::DriverType;
    static constexpr SarnGeneration kGeneration = Node::kGeneration;

    SarnManager();
    ~SarnManager() override;
    SarnManager(const SarnManager&) = delete;
    SarnManager& operator=(const SarnManager&) = delete;

    bool SendText(int16_t node, const std::string& text) override;
    bool SendCommand(int16_t node, int32_t code, const std::string& unused = {}) override;
    bool SetParam2(int16_t node, int16_t id, const std::string& value) override;
    bool IsConnected(int16_t node) override;
    int32_t GetNextNodeNumber() override;
    bool SetHeadParam(int16_t node, int32_t unit, int16_t id, const std::string& value) override;
    bool SetParam(int16_t node, int16_t id, const std::string& value) override;
    bool GetHeadParam(int16_t node, int32_t unit, int16_t id, std::string& out) override;
    bool GetParam(int16_t node, int16_t id, std::string& out) override;
    int32_t GetNodeStatus(int16_t node) override;
    bool SendTextPair(int16_t node, const std::string& a, const std::string& b) override;
    using CSarnManageBase::MFcSave;
    bool MFcSave(int16_t node, const std::vector<FcSaveJob>& jobs) override;
    bool SetRecordParams(int16_t node, const SarnRecordSettings& settings) override;
    bool SetProperty26(int16_t node, int16_t value) override;
    std::string& GetControlInfoText(std::string& out, bool extended) override;
    void SetNotifyWindow(std::shared_ptr<ui::MessageTarget> window) override { window_ = std::move(window); }
    bool SetEventMessage(int32_t index, uint32_t message) override { return table_.SetEventMessage(index, message); }
    bool DeleteAllNodes() override;
    int32_t CallMethod88(int32_t node) override;
    int32_t CallMethod89(int32_t node) override;
    int32_t CallMethod84(int32_t node, int32_t a, int64_t b, int32_t* c, int32_t* d) override;
    int32_t CallMethod83(int32_t node, int32_t a, int64_t b, int32_t c, uint8_t* d, int32_t e, int32_t* f) override;
    int32_t CallMethod85(int32_t node, int32_t* a, int32_t* b) override;
    int32_t CallMethod87(int32_t node, int32_t a) override;
    int32_t CallMethod86(int32_t node, int32_t a, int64_t b, int32_t* c) override;

    // SendCommand for each listed node in order; always 0.
    int32_t SendCommandToNodes(const std::vector<uint16_t>& nodes, int32_t code);
    // The newest record of the node's unit buffer (in its main node), or the
    // current one once after a repeat request; *flag tells whether one is
    // returned.
    CLiveData* GetLiveData(int32_t node, int32_t* flag);
    void RequestLiveRepeat(int32_t node);
    void ReleaseLiveData(int32_t node, CLiveData* record);
    // Every live buffer of the node's main node, appended in buffer order
    // with their flags (v7: whether a record was taken); nothing for a node
    // outside the list.
    void GetAllLiveData(int32_t node, std::vector<CLiveData*>& records, std::vector<int32_t>& flags);
    // Releases record i to buffer i + 1 and empties the list.
    void ReleaseAllLiveData(int32_t node, std::vector<CLiveData*>& records);

    // Method 3 (close) on every node with a sink (node 0) or on one node.
    bool Disconnect(int16_t node);
    // The main nodes, in list order (not owned by the list).
    std::vector<Node*> GetOpenDevices() const;
    // The first node with a sink whose relayed list holds that node number.
    Node* FindOwnerNode(int32_t nodeNumber) const;
    // Copies the device part of node n.
    bool GetDevice(int32_t node, Device& out) const;

    const SarnEventTable& EventTable() const { return table_; }
    size_t NodeCount() const { return nodes_.size(); }
    Node* NodeAt(int32_t node) const;

    // The pauses after each node (v7: 0, 0 and 10 ms; v6 none).
    void SetParamDelay(int32_t ms) { setParamDelay_ = ms; }
    void SetParam2Delay(int32_t ms) { setParam2Delay_ = ms; }
    void SetCommandDelay(int32_t ms) { commandDelay_ = ms; }
    int32_t ParamDelay() const { return setParamDelay_; }
    int32_t Param2Delay() const { return setParam2Delay_; }
    int32_t CommandDelay() const { return commandDelay_; }

protected:
    bool Connected(const Node& node) const;
    // Puts property 19 to unit when the node is connected and is a unit of
    // a multi-unit camera.
    void PutUnit(Node& node, int32_t unit);
    void SelectUnit(Node& node) { PutUnit(node, node.unitNumber); }
    // Registers the node as waiting for a completion of its main node's sink.
    void Register(Node& node);
    // Stores a new node at position n (1-based).
    void StoreNode(int32_t n, std::unique_ptr<Node> node);
    std::unique_ptr<Node> MakeNode(const Device& device, bool ownsControl, bool extended);
    std::shared_ptr<ui::MessageTarget> NotifyWindow() const { return window_; }
    void Pause(int32_t ms) const;
    // Runs a call of the control; false when it failed (reported first when
    // report is set).
    template <class F>
    bool Try(F&& call, bool report)
    {
        try {
            call();
            return true;
        } catch (const com::Exception& error) {
            if (report)
                ui::MessageBox(error.what(), ui::MB_OK);
        } catch (const std::exception&) {
        }
        return false;
    }

    std::vector<std::unique_ptr<Node>> nodes_;

private:
    static bool KnownCode(int32_t code);
    bool SendOne(Node& node, int32_t code, bool& known);
    int LiveIndex(int32_t node, Node*& owner) const;

    SarnEventTable table_;
    std::shared_ptr<ui::MessageTarget> window_;
    int32_t setParamDelay_ = 0;
    int32_t setParam2Delay_ = 0;
    int32_t commandDelay_ = 0;
};

} // namespace camsdk
