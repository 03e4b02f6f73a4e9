#pragma once

// The camera control through which camera documents and the multi-camera bar
// run synchronous operations on camera nodes (16-bit node numbers, 1-based;
// 0 means every node of the control). An operation arms a completion code,
// prepares one slot per addressed node, has the subclass issue the request,
// then waits until every node has reported, the camera disconnects, the wait
// is interrupted or the time limit passes. Beside these waits the control
// keeps counted wait entries for other camera notifications.
//
// The base has no camera access: requests, the node mapping and the judgement
// of node results are the subclass's. Waits run on the user-interface thread
// through the modal-wait helper; reports (OnCommandEnd, InterruptWait,
// SignalEvent) may arrive from message handlers or from other threads.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camera/sdk/CompletionSlots.h"
#include "camera/sdk/WaitContext.h"
#include "camera/sdk/WaitEntryList.h"
#include "platform/app/MessageTarget.h"
#include "platform/win/Types.h"

namespace camsdk {

using NodeMap = std::map<int16_t, int32_t>;

class CCamCtlBase {
public:
    explicit CCamCtlBase(WaitContext context = DefaultWaitContext());
    virtual ~CCamCtlBase();
    CCamCtlBase(const CCamCtlBase&) = delete;
    CCamCtlBase& operator=(const CCamCtlBase&) = delete;

    virtual win::BOOL SendParam(int16_t node, int16_t id, const std::string& text) = 0;
    virtual win::BOOL GetParamFromManager(int16_t node, int16_t id, std::string& out) = 0;
    virtual win::BOOL SendCommand1(int16_t node) = 0;
    virtual win::BOOL SendCommand2(int16_t node) = 0;
    virtual win::BOOL SendCommand3(int16_t node) = 0;
    virtual win::BOOL SendCommand5(int16_t node) = 0;
    virtual win::BOOL SendCommand6(int16_t node) = 0;
    virtual win::BOOL SendText(int16_t node, const char* text) = 0;
    // Fills map for node (0: every node) and returns the slot count: mapped
    // nodes + 1.
    virtual int MapNodes(int16_t node, NodeMap& map) = 0;
    virtual void AbandonWait(int32_t code);
    // The completion wait for the armed code over the prepared slots.
    virtual win::BOOL WaitNodes(int16_t node);
    virtual win::BOOL SetParamArmed(int16_t node, int32_t id, const char* value, bool* attentionArmed) = 0;
    virtual win::BOOL WaitArmed(int16_t node, bool attentionArmed) = 0;
    // Judges one node result; the base accepts every one.
    virtual bool SetExpectedEvent(int16_t value);
    virtual void SetNotifyWindow(std::shared_ptr<ui::MessageTarget> window) = 0;
    virtual bool ReportWaitMessage(int16_t node, std::string& text);
    // Whether node results are judged for code.
    virtual win::BOOL NeedsWait(int32_t code);
    virtual win::BOOL SendCommand9(int16_t node) = 0;
    virtual win::BOOL SendCommand10(int16_t node) = 0;
    virtual win::BOOL IsConnected(int16_t node);
    virtual win::BOOL IsAnyConnected(int16_t node);
    // A completion report (value) of node for code.
    virtual void OnCommandEnd(int16_t node, int32_t code, int32_t value);
    virtual win::BOOL SetParamAndWait(int16_t node, int16_t id, const char* text);

    // Arms code; false, changing nothing, while another code is armed.
    win::BOOL SetWaitEvent(int32_t code);
    // New slots for node: slot 0 (interruption) holds 0, node slots -1.
    void PrepareNodeEvents(int16_t node);
    void ClearNodeEvents(bool resetCode);
    // Ends a pending wait as a failure; nothing without slots.
    void InterruptWait();
    // Reads what the messages handled since the last look left: false (and
    // the flag cleared) after an interruption, true otherwise.
    bool PumpWaitMessages();
    // The parameter text, empty on failure.
    std::string GetParam(int16_t node, int16_t id);

    win::BOOL RunCommand1(int16_t node);
    win::BOOL RunCommand2(int16_t node);
    win::BOOL RunCommand3(int16_t node);
    win::BOOL RunCommand5(int16_t node);
    win::BOOL RunCommand6(int16_t node);
    win::BOOL RunCommand9(int16_t node);
    win::BOOL RunCommand10(int16_t node);
    win::BOOL SendParam5004(int16_t node, const char* text);

    win::BOOL AddEventWait(int16_t node, int32_t code, int32_t value, int32_t limitMs);
    win::BOOL RenewEventWait(int16_t node, int32_t code, int32_t value, int32_t limitMs);
    win::BOOL AddLiveRedrawWait(int16_t node, int16_t key1, int32_t key2, int32_t limitMs);
    win::BOOL SignalEvent(int16_t node, int32_t code, int32_t value);
    win::BOOL SignalLiveRedraw(int16_t node, int16_t key1, int32_t key2);
    win::BOOL WaitEventCount(int16_t node, int32_t code, int32_t value, int32_t count);
    win::BOOL WaitLiveRedraw(int16_t node, int16_t key1, int32_t key2, int32_t count);

    uint32_t GetNodeTimeLimit() const { return nodeTimeLimitMs_; }
    void SetNodeTimeLimit(uint32_t ms) { nodeTimeLimitMs_ = ms; }
    int16_t GetLastUnacceptedValue() const { return lastUnacceptedValue_; }
    int32_t GetArmedCode() const { return slots_->ArmedCode(); }
    size_t GetEventCount() const { return slots_->Count(); }
    std::vector<CWaitEventParam> GetWaitEntries() const { return waitEntries_.Entries(); }

protected:
    // Slots for n - 1 mapped nodes; the list variants of the SDK controls
    // build their own map.
    void PrepareSlots(size_t n, const NodeMap& map);
    // True when every value (slot 0 included) passes SetExpectedEvent.
    bool CheckNodeValues(int32_t code);
    bool CheckValues(int32_t code, const CompletionSlots& slots);
    // The completion wait over a group of slots of the control's own (the
    // base group is WaitNodes').
    win::BOOL WaitOnSlots(int16_t node, std::shared_ptr<CompletionSlots> slots);
    // A runner: refused for an unconnected node other than 0, else as
    // ArmedRequest with an empty value.
    win::BOOL RunArmed(int16_t node, int32_t code, const std::function<win::BOOL(int16_t)>& request);
    // Arms code, runs the request and waits, returning the control to idle
    // when any step fails.
    win::BOOL ArmedRequest(int16_t node, int32_t code, const char* value,
                           const std::function<win::BOOL(int16_t)>& request);

    int16_t lastUnacceptedValue_ = 0;
    std::shared_ptr<ui::MessageTarget> notifyWindow_;
    const WaitContext context_;

private:
    uint32_t nodeTimeLimitMs_ = 30000;
    std::shared_ptr<CompletionSlots> slots_ = std::make_shared<CompletionSlots>();
    WaitEntryList waitEntries_;
    // Expires with the control: a wait that outlives it returns at once.
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

} // namespace camsdk
