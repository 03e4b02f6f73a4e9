// The fifth-generation camera frame: its menu positions, activation, the
// positions the camera reports, VIEW and recording starts through the bar,
// the setting combos and custom-shutter boxes, and the recording-parameter
// files through a scripted file dialog on the simulated camera.

#include "CameraFrameFixture.h"

#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/ui/CSarnV5ChildFrame.h"
#include "controls/ui/ExSlider.h"
#include "controls/ui/FileDlg2.h"
#include "docview/BlockLists.h"
#include "docview/ChildFrameRules.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/FrameCommandIds.h"
#include "docview/FrameNavigation.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Format.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace {

using namespace camframetest;

// The frame, noting the icons it gives the playback bar's buttons and the
// status updates it runs.
class WatchedV5Frame : public CSarnV5ChildFrame {
public:
    WatchedV5Frame(ui::Document& d, ui::DocTemplate& t, CameraFrameServices s, SarnV5FrameSettings settings, Log& log)
        : CSarnV5ChildFrame(d, t, std::move(s), settings), log_(log)
    {
    }
    intptr_t OnStatusUpdate(uintptr_t wParam, intptr_t lParam) override
    {
        log_.push_back("status update");
        return CSarnV5ChildFrame::OnStatusUpdate(wParam, lParam);
    }

protected:
    void SetToolbarIcon(int iconId, int controlId) override
    {
        log_.push_back("icon " + std::to_string(controlId) + "=" + std::to_string(iconId));
        CSarnV5ChildFrame::SetToolbarIcon(iconId, controlId);
    }

private:
    Log& log_;
};

// A camera whose position updates and block mode the test sees and sets.
class PositionDoc : public ScriptedCameraDoc {
public:
    explicit PositionDoc(Log& log) : ScriptedCameraDoc(log), log_(log) {}
    int UpdateCurFrame(const BlockFrame& p) override
    {
        log_.push_back("position " + std::to_string(p.block) + ":" + std::to_string(p.frame));
        return 1;
    }
    bool HasShutterValue() override { return shutterValue; }
    int GetFactorList(std::vector<std::string>& list) override
    {
        list = factors;
        return 1;
    }
    std::string GetAeSettingText() override { return ae; }
    bool IsImageTriggerOn() override { return imageTrigger; }
    int RefreshStatusAndSegments() override
    {
        SetStatusText(status);
        return 1;
    }
    bool IsMultiChipSelection() override { return multiChip; }
    bool GetParamPlayRange(BlockFrame& start, BlockFrame& end) override
    {
        if (!chipRange)
            return false;
        start = chipRange->first;
        end = chipRange->second;
        return true;
    }
    BlockFrame GetStartFrame() const override { return start; }
    BlockFrame GetEndFrame() const override { return end; }
    bool multiChip = false;
    std::optional<std::pair<BlockFrame, BlockFrame>> chipRange;
    BlockFrame start;
    BlockFrame end;
    void SetMultiBlock(bool on)
    {
        SBILIST list = GetBlockList();
        list.mode = on ? 2 : 0;
        SetBlockList(list);
    }

    bool shutterValue = false;
    std::vector<std::string> factors;
    std::string ae = "OFF FULL LOW";
    bool imageTrigger = false;
    std::string status = "READY";

private:
    Log& log_;
};

class RecBar : public RecordingBar {
public:
    explicit RecBar(Log& log) : RecordingBar(log), log_(log) {}
    bool CheckCamerasBeforeView() override { return viewAllowed; }
    int RunCommand1OnAllCameras() override
    {
        log_.push_back("view all");
        return viewResult;
    }
    int RunCommand2OnAllCameras() override
    {
        log_.push_back("arm all");
        return armResult;
    }
    void StartOneShotControl() override { log_.push_back("one shot"); }
    bool viewAllowed = true;
    int viewResult = 1;
    int armResult = 1;

private:
    Log& log_;
};

class SarnV5Frame : public CameraFrame {
protected:
    void SetUp() override
    {
        CameraFrame::SetUp();
        services.bar = recBar;
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new WatchedV5Frame(d, t, services, settings, log);
        };
        makeDocument = [this] { return std::make_unique<PositionDoc>(log); };
    }
    WatchedV5Frame* V5() const { return static_cast<WatchedV5Frame*>(cameraFrame); }
    PositionDoc* Doc() const { return static_cast<PositionDoc*>(doc); }
    bool Has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    template <typename T>
    T* Control(int id, bool onBar) const
    {
        return qobject_cast<T*>(onBar ? cameraFrame->GetParamBarControl(id) : cameraFrame->GetCameraPanelControl(id));
    }

    SarnV5FrameSettings settings;
    std::shared_ptr<RecBar> recBar = std::make_shared<RecBar>(log);
};

TEST_F(SarnV5Frame, CameraMenuPositionsFollowTheMenuLayout)
{
    struct Case {
        int menuType;
        std::vector<int> positions;
    };
    for (const Case& c : {Case{1, {23, 29, 27, 28, 43}}, Case{2, {8, 14, 12, 13, 28}}, Case{0, {8, 14, 12, 13, 28}}}) {
        SCOPED_TRACE(c.menuType);
        settings.menuType = c.menuType;
        Open();
        std::vector<int> positions;
        for (int item = 0; item < CSarnV5ChildFrame::kMenuItemCount; ++item)
            positions.push_back(V5()->CameraMenuPosition(item));
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(V5()->CameraMenuPosition(CSarnV5ChildFrame::kMenuItemCount), -1);
    }
}

TEST_F(SarnV5Frame, SegmentPopupReplacesTheItemAtTheLayoutsPosition)
{
    struct Case {
        int menuType;
        int position;
    };
    for (const Case& c : {Case{1, 23}, Case{2, 8}}) {
        SCOPED_TRACE(c.menuType);
        settings.menuType = c.menuType;
        Open();
        QMenu* popup = main->ShownMenus().at(2);
        while (popup->actions().size() < 30)
            popup->addAction("filler");
        const int before = static_cast<int>(popup->actions().size());
        Doc()->factors = {"x1", "x2", "x4"};
        V5()->RebuildMenus();
        QAction* item = popup->actions().at(c.position);
        ASSERT_NE(item->menu(), nullptr) << "no popup at " << c.position;
        EXPECT_EQ(item->menu()->actions().size(), 3);
        EXPECT_EQ(popup->actions().size(), before);
    }
}

TEST_F(SarnV5Frame, ActivationWithADisconnectedCameraSetsTheIdleIconsAndAsksNothing)
{
    Open();
    doc->connected = false;
    log.clear();
    V5()->OnMdiActivate(true);
    EXPECT_TRUE(Has("icon 1037=199")) << Join(log);
    EXPECT_TRUE(Has("icon 1112=209"));
    EXPECT_FALSE(Has("status update"));

    doc->connected = true;
    log.clear();
    V5()->OnMdiActivate(true);
    EXPECT_TRUE(Has("status update")) << Join(log);
    EXPECT_FALSE(Has("icon 1037=199"));
}

TEST_F(SarnV5Frame, ReportedPositionsFollowTheBlockMode)
{
    Open();
    doc->SetFrameConnected(true);
    struct Case {
        bool multiBlock;
        uint32_t msg;
        const char* taken; // null: ignored
    };
    for (const Case& c : {Case{false, ui::WM_APP + 3, "position 0:42"}, Case{true, ui::WM_APP + 3, nullptr},
                          Case{true, ui::WM_APP + 12, "position 3:42"}, Case{false, ui::WM_APP + 12, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.msg - ui::WM_APP) + (c.multiBlock ? " multi" : " single"));
        Doc()->SetMultiBlock(c.multiBlock);
        log.clear();
        Post(c.msg, 3, 42);
        if (c.taken) {
            EXPECT_EQ(Join(log), c.taken);
        } else {
            EXPECT_FALSE(Join(log).find("position") != std::string::npos) << Join(log);
        }
    }
}

// The shown camera's marks on its status: a recording of one block takes the
// camera's mark list as its frame marks, one of several blocks its block
// marks; a camera not shown, or not set up, touches neither.
TEST_F(SarnV5Frame, StatusShowsTheRecordingsMarksOfItsBlockMode)
{
    struct Case {
        bool multiBlock;
        bool shown;
        bool initialized;
        bool markList;
    };
    for (const Case& c : {Case{false, true, true, true}, Case{true, true, true, false}, Case{false, false, true, false},
                          Case{false, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << (c.multiBlock ? "multi" : "single") << (c.shown ? " shown" : " hidden")
                                        << (c.initialized ? "" : " not set up"));
        Open();
        doc->SetFrameConnected(c.shown);
        doc->SetInitialized(c.initialized);
        Doc()->SetMultiBlock(c.multiBlock);
        log.clear();
        V5()->OnStatusUpdate(1, 0);
        EXPECT_EQ(Has("mark list"), c.markList) << Join(log);
        EXPECT_EQ(Has("frame marks"), c.markList) << Join(log);
    }
}

// Over several chips the jumps to the start and end take the range the
// camera gives for those chips, or the document's own range without one.
TEST_F(SarnV5Frame, JumpsOverSeveralChipsTakeTheChipsRange)
{
    Open();
    CToolBarkt* bar = cameraFrame->GetMainPlayToolBar();
    ASSERT_NE(bar, nullptr);
    bar->SetSliderRange(BlockFrame(0, 0), BlockFrame(0, 100));
    Doc()->start = BlockFrame(0, 5);
    Doc()->end = BlockFrame(0, 95);
    Doc()->multiChip = true;
    struct Case {
        bool chipRange;
        uint32_t id;
        const char* shown;
    };
    for (const Case& c : {Case{true, 1033, "+00000010"}, Case{true, 1970, "+00000090"}, Case{false, 1969, "+00000005"},
                          Case{false, 1039, "+00000095"}}) {
        SCOPED_TRACE(testing::Message() << c.id << (c.chipRange ? " chip range" : " none"));
        if (c.chipRange)
            Doc()->chipRange = std::pair{BlockFrame(0, 10), BlockFrame(0, 90)};
        else
            Doc()->chipRange.reset();
        bar->ShowPosition(BlockFrame(0, 50));
        EXPECT_TRUE(V5()->OnCommand(c.id));
        EXPECT_EQ(bar->Half().CurFrameText(), c.shown);
    }
}

// Ctrl+Shift+Home/End go to the recording's ends only in READY with play
// data and the shortcut keys on.
TEST_F(SarnV5Frame, JumpsToTheRecordingsEndsNeedAReadyCameraWithPlayData)
{
    struct Case {
        const char* status;
        bool connected;
        bool noPlayData;
        bool shortcutKeys;
        bool enabled;
    };
    const Case cases[] = {
        {"READY", true, false, true, true},  {"READY", true, true, true, false}, {"VIEW", true, false, true, false},
        {"READY", true, false, false, false}, {"READY", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << c.connected << c.noPlayData << c.shortcutKeys);
        services.shortcutKeys = c.shortcutKeys;
        Open();
        Doc()->status = c.status;
        Doc()->RefreshStatusAndSegments();
        doc->connected = c.connected;
        doc->noPlayData = c.noPlayData;
        for (const uint32_t id : {33180u, 33181u}) {
            ui::CommandUpdate cmd(id);
            EXPECT_TRUE(V5()->OnUpdate(cmd));
            EXPECT_EQ(cmd.Enabled().value_or(true), c.enabled) << id;
        }
    }
}

TEST_F(SarnV5Frame, ViewAndRecordingStartThroughTheBar)
{
    Open();
    EXPECT_EQ(V5()->StartView(), 1);
    EXPECT_EQ(V5()->NoPlayDataFlag(), 1);
    recBar->viewResult = 0;
    EXPECT_EQ(V5()->StartView(), 0);
    EXPECT_EQ(V5()->NoPlayDataFlag(), 0);
    recBar->viewAllowed = false;
    log.clear();
    EXPECT_EQ(V5()->StartView(), 0);
    EXPECT_FALSE(Has("view all"));

    struct Case {
        int armResult;
        bool started;
        size_t boxes;
    };
    for (const Case& c : {Case{1, true, 0}, Case{0, false, 0}, Case{3, false, 0}, Case{2, false, 1}}) {
        SCOPED_TRACE(c.armResult);
        mainFrame->imageProtected = false;
        recBar->armResult = c.armResult;
        ui::MessageBoxAnswers boxes;
        EXPECT_EQ(V5()->ConfirmRecordStart(), c.started);
        EXPECT_EQ(V5()->NoPlayDataFlag(), c.started ? 1 : 0);
        EXPECT_EQ(boxes.Asked().size(), c.boxes);
    }
}

// The one-shot control starts only with a save folder that exists; else the
// user is told which folder is wrong.
TEST_F(SarnV5Frame, OneShotControlNeedsAnExistingSaveFolder)
{
    testing_support::TempDir dir;
    struct Case {
        std::string folder;
        bool started;
    };
    for (const Case& c : {Case{dir.path().string(), true}, Case{(dir.path() / "gone").string(), false}, Case{"", false}}) {
        SCOPED_TRACE(c.folder);
        services.oneShotFolder = c.folder;
        Open();
        ui::MessageBoxAnswers boxes;
        log.clear();
        EXPECT_TRUE(V5()->OnCommand(33071));
        EXPECT_EQ(Has("one shot"), c.started) << Join(log);
        ASSERT_EQ(boxes.Asked().size(), c.started ? 0u : 1u);
        if (!c.started) {
            EXPECT_NE(boxes.Asked()[0].text.find("\n" + c.folder + "\n"), std::string::npos) << boxes.Asked()[0].text;
        }
    }
}

// A step of a READY camera that plays its own recording goes to the camera
// at once; no pending position is left for the playback bar.
TEST_F(SarnV5Frame, StepOfAReadyCameraMovesTheCamera)
{
    Open();
    V5()->SetNoPlayDataFlag(0);
    Doc()->SetTickMaster(1);
    const BlockFrame target = GetStepForwardTarget(*Doc()).position;
    log.clear();
    ASSERT_TRUE(V5()->OnCommand(kCmdStepForward));
    EXPECT_TRUE(Has("position " + std::to_string(target.block) + ":" + std::to_string(target.frame))) << Join(log);
}

TEST_F(SarnV5Frame, CustomInTheBarsRateComboChecksItsBoxAndChangesNoCamera)
{
    Open();
    QComboBox* rate = Control<QComboBox>(1362, true);
    ASSERT_NE(rate, nullptr);
    rate->clear();
    rate->addItems({"1000", "2000", "CUSTOM"});
    rate->setCurrentText("CUSTOM");
    log.clear();
    V5()->OnParamControlChanged(1362);
    auto* box = Control<QAbstractButton>(1398, true);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(log.end(), std::find_if(log.begin(), log.end(), [](const std::string& e) {
                  return e.rfind("apply", 0) == 0 || e.rfind("all", 0) == 0;
              })) << Join(log);
    EXPECT_EQ(mainFrame->BusyCount(), 0);

    rate->setCurrentText("2000");
    V5()->OnParamControlChanged(1362);
    EXPECT_TRUE(Has("all 2 2000")) << Join(log);
}

TEST_F(SarnV5Frame, CancelledAeConfirmationRestoresTheCombo)
{
    Open();
    Doc()->imageTrigger = true;
    QComboBox* ae = Control<QComboBox>(1567, false);
    ASSERT_NE(ae, nullptr);
    ae->clear();
    ae->addItems({"OFF FULL LOW", "ON FULL NORMAL"});
    ae->setCurrentText("ON FULL NORMAL");
    ui::MessageBoxAnswers boxes{ui::IDCANCEL};
    log.clear();
    V5()->OnParamControlChanged(1567);
    EXPECT_EQ(ae->currentText(), "OFF FULL LOW");
    EXPECT_FALSE(Has("apply 63 ON FULL NORMAL")) << Join(log);
    EXPECT_EQ(boxes.Asked().size(), 1u);
    EXPECT_TRUE(Doc()->imageTrigger);
}

TEST_F(SarnV5Frame, CustomShutterBoxesEndUncheckedWithTheComboEnabled)
{
    struct Case {
        int box;
        int combo;
        bool onBar;
        bool shutterValue;
        size_t messages;
    };
    for (const Case& c : {Case{1374, 1356, false, false, 1}, Case{1375, 1365, true, false, 1},
                          Case{1374, 1356, false, true, 0}}) {
        SCOPED_TRACE(c.box);
        Open();
        Doc()->shutterValue = c.shutterValue;
        auto* box = Control<QAbstractButton>(c.box, c.onBar);
        QWidget* combo = c.onBar ? cameraFrame->GetParamBarControl(c.combo) : cameraFrame->GetCameraPanelControl(c.combo);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(combo, nullptr);
        ui::MessageBoxAnswers boxes;
        box->setEnabled(true);
        box->click(); // checks it and reaches the frame
        EXPECT_FALSE(box->isChecked());
        EXPECT_TRUE(combo->isEnabled());
        EXPECT_EQ(boxes.Asked().size(), c.messages);
    }
}

// ---- the recording-parameter files on the simulated camera ----

// Notes each enable change of the widgets it watches as "name off" or
// "name on", in the order they come; the slider, which keeps its state in
// its model, is read as the last widget changes.
class EnableWatch : public QObject {
public:
    EnableWatch(Log& log, const CExSlider* slider, const QObject* last) : log_(log), slider_(slider), last_(last) {}
    void Watch(QWidget* w, const std::string& name)
    {
        ASSERT_NE(w, nullptr) << name;
        names_[w] = name;
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::EnabledChange) {
            auto* w = static_cast<QWidget*>(o);
            log_.push_back(names_[o] + (w->isEnabled() ? " on" : " off"));
            if (o == last_)
                log_.push_back(slider_->GetEnabled() ? "slider on" : "slider off");
        }
        return false;
    }

private:
    Log& log_;
    const CExSlider* slider_;
    const QObject* last_;
    std::map<QObject*, std::string> names_;
};

// A block chosen in a box of the playback bar: the bar's boxes of more than
// one block, its frame edits, its slider and the detail button take no
// input while the position moves into the block, and come back after it;
// a box of one block is left as it is.
TEST_F(SarnV5Frame, BlockBoxesLockTheBarWhileThePositionMovesIntoTheBlock)
{
    struct Case {
        const char* name;
        SBILIST list;
        BlockFrame last;
        int choice;
        int32_t frame;
        BlockFrame moved;
        std::vector<std::string> changes;
    };
    const std::vector<std::string> edits = {"cur off", "start off", "end off", "detail off", "slider off"};
    const std::vector<std::string> back = {"cur on", "start on", "end on", "detail on", "slider on"};
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<std::string> multi = {"cur box off", "start box off", "end box off"};
    multi = join(join(multi, edits), {"cur box on", "start box on", "end box on"});
    multi = join(multi, back);
    for (const Case& c : {Case{"three blocks", MultiList({{0, 99}, {0, 49}, {10, 59}}), BlockFrame(2, 59), 1, 80,
                               BlockFrame(1, 49), multi},
                          Case{"three blocks, frame inside", MultiList({{0, 99}, {0, 49}, {10, 59}}),
                               BlockFrame(2, 59), 2, 30, BlockFrame(2, 30), multi},
                          Case{"one block", SingleList(0, 99), BlockFrame(0, 99), 0, 42, BlockFrame(0, 42),
                               join(edits, back)}}) {
        SCOPED_TRACE(c.name);
        Open();
        doc->SetFrameConnected(true);
        doc->SetBlockList(c.list);
        CToolBarkt* bar = bars->MainBar();
        ASSERT_NE(bar, nullptr);
        cameraFrame->UpdateMainFrameBars(true);
        bars->ToolbarSetBlockList(c.list.mode, doc->GetBlockList());
        bars->ToolbarSetSliderRange(BlockFrame(0, 0), c.last);
        auto* box = BarControlAs<QComboBox>(bar, BarIds::kCurBlock);
        ASSERT_NE(box, nullptr);
        QWidget* detail = cameraFrame->GetParamBarControl(1090);
        ASSERT_NE(detail, nullptr);
        detail->setEnabled(true);
        for (int id : {BarIds::kCurFrame, BarIds::kStartFrame, BarIds::kEndFrame})
            EnableBarControl(bar, id, true);
        bar->Half().EnableSlider(true);
        for (int id : {BarIds::kCurBlock, BarIds::kStartBlock, BarIds::kEndBlock})
            BarControlAs<QComboBox>(bar, id)->setEnabled(box->count() > 1);
        QCoreApplication::processEvents();

        Log changes;
        EnableWatch watch(changes, bar->Half().Slider(), detail);
        watch.Watch(box, "cur box");
        watch.Watch(BarControlAs<QComboBox>(bar, BarIds::kStartBlock), "start box");
        watch.Watch(BarControlAs<QComboBox>(bar, BarIds::kEndBlock), "end box");
        watch.Watch(BarControl(bar, BarIds::kCurFrame), "cur");
        watch.Watch(BarControl(bar, BarIds::kStartFrame), "start");
        watch.Watch(BarControl(bar, BarIds::kEndFrame), "end");
        watch.Watch(detail, "detail");

        doc->SetCurFrame(BlockFrame(0, c.frame));
        box->setCurrentIndex(c.choice);
        EXPECT_TRUE(cameraFrame->OnCommand(BarIds::kCurBlock));
        QCoreApplication::processEvents();
        EXPECT_EQ(changes, c.changes) << Join(changes);
        EXPECT_EQ(doc->GetCurFrame(), c.moved);
        EXPECT_EQ(BarControlAs<QLineEdit>(bar, BarIds::kCurFrame)->text().toStdString(),
                  win::FormatString("+%08ld", static_cast<long>(c.moved.frame)));
        EXPECT_EQ(box->isEnabled(), box->count() > 1);
    }
}

class SarnV5RecFiles : public SarnV5Frame {
protected:
    void SetUp() override
    {
        SarnV5Frame::SetUp();
        makeDocument = [this]() -> std::unique_ptr<ui::Document> {
            auto v5 = std::make_unique<CSarnV5Doc>();
            v5->SetNodeNumber(1);
            v5->SetWaitContext(sim.Context());
            v5->SetControl(&sim.control);
            v5->TableEntry().Nickname = "CAM1";
            v5->TableEntry().IpAddress = "10.0.0.5";
            v5->TableEntry().Cid = "0012";
            v5->TableEntry().DevType = "bz5";
            return v5;
        };
        sim.camera->SetText(1502, "READY");
        *services.recFolder = dir.path().string();
    }
    CSarnV5Doc* V5Doc() const { return V5()->GetV5Document(); }

    camdoctest::SimulatedV5Camera sim;
    testing_support::TempDir dir;
};

TEST_F(SarnV5RecFiles, SaveWritesTheCamerasSettingsAndKeepsTheFolder)
{
    Open();
    V5Doc()->UpdateCameraStatus();
    const std::string path = (dir.path() / "cam.rec").string();
    AnswerNextFileDialog(path);
    V5()->OnCommand(32901);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(*services.recFolder, dir.path().string());
    EXPECT_EQ(mainFrame->BusyCount(), 0);

    AnswerNextFileDialog("");
    *services.recFolder = dir.path().string() + "/";
    V5()->OnCommand(32901);
    EXPECT_EQ(*services.recFolder, dir.path().string() + "/") << "a cancelled dialog keeps the folder";
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

TEST_F(SarnV5RecFiles, LoadingAnotherCamerasFileSaysSoAndSendsNothing)
{
    Open();
    V5Doc()->UpdateCameraStatus();
    const std::string gainBefore = sim.camera->Text(2020);
    const std::string path =
        dir.write("other.rec", "[REC_PARAM]\nNICKNAME=CAM2\nIPADDRESS=10.0.0.9\nCID=0099\nDEV_TYPE=bz5\nGAIN=x8\n")
            .string();
    ui::MessageBoxAnswers boxes;
    AnswerNextFileDialog(path);
    V5()->OnCommand(32900);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(sim.camera->Text(2020), gainBefore);
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

TEST_F(SarnV5RecFiles, LoadWhileRecordingChangesNothing)
{
    sim.camera->SetText(1502, "REC");
    Open();
    V5Doc()->UpdateCameraStatus();
    const std::string path =
        dir.write("cam.rec", "[REC_PARAM]\nNICKNAME=CAM1\nIPADDRESS=10.0.0.5\nCID=0012\nDEV_TYPE=bz5\nGAIN=x8\n")
            .string();
    ui::MessageBoxAnswers boxes;
    AnswerNextFileDialog(path);
    V5()->OnCommand(32900);
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

// The camera-parameter files (".prm"): the camera's settings saved as one
// record and its folder kept; loaded back in READY they go to the camera,
// while it records they do not. A file that cannot be written is reported
// and its folder not kept.
TEST_F(SarnV5RecFiles, CameraParameterFilesSaveAndLoadThroughTheDialog)
{
    Open();
    V5Doc()->UpdateCameraStatus();
    const std::string path = (dir.path() / "cam.prm").string();
    *services.paramFolder = "";
    AnswerNextFileDialog(path);
    V5()->OnCommand(32883);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(*services.paramFolder, dir.path().string());
    EXPECT_EQ(mainFrame->BusyCount(), 0);

    ui::MessageBoxAnswers boxes;
    // A folder nothing can be written into.
    AnswerNextFileDialog("/proc/cam.prm");
    *services.paramFolder = "";
    V5()->OnCommand(32883);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("cannot be written"), std::string::npos) << boxes.Asked()[0].text;
    EXPECT_EQ(*services.paramFolder, "");
    EXPECT_EQ(mainFrame->BusyCount(), 0);

    struct Case {
        const char* status;
        bool written;
    };
    for (const Case& c : {Case{"READY", true}, Case{"REC", false}}) {
        SCOPED_TRACE(c.status);
        sim.camera->SetText(1502, c.status);
        V5Doc()->UpdateCameraStatus();
        sim.camera->ClearLog();
        // The settings the simulated camera refuses are listed by the document.
        ui::MessageBoxAnswers refusals;
        AnswerNextFileDialog(path);
        V5()->OnCommand(32882);
        EXPECT_EQ(!sim.camera->Writes().empty(), c.written) << Join(sim.camera->Writes());
        if (!c.written) {
            EXPECT_TRUE(refusals.Asked().empty()) << refusals.Asked()[0].text;
        }
        EXPECT_EQ(mainFrame->BusyCount(), 0);
    }

    sim.camera->SetText(1502, "READY");
    V5Doc()->UpdateCameraStatus();
    sim.camera->ClearLog();
    AnswerNextFileDialog("");
    V5()->OnCommand(32882);
    EXPECT_TRUE(sim.camera->Writes().empty()) << "a cancelled load sends nothing";
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

} // namespace
