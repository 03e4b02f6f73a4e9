#pragma once

// The third-generation camera frame over the simulated control (a CSarnDoc
// on a SimulatedV3Control, its events on the test's thread, a virtual
// clock), with a multi-camera bar that answers the arming and the checks
// before a recording.

#include "CameraFrameFixture.h"

#include "camera/docs/CSarnDoc.h"
#include "camera/docs/SarnDocFixture.h"
#include "camera/docs/ui/CSarnChildFrame.h"
#include "camera/sdk/V3ControlSink.h"
#include "outside/camsim/SimulatedV3Control.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace camframetest {

// The camera's writes: parameter and text.
using W = std::vector<std::pair<int32_t, std::string>>;

// The bar's answer to the arming of every camera.
class ArmingBar : public RecordingBar {
public:
    using RecordingBar::RecordingBar;
    int RunCommand2OnAllCameras() override { return armResult; }
    void SelectVideoOutput(int16_t node) override { Note("video " + std::to_string(node)); }
    int32_t SetNodeSyncMode(int32_t mode, int16_t node) override
    {
        Note("sync " + std::to_string(mode) + " node " + std::to_string(node));
        return 1;
    }
    void SetTriggerRanges(int32_t start, int32_t end, int32_t type) override
    {
        Note("ranges " + std::to_string(start) + " " + std::to_string(end) + " " + std::to_string(type));
    }
    std::vector<CDevCtlDoc*> GetAllCameraDocs() const override { return cameras; }
    void RunCustomShutterDialog(const std::vector<CDevCtlDoc*>& docs, const std::vector<ShutterTexts>& texts) override
    {
        shutterDialogs.push_back({docs, texts});
    }
    // The bar's checks before a recording and the start of VIEW.
    bool IsPreRecordCheckEnabled() const override { return preRecordCheck; }
    bool PassesPreRecordCheck(std::string& reason) override
    {
        reason = preRecordReason;
        return preRecordReason.empty();
    }
    bool HasHiddenSegments() const override { return hiddenSegments; }
    void HideAllCameraSegments() override { recordCalls.push_back("hide segments"); }
    bool CheckCamerasBeforeView() override { return viewAllowed; }
    int RunCommand1OnAllCameras() override
    {
        recordCalls.push_back("view all, writes before " + std::to_string(writesBeforeView()));
        return viewResult;
    }
    void OnRecordingStarted(CDevCtlDoc&) override { recordCalls.push_back("recording started"); }
    void RefreshMainFrame(int mode) override { recordCalls.push_back("main frame " + std::to_string(mode)); }
    bool AreAllCamerasInStatus(const std::string& status) const override { return status == "READY" && allReady; }
    bool IsHoldFlagSet() const override { return hold; }
    bool hold = false;
    bool allReady = true;
    bool preRecordCheck = false;
    std::string preRecordReason;
    bool hiddenSegments = false;
    bool viewAllowed = true;
    int viewResult = 1;
    std::function<size_t()> writesBeforeView = [] { return size_t{0}; };
    std::vector<std::string> recordCalls;

    int armResult = 1;
    std::vector<std::string> liveOutputCalls;
    std::vector<CDevCtlDoc*> cameras;
    std::vector<std::pair<std::vector<CDevCtlDoc*>, std::vector<ShutterTexts>>> shutterDialogs;

private:
    void Note(const std::string& call) { liveOutputCalls.push_back(call); }
};

class SarnFrame : public CameraFrame {
protected:
    void SetUp() override
    {
        CameraFrame::SetUp();
        bar = arming;
        services.bar = arming;
        context = camsdk::WaitContext{[this] { return clock; },
                                      [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                                          control->Drain();
                                          if (sarn)
                                              window->DeliverTo(*sarn);
                                          if (ready())
                                              return true;
                                          clock += timeoutMs;
                                          return false;
                                      }};
        ctl = std::make_unique<camsdk::CSarnCtl>(context);
        sink = std::make_shared<camsdk::V3ControlSink>(ctl.get(), window);
        com::Advise(control.get(), camsdk::V3EventsIid(), sink, &cookie);
        ctl->AttachControl(control);
        control->SetLinkState(1, 0);
        control->Drain();
        for (const auto& [id, text] : std::map<int32_t, std::string>{
                 {1028, "3"}, {1021, "0"}, {1025, "1"}, {1026, "8192"}, {1065, "0 0 1280 1024 1 0"}, {1076, "0"}, {1029, "0"}, {3021, "0"}})
            control->SetParam(1, id, text);
        // What the connection and the status updates read besides.
        for (int32_t id : {1030, 1063, 1069, 1070, 2004, 2012, 2030, 2032, 2041, 3002, 3011, 3023, 3024, 3006, 3026, 3041, 3044, 3057})
            control->SetParam(1, id, id == 1070 ? "1" : "0");
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new CSarnChildFrame(d, t, services, settings);
        };
        makeDocument = [this]() -> std::unique_ptr<ui::Document> {
            auto made = std::make_unique<CSarnDoc>();
            made->SetWaitContext(context);
            made->SetNodeNumber(1);
            made->SetControl(ctl.get());
            made->BarSettings().liveOffDelayMs = 0;
            made->TableEntry().Nickname = "CAM1";
            sarn = made.get();
            return made;
        };
    }
    void TearDown() override
    {
        CameraFrame::TearDown();
        sarn = nullptr;
        sink->Detach();
        control->Drain();
    }
    void OpenCamera()
    {
        Open();
        ASSERT_NE(sarn, nullptr);
        sarn->SetCameraState(3);
        sarn->SetInitialized(true);
        NewWrites();
    }
    CSarnChildFrame* Frame() const { return static_cast<CSarnChildFrame*>(cameraFrame); }
    W NewWrites()
    {
        auto writes = control->Writes();
        writes.erase(writes.begin(), writes.begin() + static_cast<long>(seen_));
        seen_ += writes.size();
        return writes;
    }
    ui::CommandUpdate Update(uint32_t id)
    {
        ui::CommandUpdate cmd(id, true);
        cameraFrame->OnUpdate(cmd);
        return cmd;
    }

    std::shared_ptr<ArmingBar> arming = std::make_shared<ArmingBar>(log);
    uint32_t clock = 1000;
    camsdk::WaitContext context;
    SarnFrameSettings settings;
    std::shared_ptr<camsim::SimulatedV3Control> control = std::make_shared<camsim::SimulatedV3Control>();
    std::shared_ptr<v3test::DocumentWindow> window = std::make_shared<v3test::DocumentWindow>();
    std::unique_ptr<camsdk::CSarnCtl> ctl;
    std::shared_ptr<camsdk::V3ControlSink> sink;
    uint32_t cookie = 0;
    CSarnDoc* sarn = nullptr;

private:
    size_t seen_ = 0;
};

} // namespace camframetest
