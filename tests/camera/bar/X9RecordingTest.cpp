// X9 documents on simulated cameras through the bar: the option lists, the
// white-balance file found through the server's registry entry, the
// recorded memory's positions and block list, the play speed, and
// downloads into our recorded-data container with their failures.

#include "BarFixture.h"
#include "camera/bar/SarnBarFramePort.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/download/FakeSceneCamera.h"
#include "camera/docs/CX9Doc.h"
#include "camera/docs/CameraBarPort.h"
#include "camera/docs/X9SaveTracker.h"
#include "camera/docs/X9WhiteBalanceFile.h"
#include "camera/download/SceneParam.h"
#include "obrLib/utility/WinRegs.h"
#include "outside/camsim/SimulatedJCam.h"
#include "outside/tvrs/Container.h"
#include "outside/tvrs/ConverterClass.h"
#include "recfile/TvrsConverter.h"
#include "platform/win/Registry.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace camerabar;
using camsim::SimulatedJCam;
namespace fs = std::filesystem;

namespace {

// The bar's side of a download's end: the scene of each document takes the
// state, and the messages are kept.
struct SceneBar : CameraBarPort {
    std::map<const CDevCtlDoc*, SceneParam*> scenes;
    std::vector<std::string> messages;
    std::vector<const CDevCtlDoc*> ended;
    void NoteDownloadResult(CDevCtlDoc& doc, int32_t state, const std::string& message) override
    {
        ended.push_back(&doc);
        if (const auto found = scenes.find(&doc); found != scenes.end())
            found->second->SetDlState(state);
        if (!message.empty())
            messages.push_back(message);
    }
};

// The X9 frame's save handling without its window.
struct SaveEvents : X9FrameEvents {
    SaveEvents(CX9Doc& doc, CameraBarPort& bar) : tracker(doc, bar) {}
    void OnSaveStarted(intptr_t size) override { tracker.OnSaveStarted(size); }
    void OnSaving(uintptr_t, intptr_t amount) override { tracker.OnSaving(amount); }
    void OnSaveEnd() override { tracker.OnSaveEnd(); }
    void OnRecordEnded() override {}
    void OnCameraConnected(int16_t, int32_t) override {}
    void OnCameraDisconnected(int16_t, int32_t) override { tracker.OnDisconnected(); }
    void PostLiveUpdate() override {}
    X9SaveTracker tracker;
};

// The frames of a recorded-data file as the converter server opens it.
int32_t ConvertedFrameCount(const std::string& path)
{
    CTvrsConverter converter;
    EXPECT_TRUE(converter.CreateConverter());
    converter.Open(path);
    return converter.GetValue23();
}

class X9Recording : public ::testing::Test, public bartest::BarFixture {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    X9Recording()
    {
        beforeDispatch = [this] {
            for (const auto& camera : installed.Cameras())
                camera->Drain();
        };
        manager = &bar->CreateJCamManager();
        std::vector<camsdk::JCamConnectParam> records;
        for (int16_t node : {1, 2}) {
            Doc(node).SetNodeNumber(node);
            records.push_back({"10.0.0." + std::to_string(node), "", "setup", &Doc(node), window});
        }
        manager->Connect(records);
        for (int16_t node : {1, 2}) {
            CX9Doc& doc = Doc(node);
            bar->SetNodeEntry(kFamilyJCam, node, &doc, frameTarget.get());
            doc.SetControl(manager);
            doc.SetFrameEvents(&Events(node));
        }
        Settle();
        for (int node : {1, 2}) {
            Camera(node).SetParam(3046, "1/0 191219120000 000 000");
            Camera(node).SetParam(3998, "0 99");
            Camera(node).SetParam(3012, "0 0 99");
            Camera(node).SetParam(3501, "0");
        }
    }
    ~X9Recording() override
    {
        for (int16_t node : {1, 2})
            Doc(node).SetFrameEvents(nullptr);
        manager->RemoveAll();
        win::LoadRegistryText("Windows Registry Editor Version 5.00\n");
    }

    void Settle()
    {
        for (int round = 0; round < 4; ++round) {
            beforeDispatch();
            Dispatch();
        }
    }
    CX9Doc& Doc(int node) { return node == 1 ? first : second; }
    SaveEvents& Events(int node) { return node == 1 ? events1 : events2; }
    SimulatedJCam& Camera(int node) { return *installed.Cameras().at(static_cast<size_t>(node - 1)); }
    std::string Out(const std::string& name) const { return (dir.path() / name).string(); }

    camsim::SimulatedJCamInstaller installed;
    CX9Doc first;
    CX9Doc second;
    SceneBar scenes;
    SaveEvents events1{first, scenes};
    SaveEvents events2{second, scenes};
    std::shared_ptr<ui::MessageQueue> frameTarget = std::make_shared<ui::MessageQueue>();
    camsdk::CJCamifManage* manager = nullptr;
    testing_support::TempDir dir;
};

std::vector<std::string> Options(CX9Doc& doc, int32_t kind)
{
    std::vector<std::string> list;
    doc.GetOptionList(kind, list);
    return list;
}

using Texts = std::vector<std::string>;

TEST_F(X9Recording, OptionListsFollowTheCameraState)
{
    struct Case {
        const char* name;
        int32_t kind;
        const char* status;
        Texts expected;
    };
    const Case cases[] = {
        {"recording white balance in VIEW", 8, "VIEW", {"3100K", "5000K", "9000K", "REG", "SET"}},
        {"recording white balance in READY", 8, "READY", {"3100K", "5000K", "9000K", "REG"}},
        {"play white balance in READY", 17, "READY", {"3100K", "5000K", "9000K", "REG", "SET"}},
        {"play white balance in VIEW", 17, "VIEW", {"3100K", "5000K", "9000K", "REG"}},
        {"gain", 10, "READY", {"0db", "+6db", "+12db"}},
        {"sensor gain", 146, "READY", {"0db", "6db", "12db"}},
        {"low light", 24, "READY", {"15pps"}},
        {"play source", 82, "READY", {"PLAY", "SETTING"}},
        {"frame size", 4, "READY", {"360x412"}},
        {"frame size of kind 5", 5, "READY", {"360x412"}},
        {"low light rates", 25, "READY", {"15pps"}},
        {"play frame: the camera shows one", 29, "READY", {"1"}},
    };
    for (const Case& c : cases) {
        first.SetStatusText(c.status);
        EXPECT_EQ(Options(first, c.kind), c.expected) << c.name;
    }
}

TEST_F(X9Recording, ShutterListOffersTheFirstChoiceOnlyWhenTheCameraSaysSo)
{
    Camera(1).SetParam(1027, "1/60 1/125 1/250 1/500");
    Camera(1).SetParam(2510, "0");
    EXPECT_EQ(Options(first, 6), (Texts{"1/125", "1/250", "1/500"}));
    Camera(1).SetParam(2510, "1");
    EXPECT_EQ(Options(first, 6), (Texts{"1/60", "1/125", "1/250", "1/500"}));
    Camera(1).SetParam(1027, "");
    std::vector<std::string> list;
    EXPECT_EQ(first.GetRecShutterList(list), 0) << "no choices from the camera";
    EXPECT_TRUE(list.empty());
}

TEST_F(X9Recording, FrameRatesComeFromTheCameraWithoutAnIniList)
{
    Camera(1).SetParam(2998, "500 1000  2000");
    EXPECT_EQ(Options(first, 2), (Texts{"500", "1000", "2000"}));
    CX9Doc unbound;
    std::vector<std::string> list;
    EXPECT_EQ(unbound.GetRecFrameRateList(list), 0);
}

// ---- the white-balance file ----------------------------------------------------------

TEST_F(X9Recording, WhiteBalanceFileIsFoundThroughTheServersRegistryEntry)
{
    Camera(1).SetParam(1018, "001122334455");
    const fs::path server = dir.path() / "jcam_server.so";
    const fs::path reg = dir.path() / "registry.reg";
    std::ofstream(reg) << "Windows Registry Editor Version 5.00\n\n"
                          "[HKEY_CLASSES_ROOT\\CLSID\\{4C483AFA-93C3-4638-9E8E-A125BB0AB7BD}\\InprocServer32]\n"
                          "@=\"" << server.string() << "\"\n";
    ASSERT_TRUE(win::LoadRegistryFile(reg).opened);
    const fs::path ini = dir.path() / "jcam_001122334455.ini";
    EXPECT_EQ(X9WhiteBalanceFilePath(first.GetMacAddressText(true)), ini.string());

    struct Case {
        const char* name;
        const char* text; // nullptr: no file
        bool tuned;
    };
    const Case cases[] = {
        {"no file", nullptr, false},
        {"every gain neutral", "[REC]\nWB3100_RGAIN=64\nWB9000_BGAIN=64\n[PLAY]\nWB3100_RGAIN=64\n", false},
        {"one gain at 70 in both", "[REC]\nWB5000_GGAIN=70\n[PLAY]\nWB5000_GGAIN=70\n", true},
        {"play differs by one", "[REC]\n[PLAY]\nWB9000_BGAIN=65\n", true},
        {"the last key tuned", "[REC]\nWB9000_BGAIN=10\n[PLAY]\nWB9000_BGAIN=10\n", true},
    };
    for (const Case& c : cases) {
        fs::remove(ini);
        if (c.text != nullptr)
            std::ofstream(ini) << c.text;
        EXPECT_EQ(first.IsWhiteBalanceFileTuned(), c.tuned) << c.name;
    }
}

TEST_F(X9Recording, WhiteBalanceFolderOfAServerPathWithoutSeparator)
{
    Camera(1).SetParam(1018, "AABBCCDDEEFF");
    win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n"
                          "[HKEY_CLASSES_ROOT\\CLSID\\{4C483AFA-93C3-4638-9E8E-A125BB0AB7BD}\\InprocServer32]\n"
                          "@=\"jcamdir\"\n");
    EXPECT_EQ(X9WhiteBalanceFilePath(first.GetMacAddressText(true)), "jcamdir/jcam_AABBCCDDEEFF.ini");
    win::LoadRegistryText("Windows Registry Editor Version 5.00\n");
    EXPECT_THROW(first.IsWhiteBalanceFileTuned(), RegError) << "the server is not registered";
}

// ---- positions, block list and play speed ----------------------------------------------

TEST_F(X9Recording, PlayRangeGoesToTheCameraAndTheBlockList)
{
    first.RefreshBlockInfo();
    EXPECT_EQ(first.SetPlayRange(BlockFrame(0, 100), BlockFrame(0, 250)), 1);
    EXPECT_EQ(Camera(1).Param(3012), "0 100 250");
    BlockFrame start;
    BlockFrame end;
    first.GetBlockList().GetSelectedRange(start, end);
    EXPECT_EQ(start.frame, 100);
    EXPECT_EQ(end.frame, 250);

    EXPECT_TRUE(first.SetStartFrame(BlockFrame(0, 120)));
    EXPECT_EQ(Camera(1).Param(3012), "0 120 250") << "the end is kept";
    EXPECT_EQ(first.GetStartFrame().frame, 120);
    EXPECT_EQ(first.GetEndFrame().frame, 250);
}

TEST_F(X9Recording, PositionsReadTheirFieldsAndNothingWithoutPlayData)
{
    struct Case {
        const char* name;
        const char* recorded;
        const char* state;
        int32_t first;
        int32_t last;
    };
    const Case cases[] = {
        {"both fields", "5 80", "0", 5, 80},
        {"one field", "5", "0", 5, 0},
        {"empty", "", "0", 0, 0},
        {"no play data", "5 80", "1", 0, 0},
    };
    for (const Case& c : cases) {
        Camera(1).SetParam(3998, c.recorded);
        Camera(1).SetParam(3501, c.state);
        EXPECT_EQ(first.GetFirstFrame().frame, c.first) << c.name;
        EXPECT_EQ(first.GetLastFrame().frame, c.last) << c.name;
    }
}

TEST_F(X9Recording, RecordEndMirrorsTheCamerasRangesIntoTheDocument)
{
    Camera(1).SetParam(3012, "0 10 60");
    Camera(1).SetParam(3014, "run 5");
    Camera(1).Raise(5, {}); // the recording ended
    Settle();
    BlockFrame start;
    BlockFrame end;
    first.GetBlockList().GetSelectedRange(start, end);
    EXPECT_EQ(start.frame, 10);
    EXPECT_EQ(end.frame, 60);
    EXPECT_EQ(first.CBNLightDoc::GetLastFrame().frame, 99) << "the root's positions follow";
    EXPECT_EQ(first.CBNLightDoc::GetEndFrame().frame, 60);
    EXPECT_EQ(first.GetDisplayTimeText(), "1/0 191219120000 000 000") << "the time of the block item";
    EXPECT_EQ(Camera(1).Param(3014), "run 5") << "the comment is written back as it was";
}

TEST_F(X9Recording, DownloadBlockListTakesTheCamerasBlocksAndSaveRange)
{
    Camera(1).SetParam(3015, "1/0 191219120000 000 000 0.99");
    Camera(1).SetParam(3047, "0 20 30");
    const SBILIST list = first.BuildBlockList();
    BlockFrame start;
    BlockFrame end;
    ASSERT_TRUE(list.GetSelectedRange(start, end));
    EXPECT_EQ(start.frame, 20);
    EXPECT_EQ(end.frame, 30);
    int32_t lo = 0;
    int32_t hi = 0;
    ASSERT_TRUE(list.GetTotalRange(lo, hi));
    EXPECT_EQ(hi, 99);
}

TEST_F(X9Recording, RecordedLengthCountsTheSaveRange)
{
    ASSERT_EQ(first.SetSaveRange(BlockFrame(0, 10), BlockFrame(0, 19)), 1);
    EXPECT_EQ(Camera(1).Param(3047), "0 10 19");
    EXPECT_EQ(first.GetRecordedLength(0), 10);
    Camera(1).SetParam(2512, "400");
    EXPECT_EQ(first.GetRecordedLength(1), 400);
    Camera(1).SetParam(3501, "1");
    EXPECT_EQ(first.GetRecordedLength(0), 0) << "no play data";
}

TEST_F(X9Recording, PlaySpeedIndexSendsItsCodeOnlyWhenItDiffers)
{
    std::vector<std::string> speeds;
    first.GetPlaySpeedList(speeds);
    EXPECT_EQ(speeds, (Texts{"7", "6", "5", "4", "3", "2", "1", "0"}));

    const size_t before = Camera(1).MethodIds().size();
    Camera(1).SetParam(1025, "7");
    EXPECT_EQ(first.SetPlaySpeedIndex(0), 1);
    EXPECT_EQ(Camera(1).MethodIds().size(), before) << "the camera plays at 7 already";
    EXPECT_EQ(first.SetPlaySpeedIndex(7), 1);
    EXPECT_EQ(Camera(1).Param(1025), "0");
    // The document's index, and the saved one taken back.
    first.PlayRate().speedIndex = 2;
    EXPECT_EQ(first.ApplyPlaySpeed(), 1);
    EXPECT_EQ(Camera(1).Param(1025), "5");
    first.PlayRate().pendingSpeedIndex = 4;
    first.RestorePlaySpeed();
    EXPECT_EQ(first.PlayRate().speedIndex, 4);
    EXPECT_EQ(Camera(1).Param(1025), "3");
    CX9Doc unbound;
    EXPECT_EQ(unbound.SetPlaySpeedIndex(0), 0);
}

// The camera holds one recording: it is segment 1, and a change of segment
// is done without a word to the camera.
TEST_F(X9Recording, OneSegmentWhateverSegmentIsAskedFor)
{
    EXPECT_EQ(first.GetCurrentSegment(), 1);
    const size_t before = Camera(1).MethodIds().size();
    EXPECT_EQ(first.SwitchSegment(3), 1);
    EXPECT_EQ(first.SwitchSegment(0), 1);
    EXPECT_EQ(Camera(1).MethodIds().size(), before) << "nothing is sent";
    EXPECT_EQ(first.GetCurrentSegment(), 1);
}

// ---- downloads ----------------------------------------------------------------------

TEST_F(X9Recording, RangeDownloadWritesTheContainerWithTheRangesFrames)
{
    SceneParam scene;
    scenes.scenes[&first] = &scene;
    const std::string path = Out("cam1.tvr");
    ASSERT_EQ(first.SaveRangeToFile(path, BlockFrame(0, 20), BlockFrame(0, 29)), 1);
    Settle();
    EXPECT_EQ(scene.m_iDlState, kDlSaved);
    EXPECT_TRUE(scenes.messages.empty());
    EXPECT_EQ(events1.tracker.SavedAmount(), 10u * 8 * 4 * 3) << "one step a frame";
    EXPECT_EQ(events1.tracker.SizeText(), std::to_string(10 * 8 * 4 * 3));

    EXPECT_EQ(ConvertedFrameCount(path), 10);
    tvrs::ContainerReader reader;
    reader.Open(path, true);
    ASSERT_EQ(reader.Data().blocks.size(), 1u);
    EXPECT_EQ(reader.Data().blocks[0].first, 20);
    EXPECT_EQ(reader.Data().blocks[0].last, 29);
    EXPECT_EQ(fs::directory_iterator(dir.path())->path(), fs::path(path)) << "nothing staged is left";
}

TEST_F(X9Recording, SceneDownloadTakesTheFramesOfItsTimes)
{
    first.RefreshAllRanges();
    SaveScene scene;
    scene.outputBase = Out("whole.tvr");
    ASSERT_EQ(first.Save2(scene), 1);
    Settle();
    EXPECT_EQ(Camera(1).Param(3047), "0 0 99");
    EXPECT_EQ(ConvertedFrameCount(scene.outputBase), 100);

    CX9Doc unbound;
    EXPECT_EQ(unbound.Save2(scene), 0);
}

TEST_F(X9Recording, FailedDownloadsLeaveNoFileAndReadFailed)
{
    struct Case {
        const char* name;
        std::function<void(CX9Doc&, SimulatedJCam&)> arrange;
        std::function<void(CX9Doc&, SimulatedJCam&)> midway; // after the save's first frame
        const char* message;
    };
    const Case cases[] = {
        {"cancel", nullptr, [](CX9Doc& doc, SimulatedJCam&) { doc.RequestSaveCancel(); }, "cancelled"},
        {"disk full",
         [](CX9Doc&, SimulatedJCam& camera) {
             camsim::JCamSimFaults faults;
             faults.diskFullAfterSavedFrames = 2;
             camera.SetFaults(faults);
         },
         nullptr, "without its file"},
        // Last: the camera stays disconnected.
        {"disconnect",
         [](CX9Doc&, SimulatedJCam& camera) {
             camsim::JCamSimFaults faults;
             faults.disconnectAfterSavedFrames = 3;
             camera.SetFaults(faults);
         },
         nullptr, "disconnected"},
    };
    for (const Case& c : cases) {
        SceneParam scene;
        scenes.scenes[&first] = &scene;
        scenes.messages.clear();
        const std::string path = Out(std::string(c.name) + ".tvr");
        if (c.arrange)
            c.arrange(first, Camera(1));
        // One step at a time: each step's progress reaches the frame before
        // the camera makes the next.
        Camera(1).HoldSave(true);
        ASSERT_EQ(first.SaveRangeToFile(path, BlockFrame(0, 0), BlockFrame(0, 9)), 1) << c.name;
        Settle();
        if (c.midway)
            c.midway(first, Camera(1));
        for (int step = 0; step < 12 && Camera(1).IsSaving(); ++step) {
            Camera(1).ContinueSave(1);
            Settle();
        }
        EXPECT_FALSE(fs::exists(path)) << c.name;
        EXPECT_TRUE(fs::is_empty(dir.path())) << c.name << ": nothing staged is left";
        EXPECT_EQ(scene.m_iDlState, kDlFailed) << c.name;
        ASSERT_EQ(scenes.messages.size(), 1u) << c.name;
        EXPECT_NE(scenes.messages[0].find(c.message), std::string::npos) << scenes.messages[0];
        EXPECT_NE(scenes.messages[0].find(path), std::string::npos) << c.name;
    }
}

TEST_F(X9Recording, CancelSendsTheStopAtEveryStepAndANewDownloadClearsIt)
{
    Camera(1).HoldSave(true);
    ASSERT_EQ(first.SaveRangeToFile(Out("a.tvr"), BlockFrame(0, 0), BlockFrame(0, 9)), 1);
    Settle();
    first.RequestSaveCancel();
    const size_t before = Camera(1).MethodIds().size();
    Camera(1).ContinueSave(1);
    Settle();
    const std::vector<com::DISPID> ids = Camera(1).MethodIds();
    EXPECT_EQ(std::vector<com::DISPID>(ids.begin() + static_cast<long>(before), ids.end()),
              std::vector<com::DISPID>{7})
        << "the stop command";

    Camera(1).HoldSave(false);
    ASSERT_EQ(first.SaveRangeToFile(Out("b.tvr"), BlockFrame(0, 0), BlockFrame(0, 4)), 1);
    EXPECT_FALSE(first.IsSaveCancelRequested());
    Settle();
    EXPECT_TRUE(fs::exists(Out("b.tvr")));
}

TEST(X9SaveTracker, ProgressSumsIn64Bits)
{
    CX9Doc doc;
    CameraBarPort bar;
    X9SaveTracker tracker(doc, bar);
    tracker.OnSaveStarted(0);
    tracker.OnSaving(static_cast<intptr_t>(static_cast<int32_t>(3000000000u)));
    tracker.OnSaving(2000000000);
    EXPECT_EQ(tracker.ProgressText(), "5000000000");
}

// Two cameras record, then download one after the other; the second drops
// its connection half-way.
TEST_F(X9Recording, TwoCamerasDownloadInOrderOneDisconnectedMidway)
{
    for (int node : {1, 2}) {
        Doc(node).SetStatusText("READY");
        EXPECT_EQ(Doc(node).CameraCommand2(), 1) << "record";
        Camera(node).Raise(5, {}); // the recording ended
    }
    Settle();
    EXPECT_EQ(first.GetLastFrame().frame, 99);
    EXPECT_EQ(first.GetBlockList().GetBlockCount(), 1) << "the end of the recording rebuilt the block list";

    SceneParam scene1;
    SceneParam scene2;
    scenes.scenes[&first] = &scene1;
    scenes.scenes[&second] = &scene2;
    camsim::JCamSimFaults faults;
    faults.disconnectAfterSavedFrames = 4;
    Camera(2).SetFaults(faults);

    ASSERT_EQ(first.SaveRangeToFile(Out("cam1.tvr"), BlockFrame(0, 0), BlockFrame(0, 49)), 1);
    Settle();
    ASSERT_EQ(scenes.ended.size(), 1u);
    // The second camera saves step by step and drops out after its fourth frame.
    Camera(2).HoldSave(true);
    ASSERT_EQ(second.SaveRangeToFile(Out("cam2.tvr"), BlockFrame(0, 50), BlockFrame(0, 99)), 1);
    Settle();
    for (int step = 0; step < 6; ++step) {
        Camera(2).ContinueSave(1);
        Settle();
    }
    EXPECT_EQ(events2.tracker.SavedAmount(), 4u * 8 * 4 * 3);

    EXPECT_EQ(scenes.ended, (std::vector<const CDevCtlDoc*>{&first, &second}));
    EXPECT_EQ(scene1.m_iDlState, kDlSaved);
    EXPECT_EQ(scene2.m_iDlState, kDlFailed);
    EXPECT_FALSE(fs::exists(Out("cam2.tvr")));
    EXPECT_FALSE(second.IsConnected());
    EXPECT_EQ(ConvertedFrameCount(Out("cam1.tvr")), 50);
}

// ---- the bar's side of the frames' downloads, and the warning after connecting ----

TEST_F(X9Recording, DownloadResultsReachTheScenesOfTheBarsSave)
{
    // The frames tell the bar itself, through its side of the frame's port.
    SarnBarFramePort port(*bar);
    SaveEvents barEvents1{first, port};
    SaveEvents barEvents2{second, port};
    first.SetFrameEvents(&barEvents1);
    second.SetFrameEvents(&barEvents2);

    // The running save: per camera, scenes already done or left out come
    // before the one it is at.
    FakeSceneCamera camera1;
    FakeSceneCamera camera2;
    camera1.family = camera2.family = "jcam";
    camera1.node = 1;
    camera2.node = 2;
    auto& list = bar->Downloads().SaveList().m_vecScene;
    list.resize(5);
    for (SceneParam& scene : list)
        scene.m_pDoc = &camera1;
    list[0].m_iDlState = kDlSaved;
    list[1].m_bCheck = 0;
    list[3].m_pDoc = &camera2;
    list[4].m_pDoc = &camera2;
    list[4].m_iDlState = kDlSaving;

    ASSERT_EQ(first.SaveRangeToFile(Out("cam1.tvr"), BlockFrame(0, 0), BlockFrame(0, 9)), 1);
    Settle();
    camsim::JCamSimFaults faults;
    faults.disconnectAfterSavedFrames = 2;
    Camera(2).SetFaults(faults);
    Camera(2).HoldSave(true);
    ASSERT_EQ(second.SaveRangeToFile(Out("cam2.tvr"), BlockFrame(0, 0), BlockFrame(0, 9)), 1);
    for (int step = 0; step < 6; ++step) {
        Settle();
        Camera(2).ContinueSave(1);
    }
    Settle();

    std::vector<int32_t> states;
    for (const SceneParam& scene : list)
        states.push_back(scene.m_iDlState);
    EXPECT_EQ(states, (std::vector<int32_t>{kDlSaved, kDlUnsaved, kDlSaved, kDlUnsaved, kDlFailed}))
        << "each camera's current scene, the one being saved first";
    ASSERT_EQ(bar->Messages().CameraMessages().size(), 1u) << "only the failure leaves a message";
    const std::string message = bar->Messages().CameraMessages()[0];
    EXPECT_NE(message.find(Out("cam2.tvr")), std::string::npos) << message;
    EXPECT_NE(message.find("disconnected"), std::string::npos) << message;

    // They show once, when the downloads have ended.
    ui::MessageBoxAnswers answers;
    bar->ShowDownloadErrors();
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].text.find(message), std::string::npos);
    EXPECT_TRUE(bar->Messages().CameraMessages().empty());

    // A document the save has no scene of changes nothing and keeps the message.
    list.clear();
    port.NoteDownloadResult(first, kDlFailed, "lost");
    EXPECT_EQ(bar->Messages().CameraMessages().size(), 1u);
    first.SetFrameEvents(&events1);
    second.SetFrameEvents(&events2);
}

TEST_F(X9Recording, CamerasWithoutWhiteBalanceSetUpAreNamedOnceAfterConnecting)
{
    // The server's folder holds the first camera's tuned file only.
    Camera(1).SetParam(1018, "001122334455");
    Camera(2).SetParam(1018, "0011223344AA");
    const fs::path reg = dir.path() / "registry.reg";
    std::ofstream(reg) << "Windows Registry Editor Version 5.00\n\n"
                          "[HKEY_CLASSES_ROOT\\CLSID\\{4C483AFA-93C3-4638-9E8E-A125BB0AB7BD}\\InprocServer32]\n"
                          "@=\"" << (dir.path() / "jcam_server.so").string() << "\"\n";
    ASSERT_TRUE(win::LoadRegistryFile(reg).opened);
    std::ofstream(dir.path() / "jcam_001122334455.ini") << "[REC]\nWB5000_GGAIN=70\n[PLAY]\nWB5000_GGAIN=70\n";
    first.TableEntry().Nickname = "left";
    second.TableEntry().Nickname = "right";

    struct Listed : CameraDocSource {
        std::vector<std::shared_ptr<CDevCtlDoc>> docs;
        std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const override { return docs; }
    };
    auto source = std::make_shared<Listed>();
    for (CX9Doc* doc : {&first, &second})
        source->docs.emplace_back(std::shared_ptr<CDevCtlDoc>(), doc); // not owned
    InstallCameraDocSource(source);

    struct Case {
        const char* name;
        int32_t countedCameras;
        bool oneShot;
        size_t boxes;
    };
    const Case cases[] = {
        {"counted cameras", 2, false, 1},
        {"no X9 camera counted", 0, false, 0},
        {"one-shot control", 2, true, 0},
    };
    for (const Case& c : cases) {
        bar->Family(kFamilyJCam).Nodes = c.countedCameras;
        host->settings.zevedUduv.enable = c.oneShot ? 1 : 0;
        if (c.oneShot) {
            ASSERT_EQ(bar->StartOneShotControl(), 1) << c.name;
        }
        ui::MessageBoxAnswers answers;
        bar->WarnJCamWhiteBalanceNotSet();
        ASSERT_EQ(answers.Asked().size(), c.boxes) << c.name;
        if (c.boxes == 1) {
            const std::string& text = answers.Asked()[0].text;
            EXPECT_NE(text.find("must be initial setting"), std::string::npos) << text;
            EXPECT_EQ(text.substr(text.size() - 6), "right\n") << text;
            EXPECT_EQ(text.find("left"), std::string::npos) << "its white balance is set up";
        }
    }
    InstallCameraDocSource(nullptr);
}

} // namespace
