#pragma once

// The manager of one generation of camera control objects, as the camera
// controls and the multi-camera bar use it: operations by node number (1 is
// the first node of the manager's list; 0 means every node only where said;
// any other number outside the list makes an operation return its failure
// value without effect), the notify window the nodes' sinks post to and the
// table of the messages they post.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "camera/sdk/FcpsBlock.h"
#include "camera/sdk/SarnRecordSettings.h"
#include "platform/app/MessageTarget.h"

namespace camsdk {

inline constexpr const char* kAllUnitsMask = "FFFFFFFFFFFFFFFF";
inline constexpr const char* kNoUnitsMask = "0000000000000000";

class CSarnManageBase {
public:
    virtual ~CSarnManageBase() = default;

    virtual bool SendText(int16_t node, const std::string& text) = 0;
    virtual bool SendCommand(int16_t node, int32_t code, const std::string& unused = {}) = 0;
    virtual bool SetParam2(int16_t node, int16_t id, const std::string& value) = 0;
    virtual bool IsConnected(int16_t node) = 0;
    virtual int32_t GetNextNodeNumber() = 0;
    virtual bool SetHeadParam(int16_t node, int32_t unit, int16_t id, const std::string& value) = 0;
    virtual bool SetParam(int16_t node, int16_t id, const std::string& value) = 0;
    virtual bool GetHeadParam(int16_t node, int32_t unit, int16_t id, std::string& out) = 0;
    virtual bool GetParam(int16_t node, int16_t id, std::string& out) = 0;
    bool SendCommand9(int16_t node) { return SendCommand(node, 9); }
    bool SendCommand10(int16_t node) { return SendCommand(node, 10); }
    virtual int32_t GetNodeStatus(int16_t node) = 0;
    virtual bool SendTextPair(int16_t node, const std::string& a, const std::string& b) = 0;
    virtual bool MFcSave(int16_t node, const std::vector<FcSaveJob>& jobs) = 0;
    bool MFcSave(int16_t node, const std::vector<FcSaveJob>* a, const std::vector<FcSaveJob>* b)
    {
        const std::vector<FcSaveJob>* jobs = b != nullptr ? b : a;
        return jobs != nullptr && MFcSave(node, *jobs);
    }
    virtual bool SetRecordParams(int16_t node, const SarnRecordSettings& settings) = 0;
    virtual bool SetProperty26(int16_t node, int16_t value) = 0;
    virtual std::string& GetControlInfoText(std::string& out, bool extended) = 0;
    virtual void SetNotifyWindow(std::shared_ptr<ui::MessageTarget> window) = 0;
    virtual bool SetEventMessage(int32_t index, uint32_t message) = 0;
    virtual bool DeleteAllNodes() = 0;
    virtual int32_t CallMethod88(int32_t node) = 0;
    virtual int32_t CallMethod89(int32_t node) = 0;
    virtual int32_t CallMethod84(int32_t node, int32_t a, int64_t b, int32_t* c, int32_t* d) = 0;
    virtual int32_t CallMethod83(int32_t node, int32_t a, int64_t b, int32_t c, uint8_t* d, int32_t e,
                                 int32_t* f) = 0;
    virtual int32_t CallMethod85(int32_t node, int32_t* a, int32_t* b) = 0;
    virtual int32_t CallMethod87(int32_t node, int32_t a) = 0;
    virtual int32_t CallMethod86(int32_t node, int32_t a, int64_t b, int32_t* c) = 0;

    // The end of a connection sequence sets the mask on the camera's thread.
    std::string UnitMask() const
    {
        std::lock_guard lock(maskLock_);
        return unitMask_;
    }
    void SetUnitMask(const std::string& mask)
    {
        std::lock_guard lock(maskLock_);
        unitMask_ = mask;
    }

private:
    mutable std::mutex maskLock_;
    std::string unitMask_ = kAllUnitsMask;
};

} // namespace camsdk
