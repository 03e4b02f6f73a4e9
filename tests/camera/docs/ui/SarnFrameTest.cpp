// The third-generation camera frame and view over the simulated control:
// the positions it takes, the connection with a failing live start, the
// memory segment partition warning, the live resolution items, rotation
// with a reverse flag, and the view's zoom relative to the full image.

#include "SarnFrameFixture.h"

#include "camera/docs/CSarnDoc.h"
#include "camera/docs/SarnDocFixture.h"
#include "camera/docs/ui/CSarnChildFrame.h"
#include "camera/docs/ui/CSarnView.h"
#include "camparam/RecPlayParam.h"
#include "camera/sdk/V3ControlSink.h"
#include "docview/BlockLists.h"
#include "docview/DocContextMenu.h"
#include "docview/DocTestPorts.h"
#include "docview/ChildFrameRules.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/ToolBarkt.h"
#include "docview/ZoomWord.h"
#include "formats/Bitmap.h"
#include "outside/camsim/SimImages.h"
#include "outside/camsim/SimulatedV3Control.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/TempDir.h"
#include "wave/WaveSets.h"
#include "wave/ui/MWaveTabView.h"
#include "wave/ui/WaveListView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include <filesystem>
#include <functional>

namespace {

using namespace camframetest;

// The camera items' places in the Control popup, for the full camera menu
// and the other layout.
struct MenuLayoutCase {
    int layout;
    int segment;
    int ae;
    int aoi;
    int camera;
};

class SarnFrameMenuLayout : public SarnFrame, public testing::WithParamInterface<MenuLayoutCase> {};

TEST_P(SarnFrameMenuLayout, CameraMenuPositionsFollowTheLayout)
{
    const MenuLayoutCase& c = GetParam();
    settings.menuLayout = c.layout;
    OpenCamera();
    EXPECT_EQ(Frame()->GetSegmentMenuPos(), c.segment);
    EXPECT_EQ(Frame()->GetAeMenuPos(), c.ae);
    EXPECT_EQ(Frame()->GetAoiMenuPos(), c.aoi);
    EXPECT_EQ(Frame()->GetCameraMenuPos(), c.camera);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SarnFrameMenuLayout,
                         testing::Values(MenuLayoutCase{1, 24, 29, 28, 33}, MenuLayoutCase{2, 9, 14, 13, 18}),
                         [](const auto& info) { return "Layout" + std::to_string(info.param.layout); });

TEST_F(SarnFrame, PartitionAsksFirstAndCancelWritesNothing)
{
    OpenCamera();
    {
        ui::MessageBoxAnswers answers{ui::IDCANCEL};
        cameraFrame->OnCommand(32932); // x16
        ASSERT_EQ(answers.Asked().size(), 1u);
        const std::string& text = answers.Asked()[0].text;
        EXPECT_NE(text.find("Segment size change: "), std::string::npos) << text;
        EXPECT_NE(text.find("x1 -> "), std::string::npos) << text;
        EXPECT_NE(text.find("x16\n"), std::string::npos) << text;
        EXPECT_EQ(answers.Asked()[0].caption, "Warning");
        EXPECT_EQ(answers.Asked()[0].type, ui::MB_OKCANCEL | ui::MB_ICONWARNING);
        EXPECT_TRUE(NewWrites().empty()) << "Cancel writes nothing";
    }
    ui::MessageBoxAnswers answers{ui::IDOK};
    cameraFrame->OnCommand(32932);
    EXPECT_EQ(NewWrites(), (W{{1025, "16"}}));
    EXPECT_EQ(cameraFrame->SegmentCount(), 16u);
}

TEST_F(SarnFrame, LiveResolutionItemsFollowTheCameraOrTheKeptDivisor)
{
    OpenCamera();
    struct Case {
        bool fullResolution;
        uint32_t id;
        bool enabled;
        int check;
    };
    // The camera's live setting has divisor 1.
    for (const Case& c : {Case{false, 32888, true, 1}, {false, 32889, true, 0}, {false, 32890, true, 0},
                          {true, 32888, false, 1}, {true, 32889, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.id << (c.fullResolution ? " full resolution" : ""));
        // The frame reads the setting once; a second frame carries the other.
        settings.fullResolutionLive = c.fullResolution;
        CSarnChildFrame probe(*sarn, *app.GetDocTemplate(0), services, settings);
        ui::CommandUpdate cmd(c.id, true);
        probe.OnUpdateLiveResolution(cmd);
        EXPECT_EQ(cmd.Enabled(), c.enabled);
        EXPECT_EQ(cmd.Check(), c.check);
    }
    cameraFrame->OnCommand(32890);
    EXPECT_EQ(NewWrites(), (W{{1065, "0 0 1280 1024 4 0"}}));
    EXPECT_EQ(Update(32890).Check(), 1);
}

TEST_F(SarnFrame, RotationWithOneReverseFlagWritesTheOtherQuarter)
{
    OpenCamera();
    struct Case {
        bool topBottom, leftRight;
        uint32_t id;
        const char* written;
    };
    for (const Case& c : {Case{false, false, 32964, "90"}, {true, false, 32964, "270"}, {false, true, 32966, "90"},
                          {true, true, 32964, "90"}, {true, false, 32965, "180"}}) {
        SCOPED_TRACE(testing::Message() << c.topBottom << c.leftRight << " " << c.id);
        sarn->SetFlipTopBottom(c.topBottom ? 1 : 0);
        sarn->SetFlipLeftRight(c.leftRight ? 1 : 0);
        control->SetParam(1, 1076, "0");
        NewWrites();
        cameraFrame->OnCommand(c.id);
        const W writes = NewWrites();
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes.back(), (std::pair<int32_t, std::string>{1076, c.written}));
    }
}

TEST_F(SarnFrame, AFailedLiveStartIsShownAndTheConnectionGoesOn)
{
    OpenCamera();
    sarn->Saving().stateText = "";
    control->SetFaults({.refusedParams = {1021}, .silentCodes = {}});
    ui::MessageBoxAnswers answers;
    Frame()->RefreshCameraIdentity();
    ASSERT_EQ(answers.Asked().size(), 1u);
    const std::string& text = answers.Asked()[0].text;
    EXPECT_EQ(text.rfind("The start of the camera live failed.\n[", 0), 0u) << text;
    ASSERT_FALSE(sarn->GetCameraDisplayName().empty());
    EXPECT_NE(text.find("[" + sarn->GetCameraDisplayName() + "]"), std::string::npos) << text;
    EXPECT_TRUE(sarn->IsInitialized()) << "the connection goes on";
    EXPECT_EQ(sarn->Saving().stateText, "Unsaved");

    control->SetFaults({});
    ui::MessageBoxAnswers quiet;
    Frame()->RefreshCameraIdentity();
    EXPECT_TRUE(quiet.Asked().empty());
    EXPECT_EQ(control->Param(1, 1021), "1");
}

// With INIT_LIVE_REDRAW the connection also switches the live output on
// and waits for the camera's first live image.
TEST_F(SarnFrame, ConnectionWithInitLiveRedrawSwitchesTheLiveOutputOn)
{
    for (const bool redraw : {false, true}) {
        SCOPED_TRACE(redraw ? "INIT_LIVE_REDRAW" : "without");
        settings.initLiveRedraw = redraw;
        control->SetParam(1, 1021, "0");
        control->SetParam(1, 1080, "0");
        OpenCamera();
        ui::MessageBoxAnswers quiet;
        Frame()->RefreshCameraIdentity();
        EXPECT_TRUE(quiet.Asked().empty());
        EXPECT_EQ(control->Param(1, 1080), redraw ? "1" : "0");
        const uint32_t before = clock;
        EXPECT_EQ(sarn->SetLiveAndWait(true, true, 1), 1) << "already on, or switched now";
        EXPECT_LT(clock - before, 4000u);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// The status text's five values come from the application's table, or the
// document's defaults where it has none; the detach takes "Detached"'s.
TEST_F(SarnFrame, StatusUpdateAndDetachTakeTheStatusValues)
{
    struct PlacementHost : CameraDocHost {
        std::optional<std::array<int32_t, 5>> FindWindowPlacement(const std::string& status) const override
        {
            if (status == "READY")
                return std::array<int32_t, 5>{1, 2, 3, 4, 5};
            if (status == "Detached")
                return std::array<int32_t, 5>{6, 7, 8, 9, 10};
            return std::nullopt;
        }
    };
    OpenCamera();
    sarn->SetHost(std::make_shared<PlacementHost>());
    const CDevCtlDoc::WindowPlacement defaults{11, 12, 13, 14, 15};
    sarn->Placements().defaults = defaults;
    // The status update reads the camera's state (1028).
    control->SetParam(1, 1028, "3");
    Frame()->OnStatusUpdate(1, 0);
    EXPECT_EQ(sarn->Placements().current, (CDevCtlDoc::WindowPlacement{1, 2, 3, 4, 5}));
    control->SetParam(1, 1028, "6");
    Frame()->OnStatusUpdate(1, 0);
    EXPECT_EQ(sarn->Placements().current, defaults) << "ARM has none kept";
    Frame()->Detach();
    EXPECT_EQ(sarn->Placements().current, (CDevCtlDoc::WindowPlacement{6, 7, 8, 9, 10}));
    sarn->SetHost(std::make_shared<CameraDocHost>());
    Frame()->Detach();
    EXPECT_EQ(sarn->Placements().current, defaults) << "no \"Detached\" values kept: the document's own";
}

// A context-menu request that reaches the frame shows the camera popup of
// menu 185 with the document's greying and marks; a right click on the
// picture stays the view's.
TEST_F(SarnFrame, TheFrameShowsTheCameraPopupOfItsDocument)
{
    OpenCamera();
    FakeMainFrame window;
    sarn->SetMainFramePorts({.window = &window});
    control->SetParam(1, 2063, "ON FULL NORMAL");
    control->SetParam(1, 2057, "0");

    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(40, 60));
    QApplication::sendEvent(Frame(), &request);
    const PopupMenu expected = LoadDocContextMenu(kMenuCamera);
    ASSERT_EQ(window.trackedMenu.size(), expected.size()) << "the \"Camera\" popup";
    EXPECT_EQ(window.trackedMenu.front().text, expected.front().text);
    EXPECT_EQ(window.log, (std::vector<std::string>{"Track 40 60"}));
    const PopupMenuItem& ae = window.trackedMenu[9];
    ASSERT_EQ(ae.items.size(), 4u);
    EXPECT_TRUE(ae.items[2].checked) << "NORMAL";
    EXPECT_FALSE(ae.items[0].checked);
    EXPECT_TRUE(window.trackedMenu[2].enabled) << "Attach/Detach";
    EXPECT_FALSE(window.trackedMenu[12].enabled) << "no I.I. protection";

    window.log.clear();
    CSarnView picture(sarn, nullptr, {}, Frame());
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(40, 60));
    QApplication::sendEvent(picture.viewport(), &click);
    EXPECT_TRUE(window.log.empty()) << "a right click on the picture is the view's";
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(40, 60));
    QApplication::sendEvent(picture.viewport(), &key);
    EXPECT_EQ(window.log, (std::vector<std::string>{"Track 40 60"})) << "the menu key reaches the frame";
}

// With full-resolution live the host plays the camera's recording: as the
// camera reports PLAY the played picture is made again. Without it, or when
// the host does not play, the picture stays.
TEST_F(SarnFrame, PlayRemakesThePictureTheHostPlaysUnderFullResolutionLive)
{
    struct Case {
        bool fullResolution;
        bool liveSwitch;
        bool hostPlays;
        bool remade;
    };
    for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, false}, Case{true, false, true, false},
                          Case{true, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.fullResolution << c.liveSwitch << c.hostPlays);
        settings.fullResolutionLive = c.fullResolution;
        settings.liveSwitch = c.liveSwitch;
        OpenCamera();
        sarn->SetPlaying(c.hostPlays ? 1 : 0);
        control->SetParam(1, 1028, "4"); // PLAY
        const ShownPicturePtr before = sarn->GetShownPicture();
        Frame()->OnStatusUpdate(1, 0);
        EXPECT_EQ(sarn->GetShownPicture() != before, c.remade);
        sarn->SetPlaying(0);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// The camera window passes each time the camera shows to its graph pane,
// unless the camera's document keeps the ticks itself.
TEST_F(SarnFrame, TheCameraWindowsTimeMovesItsGraphUnlessTheDocumentKeepsTheTicks)
{
    OpenCamera();
    WaveSets sets;
    zwffix::Options options;
    options.channels = 2;
    options.samples = 1000;
    options.rate = 1000;
    const auto set = sets.Make("camera.zwf", options);
    ASSERT_TRUE(set);
    wave::MWaveTabView tab(sarn, nullptr);
    tab.SetWaveData({set});
    ASSERT_EQ(sarn->GetWaveTabView(), &tab);
    const auto cursor = [&] { return tab.Graph()->Chart(0).View().cursorPoint; };
    const struct {
        const char* name;
        int tickMaster;
        bool throughPosition; // told as the frame's position change, in ms
        double seconds;
        int32_t cursorAfter;
    } cases[] = {
        {"the frame's time", 0, false, 0.25, 250},
        {"a document keeping the ticks", 1, false, 0.5, 250},
        {"a position change of the document", 0, true, 0.4, 400},
        {"a position change of a document keeping the ticks", 1, true, 0.7, 400},
    };
    for (const auto& c : cases) {
        sarn->SetTickMaster(c.tickMaster);
        if (c.throughPosition)
            cameraFrame->OnDocPositionChanged(sarn, c.seconds * 1000.0);
        else
            cameraFrame->SetTimePosition(sarn, c.seconds);
        EXPECT_EQ(cursor(), c.cursorAfter) << c.name;
        EXPECT_EQ(tab.List()->currentIndex().row(), c.cursorAfter) << c.name;
    }
    sarn->SetTickMaster(0);
}

TEST_F(SarnFrame, CameraMessageCarriesTheCamerasName)
{
    OpenCamera();
    EXPECT_EQ(Frame()->FormatCameraMessage(*sarn, "E01,lost"), "[" + sarn->GetCameraDisplayName() + "]E01,lost\n");
}

TEST_F(SarnFrame, PositionsAreTakenByTheBlockModeTheyBelongTo)
{
    OpenCamera();
    sarn->SetFrameConnected(true);
    // The reports move the shown position; the camera's is its own.
    Post(ui::WM_APP + 3, 1, 42);
    EXPECT_EQ(sarn->CBNLightDoc::GetCurFrame(), (BlockFrame{0, 42}));
    Post(ui::WM_APP + 12, (1u << 16) | 3u, 7);
    EXPECT_EQ(sarn->CBNLightDoc::GetCurFrame(), (BlockFrame{0, 42})) << "a block report outside the multi-block mode";

    SBILIST list = sarn->GetBlockList();
    list.mode = 2;
    sarn->SetBlockList(list);
    Post(ui::WM_APP + 12, (1u << 16) | 3u, 7);
    EXPECT_EQ(sarn->CBNLightDoc::GetCurFrame(), (BlockFrame{3, 7}));
    Post(ui::WM_APP + 3, 1, 99);
    EXPECT_EQ(sarn->CBNLightDoc::GetCurFrame(), (BlockFrame{3, 7})) << "a frame report in the multi-block mode";
}

TEST_F(SarnFrame, IntensifierWarningsShowOnlyTheirFourTexts)
{
    OpenCamera();
    ui::MessageBoxAnswers answers;
    for (const char* text : {"1", "9", "", "4", "12"})
        Frame()->QueueMessage(6, text);
    QCoreApplication::processEvents();
    std::vector<std::string> shown;
    for (const auto& box : answers.Asked())
        shown.push_back(box.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"WARNING!\n Excessive light is incidence in the sensor.",
                                               "The I.I. unit protected.\nThe sensor shutdown."}));

    Frame()->QueueMessage(5, "2");
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.Asked().size(), 2u) << "another kind shows nothing";
    Frame()->QueueMessage(6, "3");
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.Asked().size(), 4u) << "the list emptied only by kind 6";
    EXPECT_EQ(answers.Asked()[2].text.rfind("The I.I. unit over light protected.", 0), 0u);
    EXPECT_EQ(answers.Asked()[3].text, "The limitation of the use time of the I.I. unit was exceeded.");
}

TEST_F(SarnFrame, DetachMarksTheCameraDetachedAndUnset)
{
    OpenCamera();
    Frame()->Detach();
    EXPECT_TRUE(sarn->HasStatusText("Detached"));
    EXPECT_FALSE(sarn->IsInitialized());
    EXPECT_EQ(sarn->Facts().docMode, 5);
}

TEST_F(SarnFrame, ALostLinkLeavesNoPlaybackAndNoBusyCursor)
{
    OpenCamera();
    Frame()->SetNoPlayDataFlag(0);
    mainFrame->BeginBusyCursor();
    NewWrites();
    Frame()->ResetView();
    EXPECT_EQ(Frame()->NoPlayDataFlag(), 1);
    EXPECT_EQ(sarn->GetStatusCode(), 1);
    EXPECT_EQ(sarn->Facts().docMode, 5);
    EXPECT_EQ(mainFrame->BusyCount(), 0);
    EXPECT_TRUE(NewWrites().empty()) << "nothing is sent to a camera whose link is lost";
}

TEST_F(SarnFrame, ViewZoomIsRelativeToTheFullImage)
{
    OpenCamera();
    Frame()->ShowLiveImage(1, camsim::MakePackedDib(640, 512, 24, 0x80), 0);
    ASSERT_EQ(sarn->GetLiveDivisor(), 2);
    CSarnView view(sarn, nullptr);
    view.resize(300, 200);

    EXPECT_TRUE(view.SetZoomRatio(1, 2, true));
    ASSERT_EQ(view.Geometry().ZoomRatios().size(), 31u);
    EXPECT_EQ(view.Geometry().ZoomRatios().front(), MakeZoomWord(32, 1));
    int32_t num = 0, den = 0;
    sarn->GetZoomRatio(num, den);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(den, 2);
    // The view shows 2/2, which its list holds as 1/1.
    EXPECT_EQ(ZoomKey(view.Control().zoom), ZoomKey(2, 2));

    int n = 0, d = 0;
    view.GetZoomRatio(n, d);
    EXPECT_EQ(ZoomKey(n, d), ZoomKey(1, 2)) << n << "/" << d << ": the full image's half";
    EXPECT_FALSE(view.SetZoomRatio(0, 2, true)) << "a zero numerator is refused";
    EXPECT_FALSE(view.SetZoomRatio(1, 0, true)) << "a zero denominator is refused";
}

// ---- status and parameter changes ----

constexpr int32_t kRecSize = (640 << 16) | 480, kPlaySize = (320 << 16) | 240;

TEST_F(SarnFrame, StatusUpdateSendsTheLiveSettingOfTheState)
{
    OpenCamera();
    sarn->SetFrameConnected(true);
    struct Case {
        int32_t state;
        const char* noRecording; // 3021
        W writes;
        bool unsaved;
    };
    for (const Case& c : {Case{3, "0", {{1065, "0 0 320 240 1 0"}}, false},
                          {3, "1", {{1065, "0 0 640 480 1 0"}}, false},
                          {5, "0", {{1065, "0 0 640 480 1 0"}}, false},
                          {7, "0", {}, true},
                          {4, "0", {}, false}}) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " no recording " << c.noRecording);
        for (const auto& [id, text] : std::map<int32_t, std::string>{{1065, "0 0 1280 1024 1 0"},
                                                                      {2004, std::to_string(kRecSize)},
                                                                      {3006, std::to_string(kPlaySize)},
                                                                      {3021, c.noRecording},
                                                                      {1028, std::to_string(c.state)}})
            control->SetParam(1, id, text);
        // The update reads the state again.
        sarn->SetCameraState(3);
        sarn->Saving().stateText = "";
        mainFrame->BeginBusyCursor();
        NewWrites();
        Post(ui::WM_APP + 5, 1, 0);
        EXPECT_EQ(NewWrites(), c.writes);
        EXPECT_EQ(sarn->Saving().stateText, c.unsaved ? "Unsaved" : "");
        EXPECT_EQ(mainFrame->BusyCount(), 0) << "the camera's new state ends the busy cursor's level";
    }
    // Not set up: the state is taken, nothing else.
    sarn->SetInitialized(false);
    control->SetParam(1, 1028, "5");
    control->SetParam(1, 2004, std::to_string((100 << 16) | 100));
    NewWrites();
    Post(ui::WM_APP + 5, 1, 0);
    EXPECT_TRUE(NewWrites().empty());
}

// With the camera selection restricted the main frame follows the cameras:
// held while they arm and record, refreshed once all are back in READY
// (not in one-shot control); the bar hears of every recording.
TEST_F(SarnFrame, StatusUpdateTellsTheBarUnderTheCameraSelectionRule)
{
    struct Case {
        bool restricted;
        int32_t state;
        bool oneShot;
        bool allReady;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{true, 3, false, true, {"main frame 1"}},
                          {true, 3, true, true, {}},
                          {true, 3, false, false, {}},
                          {true, 6, false, true, {"main frame 0"}},
                          {true, 7, false, true, {"recording started", "main frame 0"}},
                          {true, 5, false, true, {}},
                          {false, 3, false, true, {}},
                          {false, 6, false, true, {}},
                          {false, 7, false, true, {"recording started"}}}) {
        SCOPED_TRACE(testing::Message() << "restricted " << c.restricted << " state " << c.state << " one-shot "
                                        << c.oneShot << " all ready " << c.allReady);
        services.freeCameraSelect = !c.restricted;
        OpenCamera();
        sarn->SetFrameConnected(true);
        arming->oneShot = c.oneShot;
        arming->allReady = c.allReady;
        arming->recordCalls.clear();
        control->SetParam(1, 1028, std::to_string(c.state));
        Post(ui::WM_APP + 5, 1, 0);
        EXPECT_EQ(arming->recordCalls, c.calls);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(SarnFrame, ParameterChangesReachWhatShowsThem)
{
    OpenCamera();
    sarn->SetFrameConnected(true);
    sarn->SetCameraState(5);

    // A new recording size: the live setting follows it.
    control->SetParam(1, 2004, std::to_string(kRecSize));
    NewWrites();
    Post(ui::WM_APP + 4, 1, 2004);
    EXPECT_EQ(NewWrites(), (W{{1065, "0 0 640 480 1 0"}}));

    // The segment count the camera reports.
    control->SetParam(1, 1025, "4");
    Post(ui::WM_APP + 4, 1, 1025);
    EXPECT_EQ(cameraFrame->SegmentCount(), 4u);

    // The block the camera shows, with the camera's frame kept.
    control->SetParam(1, 3004, "25");
    control->SetParam(1, 3044, "3");
    Post(ui::WM_APP + 4, 1, 3044);
    EXPECT_EQ(sarn->CBNLightDoc::GetCurFrame(), (BlockFrame{3, 25}));
    EXPECT_TRUE(NewWrites().empty()) << "reports write nothing back";
}

TEST_F(SarnFrame, SegmentTheCameraChangedIsTakenAtTheNextStatus)
{
    OpenCamera();
    sarn->SetSavedSegmentState(0, 1);
    // A change the frame asked for itself (a re-read) leaves no check.
    Post(ui::WM_APP + 13, 1, 1070);
    EXPECT_FALSE(Frame()->IsSegmentCheckPending());
    {
        // Nor during a multi-camera save.
        bar->saving = true;
        Post(ui::WM_APP + 4, 1, 1070);
        EXPECT_FALSE(Frame()->IsSegmentCheckPending());
        bar->saving = false;
    }
    control->SetParam(1, 1070, "2");
    Post(ui::WM_APP + 4, 1, 1070);
    EXPECT_TRUE(Frame()->IsSegmentCheckPending());
    Post(ui::WM_APP + 5, 1, 0);
    EXPECT_FALSE(Frame()->IsSegmentCheckPending());
    EXPECT_EQ(sarn->GetSavedSegment(), 2) << "the new segment is kept";
}

// ---- the setting combos ----

TEST_F(SarnFrame, CollectiveCombosApplyTheKindOfTheState)
{
    OpenCamera();
    struct Case {
        int32_t state;
        int combo;
        const char* applied; // empty: nothing applied
    };
    for (const Case& c : {Case{5, 1369, "all 10 6db"}, {3, 1369, "all 19 6db"}, {5, 1367, "all 8 6db"},
                          {3, 1367, "all 17 6db"}, {5, 1368, "all 12 6db"}, {3, 1368, "all 21 6db"},
                          {5, 1362, "all 2 6db"}, {3, 1361, "all 29 6db"}, {5, 1361, ""},
                          {5, 1366, "all 25 6db"}}) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " combo " << c.combo);
        sarn->SetCameraState(c.state);
        QComboBox* combo = Combo(c.combo);
        ASSERT_NE(combo, nullptr);
        combo->clear();
        combo->addItem("6db");
        combo->setCurrentIndex(0);
        log.clear();
        Frame()->OnParamControlChanged(c.combo);
        std::vector<std::string> applied;
        for (const std::string& line : log)
            if (line.rfind("all ", 0) == 0)
                applied.push_back(line);
        EXPECT_EQ(Join(applied), c.applied);
        EXPECT_EQ(mainFrame->BusyCount(), 0) << "the controls are unlocked again";
    }
}

// ---- menu rules ----

TEST_F(SarnFrame, AeItemsCheckTheCameraSettingAndNeedAnIdleCamera)
{
    OpenCamera();
    struct Case {
        int32_t state;
        const char* ae;
        bool locked;
        std::vector<uint32_t> checked; // the rest unchecked
        bool enabled;
    };
    for (const Case& c : {Case{5, "ON CENTER HIGH", false, {32986, 32988}, true},
                          {3, "OFF LEFT", false, {32983, 32991}, true},
                          {3, "ON CUSTOM NORMAL", false, {32985}, true},
                          {7, "ON CENTER HIGH", false, {}, false},
                          {5, "ON CENTER HIGH", true, {}, false},
                          {5, "", false, {}, false}}) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " " << c.ae);
        control->SetParam(1, 2063, c.ae);
        Post(ui::WM_APP + 4, 1, 2063);
        sarn->SetCameraState(c.state);
        bar->locked = c.locked;
        for (uint32_t id = 32983; id <= 32994; ++id) {
            const ui::CommandUpdate cmd = Update(id);
            const bool expected = std::find(c.checked.begin(), c.checked.end(), id) != c.checked.end();
            EXPECT_EQ(cmd.Check(), expected ? 1 : 0) << id;
            EXPECT_EQ(cmd.Enabled(), c.enabled) << id;
        }
    }
}

TEST_F(SarnFrame, ReversePlayNeedsARecordingOrAReverseLoop)
{
    OpenCamera();
    struct Case {
        int32_t state;
        const char* speed; // 1030: numerator << 16 | denominator
        bool enabled;
    };
    const std::string reverse = std::to_string((0xFFFFu << 16) | 1u); // -1/1
    for (const Case& c : {Case{3, "65537", true}, {18, "65537", false}, {18, reverse.c_str(), true},
                          {5, "65537", false}}) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " speed " << c.speed);
        control->SetParam(1, 1030, c.speed);
        sarn->SetCameraState(c.state);
        Frame()->SetNoPlayDataFlag(0);
        EXPECT_EQ(Update(1112).Enabled(), c.enabled);
    }
    sarn->SetCameraState(3);
    Frame()->SetNoPlayDataFlag(1);
    EXPECT_EQ(Update(1112).Enabled(), false) << "no recording to play";
    EXPECT_EQ(Update(32948).Enabled(), false);
    EXPECT_EQ(Update(32956).Enabled(), false);
}

// The reticle is drawn over the live picture only while it is on.
TEST_F(SarnFrame, ReticleCommandDrawsTheCentreMark)
{
    OpenCamera();
    CSarnView view(sarn, nullptr);
    view.resize(200, 160);
    view.show();
    Frame()->ShowLiveImage(1, camsim::MakePackedDib(64, 48, 24, 0), 0); // black
    view.OnUpdate(nullptr, 0, nullptr);
    const auto whitePixels = [&view] {
        const QImage shot = view.viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += (shot.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu ? 1 : 0;
        return count;
    };
    EXPECT_EQ(whitePixels(), 0);
    EXPECT_EQ(Update(32978).Check(), 0);
    cameraFrame->OnCommand(32978);
    EXPECT_EQ(Update(32978).Check(), 1);
    EXPECT_GT(whitePixels(), 0);
    cameraFrame->OnCommand(32978);
    EXPECT_EQ(whitePixels(), 0);
}

// ---- recording-parameter files ----

TEST_F(SarnFrame, RecordingFilesApplyOnlyToTheirOwnCamera)
{
    OpenCamera();
    sarn->TableEntry().Cid = "C12";
    sarn->TableEntry().DevType = "ktk5";
    sarn->TableEntry().IpAddress = "10.0.0.2";
    control->SetParam(1, 2010, "6"); // gain
    const testing_support::TempDir dir;
    *services.recFolder = dir.path().string();
    const std::string own = (dir.path() / "own.rec").string();
    AnswerNextFileDialog(own);
    cameraFrame->OnCommand(32901);
    ASSERT_TRUE(std::filesystem::exists(own));
    EXPECT_EQ(mainFrame->BusyCount(), 0);

    control->SetParam(1, 2010, "0");
    NewWrites();
    AnswerNextFileDialog("");
    cameraFrame->OnCommand(32900);
    EXPECT_TRUE(NewWrites().empty()) << "a cancelled load sends nothing";
    EXPECT_EQ(mainFrame->BusyCount(), 0) << "and leaves no busy cursor";

    *services.recFolder = "/elsewhere/";
    AnswerNextFileDialog("");
    cameraFrame->OnCommand(32900);
    EXPECT_EQ(*services.recFolder, "/elsewhere/") << "a cancelled load keeps the start folder";
    AnswerNextFileDialog(own);
    cameraFrame->OnCommand(32900);
    EXPECT_EQ(control->Param(1, 2010), "6") << "the camera's own file is applied";
    EXPECT_EQ(mainFrame->BusyCount(), 0);
    EXPECT_EQ(*services.recFolder, dir.path().string() + "/") << "the next choice starts where this one was read";

    CRecParam other;
    ASSERT_TRUE(other.Read(own));
    other.SetValue(CRecParam::CID, "C13");
    other.SetValue(CRecParam::GAIN, "+12db");
    const std::string otherPath = (dir.path() / "other.rec").string();
    ASSERT_TRUE(other.Write(otherPath));
    NewWrites();
    ui::MessageBoxAnswers boxes;
    AnswerNextFileDialog(otherPath);
    cameraFrame->OnCommand(32900);
    EXPECT_TRUE(NewWrites().empty()) << "another camera's file applies nothing";
    ASSERT_EQ(boxes.Asked().size(), 1u) << "and the user is told";
    EXPECT_NE(boxes.Asked()[0].text.find("C13"), std::string::npos) << boxes.Asked()[0].text;
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

// ---- activation and recording ----

TEST_F(SarnFrame, ArmingAnswersTheBarAndTheLiveGoesOnAgain)
{
    OpenCamera();
    sarn->SetFrameConnected(true);
    mainFrame->imageProtected = false;
    struct Case {
        int armResult;
        bool answer;
        bool failureShown;
    };
    for (const Case& c : {Case{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}}) {
        SCOPED_TRACE(c.armResult);
        arming->armResult = c.armResult;
        control->SetParam(1, 1021, "0");
        ui::MessageBoxAnswers boxes;
        EXPECT_EQ(cameraFrame->ConfirmRecordStart(), c.answer);
        ASSERT_EQ(boxes.Asked().size(), c.failureShown ? 1u : 0u);
        if (c.failureShown) {
            EXPECT_EQ(boxes.Asked()[0].text, "Failed Rec Command");
        }
        EXPECT_EQ(control->Param(1, 1021), "1") << "live on whatever the result";
    }
    arming->recordBlocked = true;
    control->SetParam(1, 1021, "0");
    EXPECT_FALSE(cameraFrame->ConfirmRecordStart());
    EXPECT_EQ(control->Param(1, 1021), "0") << "a refused start arms nothing and leaves the live";
}

TEST_F(SarnFrame, BarChecksBeforeArmingInformAndTheCamerasArmAllTheSame)
{
    OpenCamera();
    mainFrame->imageProtected = false;
    struct Case {
        bool checkOn;
        const char* reason; // empty: the check passes
        bool hidden;
        std::vector<std::string> boxes;
        std::vector<std::string> calls;
    };
    const std::string hideText = "While set for an Automatic segment change, items list hide the segment.";
    for (const Case& c : {Case{false, "", false, {}, {}},
                          {true, "", false, {}, {}},
                          {false, "Camera 2 has no trigger", false, {}, {}},
                          {true, "Camera 2 has no trigger", false, {"Camera 2 has no trigger"}, {}},
                          {true, "Camera 2 has no trigger", true, {"Camera 2 has no trigger", hideText},
                           {"hide segments"}},
                          {false, "", true, {hideText}, {"hide segments"}}}) {
        SCOPED_TRACE(testing::Message() << c.checkOn << " '" << c.reason << "' " << c.hidden);
        arming->preRecordCheck = c.checkOn;
        arming->preRecordReason = c.reason;
        arming->hiddenSegments = c.hidden;
        arming->recordCalls.clear();
        ui::MessageBoxAnswers boxes;
        EXPECT_TRUE(cameraFrame->ConfirmRecordStart()) << "the cameras arm after the notes";
        std::vector<std::string> shown;
        for (const auto& box : boxes.Asked())
            shown.push_back(box.text);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(arming->recordCalls, c.calls);
    }
}

TEST_F(SarnFrame, ViewStartsWithTheLiveSettingOfViewWhenTheBarAllowsIt)
{
    OpenCamera();
    control->SetParam(1, 1065, "0 0 1280 1024 1 0");
    control->SetParam(1, 2004, std::to_string((640 << 16) | 480));
    control->SetParam(1, 3006, std::to_string((320 << 16) | 240));
    arming->writesBeforeView = [this] { return control->Writes().size(); };
    struct Case {
        bool allowed;
        int barResult;
        int answer;
        W writes;
    };
    for (const Case& c : {Case{true, 1, 1, {{1065, "0 0 640 480 1 0"}}},
                          {true, 0, 0, {{1065, "0 0 640 480 1 0"}}},
                          {false, 1, 0, {}}}) {
        SCOPED_TRACE(testing::Message() << c.allowed << " " << c.barResult);
        control->SetParam(1, 1065, "0 0 1280 1024 1 0");
        sarn->RecordTickSample(1);
        sarn->RecordTickSample(0);
        ASSERT_FALSE(sarn->GetTickSamples().empty());
        arming->viewAllowed = c.allowed;
        arming->viewResult = c.barResult;
        arming->recordCalls.clear();
        NewWrites();
        const size_t writesBefore = control->Writes().size();
        EXPECT_EQ(Frame()->StartView(), c.answer);
        // The next recording's size, not the held one's, even in READY.
        EXPECT_EQ(NewWrites(), c.writes);
        if (!c.allowed) {
            EXPECT_TRUE(arming->recordCalls.empty()) << "a refusing bar starts nothing";
            EXPECT_FALSE(sarn->GetTickSamples().empty());
            continue;
        }
        EXPECT_EQ(arming->recordCalls,
                  (std::vector<std::string>{"view all, writes before " + std::to_string(writesBefore + 1)}))
            << "the live setting is written before the cameras go to VIEW";
        EXPECT_TRUE(sarn->GetTickSamples().empty()) << "a new series of tick samples";
    }
}

TEST_F(SarnFrame, EventMarkDisplaySendsThePositionOnlyWithARecording)
{
    OpenCamera();
    const bool before = CBNLightDoc::AppSettings().GetShowFrameMark();
    struct Case {
        const char* noRecording; // 3021
        bool sent;
    };
    for (const Case& c : {Case{"0", true}, {"1", false}}) {
        SCOPED_TRACE(c.noRecording);
        control->SetParam(1, 3021, c.noRecording);
        sarn->SetCurFrame(BlockFrame(0, 42));
        const bool shown = CBNLightDoc::AppSettings().GetShowFrameMark();
        NewWrites();
        EXPECT_TRUE(cameraFrame->OnCommand(kCmdEventMarkDisplay));
        EXPECT_NE(CBNLightDoc::AppSettings().GetShowFrameMark(), shown);
        const W writes = NewWrites();
        ASSERT_EQ(!writes.empty(), c.sent);
        if (c.sent) {
            EXPECT_EQ(writes.back(), (std::pair<int32_t, std::string>{3004, "42"}));
        }
    }
    CBNLightDoc::AppSettings().SetShowFrameMark(before);
}

TEST_F(SarnFrame, BlockBoxesClampTheirFrameIntoTheChosenBlock)
{
    OpenCamera();
    sarn->SetFrameConnected(true);
    sarn->SetBlockList(MultiList({{0, 99}, {0, 49}, {10, 59}}));
    CToolBarkt* bar = bars->MainBar();
    ASSERT_NE(bar, nullptr);
    cameraFrame->UpdateMainFrameBars(true);
    bars->ToolbarSetBlockList(2, sarn->GetBlockList());
    bars->ToolbarSetSliderRange(BlockFrame(0, 0), BlockFrame(2, 59));
    auto* box = BarControlAs<QComboBox>(bar, BarIds::kCurBlock);
    auto* edit = BarControlAs<QLineEdit>(bar, BarIds::kCurFrame);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(box->count(), 3);
    struct Case {
        int choice; // index in the box: the block number less 1
        int32_t frame;
        BlockFrame moved;
        const char* shown;
    };
    for (const Case& c : {Case{1, 80, {1, 49}, "+00000049"},
                          {2, 5, {2, 10}, "+00000010"},
                          {0, 80, {0, 80}, "+00000080"}}) {
        SCOPED_TRACE(testing::Message() << "block " << c.choice + 1 << " frame " << c.frame);
        sarn->SetCurFrame(BlockFrame(0, c.frame));
        box->setCurrentIndex(c.choice);
        EXPECT_TRUE(cameraFrame->OnCommand(BarIds::kCurBlock));
        QCoreApplication::processEvents();
        EXPECT_EQ(sarn->GetCurFrame(), c.moved);
        EXPECT_EQ(edit->text().toStdString(), c.shown);
        EXPECT_TRUE(edit->isEnabled()) << "the frame edits come back";
    }
}

// The active frame's camera becomes the live output (1080); an inactive one
// gives it up. A camera whose live images are switched off (1021) shows them
// through its video output (1079) instead.
TEST_F(SarnFrame, TheActiveFrameTakesTheLiveOutputAndAnInactiveOneStopsIt)
{
    OpenCamera();
    control->SetParam(1, 1021, "1");
    control->SetParam(1, 1080, "0");
    control->SetParam(1, 1079, "0");
    cameraFrame->UpdateMainFrameBars(true);
    EXPECT_EQ(control->Param(1, 1080), "1");
    EXPECT_EQ(control->Param(1, 1079), "0");
    EXPECT_EQ(mainFrame->BusyCount(), 0);
    cameraFrame->UpdateMainFrameBars(false);
    EXPECT_EQ(control->Param(1, 1080), "0");
    EXPECT_EQ(control->Param(1, 1021), "1") << "the live images themselves stay on";

    control->SetParam(1, 1021, "0");
    cameraFrame->UpdateMainFrameBars(true);
    EXPECT_EQ(control->Param(1, 1080), "0");
    EXPECT_EQ(control->Param(1, 1079), "1");
    EXPECT_EQ(mainFrame->BusyCount(), 0);

    control->SetParam(1, 1021, "1");
    control->SetParam(1, 1079, "0");
    sarn->SetInitialized(false);
    EXPECT_EQ(Frame()->SelectLiveOutput(true, true), 0) << "a camera not set up";
    EXPECT_EQ(control->Param(1, 1080), "0");
    EXPECT_EQ(control->Param(1, 1079), "0");
}

TEST_F(SarnFrame, AnActivatedCameraAsksTheMainFrameToSyncWhenItWantsTo)
{
    OpenCamera();
    struct Case {
        bool active;
        bool wanted;
        std::vector<uint32_t> posted;
    };
    for (const Case& c : {Case{true, true, {32945}}, {true, false, {}}, {false, true, {}}}) {
        SCOPED_TRACE(testing::Message() << c.active << " " << c.wanted);
        mainFrame->syncWanted = c.wanted;
        mainFrame->postedCommands.clear();
        cameraFrame->UpdateMainFrameBars(c.active);
        EXPECT_EQ(mainFrame->postedCommands, c.posted);
    }
    sarn->SetNodeNumber(0);
    mainFrame->syncWanted = true;
    mainFrame->postedCommands.clear();
    cameraFrame->UpdateMainFrameBars(true);
    EXPECT_TRUE(mainFrame->postedCommands.empty()) << "a camera that is not connected";
    sarn->SetNodeNumber(1);
}

// The live output coming to a camera: the bar's video output follows it
// unless every camera shows its own, the camera synchronises, and the
// trigger ranges start again.
TEST_F(SarnFrame, LiveOutputSelectionTellsTheBar)
{
    struct Case {
        bool videoSelect, videoOut;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{true, false, {"video 1", "sync 1 node 1", "ranges 0 0 5"}},
                          {true, true, {"sync 1 node 1", "ranges 0 0 5"}},
                          {false, false, {"sync 1 node 1", "ranges 0 0 5"}}}) {
        SCOPED_TRACE(testing::Message() << "VIDEOSEL " << c.videoSelect << " VIDEO_OUT " << c.videoOut);
        settings.videoSelect = c.videoSelect;
        settings.videoOut = c.videoOut;
        OpenCamera();
        arming->liveOutputCalls.clear();
        EXPECT_EQ(Frame()->SelectLiveOutput(true, false), 1);
        EXPECT_EQ(arming->liveOutputCalls, c.calls);
        arming->liveOutputCalls.clear();
        EXPECT_EQ(Frame()->SelectLiveOutput(false, false), 1);
        EXPECT_TRUE(arming->liveOutputCalls.empty()) << "only a selection tells the bar";
        // The next case's settings reach a new frame.
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(SarnFrame, ConnectionSetsTheLivePollingIntervalAndShowsARefusal)
{
    OpenCamera();
    {
        ui::MessageBoxAnswers quiet;
        Frame()->RefreshCameraIdentity();
        EXPECT_TRUE(quiet.Asked().empty());
        EXPECT_EQ(control->Param(1, 1069), "133") << "the application's interval for these cameras";
    }
    control->SetParam(1, 1069, "50");
    control->SetFaults({.refusedParams = {1069}, .silentCodes = {}});
    ui::MessageBoxAnswers answers;
    Frame()->RefreshCameraIdentity();
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "SetLivePolingRate Failed.(133)\n");
    EXPECT_TRUE(sarn->IsInitialized()) << "the connection goes on";
    control->SetFaults({});
}

// A custom-shutter box never stays checked and leaves its shutter combo
// usable; a camera without a custom shutter says so, one with it opens the
// bar's dialog over this camera or over every connected one.
TEST_F(SarnFrame, CustomShutterBoxesOpenTheBarsDialogOrSayWhyNot)
{
    struct Case {
        int box;
        int combo;
        bool onBar;
        const char* customParam; // 2030: negative, no custom shutter
        size_t messages;
        size_t dialogs;
    };
    for (const Case& c : {Case{1374, 1356, false, "-1", 1, 0}, {1375, 1365, true, "-1", 1, 0},
                          {1374, 1356, false, "3", 0, 1}, {1375, 1365, true, "3", 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.box << " with 2030 " << c.customParam);
        OpenCamera();
        control->SetParam(1, 2030, c.customParam);
        // What the shutter texts read besides.
        control->SetParam(1, 2019, "0");
        control->SetParam(1, 2057, "0");
        arming->cameras = {sarn, nullptr};
        arming->shutterDialogs.clear();
        cameraFrame->OnMdiActivate(true);
        QWidget* boxWidget =
            c.onBar ? cameraFrame->GetParamBarControl(c.box) : cameraFrame->GetCameraPanelControl(c.box);
        auto* box = qobject_cast<QAbstractButton*>(boxWidget);
        QWidget* combo = c.onBar ? cameraFrame->GetParamBarControl(c.combo) : cameraFrame->GetCameraPanelControl(c.combo);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(combo, nullptr);
        ui::MessageBoxAnswers answers;
        box->setEnabled(true);
        box->click(); // checks it and reaches the frame
        EXPECT_FALSE(box->isChecked());
        EXPECT_TRUE(combo->isEnabled());
        ASSERT_EQ(answers.Asked().size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(answers.Asked()[0].text, sarn->GetCameraDisplayName() + " cannot use a custom-shutter.");
        }
        ASSERT_EQ(arming->shutterDialogs.size(), c.dialogs);
        if (c.dialogs) {
            const auto& [docs, texts] = arming->shutterDialogs[0];
            EXPECT_EQ(docs, std::vector<CDevCtlDoc*>{sarn}) << "the connected cameras only";
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].shutter, sarn->GetRecShutterSpeed());
            EXPECT_EQ(texts[0].custom, sarn->GetRecShutterVal());
        }
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(SarnFrame, SegmentPopupGreysItsItemWithoutPartitions)
{
    OpenCamera();
    sarn->SetFrameConnected(true);
    QMenu* popup = main->ShownMenus().at(2);
    while (popup->actions().size() < 30)
        popup->addAction("filler");
    Frame()->RebuildSegmentMenu();
    // The camera reports no memory segments: no choices.
    EXPECT_FALSE(popup->actions().at(Frame()->GetSegmentMenuPos())->isEnabled());
    EXPECT_TRUE(popup->actions().at(Frame()->GetSegmentMenuPos() + 1)->isEnabled());
}

// The frame, noting the live-image notices it takes.
class LiveNotedFrame : public CSarnChildFrame {
public:
    using CSarnChildFrame::CSarnChildFrame;
    intptr_t OnLiveFrameMsg(uintptr_t wParam, intptr_t lParam) override
    {
        liveNotices.push_back({wParam, lParam});
        return CSarnChildFrame::OnLiveFrameMsg(wParam, lParam);
    }
    std::vector<std::pair<uintptr_t, intptr_t>> liveNotices;
};

// A step or jump makes its position current: the camera is sent it at once,
// and without live images the frame redraws the picture itself.
TEST_F(SarnFrame, APositionMadeCurrentGoesToTheCamera)
{
    for (const bool liveSwitch : {true, false}) {
        SCOPED_TRACE(liveSwitch);
        settings.liveSwitch = liveSwitch;
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new LiveNotedFrame(d, t, services, settings);
        };
        OpenCamera();
        auto* noted = static_cast<LiveNotedFrame*>(cameraFrame);
        QCoreApplication::processEvents();
        noted->liveNotices.clear();
        NewWrites();
        noted->SetPendingPosition(BlockFrame{0, 42}, *sarn);
        QCoreApplication::processEvents();
        const W writes = NewWrites();
        EXPECT_NE(std::find(writes.begin(), writes.end(), std::pair<int32_t, std::string>{3004, "42"}), writes.end());
        EXPECT_EQ(sarn->GetCurFrame(), (BlockFrame{0, 42}));
        const std::vector<std::pair<uintptr_t, intptr_t>> redraw{{0, -1}};
        EXPECT_EQ(noted->liveNotices, liveSwitch ? decltype(redraw){} : redraw);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// In READY a jump is shown through the camera's live output: the output goes
// on at the position, the frame waits for its live images, and the output
// goes off again.
TEST_F(SarnFrame, ReadyJumpGoesThroughLiveOutputAndBack)
{
    settings.liveSwitch = true;
    OpenCamera();
    control->SetParam(1, 1080, "0");
    NewWrites();
    Frame()->SetPendingPosition(BlockFrame{0, 42}, *sarn);
    const W writes = NewWrites();
    using Write = std::pair<int32_t, std::string>;
    const auto on = std::find(writes.begin(), writes.end(), Write{1080, "1"});
    const auto moved = std::find(on, writes.end(), Write{3004, "42"});
    const auto off = std::find(moved, writes.end(), Write{1080, "0"});
    EXPECT_NE(off, writes.end()) << "output on, the position, output off: " << ::testing::PrintToString(writes);
    EXPECT_EQ(sarn->GetCurFrame(), (BlockFrame{0, 42}));
    EXPECT_FALSE(sarn->IsLiveOn()) << "the live output is off again";

    // Outside READY the position goes to the camera without the live output.
    sarn->SetCameraState(5);
    Frame()->SetPendingPosition(BlockFrame{0, 7}, *sarn);
    const W viewWrites = NewWrites();
    EXPECT_EQ(std::count_if(viewWrites.begin(), viewWrites.end(), [](const auto& w) { return w.first == 1080; }), 0);
    EXPECT_NE(std::find(viewWrites.begin(), viewWrites.end(), std::pair<int32_t, std::string>{3004, "7"}),
              viewWrites.end());
}

// Queued camera errors are shown as the camera reports READY, unless the bar
// holds its frames; then they stay queued for a later READY.
TEST_F(SarnFrame, CameraErrorsWaitWhileTheBarHolds)
{
    ui::MessageBoxAnswers answers;
    const auto errorsShown = [&answers] {
        return std::count_if(answers.Asked().begin(), answers.Asked().end(),
                             [](const auto& asked) { return asked.text.find("Error 406") != std::string::npos; });
    };
    OpenCamera();
    Frame()->QueueCameraError(1, 5, 7, "Error 406");
    control->SetParam(1, 1028, "3");
    arming->hold = true;
    Frame()->OnStatusUpdate(1, 0);
    EXPECT_EQ(errorsShown(), 0);
    EXPECT_FALSE(Frame()->Download().QueuedErrors().empty());
    arming->hold = false;
    Frame()->OnStatusUpdate(1, 0);
    EXPECT_EQ(errorsShown(), 1);
    EXPECT_TRUE(Frame()->Download().QueuedErrors().empty());
}

} // namespace

