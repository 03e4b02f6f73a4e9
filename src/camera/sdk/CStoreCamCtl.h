#pragma once

// The camera control for cameras driven through an SDK manager: requests go
// to the manager, parameters can be read and set typed, command runners arm
// their own completion codes, and a setting that makes the camera run
// attention inquiries can also wait until each inquiry has reported its end
// (the attention wait, keyed by node and EventID). The generation's control
// creates and owns the manager and answers the device counts and the node
// mapping.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "camera/sdk/AttentionKeys.h"
#include "camera/sdk/CCamCtlBase.h"
#include "camera/sdk/CLiveData.h"
#include "camera/sdk/CSarnManageBase.h"

namespace camsdk {

// A typed read that failed: what() is "GetLong(%d , %ld)\n" (or GetShort,
// GetBoolean, GetRange) with the node and the parameter id.
class CamParamReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CStoreCamCtl : public CCamCtlBase {
public:
    CStoreCamCtl(std::unique_ptr<CSarnManageBase> manager, WaitContext context = DefaultWaitContext());
    ~CStoreCamCtl() override;

    win::BOOL SendParam(int16_t node, int16_t id, const std::string& text) override;
    win::BOOL GetParamFromManager(int16_t node, int16_t id, std::string& out) override;
    win::BOOL SendCommand1(int16_t node) override;
    win::BOOL SendCommand2(int16_t node) override;
    win::BOOL SendCommand3(int16_t node) override;
    win::BOOL SendCommand5(int16_t node) override;
    win::BOOL SendCommand6(int16_t node) override;
    win::BOOL SendText(int16_t node, const char* text) override;
    win::BOOL SendCommand9(int16_t node) override;
    win::BOOL SendCommand10(int16_t node) override;
    void SetNotifyWindow(std::shared_ptr<ui::MessageTarget> window) override;
    win::BOOL IsConnected(int16_t node) override;
    win::BOOL IsAnyConnected(int16_t node) override;
    // Node results 0, 3 and 19 are final; any other is kept as the last
    // unaccepted value.
    bool SetExpectedEvent(int16_t value) override;
    win::BOOL NeedsWait(int32_t code) override;
    win::BOOL SetParamArmed(int16_t node, int32_t id, const char* value, bool* attentionArmed) override;
    win::BOOL WaitArmed(int16_t node, bool attentionArmed) override;

    // Typed reads: throw CamParamReadError when the manager cannot read
    // (GetRange also for an empty text). GetBoolean of 1900 and 1901 is the
    // node's status word.
    virtual win::BOOL GetRange(int16_t node, int32_t id, int32_t* first, int32_t* second);
    virtual int32_t GetLong(int16_t node, int32_t id);
    virtual int16_t GetShort(int16_t node, int32_t id);
    virtual win::BOOL GetBoolean(int16_t node, int32_t id);
    // Waits for code after the caller has triggered the camera; reports
    // whether every node completed.
    virtual win::BOOL WaitParamEnd(int16_t node, int32_t code);
    virtual win::BOOL SetLong(int16_t node, int32_t id, int32_t value);
    virtual win::BOOL SetShort(int16_t node, int32_t id, int16_t value);
    virtual win::BOOL SetBoolean(int16_t node, int32_t id, win::BOOL value);
    virtual win::BOOL SetHeadParamAndWait(int16_t node, int32_t head, int32_t id, const std::string& value);
    virtual std::string GetHeadParam(int16_t node, int32_t head, int32_t id);
    virtual win::BOOL SetParam2AndWait(int16_t node, int32_t id, const std::string& value);
    virtual win::BOOL PrepareAttentionForParams(int16_t node, const std::vector<int32_t>& ids,
                                                const std::string& value);
    // The EventID that ends the setting of a parameter; 0 for none.
    virtual int32_t AttentionKindOf(int16_t node, int32_t id, const std::string& value);
    virtual int32_t CountConnectedDevices() = 0;
    virtual int32_t CountDevices() = 0;
    // Connected records counted once per (type text, number): the heads of
    // one camera count once.
    virtual int32_t CountDistinctDevices() = 0;
    virtual void RequestLiveRepeat(int16_t node);
    virtual CLiveData* GetLiveData(int16_t node, int32_t* out);
    virtual void ReleaseLiveData(int16_t node, CLiveData* record);
    virtual void GetAllLiveData(int16_t node, std::vector<CLiveData*>& records);
    virtual int32_t ReleaseAllLiveData(int16_t node, std::vector<CLiveData*>& records);
    virtual int32_t CallMethod88(int16_t node);
    virtual int32_t CallMethod89(int16_t node);
    virtual int32_t CallMethod84(int16_t node, int32_t a, int64_t b, int32_t* c, int32_t* d);
    virtual int32_t CallMethod83(int16_t node, int32_t a, int64_t b, int32_t c, uint8_t* d, int32_t e, int32_t* f);
    virtual int32_t CallMethod85(int16_t node, int32_t* a, int32_t* b);
    virtual int32_t CallMethod87(int16_t node, int32_t a);
    virtual int32_t CallMethod86(int16_t node, int32_t a, int64_t b, int32_t* c);
    virtual win::BOOL ArmListWait(const std::vector<int16_t>& nodes, int32_t code, bool* attentionArmed);
    // Node position p of the manager's list gets slot p (the same for every
    // generation's control).
    virtual void MapNodeList(const std::vector<int16_t>& nodes, NodeMap& map);
    virtual int32_t CallMethod74(int16_t node, int32_t a, int32_t b);

    // ---- the convert type of a device's live images ----
    // Puts the device's convert-type property (26); false when the node is
    // not in the manager's list.
    bool SetConvertType(int16_t node, int16_t type) { return manager_->SetProperty26(node, type); }
    // The display record of a converted save, put in one go by the manager.
    bool ApplyDisplayRecord(int16_t node, const SarnRecordSettings& record)
    {
        return manager_->SetRecordParams(node, record);
    }
    virtual int32_t CallMethod75(int16_t node, int32_t a, uint32_t* out);

    win::BOOL RunCommand0(int16_t node);
    win::BOOL RunCommand4(int16_t node);
    win::BOOL RunCommand7(int16_t node);
    win::BOOL RunCommand8(int16_t node);
    win::BOOL RunCommand12(int16_t node);
    win::BOOL StartFcSave(int16_t node, const std::string& first, const std::string& second);
    void PrepareNodeEventsForList(const std::vector<int16_t>& nodes);
    // The SDK control's own version text (dotted, "1.0.5.8"); empty when
    // the manager has no control to ask.
    std::string GetSdkVersionText();

    // Adds the keys of node's EventIDs (and "0,0"); the attention limit
    // becomes the sum of the limits of the keys added. False for no IDs.
    win::BOOL PrepareEventKeys(int16_t node, const std::vector<int32_t>& eventIds);
    win::BOOL PrepareEventKeysAndWait(int16_t node, const std::vector<int32_t>& eventIds);
    win::BOOL WaitEventSet();
    // True once every key but "0,0" has reported, false when "0,0" does,
    // the limit passes or the wait is interrupted. The keys are dropped.
    win::BOOL WaitAttention();
    void ClearAttention();
    void SignalEventKey(int16_t node, int32_t eventId);
    uint32_t AttentionLimitOf(int32_t eventId) const { return limits_.Of(eventId); }

    AttentionLimits& Limits() { return limits_; }
    uint32_t AttentionLimit() const { return attentionLimit_; }
    size_t AttentionKeyCount() const { return attention_.Count(); }
    void SetAttentionWaitEnabled(bool enabled) { attentionEnabled_ = enabled; }

protected:
    CSarnManageBase& Manager() const { return *manager_; }
    // MapNodes over a node list of count nodes: node 0 maps position i to
    // slot i, another node gets slot 1.
    static int MapListNodes(int16_t node, NodeMap& map, size_t count);
    // Sends a wait text to the bar with the text's address in lParam.
    bool SendWaitMessage(uint32_t message, int16_t node, std::string& text);
    // The runners' shape: arm code, send, wait.
    win::BOOL RunWithCode(int16_t node, int32_t code, int32_t command);

private:
    std::unique_ptr<CSarnManageBase> manager_;
    AttentionLimits limits_;
    uint32_t attentionLimit_ = 15000;
    bool attentionEnabled_ = true;
    AttentionKeys attention_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

} // namespace camsdk
