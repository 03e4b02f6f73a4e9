// The fifth-generation frame over the real document on the simulated
// camera. One camera's session: connect, live, record (ARM, REC, READY),
// save with progress, disconnect; the camera's status changes are posted to
// the frame from the camera's side, as the bar relays them, and the frame's
// commands and combos follow every step. Then the frame's live-resolution,
// luminance-encoding, image-trigger and memory-segment commands.

#include "CameraFrameFixture.h"

#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/ui/CSarnV5ChildFrame.h"
#include "docview/ui/PosInView.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBoxAnswers.h"

#include <QAbstractButton>

#include <thread>

namespace {

using namespace camframetest;
using camframe::kMsgDownloadMonitor;
using camframe::kMsgSaveEnd;
using camframe::kMsgSaveProgress;
using camframe::kMsgStatusUpdate;

// The bar runs VIEW and ARM by telling the camera.
class ScenarioBar : public RecordingBar {
public:
    explicit ScenarioBar(Log& log) : RecordingBar(log), log_(log) {}
    int RunCommand1OnAllCameras() override { return toStatus("VIEW"), 1; }
    int RunCommand2OnAllCameras() override { return toStatus("ARM"), 1; }
    std::function<void(const char*)> toStatus;

    // The ranges a live output sets.
    void SetNodeTriggerRanges(int32_t type, int16_t node, int32_t divisor, int32_t start, int32_t end) override
    {
        log_.push_back("trigger ranges " + std::to_string(type) + " " + std::to_string(node) + " " +
                       std::to_string(divisor) + " " + std::to_string(start) + " " + std::to_string(end));
    }
    void SetFamilyRanges(int32_t type, int16_t node, int32_t divisor) override
    {
        log_.push_back("family ranges " + std::to_string(type) + " " + std::to_string(node) + " " +
                       std::to_string(divisor));
    }
    bool IsLiveOutputLocked() const override { return liveOutputLocked; }
    bool liveOutputLocked = false;
    bool AreAllCamerasInStatus(const std::string& status) const override { return status == allIn; }
    void RefreshMainFrame(int mode) override { log_.push_back("main frame " + std::to_string(mode)); }
    std::string allIn = "READY";
    void OnCameraStatusChanged(CDevCtlDoc&) override { log_.push_back("status changed"); }
    bool CheckBeforeRecordCommand() override
    {
        log_.push_back("record check");
        return true;
    }
    // The bar's cameras, for the commands on all of them.
    std::vector<CDevCtlDoc*> GetAllCameraDocs() const override { return cameras; }
    std::vector<CDevCtlDoc*> cameras;
    void UpdateDocStateIcons() override { log_.push_back("state icons"); }
    void ConfigureCameras(const std::vector<CDevCtlDoc*>& docs, int32_t flag) override
    {
        log_.push_back("configure " + std::to_string(docs.size()) + " flag " + std::to_string(flag));
    }
    void UpdateViewsOfCamera(const std::string& type, const std::string& head) override
    {
        log_.push_back("views of " + type + "/" + head);
    }

private:
    Log& log_;
};

class SarnV5OnCamera : public CameraFrame {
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
            return new CSarnV5ChildFrame(d, t, services, frameSettings);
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

    // Opened in the status, the camera's log emptied.
    void OpenIn(const char* status)
    {
        sim.camera->SetText(1502, status);
        Open();
        static_cast<CSarnV5Doc*>(Doc())->UpdateCameraStatus();
        Doc()->SetInitialized(true);
        sim.camera->ClearLog();
    }
    ui::CommandUpdate Update(uint32_t id) const
    {
        ui::CommandUpdate cmd(id);
        EXPECT_TRUE(cameraFrame->OnUpdate(cmd)) << id;
        return cmd;
    }

    camdoctest::SimulatedV5Camera sim;
    std::shared_ptr<ScenarioBar> scenarioBar = std::make_shared<ScenarioBar>(log);
    SarnV5FrameSettings frameSettings;
};

TEST_F(SarnV5OnCamera, ConnectLiveRecordSaveAndDisconnect)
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
    EXPECT_FALSE(Enabled(kCmdPlayback));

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
                        "post 1 (1,0)", "progress 4096", "second ", "post 2 (1,0)", "post 3 (1,0)",
                        "clear check", "all end"}));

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

TEST_F(SarnV5OnCamera, LiveResolutionSetsBothScalesOfTheVideoOutput)
{
    sim.camera->SetText(1079, "0 0 640 480 16384 16384");
    OpenIn("READY");
    EXPECT_EQ(Update(32888).Check(), 1);
    EXPECT_EQ(Update(32889).Check(), 0);
    EXPECT_EQ(Update(32889).Enabled(), true);

    ASSERT_TRUE(cameraFrame->OnCommand(32890));
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"1079=0 0 640 480 65536 65536"});
    EXPECT_EQ(Update(32890).Check(), 1);
    EXPECT_EQ(Update(32888).Check(), 0);

    sim.camera->SetText(1079, "0 0 640 480 16384 32768");
    for (const uint32_t id : {32888u, 32889u, 32890u})
        EXPECT_EQ(Update(id).Check(), 0) << "scales that differ check no item";

    ui::MessageBoxAnswers boxes;
    sim.camera->Refuse(1079, 105);
    cameraFrame->OnCommand(32889);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked().front().text, "LiveSettins Failed.\n0 0 640 480 32768 32768");

    main->MdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
    OpenIn("ARM");
    EXPECT_EQ(Update(32888).Enabled(), false);
    EXPECT_EQ(Update(32888).Check(), 0);
}

TEST_F(SarnV5OnCamera, LuminanceEncodingGoesToTheLiveOrTheRecordedSide)
{
    struct Case {
        const char* status;
        uint32_t id;
        std::vector<std::string> writes;
    };
    for (const Case& c : {Case{"VIEW", 33084, {"2064=LINEAR"}}, Case{"READY", 33084, {"3064=LINEAR"}},
                          Case{"ARM", 33084, {}}}) {
        SCOPED_TRACE(c.status);
        OpenIn(c.status);
        ASSERT_TRUE(cameraFrame->OnCommand(c.id));
        EXPECT_EQ(sim.camera->Writes(), c.writes);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    // Live view with the live encoding "CUSTOM" (2064): its item checked,
    // the others enabled and unchecked.
    sim.camera->SetText(2064, "CUSTOM");
    OpenIn("VIEW");
    EXPECT_EQ(Update(33115).Check(), 1);
    EXPECT_EQ(Update(33083).Check(), 0);
    EXPECT_EQ(Update(33083).Enabled(), true);
    sim.camera->SetText(2064, "OFF");
    EXPECT_EQ(Update(33083).Enabled(), false) << "an encoding the camera does not switch";
}

TEST_F(SarnV5OnCamera, ImageTriggerItemsChangeTheRememberedSetting)
{
    struct Case {
        const char* name;
        uint32_t id;
        const char* ae;
        std::vector<int> answers;
        std::vector<std::string> writes;
    };
    const Case cases[] = {
        {"a level", 40051, "", {}, {"2063=ON LOW"}},
        {"off keeps the level", 40050, "", {}, {"2063=OFF HIGH"}},
        {"CUSTOM... writes nothing", 40054, "", {}, {}},
        {"the user keeps AE", 40052, "ON FULL LOW", {ui::IDCANCEL}, {}},
        {"the user lets AE go", 40052, "ON FULL LOW", {ui::IDOK}, {"2052=OFF FULL LOW", "2063=ON MID"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.camera->SetText(2063, "ON HIGH");
        sim.camera->SetText(2052, c.ae);
        OpenIn("VIEW");
        auto* v5 = static_cast<CSarnV5Doc*>(Doc());
        v5->RememberImageTrigger(v5->GetImageTriggerText());
        ui::MessageBoxAnswers boxes;
        for (const int answer : c.answers)
            boxes.Push(answer);
        ASSERT_TRUE(cameraFrame->OnCommand(c.id));
        EXPECT_EQ(sim.camera->Writes(), c.writes);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// The camera's image trigger is remembered when the frame sets the camera
// up: its level's item is offered and checked without anything else.
TEST_F(SarnV5OnCamera, ConnectOffersTheCamerasImageTriggerLevel)
{
    sim.camera->SetText(2063, "ON HIGH");
    OpenIn("VIEW");
    V5()->InitCameraSettings();
    QCoreApplication::processEvents();
    EXPECT_EQ(Update(40053).Enabled(), true);
    EXPECT_EQ(Update(40053).Check(), 1);
    EXPECT_EQ(Update(40050).Check(), 0);
}

TEST_F(SarnV5OnCamera, ImageTriggerItemsShowTheRememberedSetting)
{
    sim.camera->SetText(2063, "ON HIGH");
    OpenIn("VIEW");
    auto* v5 = static_cast<CSarnV5Doc*>(Doc());
    EXPECT_EQ(Update(40053).Enabled(), false) << "nothing remembered yet";
    v5->RememberImageTrigger(v5->GetImageTriggerText());
    const std::pair<uint32_t, int> checks[] = {{40050, 0}, {40051, 0}, {40052, 0}, {40053, 1}, {40054, 0}};
    for (const auto& [id, check] : checks) {
        EXPECT_EQ(Update(id).Check(), check) << id;
        EXPECT_EQ(Update(id).Enabled(), true) << id;
    }
    scenarioBar->locked = true;
    EXPECT_EQ(Update(40053).Enabled(), false) << "the bar's lock";
    EXPECT_EQ(Update(40053).Check(), 0);
}

TEST_F(SarnV5OnCamera, SegmentChoiceAsksFirstAndReportsARefusal)
{
    struct Case {
        const char* name;
        int answer;
        bool refused;
        std::vector<std::string> writes;
        size_t boxes;
    };
    const Case cases[] = {
        {"confirmed: the count, then the position shown again", ui::IDOK, false, {"1069=2", "3001=0 0"}, 1},
        {"cancelled", ui::IDCANCEL, false, {}, 1},
        {"refused by the camera", ui::IDOK, true, {"1069=2", "3001=0 0"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.camera->SetText(1563, "1x 2x 4x 8x");
        sim.camera->SetText(1033, "8192");
        sim.camera->SetText(1069, "4");
        OpenIn("READY");
        if (c.refused)
            sim.camera->Refuse(1069, 105);
        ui::MessageBoxAnswers boxes{c.answer};
        ASSERT_TRUE(cameraFrame->OnCommand(32929));
        EXPECT_EQ(sim.camera->Writes(), c.writes);
        ASSERT_EQ(boxes.Asked().size(), c.boxes);
        EXPECT_EQ(boxes.Asked()[0].text.rfind("Segment size change: 4x -> 2x", 0), 0u) << boxes.Asked()[0].text;
        if (c.boxes > 1) {
            EXPECT_EQ(boxes.Asked()[1].text, "Segment Count Setting Failed.");
        }
        EXPECT_EQ(mainFrame->BusyCount(), 0);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    sim.camera->SetText(1069, "4");
    OpenIn("VIEW");
    EXPECT_EQ(Update(32929).Enabled(), false) << "only an idle READY camera";
}

// Without the camera's own partition words the choices are capacities
// ("4.2GBx2"): the count after the x is written, not the size before it.
TEST_F(SarnV5OnCamera, SegmentChoiceOfACapacityWritesItsCount)
{
    sim.camera->SetText(1563, "");
    sim.camera->SetText(1033, "8192");
    sim.camera->SetText(1069, "1");
    OpenIn("READY");
    ui::MessageBoxAnswers boxes{ui::IDOK};
    ASSERT_TRUE(cameraFrame->OnCommand(32929));
    EXPECT_EQ(sim.camera->Writes(), (std::vector<std::string>{"1069=2", "3001=0 0"}));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text.rfind("Segment size change: 8.5GBx1 -> 4.2GBx2", 0), 0u) << boxes.Asked()[0].text;
}

TEST_F(SarnV5OnCamera, LiveOutputSetsTheBarsRangesAndSwitchesLiveOn)
{
    struct Case {
        const char* name;
        bool videoSelect;
        bool videoOut;
        bool locked;
        std::vector<std::string> bar;
    };
    const Case cases[] = {
        {"the bar's ranges follow", true, false, false, {"trigger ranges 0 1 1 0 0", "family ranges 0 1 1"}},
        {"VIDEOSEL off", false, false, false, {"family ranges 0 1 1"}},
        {"VIDEO_OUT on", true, true, false, {"family ranges 0 1 1"}},
        {"the bar holds the live output", true, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frameSettings.videoSelect = c.videoSelect;
        frameSettings.videoOut = c.videoOut;
        scenarioBar->liveOutputLocked = c.locked;
        OpenIn("VIEW");
        log.clear();
        // Activation shows the bars, which switch the live output.
        V5()->UpdateMainFrameBars(true);
        Log ranges;
        for (const std::string& line : log)
            if (line.find("ranges") != std::string::npos)
                ranges.push_back(line);
        EXPECT_EQ(ranges, c.bar);
        EXPECT_EQ(mainFrame->BusyCount(), 0);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    frameSettings = {};
    OpenIn("VIEW");
    Doc()->SetInitialized(false);
    EXPECT_FALSE(V5()->SwitchLiveOutput(true, true)) << "a camera not yet set up";
}

TEST_F(SarnV5OnCamera, DisplayOptionsToggleTheSharedSettings)
{
    OpenIn("READY");
    const std::shared_ptr<SarnV5FrameSettings::LiveDisplay> display = frameSettings.display;
    struct Case {
        uint32_t id;
        int SarnV5FrameSettings::LiveDisplay::*value;
        int after;
    };
    const Case cases[] = {
        {33066, &SarnV5FrameSettings::LiveDisplay::liveTimeDisplay, 1},
        {33074, &SarnV5FrameSettings::LiveDisplay::liveZoom, 0},
        {33077, &SarnV5FrameSettings::LiveDisplay::lowLightMarkColour, 2},
        {33079, &SarnV5FrameSettings::LiveDisplay::lowLightMarkColour, 4},
        {33075, &SarnV5FrameSettings::LiveDisplay::lowLightMarkColour, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(cameraFrame->OnCommand(c.id)) << c.id;
        EXPECT_EQ((*display).*c.value, c.after) << c.id;
        EXPECT_EQ(Update(c.id).Check(), c.id >= 33075 || c.after != 0 ? 1 : 0) << c.id;
        EXPECT_EQ(Update(c.id).Enabled(), true) << c.id;
    }
    EXPECT_EQ(Update(33076).Check(), 0) << "one colour checked";

    auto* v5 = static_cast<CSarnV5Doc*>(Doc());
    ASSERT_FALSE(v5->IsReticleOn());
    ASSERT_TRUE(cameraFrame->OnCommand(32978));
    EXPECT_TRUE(v5->IsReticleOn());
    EXPECT_EQ(Update(32978).Check(), 1);
    EXPECT_TRUE(sim.camera->Writes().empty()) << "display options write nothing to the camera";

    sim.camera->SetConnected(false);
    for (const uint32_t id : {32978u, 33066u, 33074u, 33078u})
        EXPECT_EQ(Update(id).Enabled(), false) << id;
}

TEST_F(SarnV5OnCamera, CameraMessagesQueueOnceAndFormatForTheirNode)
{
    OpenIn("READY");
    V5()->QueueMessageText(1, 7, "1,E01,lost");
    V5()->QueueMessageText(1, 7, "1,E01,lost");
    V5()->QueueMessageText(1, 8, "1,E02,back");
    EXPECT_EQ(V5()->QueuedMessages(), (std::vector<std::string>{"1,E01,lost", "1,E02,back"}));

    const std::string name = Doc()->GetCameraDisplayName();
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"1,E01,lost", "[" + name + "]E01,lost\n"},
        {"1,,", "[" + name + "],\n"},
        {"2,E01,lost", std::nullopt},
        {"1,E01", std::nullopt},
        {"1,E01,lost,more", std::nullopt},
        {"one,E01,lost", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(V5()->FormatCameraMessage(*Doc(), text), expected) << text;
}

// READY takes the recorded images' information, and with the camera
// selection restricted the main frame follows once every camera is READY;
// queued camera errors are shown under "DrpError".
TEST_F(SarnV5OnCamera, ReadyRefreshesTheMainFrameUnderTheSelectionRule)
{
    struct Case {
        const char* status;
        bool free;
        const char* allIn;
        std::vector<std::string> refreshes;
    };
    const Case cases[] = {
        {"READY", false, "READY", {"main frame 1"}},
        {"READY", false, "VIEW", {}},
        {"READY", true, "READY", {}},
        {"ARM", false, "READY", {"main frame 0"}},
        {"REC", false, "READY", {"main frame 0"}},
        {"REC", true, "READY", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << (c.free ? " free" : " restricted") << " all " << c.allIn);
        services.freeCameraSelect = c.free;
        scenarioBar->allIn = c.allIn;
        OpenIn(c.status);
        log.clear();
        V5()->OnStatusUpdate(1, 0);
        Log refreshes;
        for (const std::string& line : log)
            if (line.rfind("main frame", 0) == 0)
                refreshes.push_back(line);
        EXPECT_EQ(refreshes, c.refreshes);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    services.freeCameraSelect = true;
    OpenIn("READY");
    V5()->QueueCameraError(1, 5, 7, "E1");
    ui::MessageBoxAnswers boxes;
    V5()->OnStatusUpdate(1, 0);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].caption, "DrpError");
    EXPECT_TRUE(V5()->Download().QueuedErrors().empty());
}

// The camera's new status on the real document: the full-resolution source
// follows VIEW and READY, the colour type shown is the recorded images'
// while the camera holds or plays them and the camera's otherwise, the ARM
// report runs the bar's recording checks, and the bar hears of every status.
TEST_F(SarnV5OnCamera, StatusSelectsTheImageSourceAndTheColourTypeShown)
{
    struct Case {
        const char* status;
        const char* fullResSource; // null: none selected
        const char* colourType;
        bool recordCheck;
    };
    // The fixture's camera records in COLOR (2037); its recording is BW
    // (3037). The camera numbers its sources from 1: live 1, recorded 2.
    const Case cases[] = {
        {"READY", "method 86 2", "BW", false}, {"VIEW", "method 86 1", "COLOR", false},
        {"PLAY", nullptr, "BW", false},        {"LOOP", nullptr, "BW", false},
        {"REC", nullptr, "COLOR", false},      {"ARM", nullptr, "COLOR", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        sim.camera->SetFullResCapable(true, 1280, 1024);
        OpenIn(c.status);
        auto* v5 = static_cast<CSarnV5Doc*>(Doc());
        int32_t width = 0, height = 0;
        v5->ProbeFullResLive(width, height);
        v5->RefreshColorTypes();
        *v5->GetColorTypeTextRef() = "stale";
        sim.camera->ClearLog();
        log.clear();
        V5()->OnStatusUpdate(1, 0);
        std::vector<std::string> sources;
        for (const std::string& call : sim.camera->Log())
            if (call.rfind("method 86", 0) == 0)
                sources.push_back(call);
        EXPECT_EQ(sources, c.fullResSource ? std::vector<std::string>{c.fullResSource} : std::vector<std::string>{});
        EXPECT_EQ(*v5->GetColorTypeTextRef(), c.colourType);
        EXPECT_EQ(std::count(log.begin(), log.end(), "record check"), c.recordCheck ? 1 : 0) << Join(log);
        EXPECT_EQ(std::count(log.begin(), log.end(), "status changed"), 1) << Join(log);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }

    // A document not yet set up: the bar still hears of the status, nothing else runs.
    OpenIn("READY");
    Doc()->SetInitialized(false);
    log.clear();
    V5()->OnStatusUpdate(1, 0);
    EXPECT_EQ(Join(log), "status changed");
}

// The segment a camera reports in its working states is kept as the one the
// document answers in the others (SAVE, DMENU), not the segment of the set-up.
TEST_F(SarnV5OnCamera, TheLastWorkingSegmentIsAnsweredWhileTheCameraSaves)
{
    OpenIn("READY");
    sim.camera->SetText(3500, "3");
    V5()->OnStatusUpdate(1, 0);
    sim.camera->SetText(1502, "SAVE");
    V5()->OnStatusUpdate(1, 0);
    EXPECT_EQ(Doc()->GetCurrentSegment(), 3);

    sim.camera->SetText(1502, "REC");
    sim.camera->SetText(2500, "2");
    V5()->OnStatusUpdate(1, 0);
    sim.camera->SetText(1502, "DMENU");
    V5()->OnStatusUpdate(1, 0);
    EXPECT_EQ(Doc()->GetCurrentSegment(), 2);
}

// The RUza and PC lock items follow the lock owner the cameras report and
// send their lock command to every fifth-generation camera of the bar.
TEST_F(SarnV5OnCamera, RemoteLockItemsFollowTheLockOwner)
{
    struct Case {
        const char* owner;
        bool lockRuza, unlockRuza, unlockPc;
    };
    const Case cases[] = {
        {"NONE", true, false, false},
        {"PC", true, false, true},
        {"RUZA", false, true, false},
        {"BOTH", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        sim.camera->SetText(1543, c.owner);
        OpenIn("READY");
        EXPECT_FALSE(Enabled(33002) || Enabled(33003) || Enabled(33004)) << "no camera in the bar";
        scenarioBar->cameras = {Doc()};
        EXPECT_EQ(Enabled(33002), c.lockRuza);
        EXPECT_EQ(Enabled(33003), c.unlockRuza);
        EXPECT_EQ(Enabled(33004), c.unlockPc);
        scenarioBar->cameras.clear();
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    for (const auto& [id, command] :
         {std::pair{33002u, "1543=JPLK"}, {33003u, "1543=JPULK"}, {33004u, "1543=PCULK"}}) {
        SCOPED_TRACE(id);
        sim.camera->SetText(1543, "BOTH");
        OpenIn("READY");
        scenarioBar->cameras = {Doc()};
        log.clear();
        ASSERT_TRUE(cameraFrame->OnCommand(id));
        EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{command});
        EXPECT_EQ(log, Log{"state icons"});
        scenarioBar->cameras.clear();
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(SarnV5OnCamera, CameraConfigurationNeedsAReadyCameraWithHeads)
{
    OpenIn("READY");
    // Without heads neither item is offered.
    EXPECT_FALSE(Enabled(33093));
    scenarioBar->cameras = {Doc()};
    EXPECT_FALSE(Enabled(33094));
    log.clear();
    ASSERT_TRUE(cameraFrame->OnCommand(33093));
    ASSERT_TRUE(cameraFrame->OnCommand(33094));
    EXPECT_EQ(log, (Log{"configure 1 flag 1", "configure 1 flag 1"}));
    scenarioBar->cameras.clear();
    log.clear();
    ASSERT_TRUE(cameraFrame->OnCommand(33094));
    EXPECT_EQ(log, Log{"configure 0 flag 1"});
}

// The split display writes the chips of its item as one selection; without
// chips only OFF (the chip the title names) is taken.
TEST_F(SarnV5OnCamera, SplitDisplaySelectsTheChipsOfItsItem)
{
    struct Case {
        uint32_t id;
        std::vector<int32_t> chips;
        std::vector<std::string> writes;
    };
    const Case cases[] = {
        {33140, {1, 2, 3, 4, 5, 6}, {"1070=4 00001111"}},
        {33141, {1, 2, 3, 4, 5, 6}, {"1070=4 00110000"}},
        {33142, {1, 2, 3, 5}, {"1070=8 00010111"}},
        {33141, {}, {}},
        {33139, {}, {"1070=1 00000100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        sim.camera->SetText(1070, "1 00000001");
        OpenIn("READY");
        Doc()->SetTitle("3 camera");
        static_cast<CSarnV5Doc*>(Doc())->ChipSelection().Areas = c.chips;
        log.clear();
        ASSERT_TRUE(cameraFrame->OnCommand(c.id));
        EXPECT_EQ(sim.camera->Writes(), c.writes);
        EXPECT_EQ(mainFrame->BusyCount(), 0);
        // With live images the views of the camera's chips redraw.
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& e) { return e.rfind("views of ", 0) == 0; }),
                  c.writes.empty() && c.id != 33139 ? 0 : 1)
            << Join(log);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(SarnV5OnCamera, ImageToolsAreRefusedWhileTheImageIsMeasured)
{
    OpenIn("VIEW");
    static_cast<CSarnV5Doc*>(Doc())->SetMeasuring(true);
    for (const auto& [id, text] : {std::pair{1045u, "A Hand Tool Cannot be used during Measurement"},
                                   {1046u, "A Zoom Tool Cannot be used during Measurement"},
                                   {32973u, "A Full Screen Tool Cannot be used during Measurement"}}) {
        SCOPED_TRACE(id);
        ui::MessageBoxAnswers boxes;
        ASSERT_TRUE(cameraFrame->OnCommand(id));
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Asked()[0].text, text);
        EXPECT_EQ(boxes.Asked()[0].type & ui::MB_ICONMASK, ui::MB_ICONWARNING);
    }
    static_cast<CSarnV5Doc*>(Doc())->SetMeasuring(false);
    ui::MessageBoxAnswers boxes;
    ASSERT_TRUE(cameraFrame->OnCommand(1045));
    EXPECT_TRUE(boxes.Asked().empty()) << "the hand tool is taken once the measurement ends";
}

// The event marks switch for every document; a camera holding play data is
// sent its current position again, so that its marks follow.
TEST_F(SarnV5OnCamera, EventMarkDisplaySendsTheCameraItsPosition)
{
    const bool shown = CBNLightDoc::AppSettings().GetShowFrameMark();
    for (const auto& [noPlayData, sent] : {std::pair{"0", true}, {"1", false}}) {
        SCOPED_TRACE(noPlayData);
        sim.camera->SetText(3501, noPlayData);
        OpenIn("READY");
        const bool before = CBNLightDoc::AppSettings().GetShowFrameMark();
        ASSERT_TRUE(cameraFrame->OnCommand(33073));
        EXPECT_NE(CBNLightDoc::AppSettings().GetShowFrameMark(), before);
        const std::vector<std::string> writes = sim.camera->Writes();
        EXPECT_EQ(std::count_if(writes.begin(), writes.end(),
                                [](const std::string& w) { return w.rfind("3001=", 0) == 0; }),
                  sent ? 1 : 0)
            << testing::PrintToString(writes);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    CBNLightDoc::AppSettings().SetShowFrameMark(shown);
}

// ---- the custom AE-area box ----

// A camera whose AE-area text the test sets; it notes the start of its
// custom area with the image's tool and fit at that moment.
class AoiDoc : public CSarnV5Doc {
public:
    explicit AoiDoc(Log& log) : log_(log) {}
    std::string GetAeAreaText() override { return aeArea; }
    void StartCustomAeArea() override { log_.push_back("custom area" + (atStart ? " " + atStart() : "")); }
    std::string aeArea = "CENTER";
    std::function<std::string()> atStart;

private:
    Log& log_;
};

class LiveSwitch : public CameraDocHost {
public:
    bool LiveEnabled() const override { return live; }
    bool live = true;
};

class SarnV5CustomAoi : public SarnV5OnCamera {
protected:
    void SetUp() override
    {
        SarnV5OnCamera::SetUp();
        makeDocument = [this]() -> std::unique_ptr<ui::Document> {
            auto doc = std::make_unique<AoiDoc>(log);
            doc->SetNodeNumber(1);
            doc->SetWaitContext(sim.Context());
            doc->SetControl(&sim.control);
            doc->SetHost(host);
            return doc;
        };
    }
    AoiDoc* Aoi() const { return static_cast<AoiDoc*>(Doc()); }
    std::shared_ptr<LiveSwitch> host = std::make_shared<LiveSwitch>();
};

// Usable in live view of a connected camera that has an AE area while live
// images are on; checked while the image is measured.
TEST_F(SarnV5CustomAoi, BoxIsUsableInLiveViewOfACameraWithAnAeArea)
{
    struct Case {
        const char* name;
        const char* status;
        const char* aeArea;
        bool live;
        bool connected;
        bool measuring;
        bool enabled;
        int check;
    };
    for (const Case& c : {
             Case{"live view", "VIEW", "CENTER", true, true, false, true, 0},
             Case{"measured", "VIEW", "CENTER", true, true, true, true, 1},
             Case{"ready", "READY", "CENTER", true, true, true, false, 1},
             Case{"no AE area", "VIEW", "", true, true, true, false, 0},
             Case{"live images off", "VIEW", "CENTER", false, true, true, false, 0},
             Case{"offline", "VIEW", "CENTER", true, false, true, false, 0},
         }) {
        SCOPED_TRACE(c.name);
        OpenIn(c.status);
        Aoi()->aeArea = c.aeArea;
        Aoi()->SetMeasuring(c.measuring);
        host->live = c.live;
        sim.camera->SetConnected(c.connected);
        const ui::CommandUpdate cmd = Update(1799);
        EXPECT_EQ(cmd.Enabled(), std::optional<bool>(c.enabled));
        EXPECT_EQ(cmd.Check(), std::optional<int>(c.check));
        sim.camera->SetConnected(true);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// Checked, the box ends the image's tool (and a picture fitted to the
// window) before the camera's custom area starts; cleared, it does nothing.
TEST_F(SarnV5CustomAoi, CheckedBoxEndsTheImageToolThenStartsTheCustomArea)
{
    struct Case {
        const char* name;
        int tool;
        int fit;
        bool checked;
        bool started;
    };
    for (const Case& c : {
             Case{"zoom tool", CPosInView::ToolZoom, CPosInView::FitFree, true, true},
             Case{"hand tool", CPosInView::ToolHand, CPosInView::FitFree, true, true},
             Case{"hand dragging", CPosInView::ToolHandDragging, CPosInView::FitFree, true, true},
             Case{"fitted", CPosInView::ToolPointer, CPosInView::FitToWindowMode, true, true},
             Case{"no tool", CPosInView::ToolPointer, CPosInView::FitFree, true, true},
             Case{"box cleared", CPosInView::ToolZoom, CPosInView::FitFree, false, false},
         }) {
        SCOPED_TRACE(c.name);
        OpenIn("VIEW");
        CPosInView* view = cameraFrame->GetPosInView();
        ASSERT_NE(view, nullptr);
        if (c.fit == CPosInView::FitToWindowMode) {
            ASSERT_TRUE(cameraFrame->OnCommand(32973));
        }
        ASSERT_EQ(view->fitMode, c.fit);
        view->toolMode = c.tool;
        Aoi()->atStart = [view] {
            return "tool " + std::to_string(view->toolMode) + " fit " + std::to_string(view->fitMode);
        };
        auto* box = qobject_cast<QAbstractButton*>(cameraFrame->GetCameraPanelControl(1799));
        ASSERT_NE(box, nullptr);
        box->setCheckable(true);
        box->setChecked(c.checked);
        log.clear();
        ASSERT_TRUE(cameraFrame->OnCommand(1799));
        // The tool is the pointer and the picture no longer fitted by then.
        EXPECT_EQ(Join(log), c.started ? "custom area tool 6 fit 0" : "");
        if (!c.started) {
            EXPECT_EQ(view->toolMode, c.tool);
        }
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}


// The panel's box is bound to its command: the idle pass gives it the rule's
// look, and a click runs the command, which starts the custom area.
TEST_F(SarnV5CustomAoi, ClickOnThePanelBoxStartsTheCustomArea)
{
    OpenIn("VIEW");
    auto* box = qobject_cast<QAbstractButton*>(cameraFrame->GetCameraPanelControl(1799));
    ASSERT_NE(box, nullptr);
    Aoi()->SetMeasuring(false);
    main->Router().UpdateAction(1799);
    ASSERT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isCheckable());
    EXPECT_FALSE(box->isChecked());
    log.clear();
    box->click();
    EXPECT_EQ(Join(log), "custom area");

    // Without live images the rule greys the box, and a click does nothing.
    host->live = false;
    main->Router().UpdateAction(1799);
    EXPECT_FALSE(box->isEnabled());
    log.clear();
    box->click();
    EXPECT_EQ(Join(log), "");
    host->live = true;
    main->MdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
}

} // namespace

