#pragma once

// The camera control of the seventh generation: it owns the v7 manager and
// the connect map through which the manager connects the devices found, and
// repeats a parameter setting while the camera answers it with 105. It
// never runs an attention wait; the manager's methods 83 to 89 are not
// offered (-2).

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "camera/sdk/CSarnV7Manage.h"
#include "camera/sdk/CStoreCamCtl.h"

namespace camsdk {

inline constexpr uint32_t WM_SARN_V7_WAIT_MESSAGE = 0x8022;

class CSarnV7Ctl : public CStoreCamCtl {
public:
    explicit CSarnV7Ctl(WaitContext context = DefaultWaitContext());
    ~CSarnV7Ctl() override;

    int MapNodes(int16_t node, NodeMap& map) override;
    bool ReportWaitMessage(int16_t node, std::string& text) override;
    void OnCommandEnd(int16_t node, int32_t code, int32_t value) override;
    win::BOOL SetParamAndWait(int16_t node, int16_t id, const char* text) override;
    win::BOOL SetShort(int16_t node, int32_t id, int16_t value) override;
    win::BOOL SetBoolean(int16_t node, int32_t id, win::BOOL value) override;
    win::BOOL SetParam2AndWait(int16_t node, int32_t id, const std::string& value) override;
    win::BOOL PrepareAttentionForParams(int16_t node, const std::vector<int32_t>& ids,
                                        const std::string& value) override;
    int32_t AttentionKindOf(int16_t node, int32_t id, const std::string& value) override;
    int32_t CountConnectedDevices() override;
    int32_t CountDevices() override;
    int32_t CountDistinctDevices() override;
    void RequestLiveRepeat(int16_t node) override;
    CLiveData* GetLiveData(int16_t node, int32_t* out) override;
    void ReleaseLiveData(int16_t node, CLiveData* record) override;
    int32_t CallMethod88(int16_t node) override;
    int32_t CallMethod89(int16_t node) override;
    int32_t CallMethod84(int16_t node, int32_t a, int64_t b, int32_t* c, int32_t* d) override;
    int32_t CallMethod83(int16_t node, int32_t a, int64_t b, int32_t c, uint8_t* d, int32_t e, int32_t* f) override;
    int32_t CallMethod85(int16_t node, int32_t* a, int32_t* b) override;
    int32_t CallMethod87(int16_t node, int32_t a) override;
    int32_t CallMethod86(int16_t node, int32_t a, int64_t b, int32_t* c) override;
    int32_t CallMethod74(int16_t node, int32_t a, int32_t b) override;
    int32_t CallMethod75(int16_t node, int32_t a, uint32_t* out) override;

    win::BOOL GetDevice(int32_t index, CSarnV7Device& out) const;
    int32_t ConnectDevices(std::vector<CSarnV7Device>& devices);
    // Searches again (at most limit records) and refills the connect map.
    bool PrepareConnect(std::vector<CSarnV7Device>& devices, uint16_t limit);
    win::BOOL Disconnect(int16_t node);
    void SetParamDelay(int32_t ms) { v7_->SetParamDelay(ms); }
    int32_t GetParamDelay() const { return v7_->ParamDelay(); }
    void SetParam2Delay(int32_t ms) { v7_->SetParam2Delay(ms); }
    int32_t GetParam2Delay() const { return v7_->Param2Delay(); }
    void SetCommandDelay(int32_t ms) { v7_->SetCommandDelay(ms); }
    int32_t GetCommandDelay() const { return v7_->CommandDelay(); }

    // "DAZE_RETRY_COUNT" (5) and "DAZE_RETRY_WAIT_TIME" (300 ms).
    void SetRetry(int32_t count, uint32_t waitMs);
    int32_t LastCommandValue() const { return lastValue_.load(); }
    CSarnV7Manage& V7Manager() const { return *v7_; }

private:
    template <class Attempt>
    win::BOOL Retried(Attempt&& attempt);

    CSarnV7Manage* v7_;
    std::atomic<int32_t> lastValue_{0};
    int32_t retryCount_ = 5;
    uint32_t retryWaitMs_ = 300;
    V7ConnectionMap connectMap_;
};

} // namespace camsdk
