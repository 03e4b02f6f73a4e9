// What the bar does to the main window's widgets, its download bookkeeping,
// the preparation of a download's scenes with the save dialog of one scene,
// and its camera cells.

#include "BarFixture.h"
#include "camera/bar/CameraBarControlIds.h"
#include "camera/bar/SarnBarFramePort.h"
#include "camera/bar/SceneSaveDialogPort.h"
#include "camera/docs/CX9Doc.h"
#include "camera/docs/CameraDocSource.h"
#include "docview/CameraMenuCommandIds.h"
#include "camera/download/FakeSceneCamera.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <thread>

using namespace camerabar;

namespace {

using CameraBar = SarnBarHost::CameraBar;

// The main window as the bar reaches it: which controls it has, and what
// was done to them.
struct WindowHost : bartest::RecordingHost {
    bool mainFrame = true;
    bool HasMainFrame() const override { return mainFrame; }
    std::vector<std::string> calls;
    void FocusMainFrame() override { calls.push_back("focus"); }
    void EnableSysMenuClose() override { calls.push_back("close"); }
    CBNLightDoc* active = nullptr;
    CBNLightDoc* ActiveFrameDocument() override { return active; }
    void RefreshActiveFrame() override { calls.push_back("refresh"); }
    bool UpdateFrameMainBars(CBNLightDoc&) override
    {
        calls.push_back("bars");
        return true;
    }
    bool ActivateDocFrame(CBNLightDoc&) override
    {
        calls.push_back("activate");
        return true;
    }
    struct Op {
        CameraBar bar;
        char what; // r reset, c check, t text, e enable
        int32_t id;
        std::string text;
    };
    std::vector<Op> ops;
    bool ResetComboBox(CameraBar bar, int32_t id) override { return Note({bar, 'r', id, {}}); }
    bool SetCheckBox(CameraBar bar, int32_t id, bool checked) override
    {
        return Note({bar, 'c', id, checked ? "1" : "0"});
    }
    bool SetControlText(CameraBar bar, int32_t id, const std::string& text) override
    {
        return Note({bar, 't', id, text});
    }
    bool EnableControl(CameraBar bar, int32_t id) override { return Note({bar, 'e', id, {}}); }
    bool Note(const Op& op)
    {
        ops.push_back(op);
        return true;
    }
    bool autoView = false;
    bool AnyCameraParam1083On() const override { return autoView; }
    const CBNLightDoc* testDoc = nullptr;
    bool IsTestDocument(const CBNLightDoc* doc) const override { return doc != nullptr && doc == testDoc; }
};

// An X9 document whose camera answers what the save dialog reads and
// keeps what the dialog writes back.
class SaveDoc : public CX9Doc {
public:
    int segments = 1;
    int playSegment = 1;
    int GetSegmentCount() const override { return segments; }
    int UsesSegments() const override { return 1; }
    int32_t GetPlaySegment() override { return playSegment; }
    std::string GetRecFrameRateStr() override { return "100"; }
    std::string GetCameraNumberText() override { return "3"; }
    std::string GetNickname() override { return "Left"; }
    int32_t GetRecModeValue() override { return 7; }
    std::vector<std::pair<int32_t, std::vector<int32_t>>> marks;
    int MarkSegments(int32_t code, const std::vector<int32_t>& segments) override
    {
        marks.emplace_back(code, segments);
        return 0;
    }
    int32_t convType = -1;
    void SetDownloadConvType(int32_t type) override { convType = type; }
    std::pair<double, int32_t> autoStart{-1, -1}, autoEnd{-1, -1};
    void SetAutoDloadStart(double seconds, int32_t block) override { autoStart = {seconds, block}; }
    void SetAutoDloadEnd(double seconds, int32_t block) override { autoEnd = {seconds, block}; }
};

// The dialog the tests script: it keeps what it was asked and answers.
struct ScriptedDialog : SceneSaveDialogPort {
    SceneSaveDialogAnswer answer;
    std::vector<SceneSaveDialogRequest> asked;
    SceneSaveDialogAnswer Run(const SceneSaveDialogRequest& request) override
    {
        asked.push_back(request);
        return answer;
    }
};

using Listed = bartest::ListedDocs;

// One block of 150 frames at 100 fps: 0.00 s to 1.49 s.
SBILIST OneBlock()
{
    SBILIST list;
    list.mode = 2;
    list.count = 1;
    SbiBlock block;
    block.number = 0;
    block.first = 0;
    block.last = 149;
    list.blocks = {block};
    return list;
}

class BarWindow : public ::testing::Test {
protected:
    BarWindow() { bar = std::make_unique<CSarnBar>(host); }
    ~BarWindow() override { InstallCameraDocSource(nullptr); }

    // A scene of the X9 camera on node 1, registered with the bar.
    SceneParam& AddScene()
    {
        camera.family = "jcam";
        camera.node = 1;
        bar->SetNodeEntry(kFamilyJCam, 1, doc.get(), nullptr);
        SceneParam scene;
        scene.m_pDoc = &camera;
        scene.m_iRecRate = 100;
        scene.GetBlockList() = OneBlock();
        scene.m_iRecStartFrame = 0;
        scene.m_iRecEndFrame = 149;
        scene.m_dSaveStart = kSceneFromStart;
        scene.m_dSaveEnd = kSceneToEnd;
        scene.m_strOutFolder = "/data";
        scene.m_strCamName = "Left";
        scene.m_strModel = "X9";
        bar->Downloads().SaveList().m_vecScene.push_back(scene);
        return bar->Downloads().SaveList().m_vecScene.back();
    }
    void KeepRange(const char* begin, const char* end)
    {
        host->settings.option.tvrsDownloadRange = 1;
        host->settings.sarn.dloadRangeBeg = begin;
        host->settings.sarn.dloadRangeEnd = end;
        host->settings.sarn.invalidDloadRangeBeg = 0;
        host->settings.sarn.invalidDloadRangeEnd = 0;
    }

    std::shared_ptr<WindowHost> host = std::make_shared<WindowHost>();
    std::unique_ptr<CSarnBar> bar;
    std::shared_ptr<SaveDoc> doc = std::make_shared<SaveDoc>();
    FakeSceneCamera camera;
    ui::MessageBoxAnswers boxes;
};

TEST_F(BarWindow, MainFrameAndActiveFrameRefreshes)
{
    EXPECT_EQ(bar->RefreshMainFrame(false), 1);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(bar->RefreshMainFrame(true), 1);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"focus", "close"}));
    host->mainFrame = false;
    host->calls.clear();
    EXPECT_EQ(bar->RefreshMainFrame(true), 0) << "no main frame";
    EXPECT_TRUE(host->calls.empty());

    // Only a document that uses memory segments has its frame refreshed.
    bar->RefreshActiveCameraFrame();
    EXPECT_TRUE(host->calls.empty()) << "no active frame";
    struct NoSegments : CX9Doc {
        int UsesSegments() const override { return 0; }
    } plain;
    host->active = &plain;
    bar->RefreshActiveCameraFrame();
    EXPECT_TRUE(host->calls.empty()) << "a document without segments";
    host->active = doc.get();
    ASSERT_NE(doc->UsesSegments(), 0);
    bar->RefreshActiveCameraFrame();
    EXPECT_EQ(host->calls, (std::vector<std::string>{"refresh"}));
    EXPECT_EQ(bar->GetActiveDocument(), doc.get());

    host->calls.clear();
    bar->RefreshDocFrame(*doc);
    doc->SetIsActive(1);
    bar->RefreshDocFrame(*doc);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"activate", "bars"}));
}

TEST_F(BarWindow, ClearingTheCameraBarsEmptiesEveryCameraControl)
{
    bar->ClearCameraBars();
    const auto count = [&](CameraBar which, char what) {
        return std::count_if(host->ops.begin(), host->ops.end(),
                             [&](const WindowHost::Op& op) { return op.bar == which && op.what == what; });
    };
    const auto has = [&](CameraBar which, char what, int32_t id, const std::string& text) {
        return std::any_of(host->ops.begin(), host->ops.end(), [&](const WindowHost::Op& op) {
            return op.bar == which && op.what == what && op.id == id && op.text == text;
        });
    };
    for (CameraBar which : {CameraBar::CamCtrl, CameraBar::ParamList, CameraBar::ParamListCtrl, CameraBar::ToolBarKt})
        EXPECT_EQ(count(which, 'r'), 9) << static_cast<int>(which);
    EXPECT_TRUE(has(CameraBar::CamCtrl, 'r', kAllCamerasSettingCombos.back(), ""));
    EXPECT_TRUE(has(CameraBar::ToolBarKt, 'r', kCameraPanelSettingCombos.back(), ""));
    EXPECT_TRUE(has(CameraBar::CamCtrl, 'c', kAllCamerasLowLightCheck, "0"));
    EXPECT_TRUE(has(CameraBar::ParamList, 'c', kAllCamerasLowLightCheck, "0"));
    EXPECT_TRUE(has(CameraBar::ParamListCtrl, 'c', kCameraPanelLowLightCheck, "0"));
    EXPECT_TRUE(has(CameraBar::ParamListCtrl, 'c', kCmdCustomAoi, "0"));
    EXPECT_EQ(count(CameraBar::CamCtrl, 't'), 3);
    EXPECT_TRUE(has(CameraBar::ToolBarKt, 't', kPlaybackFrameSkipEdit, "0")) << "the counter shows 0, not empty";
    EXPECT_TRUE(has(CameraBar::ToolBarKt, 't', kPlaybackCurrentFrameEdit, ""));
    EXPECT_EQ(count(CameraBar::ToolBarKt, 't'), 5);

    host->ops.clear();
    bar->EnableCameraBarItem();
    ASSERT_EQ(host->ops.size(), 1U);
    EXPECT_EQ(host->ops[0].id, kCamCtrlCountdownText);
}

TEST_F(BarWindow, AutoViewWarnsOnlyWithAutomaticDownload)
{
    struct Case {
        bool autoView;
        int autoDownload;
        size_t boxes;
    };
    for (const Case c : {Case{false, 1, 0}, Case{true, 0, 0}, Case{true, 1, 1}}) {
        ui::MessageBoxAnswers answers;
        host->autoView = c.autoView;
        host->settings.sarn.autoDload = c.autoDownload;
        bar->WarnAutoViewWithAutoDownload();
        ASSERT_EQ(answers.Asked().size(), c.boxes) << c.autoView << c.autoDownload;
        if (c.boxes != 0) {
            EXPECT_EQ(answers.Asked()[0].text.rfind("When the auto view function is turning on", 0), 0U);
        }
    }
}

TEST_F(BarWindow, PendingTestDocumentIsTakenOnceAndOnlyWhileItIsATest)
{
    CX9Doc test;
    host->testDoc = &test;
    bar->Wiring().PendingTestDoc = &test;
    EXPECT_EQ(bar->TakePendingTestDoc(), &test);
    EXPECT_EQ(bar->TakePendingTestDoc(), nullptr) << "cleared by the first take";

    bar->Wiring().PendingTestDoc = &test;
    host->testDoc = nullptr; // the test was closed meanwhile
    EXPECT_EQ(bar->TakePendingTestDoc(), nullptr);
    host->testDoc = &test;
    EXPECT_EQ(bar->TakePendingTestDoc(), nullptr) << "cleared although it was no test then";
}

TEST_F(BarWindow, WorkerBusyFollowsTheWorkerFromItsOwnThread)
{
    EXPECT_EQ(CSarnBar::IsWorkerBusy(), 0);
    std::thread([] { CSarnBar::SetWorkerBusy(42); }).join();
    EXPECT_EQ(CSarnBar::IsWorkerBusy(), 1);
    std::thread([] { CSarnBar::SetWorkerBusy(0); }).join();
    EXPECT_EQ(CSarnBar::IsWorkerBusy(), 0);
}

TEST_F(BarWindow, SceneLookupsOfTheRunningSave)
{
    EXPECT_EQ(bar->FindSceneOfDoc(doc.get()), nullptr) << "not registered";
    EXPECT_EQ(bar->GetSavingIdx(doc.get()), -1);
    SceneParam& scene = AddScene();
    scene.m_iSegNo = 1;
    EXPECT_EQ(bar->FindSceneOfDoc(doc.get()), bar->Downloads().SaveList().GetScene(0));
    camera.segment = 2;
    EXPECT_EQ(bar->FindSceneOfDoc(doc.get()), nullptr) << "the camera is at another segment";
}

TEST_F(BarWindow, FramesSeeTheSceneTheirCameraWritesInTheRunningSave)
{
    SarnBarFramePort port(*bar);
    EXPECT_FALSE(port.FindSceneOfDoc(*doc)) << "not registered";
    BlockFrame start, end;
    EXPECT_FALSE(port.GetDocDownloadRange(*doc, start, end)) << "no scene, no range";
    EXPECT_EQ(port.SavingIndexOf(*doc), -1);

    SceneParam& scene = AddScene();
    scene.m_iSegNo = 1;
    scene.m_strOutBase = "/data/Left_1";
    scene.m_ConvType.type = 5;
    std::optional<FrameDownloadScene> seen = port.FindSceneOfDoc(*doc);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->conversionType, 5);
    EXPECT_EQ(seen->outputFolder, "/data");
    EXPECT_EQ(seen->firstOutputFile, "/data/Left_1");
    EXPECT_FALSE(seen->overwrite);
    EXPECT_EQ(port.SavingIndexOf(*doc), -1) << "no save runs";
    bar->Downloads().SaveList().GetScene(0)->m_bOverwrite = 1;
    EXPECT_TRUE(port.FindSceneOfDoc(*doc)->overwrite) << "the dialog shows \"Overwrite save\"";

    // An image sequence writes numbered files: the first is named.
    bar->Downloads().SaveList().GetScene(0)->m_ConvType.type = 2;
    seen = port.FindSceneOfDoc(*doc);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->conversionType, 2);
    EXPECT_EQ(seen->firstOutputFile.rfind("/data/Left_1_00000000.", 0), 0u) << seen->firstOutputFile;

    bar->Downloads().SaveList().m_bSaving = true;
    EXPECT_EQ(port.SavingIndexOf(*doc), 0) << "the first scene of the list is saved";
    camera.segment = 2;
    EXPECT_FALSE(port.FindSceneOfDoc(*doc)) << "the camera is at another segment";
    EXPECT_EQ(port.SavingIndexOf(*doc), -1);
}

TEST_F(BarWindow, DownloadRangeComesFromTheSettingsOrTheDocument)
{
    AddScene();
    doc->SetRangeStart(0.2, 0);
    doc->SetRangeEnd(0.9, 0);
    struct Case {
        const char* what;
        int keep;
        int invalidBegin;
        int invalidEnd;
        const char* begin;
        const char* end;
        int32_t startFrame;
        int32_t endFrame;
    };
    for (const Case c : {
             Case{"option off", 0, 0, 0, "0.5", "1.0", 20, 90},
             Case{"both settings", 1, 0, 0, "0.5", "1.0", 50, 100},
             Case{"begin switched off", 1, 1, 0, "0.5", "1.0", 20, 100},
             Case{"end switched off", 1, 0, 1, "0.5", "1.0", 50, 90},
             Case{"no values set", 1, 0, 0, "", "", 20, 90},
         }) {
        host->settings.option.tvrsDownloadRange = c.keep;
        host->settings.sarn.invalidDloadRangeBeg = c.invalidBegin;
        host->settings.sarn.invalidDloadRangeEnd = c.invalidEnd;
        host->settings.sarn.dloadRangeBeg = c.begin;
        host->settings.sarn.dloadRangeEnd = c.end;
        BlockFrame start{9, 9}, end{9, 9};
        bar->GetDownloadRange(*doc, *bar->Downloads().SaveList().GetScene(0), start, end);
        EXPECT_EQ(start.frame, c.startFrame) << c.what;
        EXPECT_EQ(end.frame, c.endFrame) << c.what;
        EXPECT_EQ(start.block, 0) << c.what;
        EXPECT_EQ(end.block, 0) << c.what;
        // The frames reach the same range through the bar's port.
        BlockFrame portStart{9, 9}, portEnd{9, 9};
        EXPECT_TRUE(SarnBarFramePort(*bar).GetDocDownloadRange(*doc, portStart, portEnd)) << c.what;
        EXPECT_EQ(portStart, start) << c.what;
        EXPECT_EQ(portEnd, end) << c.what;
    }
}

TEST_F(BarWindow, PreparingTheScenesFallsBackToTheRecordingAndTypesOneFormatCamerasAsRecordings)
{
    auto source = std::make_shared<Listed>();
    source->docs = {doc};
    InstallCameraDocSource(source);
    host->settings.videoSave.outputType = 3;
    bar->GetSaveBaseName() = "run";
    struct Case {
        const char* what;
        const char* begin;
        const char* end;
        double start;
        double finish;
    };
    for (const Case c : {
             Case{"inside the recording", "0.5", "1.0", 0.5, 1.0},
             Case{"begin after the recording", "2.0", "1.0", 0.0, 1.0},
             Case{"end before the begin", "0.5", "0.3", 0.5, 1.49},
         }) {
        bar->Downloads().SaveList().m_vecScene.clear();
        AddScene();
        KeepRange(c.begin, c.end);
        EXPECT_EQ(bar->ShowDldlg(), 0);
        const SceneParam& scene = *bar->Downloads().SaveList().GetScene(0);
        ASSERT_EQ(scene.m_vecSaveRange.size(), 1U) << c.what;
        EXPECT_NEAR(scene.m_vecSaveRange[0].first, c.start, 1e-6) << c.what;
        EXPECT_NEAR(scene.m_vecSaveRange[0].second, c.finish, 1e-6) << c.what;
        EXPECT_EQ(scene.m_iSaveStartFrame, static_cast<int32_t>(c.start * 100 + 0.5)) << c.what;
        EXPECT_TRUE(scene.m_bRangeSet) << c.what;
        EXPECT_EQ(scene.m_ConvType.type, 3) << c.what;
        EXPECT_FALSE(scene.GetOutputName().empty()) << c.what;
    }
    EXPECT_TRUE(boxes.Asked().empty()) << "no burst recording";

    camera.saveFormats = 1;
    EXPECT_EQ(bar->ShowDldlg(), 0);
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(0)->m_ConvType.type, 5) << "a camera with one save format";
}

TEST_F(BarWindow, SavingAsAnImageSequencePutsTheImagesInAFolderOfTheirName)
{
    auto dialog = std::make_shared<ScriptedDialog>();
    bar->Wiring().sceneSaveDialog = dialog;
    SceneParam& scene = AddScene();
    doc->segments = 4;
    doc->playSegment = 2;
    dialog->answer = {1, "/data/shot.jpg", 4, 3, 120};
    int32_t filter = 2;
    int64_t frames = 0;
    ASSERT_EQ(bar->ShowSceneSaveDialog(scene, 0, filter, frames), 1);

    ASSERT_EQ(dialog->asked.size(), 1U);
    const SceneSaveDialogRequest& asked = dialog->asked[0];
    EXPECT_EQ(asked.title, "SAVE AS   3-Left(MEM No.2)");
    EXPECT_EQ(asked.filter, 2);
    EXPECT_EQ(asked.defaultExtension, "tvr");
    EXPECT_EQ(asked.recModeValue, 7);
    EXPECT_NEAR(asked.startTime, 0.0, 1e-9) << "the open start is the start frame's time";
    EXPECT_EQ(filter, 4);
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(scene.m_ConvType.type, 3);
    EXPECT_EQ(scene.GetOutputName(), "shot");
    EXPECT_EQ(scene.GetOutputBase(), "/data/shot/shot");
    EXPECT_EQ(doc->GetSaveFolder(), "/data/shot/shot/");
    EXPECT_EQ(doc->GetSaveFileName(), "shot");
    EXPECT_EQ(doc->convType, 3);
    ASSERT_EQ(scene.m_vecSaveRange.size(), 1U);
    EXPECT_TRUE(doc->marks.empty());

    // A recording file keeps its name and extension in the chosen folder.
    dialog->answer = {1, "/data/run.avi", 0, 1, 50};
    ASSERT_EQ(bar->ShowSceneSaveDialog(scene, 0, filter, frames), 1);
    EXPECT_EQ(scene.GetOutputName(), "run.avi");
    EXPECT_EQ(doc->GetSaveFilePath(), "/data/run.avi");
}

TEST_F(BarWindow, CancelLeavesTheSceneAndMarksTheMemorySegment)
{
    auto dialog = std::make_shared<ScriptedDialog>();
    bar->Wiring().sceneSaveDialog = dialog;
    SceneParam& scene = AddScene();
    scene.SetOutputName("kept");
    doc->playSegment = 3;
    int32_t filter = 2;
    int64_t frames = 7;
    EXPECT_EQ(bar->ShowSceneSaveDialog(scene, 0, filter, frames), 0);
    EXPECT_EQ(scene.GetOutputName(), "kept");
    EXPECT_EQ(filter, 2);
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(doc->marks, (std::vector<std::pair<int32_t, std::vector<int32_t>>>{{32, {3}}}));

    // Without a dialog installed nothing is saved either.
    bar->Wiring().sceneSaveDialog = nullptr;
    EXPECT_EQ(bar->ShowSceneSaveDialog(scene, 0, filter, frames), 0);
    EXPECT_EQ(doc->marks.size(), 2U);
}

TEST_F(BarWindow, AutomaticDownloadSettingsWriteTheAutomaticRange)
{
    auto dialog = std::make_shared<ScriptedDialog>();
    bar->Wiring().sceneSaveDialog = dialog;
    SceneParam& scene = AddScene();
    scene.m_dSaveStart = 0.25;
    scene.m_dSaveEnd = 1.0;
    dialog->answer = {1, "/auto/a.tvr", 0, 5, 76};
    int32_t filter = 0;
    int64_t frames = 0;
    ASSERT_EQ(bar->ShowSceneSaveDialog(scene, 1, filter, frames), 1);
    const SceneSaveDialogRequest& asked = dialog->asked.at(0);
    EXPECT_EQ(asked.title, "Auto Download Settings");
    EXPECT_EQ(asked.start.frame, 25) << "rate 100 times 0.25 s";
    EXPECT_EQ(asked.end.frame, 100);
    EXPECT_EQ(doc->autoStart, (std::pair<double, int32_t>{0.25, 0}));
    EXPECT_EQ(doc->autoEnd, (std::pair<double, int32_t>{1.0, 0}));
    EXPECT_EQ(doc->GetRangeStartTime(), 0.0) << "the manual range stays";
}

TEST_F(BarWindow, TheRangeChosenInTheDialogIsTheOneSaved)
{
    auto dialog = std::make_shared<ScriptedDialog>();
    bar->Wiring().sceneSaveDialog = dialog;
    SceneParam& scene = AddScene();
    dialog->answer = {1, "/data/cut.tvr", 1, 5, 31};
    dialog->answer.rangeChosen = true;
    dialog->answer.start = {0, 30};
    dialog->answer.end = {0, 60};
    dialog->answer.startTime = 0.3;
    dialog->answer.endTime = 0.6;
    int32_t filter = 0;
    int64_t frames = 0;
    ASSERT_EQ(bar->ShowSceneSaveDialog(scene, 0, filter, frames), 1);
    EXPECT_DOUBLE_EQ(doc->GetRangeStartTime(), 0.3);
    EXPECT_DOUBLE_EQ(doc->GetRangeEndTime(), 0.6);
    ASSERT_EQ(scene.m_vecSaveRange.size(), 1U);
    EXPECT_DOUBLE_EQ(scene.m_vecSaveRange[0].first, 0.3);
    EXPECT_DOUBLE_EQ(scene.m_vecSaveRange[0].second, 0.6);

    // In the automatic-download settings the chosen range is the automatic one.
    dialog->answer.startTime = kSceneFromStart;
    ASSERT_EQ(bar->ShowSceneSaveDialog(scene, 1, filter, frames), 1);
    EXPECT_EQ(doc->autoStart, (std::pair<double, int32_t>{kSceneFromStart, 0}));
    EXPECT_EQ(doc->autoEnd, (std::pair<double, int32_t>{0.6, 0}));
}

} // namespace
