#pragma once

// The camera controls of the fifth and sixth generations: each owns its
// manager, maps nodes to slots by the manager's node list, counts its
// device records and passes the live data on; a wait that runs out is sent
// to the bar as 0x8018 (v5) or 0x8019 (v6) with the text's address, valid
// during the call.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "camera/sdk/CSarnV5Manage.h"
#include "camera/sdk/CSarnV6Manage.h"
#include "camera/sdk/CStoreCamCtl.h"

namespace camsdk {

inline constexpr uint32_t WM_SARN_V5_WAIT_MESSAGE = 0x8018;
inline constexpr uint32_t WM_SARN_V6_WAIT_MESSAGE = 0x8019;

template <class Mgr>
class SarnUnitCtl : public CStoreCamCtl {
public:
    explicit SarnUnitCtl(WaitContext context = DefaultWaitContext());
    ~SarnUnitCtl() override;

    int MapNodes(int16_t node, NodeMap& map) override;
    bool ReportWaitMessage(int16_t node, std::string& text) override;
    int32_t CountConnectedDevices() override;
    int32_t CountDevices() override;
    int32_t CountDistinctDevices() override;
    void RequestLiveRepeat(int16_t node) override { unitManager_->RequestLiveRepeat(node); }
    CLiveData* GetLiveData(int16_t node, int32_t* out) override { return unitManager_->GetLiveData(node, out); }
    void ReleaseLiveData(int16_t node, CLiveData* record) override { unitManager_->ReleaseLiveData(node, record); }
    void GetAllLiveData(int16_t node, std::vector<CLiveData*>& records) override;
    int32_t ReleaseAllLiveData(int16_t node, std::vector<CLiveData*>& records) override;

    Mgr& UnitManager() const { return *unitManager_; }

private:
    Mgr* unitManager_;
};

class CSarnV5Ctl : public SarnUnitCtl<CSarnV5Manage> {
public:
    using SarnUnitCtl::SarnUnitCtl;
    bool Connect(std::vector<CSarnV5Device>& devices) { return this->UnitManager().Connect(devices, false); }
};

// The sixth generation's control has a second completion-wait group for one
// node at a time: a report of its code goes to it even while the base group
// waits for another code.
class CSarnV6Ctl : public SarnUnitCtl<CSarnV6Manage> {
public:
    using SarnUnitCtl::SarnUnitCtl;
    ~CSarnV6Ctl() override;

    void OnCommandEnd(int16_t node, int32_t code, int32_t value) override;
    void AbandonWait(int32_t code) override;
    // Settings waited for in group 2: false when the node is not connected
    // or group 2 is busy.
    win::BOOL SetParamOnGroup2(int16_t node, int16_t id, const std::string& text);
    win::BOOL SetParam2OnGroup2(int16_t node, int16_t id, const std::string& text);
    int32_t Group2Code() const { return group2_->ArmedCode(); }
    int32_t LastGroup2Value() const { return lastGroup2Value_; }

    // Command 11 or 3 to the listed nodes, armed for 1502 without a wait;
    // the manager answers 0, so they end false with the control idle.
    win::BOOL RunListCommand11(const std::vector<int16_t>& nodes);
    win::BOOL RunListCommand3(const std::vector<int16_t>& nodes);
    virtual win::BOOL SendListCommand11(const std::vector<int16_t>& nodes);
    virtual win::BOOL SendListCommand3(const std::vector<int16_t>& nodes);

private:
    win::BOOL RunList(const std::vector<int16_t>& nodes, bool command11);
    win::BOOL OnGroup2(int16_t node, int16_t id, const std::function<win::BOOL()>& send);

    std::shared_ptr<CompletionSlots> group2_ = std::make_shared<CompletionSlots>();
    std::atomic<int16_t> group2Node_{0};
    std::atomic<int32_t> lastGroup2Value_{0};
};

} // namespace camsdk
