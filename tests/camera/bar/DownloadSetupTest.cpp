// The set-up of a download through the save-file dialog of its first scene
// (scripted), the conversion the camera frame is asked for, the questions
// before a download overwrites, and the start of a download of camera
// recordings over cameras with memory segments.

#include "IgnoringFrameEvents.h"
#include "ContSaveFixture.h"
#include "camera/bar/AutoDownloadSetup.h"
#include "camera/bar/SceneSaveDialogPort.h"
#include "camera/docs/CameraFrameEvents.h"
#include "foundation/PathHelpers.h"
#include "foundation/SnapshotName.h"
#include "platform/win/Format.h"
#include "wave/AddinWrappers.h"
#include "wave/WaveDataSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace camerabar;

namespace {

// The camera a download is set up for: two save formats, a frame size and
// positions its range setters write back.
class SetupCamera : public bartest::SegmentCamera {
public:
    SetupCamera(bartest::CallLog& log, const std::string& name) : SegmentCamera(log, 9, name)
    {
        saveFormats_.assign(2, SaveFormat{});
    }
    std::string GetPlayFrameSizeStr() override { return "640x480"; }
    win::BOOL SetStartFrame(const BlockFrame& position) override
    {
        playStart = position;
        return 1;
    }
    win::BOOL SetEndFrame(const BlockFrame& position) override
    {
        playEnd = position;
        return 1;
    }
    int UsesSegments() const override { return camera ? 1 : 0; }
    void SetFormatCount(size_t count) { saveFormats_.assign(count, SaveFormat{}); }
    std::string GetPlayFrameRateStr() override { return playRate; }
    // What a chosen range does to the document, in order.
    void SetRangeUpdate(int32_t on) override { rangeSteps.push_back("update " + std::to_string(on)); }
    void SetRangeStart(double seconds, int32_t block) override
    {
        SegmentCamera::SetRangeStart(seconds, block);
        rangeSteps.push_back("start");
    }
    void SetRangeEnd(double seconds, int32_t block) override
    {
        SegmentCamera::SetRangeEnd(seconds, block);
        rangeSteps.push_back("end");
    }
    void SetV3SaveRange(const BlockFrame& start, const BlockFrame& end) override
    {
        rangeSteps.push_back(win::FormatString("v3 %d:%d-%d:%d", start.block, start.frame, end.block, end.frame));
    }
    bool camera = true;
    std::string playRate = "500";
    std::vector<std::string> rangeSteps;
};

// The save-file dialog: what it was asked, its answer, and what the user
// did to the document meanwhile.
struct ScriptedDialog : SceneSaveDialogPort {
    SceneSaveDialogAnswer answer;
    std::vector<SceneSaveDialogRequest> asked;
    std::function<void()> meanwhile;
    SceneSaveDialogAnswer Run(const SceneSaveDialogRequest& request) override
    {
        asked.push_back(request);
        if (meanwhile)
            meanwhile();
        return answer;
    }
};

// The camera frame's conversion set-up.
struct ConversionFrame : bartest::IgnoringFrameEvents {
    struct Call {
        int32_t kind;
        int32_t second;
        conversion::SizeTable folders;
        bool tvrSaveMode;
    };
    int answer = 1;
    std::vector<Call> calls;
    int PrepareAutoConversion(int32_t kind, int32_t second, const conversion::SizeTable& folders,
                              bool tvrSaveMode) override
    {
        calls.push_back({kind, second, folders, tvrSaveMode});
        return answer;
    }
};

struct SetupHost : bartest::RecordingHost {
    std::string saveFolder;
    std::optional<uint64_t> freeBytes = uint64_t{1} << 40;
    bool autoView = false;
    int clearedJobLists = 0;
    std::vector<bool> parentEnabling;
    CBNLightDoc* active = nullptr;
    std::time_t now = 1798000000;
    std::string SaveFolder() const override { return saveFolder; }
    conversion::VolumeProbe VolumeProbe() const override
    {
        return {[this](const std::string&) { return freeBytes; },
                [](const std::string&) { return conversion::VolumeKind::Other; }};
    }
    bool AnyCameraParam1083On() const override { return autoView; }
    void ClearContConvLists() override { ++clearedJobLists; }
    void SetMessageDlgEnablesParent(bool enables) override { parentEnabling.push_back(enables); }
    CBNLightDoc* ActiveFrameDocument() override { return active; }
    const CBNLightDoc* ActiveDocument() const override { return active; }
    std::time_t Now() const override { return now; }
    // The range a set-up chose, as the main frame and the application take it.
    std::vector<std::pair<BlockFrame, BlockFrame>> toolbarRanges;
    std::vector<std::string> rangeTexts; // "auto|begin|end" or "download|begin|end"
    int invalidBeginCleared = 0;
    void ToolbarSetRange(const BlockFrame& start, const BlockFrame& end) override
    {
        toolbarRanges.emplace_back(start, end);
    }
    void SetSceneTimeTexts(bool automatic, const std::string& begin, const std::string& end) override
    {
        rangeTexts.push_back(std::string(automatic ? "auto" : "download") + "|" + begin + "|" + end);
    }
    void ClearInvalidDloadRangeBeg() override { ++invalidBeginCleared; }
};

// The graph pane of a camera's frame, which a document needs to take wave data.
struct GraphPane : GraphFramePort {
    void UpdateGraphWnd(bool) override {}
    void SetGraphData(const std::vector<WaveDataPtr>&) override {}
    void RestoreGraphPaneSizes() override {}
    void RunGraphDisplaySettings(const std::vector<WaveDataPtr>&) override {}
};
GraphPane pane; // outlives every document of the tests

class DownloadSetup : public ::testing::Test, public bartest::ContSaveFixture {
protected:
    DownloadSetup()
    {
        setupHost->settings = host->settings;
        setupHost->saveFolder = folder.path().string();
        host = setupHost;
        bar = std::make_unique<CSarnBar>(host, Context());
        bar->CreateBarWindow(window);
        bar->Wiring().sceneSaveDialog = dialog;
    }
    std::shared_ptr<SetupCamera> Camera(int32_t node, const std::string& name)
    {
        auto doc = std::make_shared<SetupCamera>(log, name);
        doc->TableEntry().Nickname = name;
        doc->TableEntry().DevType = "bz8";
        doc->TableEntry().Cid = std::to_string(node);
        doc->head = std::to_string(node);
        doc->SetNodeNumber(node);
        frames.push_back(std::make_unique<bartest::StandInFrame>(*bar, log, name));
        source->docs.push_back(doc);
        bar->SetNodeEntry(kFamilyV5, node, doc.get(), frames.back().get(), &frame);
        bar->Family(kFamilyV5).Nodes += 1;
        return doc;
    }
    // The download list holds one scene of the camera, named name.
    void ListScene(SetupCamera& doc, const std::string& name)
    {
        bar->CollectSceneParam({&doc}, bar->Downloads().SaveList(), 1, 32);
        SceneParam& scene = *bar->Downloads().SaveList().GetScene(0);
        scene.m_nFrameBytes = 640 * 480;
        scene.SetOutputName(name);
    }
    std::string Out(const std::string& name) const { return (folder.path() / name).string(); }

    std::shared_ptr<SetupHost> setupHost = std::make_shared<SetupHost>();
    std::shared_ptr<ScriptedDialog> dialog = std::make_shared<ScriptedDialog>();
    ConversionFrame frame;
};

TEST_F(DownloadSetup, FreeSpaceAtTheLimitPassesAndAFailedQueryIsAFailure)
{
    struct Case {
        const char* what;
        std::optional<uint64_t> free;
        uint64_t needed;
        int32_t result;
        const char* message; // the start of the message; "" untouched
    };
    for (const Case c : {
             Case{"exactly the bytes needed", 5000000, 5000000, 1, ""},
             Case{"one byte short", 4999999, 5000000, 0, "There is no sufficient disk availability"},
             Case{"more than 4 GiB needed", uint64_t{1} << 32, (uint64_t{1} << 32) + 1, 0, "There is no sufficient"},
             Case{"the volume cannot be read", std::nullopt, 1, 0, "Failed to get disk capacity."},
         }) {
        setupHost->freeBytes = c.free;
        std::string message;
        EXPECT_EQ(bar->CheckDiskFreeSpace("/data/out", c.needed, message), c.result) << c.what;
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
        if (c.result == 1) {
            EXPECT_TRUE(message.empty()) << c.what;
        }
    }
    setupHost->freeBytes = 1048576;
    std::string message;
    bar->CheckDiskFreeSpace("/data/out", 2 * 1048576, message);
    EXPECT_NE(message.find("Required size : 2.0 MB"), std::string::npos) << message;
    EXPECT_NE(message.find("availability      : 1.0 MB"), std::string::npos) << message;
    setupHost->freeBytes = std::nullopt;
    bar->CheckDiskFreeSpace("/data/out", 1, message);
    EXPECT_EQ(message, "Failed to get disk capacity. The right size calculation cannot be performed.\n/data/out");
}

TEST_F(DownloadSetup, WaveFileAndOutputQuestionsOnlyWithActiveAddinsAndAnItem)
{
    auto cam = Camera(1, "A");
    bar->GetSaveExtension() = "zwf";
    std::ofstream(Out("run.zwf")) << "wave";
    std::ofstream(Out("clip.avi.zwf")) << "wave";
    std::ofstream(Out("done.tvr")) << "data";
    bar->Downloads().SaveList().m_strOutFile = Out("done.tvr");

    // Without camera add-ins nothing is looked at.
    EXPECT_EQ(bar->ConfirmWaveFileOverwrite(Out("run.tvr")), 1);
    EXPECT_EQ(bar->ConfirmOutputOverwrite(), 1);
    EXPECT_TRUE(boxes.Asked().empty());

    auto acq = std::make_shared<addin::AIWAcq>();
    bar->GetCameraAddins().push_back(acq);
    bar->GetAddinCallbacks().push_back({acq, 1, 0, "AD1"});
    EXPECT_EQ(bar->ConfirmWaveFileOverwrite(Out("run.tvr")), 1) << "no active item";
    EXPECT_TRUE(boxes.Asked().empty());

    WaveAddinTables tables;
    cam->SetGraphFrame(&pane);
    cam->AttachWaveDataToDoc(std::make_shared<WaveDataSet>(&tables));
    setupHost->active = cam.get();
    struct Case {
        const char* output;
        const char* wave; // the file asked about; "" when none is asked
        int answer;
        int32_t result;
    };
    for (const Case c : {
             Case{"run.TVR", "run.zwf", ui::IDNO, 0},
             Case{"run.tvr", "run.zwf", ui::IDYES, 1},
             Case{"clip.avi", "clip.avi.zwf", ui::IDNO, 0},
             Case{"other.tvr", "", ui::IDNO, 1},
         }) {
        const size_t before = boxes.Asked().size();
        if (*c.wave != '\0')
            boxes.Push(c.answer);
        EXPECT_EQ(bar->ConfirmWaveFileOverwrite(Out(c.output)), c.result) << c.output;
        if (*c.wave == '\0') {
            EXPECT_EQ(boxes.Asked().size(), before) << c.output;
            continue;
        }
        ASSERT_EQ(boxes.Asked().size(), before + 1) << c.output;
        const ui::MessageBoxRequest& asked = boxes.Asked().back();
        EXPECT_NE(asked.text.find("Wave file : " + Out(c.wave) + "\n"), std::string::npos) << asked.text;
        EXPECT_NE(asked.text.find("May I overwrite?"), std::string::npos) << asked.text;
        EXPECT_EQ(asked.type & 0xF, ui::MB_YESNO) << c.output;
    }

    // The output question waits for the armed add-ins too.
    const size_t before = boxes.Asked().size();
    EXPECT_EQ(bar->ConfirmOutputOverwrite(), 1);
    EXPECT_EQ(boxes.Asked().size(), before) << "add-ins not armed";
    bar->Addins().SetArmed(true);
    boxes.Push(ui::IDNO);
    EXPECT_EQ(bar->ConfirmOutputOverwrite(), 0);
    ASSERT_EQ(boxes.Asked().size(), before + 1);
    EXPECT_EQ(boxes.Asked().back().text, "file '" + Out("done.tvr") + "' already exists.\n Overwrite?.");
    bar->Downloads().SaveList().m_strOutFile = Out("missing.tvr");
    EXPECT_EQ(bar->ConfirmOutputOverwrite(), 1);
}

// A download of one camera now: the dialog's choice of conversion and type
// decides whether the frame is asked; what the frame answers decides
// whether the set-up stands or everything the dialog changed goes back.
TEST_F(DownloadSetup, ConversionChoiceAndTheFrameDecideAndACancelPutsEverythingBack)
{
    struct Case {
        const char* what;
        int32_t autoConv;
        int32_t type;
        int frameAnswer;
        int32_t result;
        bool frameAsked;
    };
    for (const Case c : {
             Case{"no conversion wanted", 0, 5, 1, 1, false},
             Case{"an image type is not converted", 1, 3, 1, 1, false},
             Case{"conversion chosen", 1, 5, 1, 1, true},
             Case{"conversion cancelled", 1, 5, 2, 0, true},
         }) {
        auto cam = Camera(1, "A");
        ListScene(*cam, "before.tvr");
        bar->SetSingleDownloadDoc(cam.get());
        cam->SetRangeStart(0.5, 1);
        cam->SetRangeEnd(1.5, 1);
        cam->SetAutoMode(1);
        setupHost->SetAutoConvChoice(false, 7);
        setupHost->clearedJobLists = 0;
        frame.calls.clear();
        frame.answer = c.frameAnswer;
        bar->AddCameraMessage(*cam, "old line");
        dialog->answer = {1, Out("chosen.tvr"), 0, c.type, 100, c.autoConv};

        EXPECT_EQ(bar->PrepareDownload(bar->Downloads().SaveList(), 0), c.result) << c.what;
        ASSERT_EQ(dialog->asked.size(), 1u) << c.what;
        EXPECT_EQ(dialog->asked[0].autoConv, 7) << c.what << ": the remembered choice opens the box";
        EXPECT_EQ(dialog->asked[0].autoMode, 0) << c.what;
        EXPECT_EQ(cam->GetAutoMode(), 0) << c.what;
        EXPECT_EQ(setupHost->clearedJobLists, c.frameAsked ? 0 : 1) << c.what;
        ASSERT_EQ(frame.calls.size(), c.frameAsked ? 1u : 0u) << c.what;
        const SceneParam& scene = *bar->Downloads().SaveList().GetScene(0);
        if (c.frameAsked) {
            const ConversionFrame::Call& call = frame.calls[0];
            EXPECT_EQ(call.kind, 0) << c.what;
            EXPECT_EQ(call.second, 1) << c.what << ": a download of one camera";
            EXPECT_TRUE(call.tvrSaveMode) << c.what;
            ASSERT_EQ(call.folders.size(), 1u) << c.what;
            EXPECT_EQ(call.folders.begin()->first, folder.path().string() + "/") << c.what;
            EXPECT_GT(call.folders.begin()->second, 100 * 640 * 480) << c.what << ": 100 frames and more";
        }
        if (c.result == 1) {
            EXPECT_EQ(scene.GetOutputName(), c.type == 5 ? "chosen.tvr" : "chosen") << c.what << ": images fill a folder";
            EXPECT_EQ(setupHost->GetAutoConvChoice(false), c.autoConv) << c.what;
            EXPECT_EQ(bar->GetSingleDownloadDoc(), cam.get()) << c.what;
            EXPECT_TRUE(bar->Messages().CameraMessages().empty()) << c.what << ": a download now starts with no lines";
            EXPECT_DOUBLE_EQ(cam->GetRangeStartTime(), 0.0) << c.what << ": the dialog's range";
        } else {
            EXPECT_EQ(scene.GetOutputName(), "before.tvr") << c.what;
            EXPECT_EQ(setupHost->GetAutoConvChoice(false), 7) << c.what;
            EXPECT_EQ(bar->GetSingleDownloadDoc(), nullptr) << c.what;
            EXPECT_DOUBLE_EQ(cam->GetRangeStartTime(), 0.5) << c.what;
            EXPECT_EQ(cam->GetRangeStartBlock(), 1) << c.what;
            EXPECT_DOUBLE_EQ(cam->GetRangeEndTime(), 1.5) << c.what;
            EXPECT_FALSE(bar->Messages().CameraMessages().empty()) << c.what;
        }
        EXPECT_TRUE(boxes.Asked().empty()) << c.what;
        dialog->asked.clear();
        bar->Downloads().SaveList().m_vecScene.clear();
        bar->ClearStatusTexts();
        source->docs.clear();
        bar->RemoveNodeEntry(kFamilyV5, 1);
        bar->SceneCameras().Forget(cam.get());
    }
}

TEST_F(DownloadSetup, CancelInTheDialogRestoresNothingButTheSingleCamera)
{
    auto cam = Camera(1, "A");
    ListScene(*cam, "before.tvr");
    bar->SetSingleDownloadDoc(cam.get());
    setupHost->SetAutoConvChoice(false, 1);
    dialog->answer = {2, Out("chosen.tvr"), 0, 5, 100, 0};
    dialog->meanwhile = [&] { cam->SetRangeStart(3.0, 0); };
    EXPECT_EQ(bar->PrepareDownload(bar->Downloads().SaveList(), 0), 0);
    EXPECT_EQ(bar->GetSingleDownloadDoc(), nullptr);
    EXPECT_DOUBLE_EQ(cam->GetRangeStartTime(), 3.0);
    EXPECT_EQ(setupHost->GetAutoConvChoice(false), 1);
    EXPECT_EQ(setupHost->clearedJobLists, 0);
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(DownloadSetup, AutomaticDownloadWithAutoViewOnAsksAndCancelPutsEverythingBack)
{
    auto cam = Camera(1, "A");
    ListScene(*cam, "before.tvr");
    cam->SetAutoDloadStart(0.25, 2);
    cam->SetAutoDloadEnd(0.75, 2);
    cam->playStart = {2, 10};
    cam->playEnd = {2, 90};
    setupHost->SetAutoConvChoice(true, 1);
    setupHost->SetAutoConvChoice(false, 9);
    setupHost->autoView = true;
    dialog->answer = {1, Out("auto.tvr"), 0, 5, 100, 0};
    // The user's range reaches the document's positions while the dialog runs.
    dialog->meanwhile = [&] {
        cam->playStart = {0, 0};
        cam->playEnd = {0, 5};
    };

    boxes.Push(ui::IDCANCEL);
    EXPECT_EQ(bar->PrepareDownload(bar->Downloads().SaveList(), 1), 0);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "\"Auto Download\" and \"Auto View\" cannot be used simultaneously.\n"
                                     "Do you trun off \"Auto View\" and use \"Auto Download\" ?");
    EXPECT_EQ(boxes.Asked()[0].type & 0xF, ui::MB_OKCANCEL);
    EXPECT_EQ(dialog->asked.at(0).autoMode, 1);
    EXPECT_DOUBLE_EQ(cam->GetAutoDloadStartTime(), 0.25);
    EXPECT_EQ(cam->GetAutoDloadStartBlock(), 2);
    EXPECT_DOUBLE_EQ(cam->GetAutoDloadEndTime(), 0.75);
    EXPECT_EQ(cam->playStart, (BlockFrame{2, 10}));
    EXPECT_EQ(cam->playEnd, (BlockFrame{2, 90}));
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(0)->GetOutputName(), "before.tvr");
    EXPECT_EQ(setupHost->GetAutoConvChoice(true), 1);

    // OK keeps what the dialog chose.
    boxes.Push(ui::IDOK);
    EXPECT_EQ(bar->PrepareDownload(bar->Downloads().SaveList(), 1), 1);
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(0)->GetOutputName(), "auto.tvr");
    EXPECT_EQ(setupHost->GetAutoConvChoice(true), 0);
    EXPECT_EQ(cam->playStart, (BlockFrame{0, 0}));
    EXPECT_EQ(setupHost->GetAutoConvChoice(false), 9) << "the single camera's choice is apart";

    // Without "Auto View" nothing is asked.
    setupHost->autoView = false;
    EXPECT_EQ(bar->PrepareDownload(bar->Downloads().SaveList(), 1), 1);
    EXPECT_EQ(boxes.Asked().size(), 2u);
}

// File > Auto Download...: the bar's scenes are named in the folder and
// confirmed in the save-file dialog of the automatic download; only then
// does the bar keep them and arm.
TEST_F(DownloadSetup, AutoDownloadArmsOnlyWhenItsSettingsAreConfirmed)
{
    struct Case {
        const char* what;
        bool settingsStep;
        int answer; // the dialog's result; -1: not asked
        bool armed;
        const char* sceneName; // the bar's scene afterwards
    };
    for (const Case c : {
             Case{"confirmed", true, 1, true, "auto.tvr"},
             Case{"cancelled in the dialog", true, 2, false, "before.tvr"},
             Case{"without the settings step", false, -1, false, "before.tvr"},
         }) {
        SCOPED_TRACE(c.what);
        bar = std::make_unique<CSarnBar>(host, Context());
        bar->CreateBarWindow(window);
        bar->Wiring().sceneSaveDialog = dialog;
        dialog->asked.clear();
        auto cam = Camera(1, "A");
        ContDownloadParam scenes;
        bar->CollectSceneParam({cam.get()}, scenes, 1, 32);
        ASSERT_EQ(scenes.GetSceneCount(), 1);
        scenes.GetScene(0)->SetOutputName("before.tvr");
        bar->AssignSceneList(scenes.m_vecScene);
        bar->GetSaveBaseName() = "Run";
        bar->GetSaveExtension() = "tvr";
        std::ofstream(Out("Run.tvr")) << "taken";
        dialog->answer = {c.answer, Out("auto.tvr"), 0, 5, 100, 0};

        EXPECT_EQ(SetUpAutoDownload(*bar, folder.path().string(), c.settingsStep), c.armed);
        EXPECT_EQ(bar->Downloads().IsAutoArmed(), c.armed);
        EXPECT_EQ(dialog->asked.size(), c.answer < 0 ? 0u : 1u);
        if (!dialog->asked.empty()) {
            EXPECT_EQ(dialog->asked[0].autoMode, 1);
        }
        EXPECT_NE(bar->GetSaveBaseName(), "Run") << "a free name in the folder";
        ASSERT_EQ(bar->Downloads().Scenes().size(), 1u);
        EXPECT_EQ(bar->Downloads().Scenes()[0].GetOutputName(), c.sceneName);
        source->docs.clear();
        frames.clear();
    }
}

TEST_F(DownloadSetup, NothingToDownloadWithoutAnActiveCameraDocument)
{
    auto cam = Camera(1, "A");
    ListScene(*cam, "kept.tvr");
    EXPECT_EQ(bar->StartAutoDownload(), 0) << "no active document";
    cam->camera = false;
    setupHost->active = cam.get();
    EXPECT_EQ(bar->StartAutoDownload(), 0) << "not a camera document";
    EXPECT_TRUE(dialog->asked.empty());
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(0)->GetOutputName(), "kept.tvr");
    EXPECT_EQ(host->MainFrame()->BusyCount(), 0);
    EXPECT_EQ(setupHost->parentEnabling, (std::vector<bool>{false, false}));
}

TEST_F(DownloadSetup, OneCameraIsSetUpInTheDialogAndACancelKeepsThePreviousList)
{
    auto a = Camera(1, "A");
    auto b = Camera(2, "B");
    ListScene(*b, "earlier.tvr");
    bar->SetSingleDownloadDoc(a.get());
    dialog->answer = {2, Out("a.tvr"), 0, 5, 100, 0};
    EXPECT_EQ(bar->StartAutoDownload(), 0);
    ASSERT_EQ(dialog->asked.size(), 1u);
    EXPECT_EQ(dialog->asked[0].document, a.get()) << "that camera alone";
    EXPECT_EQ(dialog->asked[0].autoMode, 0);
    ASSERT_EQ(bar->Downloads().SaveList().GetSceneCount(), 1);
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(0)->GetOutputName(), "earlier.tvr");
    EXPECT_EQ(host->MainFrame()->BusyCount(), 0);

    bar->SetSingleDownloadDoc(a.get());
    dialog->answer.result = 1;
    EXPECT_EQ(bar->StartAutoDownload(), 1);
    ASSERT_EQ(bar->Downloads().SaveList().GetSceneCount(), 1);
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(0)->GetOutputName(), "a.tvr");
    EXPECT_EQ(bar->Downloads().SaveList().IsSaving(), 1);
    EXPECT_EQ(bar->IsSingleDownload(), 1);
    EXPECT_EQ(bar->Downloads().DownloadDoc(), a.get());
}

TEST_F(DownloadSetup, SeveralCamerasGoToTheDownloadDialog)
{
    auto a = Camera(1, "A");
    auto b = Camera(2, "B");
    setupHost->settings.program.dlDispType = 1;
    EXPECT_EQ(bar->StartAutoDownload(), 1);
    EXPECT_TRUE(dialog->asked.empty());
    EXPECT_EQ(bar->Downloads().SaveList().GetSceneCount(), 2);
    EXPECT_EQ(bar->IsSingleDownload(), 0);
    EXPECT_EQ(bar->Downloads().DownloadDoc(), nullptr);
    EXPECT_EQ(bar->Downloads().SaveList().IsSaving(), 0);
}

// One-shot control names every output from the time of the call without a
// question; a second call in the same second has the same time text, yet
// never writes over the first one's outputs.
TEST_F(DownloadSetup, OneShotNamesFromTheTimeAndASecondCallInTheSameSecondIsNumbered)
{
    setupHost->settings.zevedUduv.enable = 1;
    ASSERT_EQ(bar->StartOneShotControl(), 1);
    host->SetOneShotRunning(false);
    setupHost->settings.videoSave.outputType = 3;
    auto a = Camera(1, "A");
    auto b = Camera(2, "B");
    b->SetFormatCount(1);
    const std::string time = FormatTimeT(setupHost->now, "%y%m%d%H%M%S");

    bar->StartAutoDownload();
    const ContDownloadParam first = bar->Downloads().SaveList();
    ASSERT_EQ(first.GetSceneCount(), 2);
    EXPECT_TRUE(dialog->asked.empty());
    EXPECT_EQ(first.GetScene(0)->m_ConvType.type, 3);
    EXPECT_EQ(first.GetScene(1)->m_ConvType.type, 5) << "a camera with one save format";
    for (int i = 0; i < 2; ++i) {
        const SceneParam& scene = *first.GetScene(i);
        const std::string name = time + "_" + scene.GetNameStem(std::string(), true) + ".tvr";
        EXPECT_EQ(scene.GetOutputName(), name);
        EXPECT_EQ(scene.GetOutputBase(), Out(name));
    }

    bar->StartAutoDownload();
    const ContDownloadParam& second = bar->Downloads().SaveList();
    ASSERT_EQ(second.GetSceneCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const std::string& name = first.GetScene(i)->GetOutputName();
        EXPECT_EQ(second.GetScene(i)->GetOutputName(), name.substr(0, name.size() - 4) + "-N001.tvr");
    }
    EXPECT_EQ(bar->Downloads().AutoList().GetScene(0)->GetOutputName(), first.GetScene(0)->GetOutputName())
        << "the list before is kept aside";

    // A file left by an earlier run is not written over either.
    bar->Downloads().SaveList().m_vecScene.clear();
    const std::string taken = first.GetScene(0)->GetOutputName();
    std::ofstream(Out(taken)) << "earlier";
    bar->StartAutoDownload();
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(0)->GetOutputName(), taken.substr(0, taken.size() - 4) + "-N001.tvr");
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(1)->GetOutputName(), first.GetScene(1)->GetOutputName());
}

TEST_F(DownloadSetup, RunningOneShotControlNamesAfterEachCamerasOneShotFile)
{
    setupHost->settings.zevedUduv.enable = 1;
    setupHost->settings.zevedUduv.convType = 4;
    const std::string shots = (folder.path() / "shots").string();
    setupHost->settings.zevedUduv.saveFolder = shots;
    ASSERT_EQ(bar->StartOneShotControl(), 1);
    auto a = Camera(1, "A");
    auto b = Camera(2, "B");
    b->SetFormatCount(1);
    a->PrepareOneShotSave(shots + "/", 4, 0);
    b->PrepareOneShotSave(shots + "/", 4, 0);

    bar->StartAutoDownload();
    const ContDownloadParam& list = bar->Downloads().SaveList();
    ASSERT_EQ(list.GetSceneCount(), 2);
    EXPECT_EQ(list.GetScene(0)->m_ConvType.type, 4) << "JPEG";
    EXPECT_EQ(list.GetScene(1)->m_ConvType.type, 5);
    for (int i = 0; i < 2; ++i) {
        const SceneParam& scene = *list.GetScene(i);
        const std::string& path = (i == 0 ? a : b)->OneShotRecord().Text7;
        EXPECT_EQ(scene.GetOutputBase(), path);
        EXPECT_EQ(scene.GetOutputName(), std::filesystem::path(path).filename().string());
        EXPECT_EQ(scene.m_strOutFolder, shots);
        EXPECT_DOUBLE_EQ(scene.m_dSaveStart, 0.0);
        EXPECT_DOUBLE_EQ(scene.m_dSaveEnd, 0.0);
        EXPECT_EQ(scene.m_iSaveEndFrame, 0);
    }
}

// The range the dialog leaves is turned into positions at the document's
// rate and applied: the automatic download's range alone, or the save range
// with the playback toolbar, the application's texts and the V3 camera's
// own range, all inside one range update.
TEST_F(DownloadSetup, TheChosenRangeReachesTheDocumentTheToolbarAndTheApplication)
{
    struct Case {
        const char* what;
        int32_t mode;
        int tvrsRange;
        int kind;
        double endTime;
        std::vector<std::string> steps; // from the first range update on
        std::vector<std::pair<BlockFrame, BlockFrame>> toolbar;
        std::vector<std::string> texts;
        int beginCleared;
    };
    const BlockFrame start{1, 250};
    const BlockFrame end{1, 750};
    const std::vector<std::string> saveSteps = {"update 1", "start", "end", "update 0"};
    const Case cases[] = {
        {"a download at the play rate", 0, 0, 9, 1.5, saveSteps, {{start, end}}, {}, 0},
        {"a V3 camera keeps its own range too", 0, 0, 18, 1.5,
         {"update 1", "start", "end", "v3 1:250-1:750", "update 0"}, {{start, end}}, {}, 0},
        {"a kept download range: the play range shows and the texts are kept", 0, 1, 18, 1.5, saveSteps,
         {{{2, 10}, {2, 90}}}, {"download|0.500000|1.500000"}, 1},
        {"the automatic download's range", 1, 1, 9, 1.5, {}, {}, {"auto|0.500000|1.500000"}, 0},
        {"the automatic download to the end", 1, 0, 9, 1073.7418235, {}, {}, {"auto|0.500000|---"}, 0},
        {"a kept download range to the end keeps no end text", 0, 1, 18, 1073.7418235, saveSteps,
         {{{2, 10}, {2, 90}}}, {"download|0.500000|"}, 1},
    };
    for (const Case& c : cases) {
        auto cam = Camera(1, "A");
        cam->kind = c.kind;
        cam->playStart = {2, 10};
        cam->playEnd = {2, 90};
        ListScene(*cam, "before.tvr");
        setupHost->settings.option.tvrsDownloadRange = c.tvrsRange;
        setupHost->toolbarRanges.clear();
        setupHost->rangeTexts.clear();
        setupHost->invalidBeginCleared = 0;
        dialog->answer = {1, Out("chosen.tvr"), 0, 5, 100, 0, true, {1, 0}, {1, 0}, 0.5, c.endTime};

        EXPECT_EQ(bar->PrepareDownload(bar->Downloads().SaveList(), c.mode), 1) << c.what;
        const auto first = std::find(cam->rangeSteps.begin(), cam->rangeSteps.end(), "update 1");
        EXPECT_EQ(std::vector<std::string>(first, cam->rangeSteps.end()), c.steps) << c.what;
        EXPECT_EQ(setupHost->toolbarRanges, c.toolbar) << c.what;
        EXPECT_EQ(setupHost->rangeTexts, c.texts) << c.what;
        EXPECT_EQ(setupHost->invalidBeginCleared, c.beginCleared) << c.what;
        if (c.mode == 1) {
            EXPECT_DOUBLE_EQ(cam->GetAutoDloadStartTime(), 0.5) << c.what;
            EXPECT_EQ(cam->GetAutoDloadStartBlock(), 1) << c.what;
            EXPECT_DOUBLE_EQ(cam->GetAutoDloadEndTime(), c.endTime) << c.what;
            // The recording rate (1000) places the automatic download's range.
            EXPECT_EQ(cam->GetAutoDloadStartPos(1000), (BlockFrame{1, 500})) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(cam->GetRangeStartTime(), 0.5) << c.what;
            EXPECT_EQ(cam->GetRangeStartBlock(), 1) << c.what;
            EXPECT_DOUBLE_EQ(cam->GetRangeEndTime(), c.endTime) << c.what;
        }
        EXPECT_EQ(cam->GetSaveFilePath(), Out("chosen.tvr")) << c.what;
        bar->Downloads().SaveList().m_vecScene.clear();
        source->docs.clear();
        bar->RemoveNodeEntry(kFamilyV5, 1);
        bar->SceneCameras().Forget(cam.get());
    }
}

TEST_F(DownloadSetup, AppliedRangeNamesTheDocumentAfterTheScene)
{
    auto cam = Camera(1, "A");
    ListScene(*cam, "scene-7.tvr");
    cam->SetSaveFilePath("/kept/folder/old.tvr");
    SceneParam& scene = *bar->Downloads().SaveList().GetScene(0);
    scene.SetStartTime(0.25, 0);
    scene.SetEndTime(0.5, 0);
    EXPECT_EQ(bar->ApplyDownloadRange({0, 25}, {0, 50}, bar->Downloads().SaveList(), 0), 1);
    EXPECT_EQ(cam->GetSaveFilePath(), "/kept/folder/scene-7.tvr") << "the document's folder, the scene's name";
    EXPECT_DOUBLE_EQ(cam->GetRangeStartTime(), 0.25);
    EXPECT_DOUBLE_EQ(cam->GetRangeEndTime(), 0.5);

    // A list without a scene changes nothing and still answers 1.
    ContDownloadParam empty(std::string(), 1);
    setupHost->toolbarRanges.clear();
    EXPECT_EQ(bar->ApplyDownloadRange({0, 1}, {0, 2}, empty, 0), 1);
    EXPECT_TRUE(setupHost->toolbarRanges.empty());
}

} // namespace
