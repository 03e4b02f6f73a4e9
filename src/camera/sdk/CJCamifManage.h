#pragma once

// The camera control of the X9 family: one interface object per camera node
// ("jcam_ctrl2.JCamif") with its event sink, driven like the SDK cameras'
// controls (commands, parameters, completion waits) but without attention
// waits. Only a completion value of 0 is accepted. A wait that runs out is
// sent to the bar as 0x801A.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camera/sdk/CCamCtlBase.h"
#include "camera/sdk/CJCamEvents.h"
#include "camera/sdk/CJCamifDriver.h"

namespace camsdk {

inline constexpr uint32_t WM_JCAM_WAIT_MESSAGE = 0x801A;

struct JCamConnectParam {
    std::string first;
    std::string second;
    std::string setup;
    JCamDocument* document = nullptr;
    std::shared_ptr<ui::MessageTarget> window;
};

// One camera; its sink is disconnected when the entry goes.
struct JCamCameraEntry {
    JCamCameraEntry() = default;
    JCamCameraEntry(const JCamCameraEntry&) = delete;
    JCamCameraEntry& operator=(const JCamCameraEntry&) = delete;
    ~JCamCameraEntry()
    {
        if (sink)
            sink->DisconnectSink();
    }

    std::unique_ptr<CJCamifDriver> driver;
    std::shared_ptr<CJCamEvents> sink;
    std::shared_ptr<ui::MessageTarget> notifyWindow;
    int32_t userValue = 0;
};

class CJCamifManage : public CCamCtlBase {
public:
    explicit CJCamifManage(WaitContext context = DefaultWaitContext());
    ~CJCamifManage() override;

    win::BOOL SendParam(int16_t node, int16_t id, const std::string& text) override;
    win::BOOL GetParamFromManager(int16_t node, int16_t id, std::string& out) override;
    win::BOOL SendCommand1(int16_t node) override;
    win::BOOL SendCommand2(int16_t node) override;
    win::BOOL SendCommand3(int16_t node) override;
    win::BOOL SendCommand5(int16_t node) override;
    win::BOOL SendCommand6(int16_t node) override;
    win::BOOL SendText(int16_t node, const char* text) override;
    int MapNodes(int16_t node, NodeMap& map) override;
    win::BOOL SetParamArmed(int16_t node, int32_t id, const char* value, bool* attentionArmed) override;
    win::BOOL WaitArmed(int16_t node, bool attentionArmed) override;
    bool SetExpectedEvent(int16_t value) override;
    void SetNotifyWindow(std::shared_ptr<ui::MessageTarget> window) override { notifyWindow_ = std::move(window); }
    bool ReportWaitMessage(int16_t node, std::string& text) override;
    win::BOOL SendCommand9(int16_t node) override;
    win::BOOL SendCommand10(int16_t node) override;
    win::BOOL IsConnected(int16_t node) override;
    win::BOOL IsAnyConnected(int16_t node) override;

    // Replaces every camera with those of the list; a second record for a
    // node replaces (and disconnects) the first.
    void Connect(const std::vector<JCamConnectParam>& cameras);
    void RemoveAll();
    void DisconnectAll();
    int32_t CountActiveCameras() const;
    CJCamifDriver* Find(int16_t node) const;
    void SetNodeValue(int16_t node, int32_t value);
    std::string GetTextA(int16_t node) const;
    std::string GetTextB(int16_t node) const;
    void SetTextA(int16_t node, const std::string& text);
    void SetTextB(int16_t node, const std::string& text);
    size_t CameraCount() const { return cameras_.size(); }

private:
    // Runs call on the node's driver; false without a camera.
    template <class F>
    win::BOOL OnCamera(int16_t node, F&& call) const
    {
        CJCamifDriver* driver = Find(node);
        if (driver == nullptr)
            return win::FALSE;
        call(*driver);
        return win::TRUE;
    }

    std::map<int16_t, std::unique_ptr<JCamCameraEntry>> cameras_;
};

} // namespace camsdk
