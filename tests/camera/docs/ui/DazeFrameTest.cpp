// The DAze camera frame offscreen, on the simulated camera: the
// fifth-generation items it greys, the display items the bar's cameras
// enable, the memory-segment items, the menu position of the segment
// popup, and the synchronisation and output commands.

#include "CameraFrameFixture.h"

#include "camera/docs/CDazeModels.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/ui/CLCamChildFrame.h"

#include <memory>
#include <utility>

namespace {

using namespace camframetest;

constexpr const char* kDazeFixture = "1078 INT\n1085 OFF\n2036 OFF POSI POSI\n8002 OFF\n1069 1\n";

// The frame, noting the parameter notices it hears.
class WatchedDazeFrame : public CLCamChildFrame {
public:
    WatchedDazeFrame(ui::Document& d, ui::DocTemplate& t, CameraFrameServices s, SarnV5FrameSettings settings,
                     std::shared_ptr<DazeFrameSettings> daze, Log& log)
        : CLCamChildFrame(d, t, std::move(s), settings, std::move(daze)), log_(log)
    {
    }
    intptr_t OnCameraParamChanged(uintptr_t, intptr_t lParam) override
    {
        log_.push_back("changed " + std::to_string(lParam));
        return 0;
    }

private:
    Log& log_;
};

// The bar's cameras by family group.
class DazeBar : public RecordingBar {
public:
    explicit DazeBar(Log& log) : RecordingBar(log) {}
    std::vector<CDevCtlDoc*> CollectDocListGroup(int32_t group) const override
    {
        const auto it = groups.find(group);
        return it == groups.end() ? std::vector<CDevCtlDoc*>{} : it->second;
    }
    std::vector<CDevCtlDoc*> GetCameraDocList() const override
    {
        std::vector<CDevCtlDoc*> all;
        for (const auto& [group, docs] : groups)
            all.insert(all.end(), docs.begin(), docs.end());
        return all;
    }
    bool AnyDocRejects(int32_t code) const override { return code == 64 && rejects; }
    int32_t SceneCollectionWord() const override { return sceneWord; }

    std::map<int32_t, std::vector<CDevCtlDoc*>> groups;
    bool rejects = true;
    int32_t sceneWord = 0;
};

class HoldingHost : public CameraDocHost {
public:
    bool IsSegmentLocked() const override { return held; }
    bool held = false;
};

class MessageMainFrame : public WatchedMainFrame {
public:
    explicit MessageMainFrame(Log& log) : log_(log) {}
    void ShowMessage(const std::string& text) override { log_.push_back("message " + text); }
    void CloseMessage() override { log_.push_back("message closed"); }

private:
    Log& log_;
};

// Bar cameras of each kind, offline: a DAze camera, a JCam camera and an
// SDK-v5 family camera.
struct BarCameras {
    explicit BarCameras(Log& log) : jcam(log), other(log)
    {
        daze.TableEntry().DevType = "l1v ";
        jcam.TableEntry().DevType = "jcam";
        other.TableEntry().DevType = "bz8 ";
    }
    CL1vCamDoc daze;
    ScriptedCameraDoc jcam;
    ScriptedCameraDoc other;
};

class DazeFrame : public CameraFrame {
protected:
    void SetUp() override
    {
        CameraFrame::SetUp();
        services.bar = dazeBar;
        services.mainFrame = messages;
        makeDocument = [this]() -> std::unique_ptr<ui::Document> {
            auto doc = std::make_unique<CL1vCamDoc>();
            doc->SetNodeNumber(1);
            doc->SetWaitContext(sim.Context());
            doc->SetControl(&sim.control);
            doc->TableEntry().DevType = "l1v ";
            doc->SetHost(host);
            return doc;
        };
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new WatchedDazeFrame(d, t, services, settings, dazeSettings, log);
        };
    }
    void OpenDaze()
    {
        Open();
        Doc()->SetStatusText("READY");
        Doc()->SetInitialized(true);
        sim.camera->ClearLog();
        log.clear();
    }
    CLCamChildFrame* Frame() const { return dynamic_cast<CLCamChildFrame*>(cameraFrame); }
    CLCamBaseDoc* Doc() const { return Frame()->GetDazeDocument(); }
    ui::CommandUpdate Update(uint32_t id)
    {
        ui::CommandUpdate cmd(id);
        EXPECT_TRUE(cameraFrame->OnUpdate(cmd)) << id;
        return cmd;
    }

    camdoctest::SimulatedCameraOf<CL1vCamDoc> sim{kDazeFixture};
    std::shared_ptr<DazeBar> dazeBar = std::make_shared<DazeBar>(log);
    std::shared_ptr<MessageMainFrame> messages = std::make_shared<MessageMainFrame>(log);
    SarnV5FrameSettings settings;
    std::shared_ptr<DazeFrameSettings> dazeSettings = std::make_shared<DazeFrameSettings>();
    std::shared_ptr<HoldingHost> host = std::make_shared<HoldingHost>();
};

TEST_F(DazeFrame, TheFamilysItemsTheDazeCamerasLackAreGreyedInEveryState)
{
    OpenDaze();
    const uint32_t greyed[] = {32888, 32889, 32890, 32983, 32990, 32994, 40045, 40047, 40048, 40050, 33053, 1799};
    for (const bool connected : {true, false}) {
        sim.camera->SetConnected(connected);
        for (const uint32_t id : greyed)
            EXPECT_EQ(Update(id).Enabled(), std::optional<bool>(false)) << id << (connected ? " online" : " offline");
    }
}

TEST_F(DazeFrame, DisplayItemsFollowTheCamerasOfTheBar)
{
    BarCameras cameras(log);
    struct Case {
        const char* name;
        std::vector<CDevCtlDoc*> cameras; // group 2
        bool irigLock;
        bool eventMark;
    } cases[] = {
        {"no cameras", {}, false, false},
        {"only DAze", {&cameras.daze}, false, false},
        // A JCam camera is not a DAze camera, but the IRIG item wants neither.
        {"DAze and JCam", {&cameras.daze, &cameras.jcam}, false, true},
        {"another family", {&cameras.daze, &cameras.other}, true, true},
    };
    dazeSettings->irigLockEvent2 = 1;
    dazeSettings->eventMarkDisplay = 1;
    OpenDaze();
    for (const Case& c : cases) {
        dazeBar->groups = {{2, c.cameras}};
        for (const uint32_t id : {33065u, 33064u}) {
            const ui::CommandUpdate irig = Update(id);
            EXPECT_EQ(irig.Enabled(), std::optional<bool>(c.irigLock)) << c.name;
            EXPECT_EQ(irig.Check(), std::optional<int>(c.irigLock ? 1 : 0)) << c.name;
        }
        const ui::CommandUpdate mark = Update(33073);
        EXPECT_EQ(mark.Enabled(), std::optional<bool>(c.eventMark)) << c.name;
        EXPECT_EQ(mark.Check(), std::optional<int>(c.eventMark ? 1 : 0)) << c.name;
    }

    // The IRIG item's command toggles its setting, and its mark follows.
    dazeBar->groups = {{2, {&cameras.other}}};
    ASSERT_TRUE(cameraFrame->OnCommand(33065));
    EXPECT_EQ(dazeSettings->irigLockEvent2, 0);
    EXPECT_EQ(Update(33065).Check(), std::optional<int>(0));
}

TEST_F(DazeFrame, AllVideoOnUsbSaveAndZoomNeedTheFamilyCameras)
{
    BarCameras cameras(log);
    OpenDaze();
    cameras.other.SetStatusText("READY");
    cameras.other.SetInitialized(true);
    EXPECT_EQ(Update(1421).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(Update(33052).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(Update(33074).Enabled(), std::optional<bool>(false));

    dazeBar->groups = {{3, {&cameras.other}}};
    dazeSettings->videoOut = 1;
    dazeSettings->liveZoom = 1;
    EXPECT_EQ(Update(1421).Enabled(), std::optional<bool>(true));
    EXPECT_EQ(Update(1421).Check(), std::optional<int>(1));
    EXPECT_EQ(Update(33052).Enabled(), std::optional<bool>(cameras.other.IsReadyIdle()));
    EXPECT_EQ(Update(33074).Enabled(), std::optional<bool>(true));
    EXPECT_EQ(Update(33074).Check(), std::optional<int>(1));

    // A scene collection running, no camera refusing, the frame's camera gone.
    dazeBar->sceneWord = 2;
    dazeBar->rejects = false;
    EXPECT_EQ(Update(1421).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(Update(33052).Enabled(), std::optional<bool>(false));
    sim.camera->SetConnected(false);
    EXPECT_EQ(Update(33074).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(Update(33074).Check(), std::optional<int>(0));
    // The toggles answer the new setting.
    EXPECT_EQ(Frame()->ToggleZoomMagnification(), 0);
    EXPECT_EQ(Frame()->ToggleLiveTimeDisplay(), 1);
}

TEST_F(DazeFrame, SegmentPopupPositionByMenuLayout)
{
    settings.menuType = 1;
    OpenDaze();
    EXPECT_EQ(Frame()->CameraMenuPosition(CSarnV5ChildFrame::kSegmentItem), 24);
    // The other camera items stay where the family has them.
    EXPECT_EQ(Frame()->CameraMenuPosition(1), 29);
}

TEST_F(DazeFrame, SegmentPopupPositionOfTheUsualLayout)
{
    OpenDaze();
    EXPECT_EQ(Frame()->CameraMenuPosition(CSarnV5ChildFrame::kSegmentItem), 9);
}

TEST_F(DazeFrame, OnlyADazeFrameIsOfTheFramesClass)
{
    OpenDaze();
    const QObject other;
    EXPECT_TRUE(CLCamChildFrame::IsSameFrameClass(Frame()));
    EXPECT_FALSE(CLCamChildFrame::IsSameFrameClass(&other));
    EXPECT_FALSE(CLCamChildFrame::IsSameFrameClass(nullptr));
}

TEST_F(DazeFrame, SegmentItemsWithoutPartitionTableAreGreyedWithTheCurrentChecked)
{
    OpenDaze();
    const ui::CommandUpdate current = Update(32928 + static_cast<uint32_t>(Frame()->PartitionIndex()));
    EXPECT_EQ(current.Enabled(), std::optional<bool>(false));
    EXPECT_EQ(current.Check(), std::optional<int>(1));
    const ui::CommandUpdate other = Update(32935);
    EXPECT_EQ(other.Enabled(), std::optional<bool>(false));
    EXPECT_EQ(other.Check(), std::optional<int>(0));
}

TEST_F(DazeFrame, HubSyncAlreadyActiveWritesNothingButStillWaitsAndNotifies)
{
    sim.camera->SetText(1078, "EXT");
    OpenDaze();
    ASSERT_TRUE(cameraFrame->OnCommand(40123));
    QCoreApplication::processEvents();
    EXPECT_TRUE(sim.camera->Writes().empty());
    EXPECT_EQ(log, (Log{"message Please Wait...", "message closed", "changed 1085", "changed 1078", "changed 2036"}));
    EXPECT_EQ(messages->BusyCount(), 0);
    EXPECT_TRUE(cameraFrame->isEnabled());
}

TEST_F(DazeFrame, SyncAndOutputCommandsWriteAndNotify)
{
    struct Case {
        uint32_t id;
        std::vector<std::string> writes;
        Log heard;
    } cases[] = {
        {40124,
         {"1085=ON", "1078=EXT"},
         {"message Please Wait...", "message closed", "changed 1085", "changed 1078", "changed 2036"}},
        // From the IRIG source back to the internal one, with its EST mode.
        {40126, {"1085=OFF", "1078=INT", "2036=SYNC1K POSI POSI"}, {"changed 1085", "changed 1078", "changed 2036"}},
        {40131, {"8002=THROUGH"}, {"changed 8002"}},
        {40128, {"8002=OFF"}, {"changed 8002"}},
        // The output the camera has: nothing written, still told.
        {40128, {}, {"changed 8002"}},
    };
    // One after the other on the same camera.
    OpenDaze();
    for (const Case& c : cases) {
        sim.camera->ClearLog();
        log.clear();
        ASSERT_TRUE(cameraFrame->OnCommand(c.id));
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.id;
        EXPECT_EQ(log, c.heard) << c.id;
    }
}

// The sensor-gain combo (2089) needs the application's setting, VIEW, no
// hold of the main window and no one-shot control; the black-balance box
// (2090) stays with the family's answer, off.
TEST_F(DazeFrame, SensorGainFollowsTheSettingTheStateTheHoldAndOneShotControl)
{
    const struct {
        const char* name;
        bool enabled; // PROGRAM/DAZE_SENSOR_GAIN_ENABLE
        const char* status;
        bool held;
        bool oneShot;
        bool gain;
    } cases[] = {
        {"VIEW", true, "VIEW", false, false, true},
        {"setting off", false, "VIEW", false, false, false},
        {"READY", true, "READY", false, false, false},
        {"PLAY", true, "PLAY", false, false, false},
        {"main window holds", true, "VIEW", true, false, false},
        {"one-shot control", true, "VIEW", false, true, false},
    };
    OpenDaze();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetDazeSensorGainEnabled(c.enabled);
        Doc()->SetStatusText(c.status);
        host->held = c.held;
        dazeBar->oneShot = c.oneShot;
        EXPECT_EQ(Update(2089).Enabled(), std::optional<bool>(c.gain));
        EXPECT_EQ(Update(2090).Enabled(), std::optional<bool>(false));
    }
    SetDazeSensorGainEnabled(false);
}

TEST_F(DazeFrame, CameraMessagesAreShownWholeUnderTheCameraName)
{
    OpenDaze();
    EXPECT_EQ(Frame()->FormatCameraMessage(*Doc(), "E01,lost"),
              "[" + Doc()->GetCameraDisplayName() + "]E01,lost\n");
    EXPECT_EQ(Frame()->FormatCameraMessage(*Doc(), "no fields"),
              "[" + Doc()->GetCameraDisplayName() + "]no fields\n");
}

} // namespace
