// The BZ8 camera frame on the simulated camera: its state machine writes
// the document's variable-rate mode (at once, through the camera's WAIT
// phase, or refused), the pair-image commands follow the camera's state
// and its answer, and the BZ2 and BZ5 frames are made as their own classes.

#include "CameraFrameFixture.h"

#include "camera/docs/CBZ2Doc.h"
#include "camera/docs/CBZ5Doc.h"
#include "camera/docs/CBZ8Doc.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/ui/CBZ2ChildFrame.h"
#include "camera/docs/ui/CBZ5ChildFrame.h"
#include "camera/docs/ui/CBZ8ChildFrame.h"
#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/ui/CPZ1ChildFrame.h"
#include "camera/docs/CPZWndMoveDoc.h"
#include "camera/docs/ui/CPZWndMoveChildFrame.h"
#include "controls/ui/ExSlider.h"
#include "docview/FrameNavigation.h"
#include "docview/ui/PlaybarHalf.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

using namespace camframetest;

const char* const kBz8Fixture = "2074 ON\n3074 ON\n2077 1\n3077 1\n2079 OFF\n3078 4 9\n";

class LiveSwitches : public CameraDocHost {
public:
    bool LiveEnabled() const override { return live; }
    bool FullResolutionLiveWanted() const override { return fullResolution; }
    bool IsSegmentLocked() const override { return segmentLocked; }
    void RefreshDocFrame(CDevCtlDoc& /*doc*/) override { ++frameRefreshes; }
    bool live = true;
    bool fullResolution = true;
    bool segmentLocked = false;
    int frameRefreshes = 0;
};

// The frame, noting the parameter-change notices it gets.
class WatchedBz8Frame : public CBZ8ChildFrame {
public:
    WatchedBz8Frame(ui::Document& d, ui::DocTemplate& t, CameraFrameServices s, camsdk::WaitContext wait, Log& log)
        : CBZ8ChildFrame(d, t, std::move(s), {}, std::move(wait)), log_(log)
    {
    }
    intptr_t OnCameraParamChanged(uintptr_t wParam, intptr_t lParam) override
    {
        log_.push_back("changed " + std::to_string(lParam));
        return CBZ8ChildFrame::OnCameraParamChanged(wParam, lParam);
    }

private:
    Log& log_;
};

class Bz8Frame : public CameraFrame {
protected:
    void SetUp() override
    {
        CameraFrame::SetUp();
        makeDocument = [this]() -> std::unique_ptr<ui::Document> {
            auto bz8 = std::make_unique<CBZ8Doc>();
            bz8->SetNodeNumber(1);
            bz8->SetWaitContext(sim.Context());
            bz8->SetControl(&sim.control);
            bz8->SetHost(host);
            return bz8;
        };
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new WatchedBz8Frame(d, t, services, FrameWait(), log);
        };
        sim.camera->SetText(1502, "VIEW");
    }

    // The frame's wait in virtual time: the window's messages, then the
    // camera's, then the test's step; the clock moves 10 ms a round.
    camsdk::WaitContext FrameWait()
    {
        return {[this] { return sim.clock; },
                [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                    const uint32_t start = sim.clock;
                    for (;;) {
                        QCoreApplication::processEvents();
                        sim.camera->Drain();
                        sim.control.DeliverPosted();
                        if (onPump)
                            std::exchange(onPump, nullptr)();
                        if (ready())
                            return true;
                        if (sim.clock - start >= timeoutMs)
                            return false;
                        sim.clock += 10;
                    }
                }};
    }

    CBZ8ChildFrame* Frame() const { return dynamic_cast<CBZ8ChildFrame*>(cameraFrame); }
    CBZ8Doc* Doc() const { return Frame()->GetBz8Document(); }

    // The camera reports the status and the frame hears of it.
    void Report(const std::string& status)
    {
        sim.camera->SetText(1502, status);
        Doc()->UpdateCameraStatus();
        Post(camframe::kMsgStatusUpdate, 1, 0);
        QCoreApplication::processEvents();
    }
    void OpenIn(const std::string& status)
    {
        Open();
        Report(status);
        sim.camera->ClearLog();
        log.clear();
    }
    ui::CommandUpdate Update(uint32_t id)
    {
        ui::CommandUpdate cmd(id);
        EXPECT_TRUE(cameraFrame->OnUpdate(cmd));
        return cmd;
    }

    camdoctest::SimulatedV5Camera sim{kBz8Fixture};
    std::shared_ptr<LiveSwitches> host = std::make_shared<LiveSwitches>();
    std::function<void()> onPump;
};

// ---- the state machine and the variable-rate mode ----

TEST_F(Bz8Frame, StatusReportsMoveTheMachine)
{
    sim.camera->SetText(1502, "Detached");
    Open();
    Report("Detached");
    EXPECT_STREQ(Frame()->States().StateName(), "DISCONNECT");
    struct Step {
        const char* status;
        const char* state;
    };
    for (const Step& s : {Step{"ARM", "ARM_REC"}, Step{"READY", "READY"}, Step{"REC", "READY"}, Step{"LOOP", "PLAY"},
                          Step{"VIEW", "PLAY"}, Step{"READY", "READY"}, Step{"VIEW", "VIEW"}, Step{"WAIT", "VIEW"}}) {
        Report(s.status);
        EXPECT_STREQ(Frame()->States().StateName(), s.state) << "after " << s.status;
    }
}

TEST_F(Bz8Frame, VariableRateModeInReadyIsWrittenAtOnce)
{
    OpenIn("READY");
    const uint32_t before = sim.clock;
    EXPECT_EQ(Doc()->SetRecVarRateMode("ON"), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"2079=ON"});
    EXPECT_LT(sim.clock - before, 1000u);
    EXPECT_STREQ(Frame()->States().StateName(), "READY");
}

TEST_F(Bz8Frame, VariableRateModeInViewWaitsForTheCameraToComeBack)
{
    OpenIn("VIEW");
    const uint32_t before = sim.clock;
    // The camera restarts its live view once the write is in.
    onPump = [this] { Post(camframe::kMsgStatusUpdate, 1, 0); };
    EXPECT_EQ(Doc()->SetRecVarRateMode("ON"), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"2079=ON"});
    EXPECT_LT(sim.clock - before, 1000u);
    EXPECT_STREQ(Frame()->States().StateName(), "VIEW");
}

TEST_F(Bz8Frame, VariableRateModeInViewGivesUpWhenTheCameraStaysAway)
{
    OpenIn("VIEW");
    const uint32_t before = sim.clock;
    EXPECT_EQ(Doc()->SetRecVarRateMode("ON"), 0);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"2079=ON"}) << "the write is not undone";
    EXPECT_GE(sim.clock - before, BzCameraStates::kSettingWaitMs);
    QCoreApplication::processEvents();
    EXPECT_STREQ(Frame()->States().StateName(), "VIEW");
}

TEST_F(Bz8Frame, VariableRateModeIsRefusedWhileTheCameraPlaysOrRecords)
{
    // PLAY is reached from READY only.
    for (const std::vector<std::string>& reports : {std::vector<std::string>{"READY", "PLAY"}, {"ARM"}, {"REC"}}) {
        SCOPED_TRACE(reports.back());
        sim.camera->SetText(2079, "OFF");
        OpenIn(reports.front());
        for (size_t i = 1; i < reports.size(); ++i)
            Report(reports[i]);
        sim.camera->ClearLog();
        EXPECT_EQ(Doc()->SetRecVarRateMode("ON"), 0);
        EXPECT_TRUE(sim.camera->Writes().empty());
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// ---- the pair-image commands ----

struct EnableRow {
    const char* name;
    const char* status;
    const char* recPiv;  // 2074
    const char* playPiv; // 3074
    bool fullResolution;
    bool enabled;
};

void PrintTo(const EnableRow& row, std::ostream* out) { *out << row.name; }

class Bz8PairCommands : public Bz8Frame, public testing::WithParamInterface<EnableRow> {};

TEST_P(Bz8PairCommands, EnabledByStatePivModeAndLiveSwitches)
{
    const EnableRow& row = GetParam();
    sim.camera->SetText(2074, row.recPiv);
    sim.camera->SetText(3074, row.playPiv);
    host->fullResolution = row.fullResolution;
    OpenIn(row.status);
    for (uint32_t id : {kCmdImage1st, kCmdImage2nd})
        EXPECT_EQ(Update(id).Enabled(), std::optional<bool>(row.enabled)) << id;
}

INSTANTIATE_TEST_SUITE_P(
    States, Bz8PairCommands,
    testing::Values(EnableRow{"ViewPiv", "VIEW", "ON", "OFF", true, true},
                    EnableRow{"ViewWithoutPiv", "VIEW", "OFF", "ON", true, false},
                    EnableRow{"ViewWithoutFullResolutionLive", "VIEW", "ON", "ON", false, false},
                    EnableRow{"ReadyWithPivRecording", "READY", "OFF", "ON", true, true},
                    EnableRow{"ReadyWithoutPivRecording", "READY", "ON", "OFF", true, false},
                    EnableRow{"Play", "PLAY", "ON", "ON", true, false},
                    EnableRow{"Arm", "ARM", "ON", "ON", true, false},
                    EnableRow{"Rec", "REC", "ON", "ON", true, false}),
    [](const testing::TestParamInfo<EnableRow>& info) { return info.param.name; });

TEST_F(Bz8Frame, SecondImageIsWrittenCheckedAndAnnounced)
{
    OpenIn("VIEW");
    EXPECT_EQ(Update(kCmdImage1st).Check(), std::optional<int>(1));
    EXPECT_TRUE(cameraFrame->OnCommand(kCmdImage2nd));
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"2077=2"});
    EXPECT_EQ(Update(kCmdImage1st).Check(), std::optional<int>(0));
    EXPECT_EQ(Update(kCmdImage2nd).Check(), std::optional<int>(1));
    EXPECT_FALSE(Doc()->IsImage1stSelected());
    EXPECT_EQ(std::count(log.begin(), log.end(), "changed 2077"), 1);
}

TEST_F(Bz8Frame, RefusedSecondImageKeepsTheFirstAndSendsNoNotice)
{
    OpenIn("VIEW");
    sim.camera->Refuse(2077, 1);
    EXPECT_TRUE(cameraFrame->OnCommand(kCmdImage2nd));
    EXPECT_EQ(Update(kCmdImage1st).Check(), std::optional<int>(1));
    EXPECT_EQ(Update(kCmdImage2nd).Check(), std::optional<int>(0));
    EXPECT_TRUE(Doc()->IsImage1stSelected());
    EXPECT_EQ(std::count(log.begin(), log.end(), "changed 2077"), 0);
}

// ---- positions on the chosen pair image ----

// One block of frames 0..10 whose even frames hold the first image.
SBILIST OnePairBlock()
{
    SBILIST list;
    list.mode = 2;
    SbiBlock block;
    block.number = 0;
    block.first = 0;
    block.last = 10;
    block.refFrame = 4;
    list.blocks.push_back(block);
    list.count = 1;
    return list;
}

TEST_F(Bz8Frame, MovesLandOnTheChosenPairImage)
{
    OpenIn("READY");
    ASSERT_EQ(Doc()->SetRecImageSel("2nd"), 1);
    const SBILIST list = OnePairBlock();
    Doc()->SetBlockList(list);
    Doc()->UpdateBlockFlags(list, [](int16_t, int32_t) { return 1; });
    bars->ToolbarSetSliderRange(BlockFrame(0, 0), BlockFrame(0, 10));
    struct Case {
        const char* name;
        bool fullResolution;
        int32_t asked; // the slider's frame
        int32_t moved; // the frame the document shows
    };
    for (const Case& c : {Case{"second image of a first", true, 4, 5}, Case{"already the second", true, 7, 7},
                          Case{"held inside the block", true, 10, 10}, Case{"pair images not shown", false, 4, 4}}) {
        SCOPED_TRACE(c.name);
        host->fullResolution = c.fullResolution;
        // As the user drags the slider: it moves, then tells its position.
        CExSlider* slider = bars->MainBar()->Half().Slider();
        slider->SetPosition(c.asked);
        emit slider->PositionChanged(c.asked);
        QCoreApplication::processEvents();
        EXPECT_EQ(Doc()->CBNLightDoc::GetCurFrame(), BlockFrame(0, c.moved));
    }
    // A block the document knows no pair order of keeps the bar's frame.
    host->fullResolution = true;
    EXPECT_EQ(bars->RoundFrameNumber(BlockFrame(16, 4)), 4);
    EXPECT_EQ(bars->RoundFrameNumber(BlockFrame(0, 4)), 5);
}

// The step buttons' targets: a pair on (two frames while pair images are
// shown), then onto the chosen image, the time that of the frame landed on.
TEST_F(Bz8Frame, StepTargetsLandOnTheChosenPairImage)
{
    OpenIn("READY");
    const SBILIST list = OnePairBlock();
    Doc()->SetBlockList(list);
    Doc()->SetFirstFrame(BlockFrame(0, 0));
    Doc()->SetLastFrame(BlockFrame(0, 10));
    Doc()->UpdateBlockFlags(list, [](int16_t, int32_t) { return 1; });
    struct Case {
        const char* name;
        const char* image;
        bool fullResolution;
        int32_t from;
        bool forward;
        int32_t to;
    };
    for (const Case& c : {Case{"first image forward", "1st", true, 4, true, 6},
                          Case{"first image back from a second", "1st", true, 5, false, 2},
                          Case{"second image forward from a first", "2nd", true, 4, true, 7},
                          Case{"second image back", "2nd", true, 7, false, 5},
                          Case{"pair images not shown", "2nd", false, 4, true, 5}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Doc()->SetRecImageSel(c.image), 1);
        host->fullResolution = c.fullResolution;
        sim.camera->SetText(3001, "0," + std::to_string(c.from) + ",0");
        const TimedPosition target = c.forward ? Frame()->GetPositionTime2(*Doc()) : Frame()->GetPositionTime(*Doc());
        EXPECT_EQ(target.position, BlockFrame(0, c.to));
        EXPECT_EQ(target.time, GetFrameTime(target.position, *Doc()));
    }
}

// Once the camera is known, the kept pair image follows the camera's.
TEST_F(Bz8Frame, ConnectedCameraDecidesThePairImage)
{
    OpenIn("VIEW");
    for (const auto& [code, first] : {std::pair{"2", false}, {"1", true}, {"0", true}}) {
        SCOPED_TRACE(code);
        sim.camera->SetText(2077, code);
        Frame()->InitCameraSettings();
        EXPECT_EQ(Doc()->IsImage1stSelected(), first);
    }
}

// ---- the release of a long-pressed step button ----

struct StepReleaseRow {
    const char* name;
    bool live;
    bool fullResolution;
    bool streaming;
    bool shown; // the newest live position becomes the current frame
};

class Bz8StepRelease : public Bz8Frame, public testing::WithParamInterface<StepReleaseRow> {};

TEST_P(Bz8StepRelease, AStreamingCameraShowsItsNewestLivePosition)
{
    const StepReleaseRow& row = GetParam();
    sim.camera->SetFullResCapable(true, 8, 4);
    OpenIn("READY");
    Doc()->SetupFullResOnConnect();
    host->live = row.live;
    host->fullResolution = row.fullResolution;
    Doc()->RecordFullResRequest(row.streaming);
    ASSERT_EQ(Doc()->GetFullResRequest() != 0, row.streaming);
    Doc()->SetBlockList(OnePairBlock());
    const BlockFrame before = Doc()->CBNLightDoc::GetCurFrame();
    const BlockFrame live(0, 7);
    Doc()->SetCameraLivePos(live);
    cameraFrame->OnCommand(kCmdStepForwardRelease);
    EXPECT_EQ(Doc()->CBNLightDoc::GetCurFrame(), row.shown ? live : before);
}

INSTANTIATE_TEST_SUITE_P(Rows, Bz8StepRelease,
                         testing::Values(StepReleaseRow{"StreamingWithBothSwitches", true, true, true, true},
                                         StepReleaseRow{"LiveSwitchOff", false, true, true, false},
                                         StepReleaseRow{"FullResolutionSwitchOff", true, false, true, false},
                                         StepReleaseRow{"NotStreaming", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the family's frames ----

TEST_F(Bz8Frame, FamilyFramesAreTheirOwnClassesAndBz2BindsItsDocument)
{
    makeDocument = [this]() -> std::unique_ptr<ui::Document> {
        auto bz2 = std::make_unique<CBZ2Doc>();
        bz2->SetNodeNumber(1);
        bz2->SetWaitContext(sim.Context());
        bz2->SetControl(&sim.control);
        bz2->SetHost(host);
        return bz2;
    };
    makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
        return new CBZ2ChildFrame(d, t, services, {}, FrameWait());
    };
    OpenIn("READY");
    auto* bz2Frame = qobject_cast<CSarnV5ChildFrame*>(cameraFrame);
    ASSERT_NE(bz2Frame, nullptr);
    EXPECT_TRUE(bz2Frame->IsFrameOfClass("CBZ2ChildFrame"));
    EXPECT_TRUE(bz2Frame->IsFrameOfClass("CBZ8ChildFrame")) << "a BZ2 frame is a BZ8 frame";
    EXPECT_EQ(Doc()->SetRecVarRateMode("ON"), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"2079=ON"});

    main->MdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
    makeDocument = [] { return std::make_unique<CBZ5Doc>(); };
    makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
        return new CBZ5ChildFrame(d, t, services);
    };
    Open();
    auto* bz5Frame = qobject_cast<CSarnV5ChildFrame*>(cameraFrame);
    ASSERT_NE(bz5Frame, nullptr);
    EXPECT_TRUE(bz5Frame->IsFrameOfClass("CBZ5ChildFrame"));
    EXPECT_FALSE(bz5Frame->IsFrameOfClass("CBZ8ChildFrame")) << "the BZ5 frame stands beside the BZ8 family";
}

// ---- the PZ frame ----

class Pz1Frame : public Bz8Frame {
protected:
    void SetUp() override
    {
        Bz8Frame::SetUp();
        makeDocument = [this]() -> std::unique_ptr<ui::Document> {
            auto pz = std::make_unique<CPZ1Doc>();
            pz->SetNodeNumber(1);
            pz->SetWaitContext(sim.Context());
            pz->SetControl(&sim.control);
            pz->SetHost(host);
            return pz;
        };
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new CPZ1ChildFrame(d, t, services, {}, FrameWait());
        };
    }
    CPZ1ChildFrame* Pz() const { return qobject_cast<CPZ1ChildFrame*>(cameraFrame); }
    testing_support::TempDir dir;
};

// ---- the window-move frame ----

class PzWindowMoveFrame : public Bz8Frame {
protected:
    void SetUp() override
    {
        Bz8Frame::SetUp();
        makeDocument = [this]() -> std::unique_ptr<ui::Document> {
            auto pz = std::make_unique<CPZWndMoveDoc>();
            pz->SetNodeNumber(1);
            pz->SetWaitContext(sim.Context());
            pz->SetControl(&sim.control);
            pz->SetHost(host);
            return pz;
        };
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new CPZWndMoveChildFrame(d, t, services, {}, FrameWait());
        };
    }
};

struct HalfModeRow {
    const char* name;
    const char* status;
    const char* selection; // 2002
    bool barLocked;
    bool oneShot;
    bool available;
};

class PzHalfMode : public PzWindowMoveFrame, public testing::WithParamInterface<HalfModeRow> {};

TEST_P(PzHalfMode, OnlyAWindowThatFitsTheHalfResolutionInReadyOrView)
{
    const HalfModeRow& row = GetParam();
    sim.camera->SetText(2002, row.selection);
    sim.camera->SetText(2107, "500,OFF,OFF,1,0 0 1280 960 ");
    OpenIn(row.status);
    bar->locked = row.barLocked;
    bar->oneShot = row.oneShot;
    EXPECT_EQ(cameraFrame->IsHalfModeAvailable(), row.available);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PzHalfMode,
    testing::Values(HalfModeRow{"WindowInReady", "READY", "1 500", false, false, true},
                    HalfModeRow{"WindowInView", "VIEW", "1 500", false, false, true},
                    HalfModeRow{"TableSizeThatFits", "READY", "3 500 0 0 0 0 1280 960", false, false, true},
                    HalfModeRow{"TableSizeTooWide", "READY", "3 500 0 0 0 0 2560 960", false, false, false},
                    HalfModeRow{"TableSizeTooHigh", "VIEW", "3 500 0 0 0 0 1280 1920", false, false, false},
                    HalfModeRow{"NoTableSize", "READY", "3 500", false, false, false},
                    HalfModeRow{"Playing", "PLAY", "1 500", false, false, false},
                    HalfModeRow{"Recording", "REC", "1 500", false, false, false},
                    HalfModeRow{"BarLocked", "READY", "1 500", true, false, false},
                    HalfModeRow{"OneShotControl", "VIEW", "1 500", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pz1Frame, NoHalfModeWithoutAMovableWindow)
{
    OpenIn("READY");
    EXPECT_FALSE(cameraFrame->IsHalfModeAvailable());
}

TEST_F(Pz1Frame, LiveResolutionAndWindowGoThroughWaitOnlyInView)
{
    const struct {
        const char* status;
        int32_t id;
        bool cameraComesBack;
        int result;
        bool waitedOut;
    } cases[] = {
        {"VIEW", 1554, true, 1, false},   {"VIEW", 2107, true, 1, false},
        {"VIEW", 1554, false, 0, true},   {"VIEW", 2107, false, 0, true},
        {"READY", 1554, false, 1, false}, {"READY", 2107, false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.id) + (c.cameraComesBack ? " back" : ""));
        OpenIn(c.status);
        ASSERT_NE(Pz(), nullptr);
        const uint32_t before = sim.clock;
        if (c.cameraComesBack)
            onPump = [this] { Post(camframe::kMsgStatusUpdate, 1, 0); };
        const int result = c.id == CPZ1ChildFrame::kLiveResolutionSetting
                               ? Pz()->SetParam1554ThroughStates("ON")
                               : Pz()->States().RequestSetting(c.id, "0 0 0 0 640 480 1");
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(sim.camera->Writes().size(), 1u) << "written once in every case";
        EXPECT_EQ(sim.clock - before >= BzCameraStates::kSettingWaitMs, c.waitedOut);
        QCoreApplication::processEvents();
        EXPECT_STREQ(Pz()->States().StateName(), c.status);
        onPump = nullptr;
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(Pz1Frame, LutCommandsNeedAnEncodingOnTheSideOfTheState)
{
    const struct {
        const char* status;
        const char* recEncoding;  // 2064
        const char* playEncoding; // 3064
        const char* noPlayData;   // 3501
        bool enabled;
    } cases[] = {
        {"VIEW", "LINEAR", "", "1", true},      {"VIEW", "", "TABLE", "0", false},
        {"READY", "", "TABLE", "0", true},      {"READY", "TABLE", "TABLE", "1", false},
        {"READY", "TABLE", "OTHER", "0", false}, {"PLAY", "TABLE", "TABLE", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + c.recEncoding + "/" + c.playEncoding);
        sim.camera->SetText(2064, c.recEncoding);
        sim.camera->SetText(3064, c.playEncoding);
        sim.camera->SetText(3501, c.noPlayData);
        OpenIn(c.status);
        for (uint32_t id : {kCmdLutLoad, kCmdLutSave})
            EXPECT_EQ(Update(id).Enabled(), std::optional<bool>(c.enabled)) << id;
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(Pz1Frame, RefusedLutFileIsToldAndNothingIsWritten)
{
    std::string text = "4095\n";
    for (int i = 0; i < 4096; ++i)
        text += "1\n";
    const std::string path = dir.write("short.txt", text).string();
    OpenIn("VIEW");
    ui::MessageBoxAnswers boxes;
    AnswerNextFileDialog(path);
    EXPECT_TRUE(cameraFrame->OnCommand(kCmdLutLoad));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, win::LoadStringText(IDS_LUT_COUNT));
    EXPECT_TRUE(sim.camera->Writes().empty());
    EXPECT_EQ(mainFrame->BusyCount(), 0) << "the wait cursor ended";
}

TEST_F(Pz1Frame, SavedLutFileHoldsTheCamerasTable)
{
    for (int start = 0; start < 4096; start += 128) {
        std::string piece = std::to_string(start) + ",128,";
        for (int i = 0; i < 128; ++i)
            piece += "5 ";
        sim.camera->SetQueryAnswer(2093, std::to_string(start) + ",128", piece);
    }
    OpenIn("VIEW");
    const std::string path = (dir / "saved.txt").string();
    ui::MessageBoxAnswers boxes;
    AnswerNextFileDialog(path);
    EXPECT_TRUE(cameraFrame->OnCommand(kCmdLutSave));
    EXPECT_TRUE(boxes.Asked().empty());
    std::string expected = "4096\n";
    for (int i = 0; i < 4096; ++i)
        expected += "5\n";
    EXPECT_EQ(testing_support::TempDir::read(path), expected);
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

TEST_F(Pz1Frame, LiveRatioItemsFollowTheLiveResolution)
{
    const struct {
        const char* resolution;
        bool forced;
        bool enabled;
    } cases[] = {
        {"FULL 2560 1920", false, true},
        {"VALUE 640 480", false, false},
        {"FULL 2560 1920", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.resolution) + (c.forced ? " forced" : ""));
        host->fullResolution = c.forced;
        sim.camera->SetText(1121, c.resolution);
        sim.camera->SetText(1131, "1/2");
        OpenIn("VIEW");
        for (uint32_t id : {32888u, 32889u, 32890u})
            EXPECT_EQ(Update(id).Enabled(), std::optional<bool>(c.enabled)) << id;
        if (!c.forced) {
            EXPECT_EQ(Update(32889).Check(), std::optional<int>(1));
        }
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    host->fullResolution = false;
    OpenIn("VIEW");
    EXPECT_TRUE(cameraFrame->OnCommand(32890));
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"1131=1/4"});
}

TEST_F(Pz1Frame, TableEncodingGoesToTheSideOfTheState)
{
    const struct {
        const char* status;
        std::vector<std::string> written;
    } cases[] = {
        {"VIEW", {"2064=TABLE"}},
        {"READY", {"3064=TABLE"}},
        {"PLAY", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        sim.camera->SetText(2064, "NORMAL");
        sim.camera->SetText(3064, "NORMAL");
        OpenIn(c.status);
        EXPECT_TRUE(cameraFrame->OnCommand(kCmdLuminanceTable));
        EXPECT_EQ(sim.camera->Writes(), c.written);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(Pz1Frame, ReferenceLuminanceAndLensItems)
{
    sim.camera->SetText(2094, "START");
    OpenIn("VIEW");
    EXPECT_EQ(Update(kCmdRefLumiStart).Check(), std::optional<int>(1));
    EXPECT_EQ(Update(kCmdRefLumiManual).Check(), std::optional<int>(0));
    EXPECT_EQ(Update(kCmdRefLumiManual).Enabled(), std::optional<bool>(true));
    EXPECT_TRUE(cameraFrame->OnCommand(kCmdRefLumiStart));
    EXPECT_TRUE(sim.camera->Writes().empty()) << "the camera's word already";
    EXPECT_TRUE(cameraFrame->OnCommand(kCmdRefLumiManual));
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"2094=MANUAL"});

    EXPECT_EQ(Update(kCmdLensControl).Check(), std::optional<int>(0));
    EXPECT_TRUE(cameraFrame->OnCommand(kCmdLensControl));
    EXPECT_EQ(Update(kCmdLensControl).Check(), std::optional<int>(1));
    EXPECT_TRUE(cameraFrame->OnCommand(kCmdLensControl));
    EXPECT_EQ(Update(kCmdLensControl).Check(), std::optional<int>(0));
}

TEST_F(Pz1Frame, ReferenceLuminanceDialogByStatus)
{
    const struct {
        const char* status;
        const char* mode;    // 2094
        const char* trigger; // 2063
        bool noneInManual;
        int shown;
        int hidden;
    } cases[] = {
        {"ARM", "MANUAL", "HW EDGE", true, 1, 0},
        {"ARM", "MANUAL", "OFF EDGE", true, 0, 0},
        {"ARM", "FOLLOW", "HW EDGE", true, 0, 0},
        {"REC", "MANUAL", "HW EDGE", true, 0, 1},
        {"REC", "MANUAL", "HW EDGE", false, 0, 0},
        {"VIEW", "MANUAL", "HW EDGE", true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + c.mode + " " + c.trigger);
        sim.camera->SetText(2094, c.mode);
        sim.camera->SetText(2063, c.trigger);
        mainFrame->noneInManual = c.noneInManual;
        OpenIn("READY");
        mainFrame->refLumiShown = 0;
        mainFrame->refLumiHidden = 0;
        Report(c.status);
        EXPECT_EQ(mainFrame->refLumiShown, c.shown);
        EXPECT_EQ(mainFrame->refLumiHidden, c.hidden);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(Pz1Frame, SegmentPopupEndsWithTheCustomItem)
{
    sim.camera->SetText(1563, "16GBx1 8GBx2 CUSTOM");
    OpenIn("READY");
    QMenu* popup = main->ShownMenus().at(2);
    while (popup->actions().size() < 30)
        popup->addAction("filler");
    Pz()->GetPz1Document()->SetInitialized(true);
    Pz()->RebuildMenus();
    QAction* item = popup->actions().at(Pz()->CameraMenuPosition(CSarnV5ChildFrame::kSegmentItem));
    ASSERT_NE(item->menu(), nullptr);
    const QList<QAction*> items = item->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text().toStdString(), "x1");
    EXPECT_EQ(items[1]->text().toStdString(), "x2");
    EXPECT_EQ(items[2]->text().toStdString(), win::LoadStringText(camera::IDS_SEGMENT_CUSTOM_ITEM));
}

TEST_F(Pz1Frame, RecordingDeviceAndCustomPartitionItems)
{
    sim.camera->SetText(1133, "ON");
    sim.camera->SetText(1679, "OFF");
    sim.camera->SetText(1137, "CUSTOM,3,10 20 30");
    OpenIn("VIEW");
    EXPECT_EQ(Update(kCmdMediaRam).Check(), std::optional<int>(0));
    EXPECT_EQ(Update(40096).Check(), std::optional<int>(1)) << "SB-Kor";
    EXPECT_EQ(Update(40096).Enabled(), std::optional<bool>(true));
    EXPECT_EQ(Update(kCmdSegmentCustom).Check(), std::optional<int>(1));
    EXPECT_EQ(Update(kCmdSegmentCustom).Enabled(), std::optional<bool>(false)) << "not idle in READY";

    host->segmentLocked = true;
    for (uint32_t id : {40095u, 40096u, 40097u}) {
        EXPECT_EQ(Update(id).Check(), std::optional<int>(0)) << id;
        EXPECT_EQ(Update(id).Enabled(), std::optional<bool>(false)) << id;
    }
}

TEST_F(Pz1Frame, StorageSaveAndRecordingDeviceGoToTheBar)
{
    OpenIn("VIEW");
    const std::pair<uint32_t, std::string> cases[] = {
        {40095, "device RAM x1"},
        {40096, "device SB-Kor x1"},
        {40097, "device " + win::LoadStringText(camera::IDS_SB_KOR_HIGH) + " x1"},
        {kCmdStorageSave, "storage save"},
        {kCmdSbKorSave, "storage save"},
    };
    for (const auto& [id, expected] : cases) {
        log.clear();
        EXPECT_TRUE(cameraFrame->OnCommand(id)) << id;
        EXPECT_EQ(log, Log{expected}) << id;
    }
}

TEST_F(Pz1Frame, PzPanelLayoutAndNoSdkImageTriggerLevels)
{
    sim.camera->SetText(2063, "OFF EDGE");
    OpenIn("VIEW");
    QWidget* imageTrigger = cameraFrame->GetCameraPanelControl(2347);
    ASSERT_NE(imageTrigger, nullptr);
    EXPECT_TRUE(imageTrigger->isVisibleTo(imageTrigger->window())) << "the PZ layout's row";
    QWidget* baseRow = cameraFrame->GetCameraPanelControl(1927);
    ASSERT_NE(baseRow, nullptr);
    EXPECT_FALSE(baseRow->isVisibleTo(baseRow->window())) << "the base layout's row gives way";
    for (uint32_t id : {40050u, 40051u, 40053u}) {
        sim.camera->ClearLog();
        EXPECT_TRUE(cameraFrame->OnCommand(id)) << id;
        EXPECT_TRUE(sim.camera->Writes().empty()) << id;
    }
}

TEST_F(Pz1Frame, LiveNoticesStopBackInReadyOverAFlaggedPlaySegment)
{
    const struct {
        const char* name;
        const char* list1138; // a list the camera answers: the capability flag
        bool flagged;         // the bar's status bit of the play segment
        bool live;            // the camera's live state (1901)
        const char* status;
        const char* playSegment; // 3500
        bool stopped;
    } cases[] = {
        {"all conditions", "1,4", true, true, "READY", "3", true},
        {"no capability", "", true, true, "READY", "3", false},
        {"segment not flagged", "1,4", false, true, "READY", "3", false},
        {"live off", "1,4", true, false, "READY", "3", false},
        {"not READY", "1,4", true, true, "VIEW", "3", false},
        {"play segment beyond the kept records", "1,4", true, true, "READY", "70", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.camera->SetText(1138, c.list1138);
        sim.camera->SetText(3500, c.playSegment);
        bar->segmentStatusSet = c.flagged;
        OpenIn("PLAY");
        // What the connection sets up: the standard live hooks, the capability.
        Pz()->GetPz1Document()->SelectLiveMode(false);
        Pz()->GetPz1Document()->ReadCapabilityFlag();
        Pz()->GetPz1Document()->SetParamBool(1901, c.live);
        sim.camera->ClearLog();
        log.clear();
        Report(c.status);
        const Log commands = sim.camera->Log();
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "command 10"), c.stopped ? 1 : 0);
        if (std::string(c.list1138).size() > 0 && std::string(c.status) == "READY") {
            const std::string asked = std::string("segment status ") + c.playSegment;
            EXPECT_EQ(std::count(log.begin(), log.end(), asked), 1) << "the bar is asked about the play segment";
        }
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// What the main window's camera controls ask: the black balance, the
// sensor gain, the EST black balance and the connection.
TEST_F(Pz1Frame, CameraControlQuestionsFollowStateLockAndParam1673)
{
    const struct {
        const char* name;
        const char* status;
        const char* playData; // 3501: "0" the recording can be played
        const char* param1673; // what the camera answers for 1673 (empty: none)
        bool capability;
        bool locked;
        bool oneShot;
        bool connected;
        bool blackBalance, sensorGain, est;
    } cases[] = {
        {"VIEW", "VIEW", "1", "", true, false, false, true, true, true, true},
        {"VIEW without capability", "VIEW", "1", "", false, false, false, true, true, false, true},
        {"READY, playable, 1673 answered", "READY", "0", "ON", true, false, false, true, true, false, true},
        {"READY, not playable, 1673 answered", "READY", "1", "ON", true, false, false, true, false, false, false},
        {"READY, not playable, no 1673", "READY", "1", "", true, false, false, true, true, false, false},
        {"PLAY", "PLAY", "0", "", true, false, false, true, false, false, false},
        {"VIEW, main window locked", "VIEW", "1", "", true, true, false, true, false, false, false},
        {"VIEW, one-shot control", "VIEW", "1", "", true, false, true, true, false, false, false},
        {"detached", "Detached", "1", "", true, false, false, false, false, false, false},
    };
    OpenIn("VIEW");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.camera->SetConnected(true);
        sim.camera->SetText(3501, c.playData);
        sim.camera->SetText(1673, c.param1673);
        sim.camera->SetText(1138, c.capability ? "1,1" : "");
        CPZ1Doc* doc = Pz()->GetPz1Document();
        doc->ReadCapabilityFlag();
        doc->UpdateNetworkFlag();
        Report(c.status);
        host->segmentLocked = c.locked;
        bar->oneShot = c.oneShot;
        sim.camera->SetConnected(c.connected);
        EXPECT_EQ(Pz()->IsDocConnected(), c.connected);
        EXPECT_EQ(Pz()->CanCalcBlackBalance(), c.blackBalance);
        EXPECT_EQ(Pz()->CanSetSensorGain(), c.sensorGain);
        EXPECT_EQ(Pz()->CanSetEstBlackBalance(), c.est);
    }
    host->segmentLocked = false;
    bar->oneShot = false;
    sim.camera->SetConnected(true);
    CDevCtrlChildFrame* base = cameraFrame;
    EXPECT_TRUE(base->IsDocConnected()) << "through the frame base";
}

// The frame base answers no to every question.
TEST_F(CameraFrame, CameraControlQuestionsAreNoInTheBase)
{
    Open();
    EXPECT_FALSE(frame->CanCalcBlackBalance());
    EXPECT_FALSE(frame->CanSetSensorGain());
    EXPECT_FALSE(frame->IsDocConnected());
    EXPECT_FALSE(frame->CanSetEstBlackBalance());
}

// The model follows the camera's own highest rate once the camera is known:
// the rate is read before the set-up, the model table after it.
TEST_F(Pz1Frame, ConnectedCameraIsIdentifiedByItsRateAndModelTable)
{
    sim.camera->SetText(1017, "pz4 ");
    sim.camera->SetText(4003, "2,0,1 210000 1280x960,2 50000 640x480");
    sim.camera->SetText(1092, "0:a-1:ff");
    sim.camera->SetText(2077, "2");
    OpenIn("VIEW");
    CPZ1Doc* doc = Pz()->GetPz1Document();
    EXPECT_EQ(doc->GetModelNumber(), 4) << "before: the initial rate";
    EXPECT_EQ(doc->GetCapabilityValue(0), -1);
    Pz()->InitCameraSettings();
    EXPECT_EQ(doc->GetMaxFrameRate(), 210000u);
    EXPECT_EQ(doc->GetModelNumber(), 11);
    EXPECT_EQ(doc->GetSensorWidth(), 1280);
    EXPECT_EQ(doc->GetCapabilityValue(0), 0xa);
    EXPECT_EQ(doc->GetCapabilityValue(1), 0xff);
    EXPECT_EQ(doc->GetCapabilityValue(2), -1);
    EXPECT_FALSE(doc->IsImage1stSelected()) << "the BZ8 set-up ran between";
}

// The bar's relay of the camera's attention end: the frame and the document
// read the camera's segments and recording again.
TEST_F(Pz1Frame, AttentionEndReadsTheCameraAgain)
{
    OpenIn("READY");
    CPZ1Doc* doc = Pz()->GetPz1Document();
    sim.camera->SetText(1069, "4");
    sim.camera->SetText(3501, "0");
    sim.camera->SetText(3500, "3");
    ASSERT_EQ(doc->GetSegmentCount(), 4);
    doc->SelectSegInfo(1);
    doc->SelectSegInfo(2);
    doc->SetInitialized(false);
    host->frameRefreshes = 0;
    static_cast<CameraFrameEvents*>(Pz())->RefreshRecordedState();
    EXPECT_EQ(Pz()->SegmentCount(), 4u);
    EXPECT_EQ(Pz()->PartitionIndex(), doc->FindFactorIndex(4));
    EXPECT_EQ(Pz()->NoPlayDataFlag(), 0) << "the recording can be played";
    EXPECT_EQ(doc->GetSavedSegment(), doc->GetCurrentSegment());
    std::vector<int32_t> cached;
    for (const auto& entry : doc->SegInfoCache())
        cached.push_back(entry.first);
    EXPECT_EQ(cached, std::vector<int32_t>{3}) << "the cache holds the play segment alone";
    EXPECT_TRUE(doc->IsInitialized());
    EXPECT_EQ(host->frameRefreshes, 1);

    sim.camera->SetText(3501, "1");
    static_cast<CameraFrameEvents*>(Pz())->RefreshRecordedState();
    EXPECT_EQ(Pz()->NoPlayDataFlag(), 1);
}

} // namespace

namespace {

// A changed parameter's update runs only where the frame binds one: the
// sensor gain refreshes its combo, the live resolution has none.
TEST_F(Pz1Frame, ParameterUpdatesRunOnlyWhereBound)
{
    OpenIn("VIEW");
    ASSERT_NE(Pz(), nullptr);
    auto* doc = Pz()->GetPz1Document();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(cameraFrame->CallParamUpdate(6201, *doc), 1);
    EXPECT_EQ(cameraFrame->CallParamUpdate(1121, *doc), 0);
    EXPECT_EQ(cameraFrame->CallParamUpdate(9999, *doc), 0) << "an id the frame does not bind";
}

TEST_F(Pz1Frame, ChangedLiveAndSegmentParametersReachTheDocument)
{
    OpenIn("VIEW");
    ASSERT_NE(Pz(), nullptr);
    auto* doc = Pz()->GetPz1Document();
    ASSERT_NE(doc, nullptr);
    sim.camera->SetText(1121, "FULL 640 480");
    EXPECT_EQ(cameraFrame->CallParamHandler(1121, *doc), 1);
    EXPECT_TRUE(doc->IsFullResolutionOn());
    sim.camera->SetText(1121, "VALUE 640 480");
    cameraFrame->CallParamHandler(1121, *doc);
    EXPECT_FALSE(doc->IsFullResolutionOn());

    sim.camera->SetText(1131, "x1");
    EXPECT_EQ(cameraFrame->CallParamHandler(1131, *doc), 1);
    EXPECT_EQ(doc->GetKeptLiveRatio(), "1/1");

    sim.camera->SetText(1138, "2,11 5");
    doc->ReadCapabilityFlag();
    EXPECT_EQ(cameraFrame->CallParamHandler(1138, *doc), 1);
    EXPECT_EQ(doc->GetSegStatus(1), 0x11);
    EXPECT_EQ(doc->GetSegStatus(2), 0x05);

    for (int32_t id : {1653, 1657})
        EXPECT_EQ(cameraFrame->CallParamHandler(id, *doc), 1) << id;
}

} // namespace
