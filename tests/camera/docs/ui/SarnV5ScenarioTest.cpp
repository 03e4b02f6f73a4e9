// One camera's session through the fifth-generation frame over the real
// document on the simulated camera: connect, live, record (ARM, REC,
// READY), save with progress, disconnect. The camera's status changes are
// posted to the frame from the camera's side, as the bar relays them; the
// frame's commands and combos follow every step.

#include "CameraFrameFixture.h"

#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/ui/CSarnV5ChildFrame.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBoxAnswers.h"

#include <thread>

namespace {

using namespace camframetest;
using camframe::kMsgDownloadMonitor;
using camframe::kMsgSaveEnd;
using camframe::kMsgSaveProgress;
using camframe::kMsgStatusUpdate;

constexpr uint32_t kCmdSnapshot = 33008;
constexpr uint32_t kCmdPlay = 32981;

// The bar runs VIEW and ARM by telling the camera.
class ScenarioBar : public RecordingBar {
public:
    using RecordingBar::RecordingBar;
    int RunCommand1OnAllCameras() override { return toStatus("VIEW"), 1; }
    int RunCommand2OnAllCameras() override { return toStatus("ARM"), 1; }
    std::function<void(const char*)> toStatus;
};

class SarnV5Scenario : public CameraFrame {
protected:
    void SetUp() override
    {
        CameraFrame::SetUp();
        services.bar = scenarioBar;
        // The camera's side: its status changes, then the notice is posted
        // from its own thread.
        scenarioBar->toStatus = [this](const char* status) {
            sim.camera->SetText(1502, status);
            const std::shared_ptr<ui::MessageTarget> target = cameraFrame->FrameTarget();
            std::thread cameraSide([target] { target->PostMessage(kMsgStatusUpdate, 1, 0); });
            cameraSide.join();
            QCoreApplication::processEvents();
        };
        makeDocument = [this]() -> std::unique_ptr<ui::Document> {
            auto v5 = std::make_unique<CSarnV5Doc>();
            v5->SetNodeNumber(1);
            v5->SetWaitContext(sim.Context());
            v5->SetControl(&sim.control);
            return v5;
        };
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new CSarnV5ChildFrame(d, t, services);
        };
    }
    CSarnV5ChildFrame* V5() const { return static_cast<CSarnV5ChildFrame*>(cameraFrame); }
    CDevCtlDoc* Doc() const { return cameraFrame->GetActiveDocument(); }
    bool Enabled(uint32_t id) const
    {
        ui::CommandUpdate cmd(id);
        EXPECT_TRUE(cameraFrame->OnUpdate(cmd)) << id;
        return cmd.Enabled().value_or(true);
    }
    // The panel's shutter combo, which only live view changes.
    bool ShutterComboEnabled() const { return Combo(1356) && Combo(1356)->isEnabled(); }

    camdoctest::SimulatedV5Camera sim;
    std::shared_ptr<ScenarioBar> scenarioBar = std::make_shared<ScenarioBar>(log);
};

TEST_F(SarnV5Scenario, ConnectLiveRecordSaveAndDisconnect)
{
    mainFrame->imageProtected = false;
    Open();
    ASSERT_NE(Doc(), nullptr);

    // Connected: the frame sets the camera up; READY, nothing recorded yet.
    static_cast<CSarnV5Doc*>(Doc())->UpdateCameraStatus();
    V5()->OnConnected();
    V5()->InitCameraSettings();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Doc()->IsInitialized());
    ASSERT_TRUE(Doc()->IsReady());
    EXPECT_TRUE(Enabled(kCmdSnapshot));
    EXPECT_FALSE(ShutterComboEnabled());

    // Live.
    ASSERT_EQ(V5()->StartView(), 1);
    ASSERT_TRUE(Doc()->IsView());
    EXPECT_TRUE(ShutterComboEnabled());
    EXPECT_TRUE(Enabled(kCmdSnapshot));
    EXPECT_FALSE(Enabled(kCmdPlay));

    // Record: ARM through the bar, then the camera records and ends.
    ASSERT_TRUE(V5()->ConfirmRecordStart());
    ASSERT_TRUE(Doc()->IsArm());
    EXPECT_FALSE(ShutterComboEnabled()) << "settings are locked while armed";
    EXPECT_TRUE(Enabled(kCmdSnapshot));
    scenarioBar->toStatus("REC");
    ASSERT_TRUE(Doc()->IsRec());
    EXPECT_FALSE(Enabled(kCmdSnapshot));
    EXPECT_FALSE(ShutterComboEnabled());
    scenarioBar->toStatus("READY");
    ASSERT_TRUE(Doc()->IsReady());
    EXPECT_TRUE(Enabled(kCmdSnapshot));
    EXPECT_FALSE(ShutterComboEnabled());

    // Save with progress.
    log.clear();
    V5()->SaveStart(1, "4096");
    QCoreApplication::processEvents();
    for (const char* done : {"1024", "4096"}) {
        V5()->SaveProgress(1, done);
        Post(kMsgSaveProgress, 1, 0);
        Post(kMsgDownloadMonitor, 1, 0);
    }
    V5()->SaveEnd(1);
    Post(kMsgSaveEnd, reinterpret_cast<uintptr_t>(Doc()), 0);
    EXPECT_EQ(log, (Log{"dialog recording /out/run", "post 1 (1,0)", "progress 1024", "second ", "post 2 (1,0)",
                        "post 1 (1,0)", "progress 4096", "second ", "post 2 (1,0)", "post 3 (1,0)"}));

    // Disconnect.
    sim.camera->SetConnected(false);
    V5()->OnDisconnected();
    V5()->ResetOnDetach();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Doc()->HasStatusText("Detached"));
    EXPECT_FALSE(Doc()->IsConnected());
    EXPECT_FALSE(Enabled(kCmdSnapshot)) << "a camera that is not connected runs no command";
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

} // namespace
