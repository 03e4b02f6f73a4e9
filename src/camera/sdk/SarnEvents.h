#pragma once

// The event sink of a main camera node (sixth and seventh generation): it
// turns the control object's events into messages to the node's window, with
// wParam = node number << 16 | a low word and the message of the event's
// index in the manager's table; texts and records travel as owned payloads
// (lParam points at the payload's value while the message is handled), so
// nothing is lost or leaked when the window is gone. Live images go into the
// main node's live buffers; save progress is sent, everything else posted.
//
// Events may arrive on any thread. The sink's own state (selected unit,
// relayed list, save record, image copy) is guarded by the sink's lock, which
// is held while an event is handled; the nodes' connected flags, status
// words and the pending list by the manager's locks. Detach (on the node's
// deletion) waits for an event being handled and makes the sink inert, so an
// event delivered late never touches a deleted node.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "camera/sdk/CSarnV5Module.h"
#include "camera/sdk/CSaveData.h"
#include "camera/sdk/SarnSinkHost.h"
#include "platform/app/MessageTarget.h"
#include "platform/com/DispatchObject.h"

namespace camsdk {

template <class Node>
class SarnEvents : public com::DispatchObject {
public:
    SarnEvents(Node& main, SarnSinkHost<Node>& host);

    com::HRESULT Invoke(com::DISPID dispid, com::DispatchFlags flags, std::span<com::Variant> args,
                        com::Variant* result, com::ExcepInfo* excepInfo) override;

    // Called by the manager as it connects the further units of the camera.
    void AddRelayed(Node& node);
    bool HasRelayed() const;
    bool HoldsRelayed(int32_t nodeNumber) const;
    size_t RelayedCount() const;
    // 1-based position of a node in the relayed list; 0 when it is not there.
    size_t RelayedPosition(int32_t nodeNumber) const;
    // The relayed node at a 0-based index, or null.
    Node* RelayedAt(size_t index) const;
    // Under the manager's pending lock.
    void AddPending(Node& node) { pending_.push_back(&node); }

    // Ends every use of the nodes: waits for an event being handled.
    void Detach();


    // The first connected node of the unit set (relayed nodes, then the main
    // node) whose unit number is unit; none when the first match is not
    // connected.
    Node* FindUnitNode(int32_t unit) const;
    void PostEvent(int32_t index, intptr_t lParam);
    void OnStatusText(int32_t unit, const std::string& text);

private:
    void Handle(com::DISPID dispid, std::span<com::Variant> args);
    std::vector<Node*> UnitSet() const;
    bool Connected(const Node& node) const;
    void Post(Node& target, int32_t index, uint16_t low, intptr_t lParam,
              std::unique_ptr<ui::MessagePayload> payload = nullptr);
    void PostText(Node& target, int32_t index, uint16_t low, const std::string& text);
    Node* Selected() const;
    Node* Pending();
    Node* Unit1805();
    std::string ReadParam(Node& node, int16_t id);
    void OnConnection(int32_t result);
    void OnDisconnection(int32_t index, int32_t result);
    void OnCompletion(int16_t id, int32_t result);
    void OnLiveImage(const std::string& status, std::span<const std::byte> image);
    void OnImageCopy(std::span<const std::byte> image);
    void OnSaveProgress(int16_t unit, int64_t w, uint32_t v);

    SinkModuleLock moduleLock_;
    mutable std::recursive_mutex run_;
    bool detached_ = false;
    Node* node_;
    SarnSinkHost<Node>* host_;
    std::vector<Node*> relayed_;
    std::deque<Node*> pending_;
    int32_t selectedUnit_ = -1;
    CSaveData saveRecord_;
    std::shared_ptr<const std::vector<std::byte>> imageCopy_;
    // A synchronous message prepared under the lock and sent after it.
    std::function<void()> deferredSend_;
};

// Reads a number as the camera texts write it: leading blanks, an optional
// sign, digits up to the first other character; no digits give 0.
int64_t ReadSarnNumber(const std::string& text);

} // namespace camsdk
