// The X9 camera frame offscreen: the commands it greys whatever the camera
// does, and the camera's save and connection events as the bar calls them
// through the document (progress counted in 64 bits, the dialog's texts,
// the result the bar hears).

#include "CameraFrameFixture.h"

#include "camera/docs/CX9Doc.h"
#include "camera/docs/ui/CX9ChildFrame.h"
#include "docview/PlayRate.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/ToolBarkt.h"
#include "camera/sdk/WaitContext.h"
#include "outside/camsim/SimulatedJCam.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageQueue.h"
#include "support/NoDeadline.h"

#include <QAbstractButton>

#include <algorithm>
#include <functional>

namespace {

using namespace camframetest;

class ResultBar : public RecordingBar {
public:
    explicit ResultBar(Log& log) : RecordingBar(log), log_(log) {}
    void NoteDownloadResult(CDevCtlDoc&, int32_t state, const std::string& message) override
    {
        log_.push_back("result " + std::to_string(state) + (message.empty() ? "" : " " + message));
    }
    int RunCommand1OnAllCameras() override
    {
        log_.push_back("view all");
        return 1;
    }
    int RunCommand2OnAllCameras() override
    {
        log_.push_back("arm all");
        return armResult;
    }
    void OnCameraStatusChanged(CDevCtlDoc& doc) override { log_.push_back("status " + doc.GetStatusText()); }
    int armResult = 1;

private:
    Log& log_;
};

class X9Frame : public CameraFrame {
protected:
    X9Frame()
    {
        bar = std::make_shared<ResultBar>(log);
        makeDocument = [] { return std::make_unique<CX9Doc>(); };
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new CX9ChildFrame(d, t, services);
        };
    }
    void OpenX9(const std::string& status)
    {
        Open(status);
        x9 = dynamic_cast<CX9ChildFrame*>(cameraFrame);
        ASSERT_NE(x9, nullptr);
        x9doc = x9->GetX9Document();
        ASSERT_NE(x9doc, nullptr);
        x9doc->SetStatusText(status);
        log.clear();
    }
    std::optional<bool> Enabled(uint32_t id)
    {
        ui::CommandUpdate update(id);
        cameraFrame->OnUpdate(update);
        return update.Enabled();
    }

    CX9ChildFrame* x9 = nullptr;
    CX9Doc* x9doc = nullptr;
};

TEST_F(X9Frame, UnsupportedCommandsStayGreyInEveryState)
{
    std::vector<uint32_t> ids{33073, 33065, 33064, 32947, 32948, 32955, 32956, 32981};
    for (uint32_t id = 32928; id <= 32937; ++id)
        ids.push_back(id);
    for (const char* status : {"READY", "VIEW", "PLAY", "Detached"}) {
        OpenX9(status);
        for (uint32_t id : ids)
            EXPECT_EQ(Enabled(id), std::optional<bool>(false)) << status << " " << id;
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(X9Frame, SensorGainAndBlackBalanceFollowTheCameraStateOutsideASequence)
{
    struct Case {
        const char* status;
        bool sequence;
        bool gain; // 2089
        bool blackBalance; // 2090
    };
    const Case cases[] = {
        {"VIEW", false, true, true},   {"READY", false, false, true},  {"ARM", false, false, false},
        {"REC", false, false, false},  {"VIEW", true, false, false},   {"READY", true, false, false},
    };
    OpenX9("READY");
    for (const Case& c : cases) {
        x9doc->SetStatusText(c.status);
        mainFrame->sequenceRunning = c.sequence;
        const std::string name = std::string(c.status) + (c.sequence ? " in a sequence" : "");
        EXPECT_EQ(Enabled(2089), std::optional<bool>(c.gain)) << name;
        EXPECT_EQ(Enabled(2090), std::optional<bool>(c.blackBalance)) << name;
    }
}

TEST_F(X9Frame, TheDocumentFindsItsFrameUntilTheFrameGoes)
{
    OpenX9("READY");
    EXPECT_EQ(x9doc->FrameEvents(), static_cast<X9FrameEvents*>(x9));
    // The document outlives its frame while the window closes.
    auto keep = std::make_unique<CX9Doc>();
    {
        CX9ChildFrame other(*keep, *app.GetDocTemplate(0), services);
        EXPECT_EQ(keep->FrameEvents(), static_cast<X9FrameEvents*>(&other));
    }
    EXPECT_EQ(keep->FrameEvents(), nullptr);
}

TEST_F(X9Frame, SaveProgressIsCountedIn64BitsAndShown)
{
    OpenX9("READY");
    x9->OnSaveStarted(4096);
    QCoreApplication::processEvents();
    EXPECT_EQ(log, Log{"dialog recording /out/run"});
    EXPECT_EQ(x9->Save()->SizeText(), "4096");
    EXPECT_EQ(x9->Save()->ProgressText(), "0");

    log.clear();
    x9->OnSaving(0, static_cast<intptr_t>(static_cast<int32_t>(3000000000u)));
    x9->OnSaving(0, 2000000000);
    EXPECT_EQ(x9->Save()->ProgressText(), "5000000000");
    EXPECT_EQ(x9->Save()->SavedAmount(), 5000000000u);
    EXPECT_EQ(log, (Log{"post 1 (0,0)", "post 1 (0,0)"})) << "each step goes on to the bar";

    log.clear();
    x9->OnSaveEnd();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("result 3 ", 0), 0u) << "no file was written: " << log[0];
    EXPECT_EQ(log[1], "post 3 (0,0)");
    log.clear();
    x9->OnSaveEnd();
    EXPECT_TRUE(log.empty()) << "a second end reports nothing";
}

// The bar's download notice opens the progress dialog of the camera's
// scene, with the save counted from nothing; without a scene nothing opens.
TEST_F(X9Frame, TheDownloadNoticeOpensTheDialogOfTheScene)
{
    OpenX9("READY");
    x9->OnSaveStarted(4096);
    x9->OnSaving(0, 100);
    QCoreApplication::processEvents();
    log.clear();
    x9->OpenDownloadDialog(1, 77);
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (Log{"dialog closed", "dialog recording /out/run"})) << "the earlier save's dialog gives way";
    EXPECT_EQ(x9->Save()->SizeText(), "0");
    EXPECT_EQ(x9->Save()->SavedAmount(), 0u);

    bar->scene.reset();
    x9->OnSaving(0, 5);
    log.clear();
    x9->OpenDownloadDialog(1, 77);
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(x9->Save()->SavedAmount(), 5u) << "no dialog to open: the save goes on counting";
}

// The notice's save counts from nothing once its save-start message is
// handled, not before: a camera's own start in between keeps its size.
TEST_F(X9Frame, TheDownloadNoticeCountsFromItsSaveStartMessage)
{
    OpenX9("READY");
    x9->OnSaveStarted(4096);
    QCoreApplication::processEvents();
    x9->OnSaving(0, 100);
    x9->OpenDownloadDialog(1, 77);
    EXPECT_EQ(x9->Save()->SavedAmount(), 100u) << "nothing is reset before the message";
    QCoreApplication::processEvents();
    EXPECT_EQ(x9->Save()->SavedAmount(), 0u);

    x9->OpenDownloadDialog(1, 77);
    x9->OnSaveStarted(2048);
    QCoreApplication::processEvents();
    EXPECT_EQ(x9->Save()->SizeText(), "2048") << "the camera's start wins over the notice";
}

// Disconnected, and set up without its camera: the status values kept for
// "Detached", else the document's own.
TEST_F(X9Frame, DetachedCamerasTakeTheDetachedStatusValues)
{
    struct PlacementHost : CameraDocHost {
        std::optional<std::array<int32_t, 5>> FindWindowPlacement(const std::string& status) const override
        {
            if (status == "Detached" && kept)
                return std::array<int32_t, 5>{6, 7, 8, 9, 10};
            return std::nullopt;
        }
        bool kept = true;
    };
    const CDevCtlDoc::WindowPlacement defaults{11, 12, 13, 14, 15};
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept);
        const CDevCtlDoc::WindowPlacement expected = kept ? CDevCtlDoc::WindowPlacement{6, 7, 8, 9, 10} : defaults;
        OpenX9("READY");
        auto host = std::make_shared<PlacementHost>();
        host->kept = kept;
        x9doc->SetHost(host);
        x9doc->Placements().defaults = defaults;
        x9->OnCameraDisconnected(0, 0);
        EXPECT_EQ(x9doc->Placements().current, expected) << "disconnection";
        x9doc->SetStatusText("READY");
        x9doc->Placements().current = {};
        x9->InitCameraSettings();
        EXPECT_EQ(x9doc->Placements().current, expected) << "set-up without the camera";
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// The X9 layout of the parameter panel: no mode buttons.
TEST_F(X9Frame, TheParameterPanelHidesTheModeButtons)
{
    OpenX9("READY");
    for (const int id : {1579, 1580}) {
        QWidget* button = x9->GetCameraPanelControl(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->isVisibleTo(button->window())) << id;
    }
}

TEST_F(X9Frame, DisconnectionDetachesTheCameraAndFailsItsSave)
{
    OpenX9("READY");
    x9->SetNoPlayDataFlag(0);
    x9->OnSaveStarted(100);
    QCoreApplication::processEvents();
    log.clear();
    x9->OnCameraDisconnected(0, 0);
    EXPECT_EQ(x9doc->GetStatusText(), "Detached");
    EXPECT_EQ(x9->NoPlayDataFlag(), 1);
    EXPECT_FALSE(x9doc->IsInitialized());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("disconnected"), std::string::npos) << log[0];
    EXPECT_EQ(log[1], "post 3 (0,0)");

    log.clear();
    x9->OnCameraDisconnected(0, 0);
    EXPECT_TRUE(log.empty()) << "no save runs any more";
}

TEST_F(X9Frame, TheBarHearsOfEachStatusChange)
{
    OpenX9("READY");
    x9doc->SetStatusText("VIEW");
    Post(camframe::kMsgStatusUpdate, 1, 0);
    x9doc->SetStatusText("REC");
    Post(camframe::kMsgStatusUpdate, 1, 0);
    EXPECT_EQ(log, (Log{"status VIEW", "status REC"}));
}

TEST_F(X9Frame, RecordEndTakesTheNoDataFlagFromTheDocument)
{
    OpenX9("READY");
    x9->SetNoPlayDataFlag(0);
    x9->OnRecordEnded();
    EXPECT_EQ(x9->NoPlayDataFlag(), 1) << "a camera that is not connected holds no play data";
}

// The frame base asks the X9 frame: the live-rate combos show the low
// light (kind 24) in every state, and with no custom-trigger dialog the
// trigger is set document by document.
TEST_F(X9Frame, TheLiveRateCombosShowTheLowLightAndNoTriggerDialogRuns)
{
    OpenX9("READY");
    CDevCtrlChildFrame& base = *x9;
    int live = -1;
    int recorded = -1;
    base.GetLowLightKinds(live, recorded);
    EXPECT_EQ(live, 24);
    EXPECT_EQ(recorded, 24);
    const std::vector<CDevCtlDoc*> docs{x9doc};
    EXPECT_EQ(base.ApplyToDocList(docs), 0);
    EXPECT_EQ(docs.size(), 1u) << "the caller's list stays for its own use";
    EXPECT_EQ(CX9ChildFrame::GetInitialPosition(), (BlockFrame{0, 0}));
}

// A fast wind of the camera's playback, pressed and released once the
// camera winds: the wind's end stops the camera before the rate goes back.
TEST_F(X9Frame, TheEndOfAFastWindStopsTheCamera)
{
    struct StopCounted : CX9Doc {
        Log* log = nullptr;
        int CameraCommand6() override
        {
            log->push_back("stop");
            return 1;
        }
    };
    makeDocument = [this] {
        auto doc = std::make_unique<StopCounted>();
        doc->log = &log;
        return doc;
    };
    OpenX9("PLAY");
    x9->OnCommand(kCmdStepForwardPress);
    QTRY_VERIFY_WITH_TIMEOUT(x9->IsFastWindRunning(), testing_support::kNoDeadline);
    EXPECT_EQ(log, Log{}) << "nothing stops the camera while it winds";
    x9->OnCommand(kCmdStepForwardRelease);
    EXPECT_FALSE(x9->IsFastWindRunning());
    EXPECT_EQ(log, Log{"stop"});
}

TEST_F(X9Frame, RecordingStartsOnEveryCameraOnlyWhenTheBarRunsIt)
{
    struct Case {
        int armResult;
        bool started;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{3, false}}) {
        OpenX9("VIEW");
        std::static_pointer_cast<ResultBar>(bar)->armResult = c.armResult;
        x9->SetNoPlayDataFlag(0);
        EXPECT_EQ(x9->ConfirmRecordStart(), c.started) << c.armResult;
        EXPECT_EQ(x9->NoPlayDataFlag(), 1) << "the recording replaces the memory";
        EXPECT_EQ(log, Log{"arm all"});
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// The icon a button of the main frame's playback bar shows.
QImage ButtonIcon(CToolBarkt* bar, int id)
{
    auto* button = BarControlAs<QAbstractButton>(bar, id);
    return button ? button->icon().pixmap(16, 16).toImage() : QImage();
}

TEST_F(X9Frame, ActivatingAFrameWithoutItsCameraOnlySetsTheIdleIcons)
{
    OpenX9("Detached");
    CToolBarkt* playBar = bars->MainBar();
    ASSERT_NE(playBar, nullptr);
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active);
        playBar->SetButtonIcon(200, 1037);
        mainFrame->shown.clear();
        x9->OnMdiActivate(active);
        EXPECT_EQ(mainFrame->shown, (Log{"title lock"})) << "no message";
        EXPECT_EQ(ButtonIcon(playBar, 1037), BarIcon(199).pixmap(16, 16).toImage());
    }
}

TEST_F(X9Frame, SetUpOfACameraThatIsNotConnected)
{
    OpenX9("READY");
    x9doc->TableEntry().Nickname = "north";
    x9doc->SetInitialized(false);
    x9->SetNoPlayDataFlag(0);
    mainFrame->shown.clear();
    x9->InitCameraSettings();
    EXPECT_EQ(mainFrame->shown, (Log{"show Setting parameters to 'north' ..."}));
    EXPECT_EQ(x9doc->GetStatusText(), "Detached");
    EXPECT_EQ(x9->NoPlayDataFlag(), 1) << "nothing recorded to show";
    EXPECT_TRUE(x9doc->IsInitialized());
}

TEST_F(X9Frame, DetachGivesTheMainWindowBack)
{
    OpenX9("READY");
    mainFrame->shown.clear();
    x9->OnCameraDetached();
    EXPECT_EQ(mainFrame->shown, (Log{"close"}));
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(X9Frame, ThePlayRateIsLabelledByItsDivisor)
{
    OpenX9("READY");
    const CPlayRate rates = x9doc->GetPlayRateTable();
    // The current rate reads differently as a rate and as a divisor.
    ASSERT_NE(rates.Label(), rates.FpsDivisorText());
    EXPECT_EQ(x9doc->GetPlayRateLabel(), rates.FpsDivisorText());
}

// The frame of a document on a connected simulated camera; the camera's
// events go to a queue nobody reads.
class X9FrameOnCamera : public X9Frame {
protected:
    X9FrameOnCamera()
    {
        makeDocument = [this] {
            auto doc = std::make_unique<CX9Doc>();
            doc->SetNodeNumber(1);
            manager.Connect({{"10.0.0.1", "", "setup", doc.get(), events}});
            doc->SetControl(&manager);
            return doc;
        };
    }
    void TearDown() override
    {
        X9Frame::TearDown();
        manager.RemoveAll();
    }

    // Nobody reads the camera's events, so a completion never comes: the
    // waits give up after a few milliseconds rather than the camera's limit.
    static camsdk::WaitContext ShortWaits()
    {
        camsdk::WaitContext context = camsdk::DefaultWaitContext();
        context.wait = [wait = context.wait](const std::function<bool()>& ready, uint32_t timeoutMs) {
            return wait(ready, std::min<uint32_t>(timeoutMs, 20));
        };
        return context;
    }

    camsim::SimulatedJCamInstaller installed;
    camsdk::CJCamifManage manager{ShortWaits()};
    std::shared_ptr<ui::MessageQueue> events = std::make_shared<ui::MessageQueue>();
};

TEST_F(X9FrameOnCamera, SensorGainChangeMovesTheComboOnlyInView)
{
    struct Case {
        const char* status;
        const char* code;
        const char* shown;
    };
    const Case cases[] = {{"VIEW", "2", "12db"}, {"VIEW", "1", "6db"}, {"READY", "2", "0db"}};
    for (const Case& c : cases) {
        OpenX9(c.status);
        x9doc->SetInitialized(true);
        // The camera-control bar's sensor-gain combo box.
        QWidget camCtrlBar;
        bars->SetCamCtrlBar(&camCtrlBar);
        auto* combo = new QComboBox(&camCtrlBar);
        combo->setObjectName("2089");
        combo->addItems({"0db", "6db", "12db"});
        ASSERT_EQ(x9->GetParamBarControl(2089), combo);
        installed.Cameras().back()->SetParam(6201, c.code);
        Post(camframe::kMsgParamChanged, 1, 6201);
        EXPECT_EQ(combo->currentText().toStdString(), c.shown) << c.status << " " << c.code;
        bars->SetCamCtrlBar(nullptr);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
        manager.RemoveAll();
    }
}

// The low light is a switch: "15pps" or "OFF" of kind 103, to every camera
// from the bar's box, to this camera from the panel's.
TEST_F(X9FrameOnCamera, LowLightBoxesSwitchBetween15ppsAndOff)
{
    OpenX9("VIEW");
    installed.Cameras().back()->SetParam(1097, "ON");
    auto* barBox = qobject_cast<QAbstractButton*>(x9->GetParamBarControl(1371));
    auto* panelBox = qobject_cast<QAbstractButton*>(x9->GetCameraPanelControl(1370));
    ASSERT_TRUE(barBox && panelBox);
    barBox->setCheckable(true);
    panelBox->setCheckable(true);
    for (const bool on : {true, false}) {
        log.clear();
        barBox->setChecked(on);
        x9->OnLowLightCheck(1371);
        EXPECT_EQ(log, Log{std::string("all 103 ") + (on ? "15pps" : "OFF")});
    }
    log.clear();
    panelBox->setChecked(true);
    x9->OnLowLightCheck(1370);
    EXPECT_TRUE(log.empty()) << "the panel's box sets this camera alone";
}

TEST_F(X9FrameOnCamera, ActivatingAConnectedCameraBringsItsLiveOutputUnderAMessage)
{
    OpenX9("READY");
    ASSERT_TRUE(x9doc->IsConnected());
    mainFrame->shown.clear();
    x9->OnMdiActivate(true);
    ASSERT_EQ(mainFrame->shown.size(), 3u);
    EXPECT_EQ(mainFrame->shown[0].rfind("show A Live/VideoOut is changed to\n " + x9doc->GetCameraDisplayName(), 0),
              0u)
        << mainFrame->shown[0];
    EXPECT_EQ(mainFrame->shown[1], "close");
    EXPECT_EQ(mainFrame->shown[2], "title lock");
    EXPECT_TRUE(main->isEnabled()) << "the lock ends with the switch";
}

TEST_F(X9FrameOnCamera, TheSetUpKeepsTheTriggerModeOfTheRecordedImages)
{
    OpenX9("READY");
    ASSERT_TRUE(x9doc->IsConnected());
    const struct {
        const char* text;
        int16_t code;
    } cases[] = {{"START", 0}, {"CENTER", 1}, {"LINEAR", 5}, {"center", -1}, {"", -1}};
    for (const auto& c : cases) {
        installed.Cameras().back()->SetParam(3005, c.text);
        x9->InitCameraSettings();
        EXPECT_EQ(x9doc->GetTriggerModeCode(), c.code) << c.text;
    }
    // Without its camera the document keeps no mode.
    installed.Cameras().back()->SetParam(3005, "END");
    x9->InitCameraSettings();
    ASSERT_EQ(x9doc->GetTriggerModeCode(), 2);
    manager.RemoveAll();
    x9->InitCameraSettings();
    EXPECT_EQ(x9doc->GetTriggerModeCode(), -1);
}

} // namespace
