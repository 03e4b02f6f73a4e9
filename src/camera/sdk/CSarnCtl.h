#pragma once

// Synchronous operations over the third-generation camera control: a command
// or parameter write is sent, then the caller waits on the user-interface
// thread until every addressed node has reported the command's completion,
// the wait limit passes, or the wait is interrupted. Besides: typed parameter
// reads, the nodes' states as the control reports them, state names, and
// counted wait entries for other control events.
//
// The host (the multi-camera bar) attaches the control, sets itself as the
// notify window and routes the control's events here: completions to
// SignalCommandEnd, state changes to SetNodeState, interruptions to
// InterruptWait, live redraws to SignalEvent. Those may arrive from message
// handlers run inside a wait or from other threads. Only one command waits at
// a time: a command started while another waits is refused.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "camera/sdk/CSarnAx3.h"
#include "camera/sdk/CompletionSlots.h"
#include "camera/sdk/WaitContext.h"
#include "camera/sdk/WaitEntryList.h"
#include "platform/app/MessageTarget.h"

namespace camsdk {

// The message that carries a wait's time-out text to the notify window:
// wParam the node (sign-extended), lParam the address of a std::string valid
// during the send.
inline constexpr uint32_t WM_CAMERA_WAIT_MESSAGE = 0x8017;

// Thrown by the numeric parameter reads when the control reports failure;
// what() is the read's text, such as "GetLong(1 , 1028)\n".
class ParamReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CSarnCtl : public CSarnAx3 {
public:
    explicit CSarnCtl(WaitContext context = DefaultWaitContext());
    ~CSarnCtl() override;

    win::BOOL RunCmd156(int16_t node);
    win::BOOL RunCmd157(int16_t node);
    win::BOOL RunCmd158(int16_t node);
    win::BOOL RunCmd159(int16_t node);
    win::BOOL RunCmd160(int16_t node);
    win::BOOL RunCmd161(int16_t node, const std::string& text, win::BOOL flag);
    win::BOOL RunCmd164(int16_t node);
    win::BOOL RunCmd165(int16_t node);
    // The long command: waits up to the long limit, then puts the limit back.
    win::BOOL RunCmd166(int16_t node);
    win::BOOL RunCmd167(int16_t node);
    win::BOOL RunCmd169(int16_t node);
    win::BOOL RunCmd170(int16_t node);
    // The camera-to-file transfer of a converted save, with its two texts.
    win::BOOL RunCmd179(int16_t node, const std::string& first, const std::string& second);
    // Selects the node (property 10) and runs parameter command id.
    win::BOOL RunParamCmd(int16_t node, int32_t id);

    // Reads; the numeric ones throw ParamReadError when the control fails,
    // GetString gives an empty text instead. GetBoolean gives the 16-bit
    // automation boolean widened without sign: 65535 for true.
    virtual std::string GetString(int16_t node, int32_t id);
    virtual int32_t GetLong(int16_t node, int32_t id);
    virtual int16_t GetShort(int16_t node, int32_t id);
    virtual int32_t GetBoolean(int16_t node, int32_t id);
    // Writes to an idle node, then waits for the completion whatever the
    // control answered; the control's answer when the wait succeeds, else 0.
    virtual win::BOOL SetLong(int16_t node, int32_t id, int32_t value);
    virtual win::BOOL SetShort(int16_t node, int32_t id, int16_t value);
    virtual win::BOOL SetString(int16_t node, int32_t id, const std::string& value);
    virtual win::BOOL SetBoolean(int16_t node, int32_t id, win::BOOL value);
    virtual win::BOOL SetRange(int16_t node, int32_t id, int32_t first, int32_t second);

    // Without a wait.
    win::BOOL SendLong3004(int16_t node, int32_t value);
    // Property 178, with every failure of the control swallowed (0 read).
    win::BOOL GetPropBool178Guarded();
    void PutPropBool178Guarded(win::BOOL value);

    // Completion plumbing.
    win::BOOL SetWaitEvent(int32_t code);
    void PrepareNodeEvents(int16_t node);
    win::BOOL WaitNodes(int16_t node);
    void ClearNodeEvents(bool resetCode);
    void SignalCommandEnd(int16_t node, int32_t code, int32_t value);
    void InterruptWait();
    bool SetExpectedEvent(int32_t value);
    bool CheckNodeValues();
    // Reads what the messages handled since the last look left: false (and
    // the flag cleared) after an interruption, true otherwise.
    bool PumpWaitMessages();
    void ReportWaitMessage(int16_t node, std::string& text);
    uint32_t GetWaitLimit() const { return waitLimitMs_; }
    int32_t GetArmedCode() const { return slots_->ArmedCode(); }
    size_t GetEventCount() const { return slots_->Count(); }
    int16_t GetLastUnacceptedValue() const { return lastUnacceptedValue_; }
    void SetNotifyWindow(std::shared_ptr<ui::MessageTarget> window);

    // Node states (entry i is node i + 1; a node beyond the list is state 3).
    void SetNodeState(int16_t node, int32_t state);
    bool IsNodeIdle(int16_t node) const;
    std::vector<int32_t> GetNodeStates() const;
    static std::string GetStateName(int32_t value);

#define VARIR_V3_STATE_TEST(name, state) \
    static bool name(int32_t value) { return value == (state); }
    VARIR_V3_STATE_TEST(IsStateNone, -1)
    VARIR_V3_STATE_TEST(IsState0, 0)
    VARIR_V3_STATE_TEST(IsState1, 1)
    VARIR_V3_STATE_TEST(IsState2, 2)
    VARIR_V3_STATE_TEST(IsState3, 3)
    VARIR_V3_STATE_TEST(IsState4, 4)
    VARIR_V3_STATE_TEST(IsState5, 5)
    VARIR_V3_STATE_TEST(IsState6, 6)
    VARIR_V3_STATE_TEST(IsState7, 7)
    VARIR_V3_STATE_TEST(IsState8, 8)
    VARIR_V3_STATE_TEST(IsState9, 9)
    VARIR_V3_STATE_TEST(IsState10, 10)
    VARIR_V3_STATE_TEST(IsState11, 11)
    VARIR_V3_STATE_TEST(IsState12, 12)
    VARIR_V3_STATE_TEST(IsState13, 13)
    VARIR_V3_STATE_TEST(IsState14, 14)
    VARIR_V3_STATE_TEST(IsState15, 15)
    VARIR_V3_STATE_TEST(IsState16, 16)
    VARIR_V3_STATE_TEST(IsState17, 17)
    VARIR_V3_STATE_TEST(IsState18, 18)
    VARIR_V3_STATE_TEST(IsState19, 19)
    VARIR_V3_STATE_TEST(IsState20, 20)
    VARIR_V3_STATE_TEST(IsState23, 23)
#undef VARIR_V3_STATE_TEST

    // Counted wait entries.
    win::BOOL ArmWait(int16_t node, int32_t code, int32_t value, int32_t limitMs);
    win::BOOL ArmWaitRestart(int16_t node, int32_t code, int32_t value, int32_t limitMs);
    win::BOOL SignalEvent(int16_t node, int32_t code, int32_t value);
    win::BOOL WaitEventCount(int16_t node, int32_t code, int32_t value, int32_t count);
    void ClearWaitEntries();
    std::vector<CWaitEventParam> GetWaitEntries() const { return waitEntries_.Entries(); }

private:
    win::BOOL RunCommand(int16_t node, int32_t code, const std::function<win::BOOL()>& call);
    win::BOOL WriteParam(int16_t node, int32_t id, const std::function<win::BOOL()>& call);
    win::BOOL CallAndWait(int16_t node, int32_t code, const std::function<win::BOOL()>& call, bool waitWhenRefused);

    const WaitContext context_;
    uint32_t waitLimitMs_ = 30000;
    const uint32_t longWaitLimitMs_ = 600000;
    std::shared_ptr<CompletionSlots> slots_ = std::make_shared<CompletionSlots>();
    mutable std::mutex stateLock_;
    std::vector<int32_t> nodeStates_;
    std::atomic<int16_t> lastUnacceptedValue_{0};
    WaitEntryList waitEntries_;
    std::shared_ptr<ui::MessageTarget> notifyWindow_;
    // Expires with the control: a wait that outlives it returns at once.
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

} // namespace camsdk
