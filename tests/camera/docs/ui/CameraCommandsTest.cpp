// The camera frame's commands over a scripted camera and bar: what each
// sends to the camera or the bar, the busy-cursor levels it leaves, and the
// rules as the frame applies them.

#include "CameraFrameFixture.h"

#include "docview/FrameCommandIds.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/NoDeadline.h"

#include <QElapsedTimer>

#include <set>

namespace {

using namespace camframetest;

// A camera that plays: its play rate, the commands that start or step its
// playback and the orientation it is sent are logged.
class PlayingCameraDoc : public ScriptedCameraDoc {
public:
    explicit PlayingCameraDoc(Log& log) : ScriptedCameraDoc(log), log_(log) {}

    std::string GetCameraPlayRateText() override { return rate; }
    int SetCameraPlayRateText(const std::string& text) override
    {
        log_.push_back("rate " + text);
        rate = text;
        return 1;
    }
    int GetPlayRateList(std::vector<std::string>& list) override
    {
        list = rates;
        return 1;
    }
    int WaitForPlayStatus(const std::string& text, uint32_t) override
    {
        log_.push_back("wait " + text);
        return text == "RANGE" ? 1 : windReached;
    }
    int RefreshPositionCommand() override
    {
        log_.push_back("command 4");
        return 1;
    }
    int CameraCommand5() override
    {
        log_.push_back("command 5");
        return 1;
    }
    int SetCamParam1558(const std::string& text) override
    {
        log_.push_back("1558 " + text);
        return 1;
    }
    int RefreshStatusAndSegments() override
    {
        ++statusPolls;
        return 1;
    }
    int SendImageOrientation(int32_t angle, bool tb, bool lr) override
    {
        log_.push_back("live orientation " + std::to_string(angle) + (tb ? " tb" : "") + (lr ? " lr" : ""));
        return 1;
    }
    int SendPlayImageOrientation(int32_t angle, bool, bool) override
    {
        log_.push_back("play orientation " + std::to_string(angle));
        return 1;
    }
    int SetRotationAngle(int32_t degrees) override
    {
        log_.push_back("display rotation " + std::to_string(degrees));
        return 1;
    }

    std::string GetAeSettingText() override { return aeSetting; }
    int SetAeSettingText(const std::string& text) override
    {
        aeSetting = text;
        return 1;
    }
    bool IsImageTriggerOn() override { return imageTrigger; }
    void TurnImageTriggerOff() override { imageTrigger = false; }

    std::string aeSetting = "---";
    bool imageTrigger = false;
    std::string rate = "1/1";
    std::vector<std::string> rates{"1/4", "1/2", "1/1", "2/1"};
    int windReached = 0;
    int statusPolls = 0;

private:
    Log& log_;
};

// A bar whose cameras are all in one status, some of them recording LINEAR.
class StatusBar : public RecordingBar {
public:
    explicit StatusBar(Log& log) : RecordingBar(log), log_(log) {}

    bool AreAllCamerasInStatus(const std::string& s) const override { return s == status; }
    bool IsAnyCameraInStatus(const std::string& s) const override { return s == status; }
    bool IsAnyCameraInRecMode(const std::string& mode, const std::string& s) const override
    {
        return mode == "LINEAR" && linear && (s.empty() || s == status);
    }
    bool IsAnyCameraNotInRecMode(const std::string&) const override { return mixed; }
    bool IsAnyCameraConnected() const override { return true; }
    bool AreAllCamerasReadyIdle() const override { return allIdle; }
    bool HasMultiSegmentCamera() const override { return true; }
    void TriggerOutAllCameras() override { log_.push_back("trigger out"); }
    void EndLinearRecordings() override { log_.push_back("end linear"); }
    std::vector<CDevCtlDoc*> GetAllCameraDocs() const override { return cameras; }
    void ShowAllCameraSegments(CDevCtlDoc* /*sender*/) override { log_.push_back("show segments"); }
    void HideAllCameraSegments() override { log_.push_back("hide segments"); }

    std::string status = "READY";
    bool linear = false;
    bool mixed = false;
    bool allIdle = true;
    std::vector<CDevCtlDoc*> cameras;

private:
    Log& log_;
};

class CameraCommands : public CameraFrame {
protected:
    void SetUp() override
    {
        CameraFrame::SetUp();
        services.bar = statusBar;
        makeDocument = [this] { return std::make_unique<PlayingCameraDoc>(log); };
    }
    void OpenCamera(const std::string& status = "READY")
    {
        Open(status);
        camera = static_cast<PlayingCameraDoc*>(doc);
        frame->SetNoPlayDataFlag(0);
    }
    std::optional<bool> Enabled(uint32_t id)
    {
        ui::CommandUpdate cmd(id);
        EXPECT_TRUE(frame->OnUpdate(cmd));
        return cmd.Enabled();
    }
    bool Has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }

    std::shared_ptr<StatusBar> statusBar = std::make_shared<StatusBar>(log);
    PlayingCameraDoc* camera = nullptr;
};

TEST_F(CameraCommands, RulesReadTheDocumentAndTheBar)
{
    OpenCamera();
    EXPECT_EQ(Enabled(kCmdPlayback), true);
    EXPECT_EQ(Enabled(kCmdViewArm), true);
    statusBar->allIdle = false; // another camera is busy
    EXPECT_EQ(Enabled(32955), false);
    statusBar->allIdle = true;
    EXPECT_EQ(Enabled(32955), true);
    camera->SetStatusText("REC");
    statusBar->status = "REC";
    EXPECT_EQ(Enabled(kCmdSnapshot), false);
    EXPECT_EQ(Enabled(kCmdViewArm), false);
    camera->connected = false;
    EXPECT_EQ(Enabled(kCmdStopPlaying), false);
}

TEST_F(CameraCommands, NeighbourCameraButtonsFollowTheBarsList)
{
    OpenCamera();
    ScriptedCameraDoc other(log);
    other.SetStatusText("READY");
    statusBar->cameras = {&other, camera};
    EXPECT_EQ(Enabled(1339), true);
    EXPECT_EQ(Enabled(1340), false);
    other.SetStatusText("REC"); // without free selection a recording camera stops the search
    EXPECT_EQ(Enabled(1339), true);
    services.freeCameraSelect = false;
    OpenCamera();
    statusBar->cameras = {&other, camera};
    EXPECT_EQ(Enabled(1339), false);
    statusBar->cameras.clear();
}

TEST_F(CameraCommands, AcceleratorsFollowTheShortcutSetting)
{
    OpenCamera();
    EXPECT_EQ(Enabled(kKeyStepForward), true);
    EXPECT_EQ(Enabled(kKeyJumpToMark), true);
    services.shortcutKeys = false;
    OpenCamera();
    EXPECT_EQ(Enabled(kKeyStepForward), false);
    EXPECT_EQ(Enabled(kKeyJumpToMark), false);
    EXPECT_EQ(Enabled(kCmdStepForward), true); // the menu item stays
}

TEST_F(CameraCommands, ZoomCommandsCheckTheCameraBeforeTheRootRule)
{
    OpenCamera();
    ui::CommandUpdate ready(kCmdZoomIn);
    ASSERT_TRUE(frame->OnUpdate(ready));
    EXPECT_FALSE(ready.ContinuesRouting());
    ASSERT_TRUE(ready.Enabled().has_value()); // the root frame's rule answered
    camera->SetInitialized(false);
    EXPECT_EQ(Enabled(kCmdZoomIn), false);
    camera->SetInitialized(true);
    camera->SetStatusText("PLAY"); // the camera plays its recording
    EXPECT_EQ(Enabled(kCmdZoomIn), false);
}

TEST_F(CameraCommands, PlayFromReadySendsPlaybackAndWhilePlayingLoops)
{
    struct Case {
        const char* status;
        const char* command;
    };
    for (const Case& c : {Case{"READY", "command 4"}, Case{"PLAY", "command 5"}}) {
        SCOPED_TRACE(c.status);
        OpenCamera(c.status);
        frame->OnCommand(kCmdPlay);
        EXPECT_TRUE(Has(c.command)) << Join(log);
        EXPECT_TRUE(Has("wait RANGE"));
        // The command runs: its level stays open until the camera reports.
        EXPECT_EQ(mainFrame->BusyCount(), 1);
        mainFrame->EndBusyCursor();
    }
}

TEST_F(CameraCommands, PlayInViewSendsNothingAndClosesItsLevel)
{
    OpenCamera("VIEW");
    frame->OnCommand(kCmdPlay);
    EXPECT_FALSE(Has("command 4") || Has("command 5")) << Join(log);
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

TEST_F(CameraCommands, TriggerInArm)
{
    struct Case {
        const char* name;
        bool linear;
        bool triggered;
        int busyAfter;
    };
    for (const Case& c : {Case{"no LINEAR camera", false, true, 1}, Case{"a LINEAR camera", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        statusBar->status = "ARM";
        statusBar->linear = c.linear;
        OpenCamera("ARM");
        frame->OnCommand(kCmdJumpToMark);
        EXPECT_EQ(Has("trigger out"), c.triggered) << Join(log);
        EXPECT_EQ(mainFrame->BusyCount(), c.busyAfter);
        while (mainFrame->EndBusyCursor() > 0) {
        }
    }
}

TEST_F(CameraCommands, TriggerInRecEndsTheLinearRecordings)
{
    statusBar->status = "REC";
    OpenCamera("REC");
    frame->OnCommand(kCmdJumpToMark);
    EXPECT_TRUE(Has("end linear"));
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

TEST_F(CameraCommands, StepWhilePlayingStepsThePlayRateAndStopsAtTheEnds)
{
    struct Case {
        const char* rate;
        uint32_t id;
        const char* expected; // the rate set, or null for none
    };
    for (const Case& c : {Case{"1/1", kCmdStepForward, "rate 2/1"}, Case{"1/1", kCmdStepBackward, "rate 1/2"},
                          Case{"2/1", kCmdStepForward, nullptr}, Case{"1/4", kCmdStepBackward, nullptr}}) {
        SCOPED_TRACE(std::string(c.rate) + " " + std::to_string(c.id));
        OpenCamera("PLAY");
        camera->rate = c.rate;
        frame->OnCommand(c.id);
        if (c.expected)
            EXPECT_TRUE(Has(c.expected)) << Join(log);
        else
            EXPECT_EQ(camera->rate, c.rate) << Join(log);
        EXPECT_EQ(mainFrame->BusyCount(), 0);
    }
}

TEST_F(CameraCommands, AeCycleOnlyRefreshesTheAeControls)
{
    OpenCamera();
    camera->aeSetting = "ON FULL NORMAL";
    frame->OnCommand(32994);
    EXPECT_EQ(camera->aeSetting, "ON FULL NORMAL");
    EXPECT_EQ(std::count(log.begin(), log.end(), "direct 1"), 1) << Join(log);
    frame->OnCommand(32983); // AE OFF
    EXPECT_EQ(camera->aeSetting.rfind("OFF", 0), 0u) << camera->aeSetting;
}

TEST_F(CameraCommands, AeLevelCancelledForTheImageTriggerChangesNothing)
{
    OpenCamera();
    camera->aeSetting = "OFF FULL LOW";
    camera->imageTrigger = true;
    ui::MessageBoxAnswers answers{ui::IDCANCEL};
    frame->OnCommand(32986); // AE HIGH
    EXPECT_EQ(camera->aeSetting, "OFF FULL LOW");
    EXPECT_TRUE(camera->imageTrigger);
    EXPECT_EQ(std::count(log.begin(), log.end(), "direct 1"), 0) << Join(log);
}

TEST_F(CameraCommands, RotationWithOneReverseFlagExchanges90And270)
{
    OpenCamera();
    camera->SetFlipTopBottom(1);
    frame->OnCommand(32964);
    EXPECT_TRUE(Has("live orientation 90 tb")) << Join(log);
    EXPECT_TRUE(Has("play orientation 90"));
    EXPECT_TRUE(Has("display rotation 270"));
    EXPECT_EQ(camera->GetDisplayOrientationAngle(), 90);
    ui::CommandUpdate checked(32964);
    frame->OnUpdate(checked);
    EXPECT_EQ(checked.Check(), 1);

    // Reversing back: both flags clear, the display shows the angle itself.
    log.clear();
    frame->OnCommand(32974);
    EXPECT_TRUE(Has("display rotation 90")) << Join(log);
    EXPECT_FALSE(camera->IsReversedTopBottom());
}

TEST_F(CameraCommands, SegmentDisplayOfAllCamerasToggles)
{
    OpenCamera();
    frame->OnCommand(32955);
    EXPECT_TRUE(frame->IsAllSegmentDisplay());
    ui::CommandUpdate cmd(32955);
    frame->OnUpdate(cmd);
    EXPECT_EQ(cmd.Check(), 1);
    frame->OnCommand(32955);
    EXPECT_FALSE(frame->IsAllSegmentDisplay());
    EXPECT_EQ(Join(log), "show segments|hide segments");
}

TEST_F(CameraCommands, FastWindWatchesOnTheEventLoopAndEndsOnRelease)
{
    OpenCamera();
    QElapsedTimer clock;
    clock.start();
    frame->OnCommand(kCmdStepForwardPress);
    // The press returns at once; the frame watches for the wind afterwards.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(frame->IsFastWindRunning());
    EXPECT_TRUE(Has("1558 FF/FR")) << Join(log);
    EXPECT_TRUE(Has("command 4"));
    // Released before the camera winds: the wind ends once it runs.
    frame->OnCommand(kCmdStepForwardRelease);
    EXPECT_FALSE(Has("1558 RANGE"));
    camera->windReached = 1;
    QTRY_VERIFY_WITH_TIMEOUT(Has("1558 RANGE"), testing_support::kNoDeadline);
    EXPECT_FALSE(frame->IsFastWindRunning());
    EXPECT_EQ(mainFrame->BusyCount(), 1); // the level of the camera command 4 the status closes
}

TEST_F(CameraCommands, FastWindGivesUpWatchingAfterItsPolls)
{
    OpenCamera();
    frame->OnCommand(kCmdStepForwardPress);
    QTRY_VERIFY_WITH_TIMEOUT(frame->IsFastWindRunning(), testing_support::kNoDeadline);
    EXPECT_GE(camera->statusPolls, 200);
    frame->OnCommand(kCmdStepForwardRelease);
    EXPECT_TRUE(Has("1558 RANGE")) << Join(log);
    EXPECT_FALSE(frame->IsFastWindRunning());
}

} // namespace
