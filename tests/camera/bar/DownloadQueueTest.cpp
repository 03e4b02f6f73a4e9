// The multi-camera save's steps: queued and carried out one at a time,
// progress kept to one waiting step per camera, nesting through a frame that
// pumps messages, failures; the start of waiting camera groups within the
// download limits; the end tests; records posted from camera threads.

#include "BarFixture.h"
#include "camera/bar/CMultiDloadMsg.h"
#include "camera/bar/SceneSbKorPending.h"
#include "camera/docs/CX9Doc.h"
#include "camera/download/FakeSceneCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <stdexcept>
#include <thread>

using namespace camerabar;

namespace {

std::atomic<int> liveRecords{0};

// A record that counts itself, so every path can show it freed it once.
struct CountedStep : CMultiDloadMsg {
    CountedStep(CDevCtlDoc* doc, int32_t id, uint64_t wp, uint64_t lp) : CMultiDloadMsg(doc, id, wp, lp)
    {
        ++liveRecords;
    }
    ~CountedStep() override { --liveRecords; }
};

struct Sent {
    uint32_t msg;
    uintptr_t wParam;
    intptr_t lParam;
    bool operator==(const Sent&) const = default;
};

// A camera frame: keeps what the bar sends it; onSend runs inside a send,
// as a frame whose handler pumps messages.
struct FrameLog : ui::MessageTarget {
    std::vector<Sent> sent;
    std::function<void(uint32_t, uintptr_t)> onSend;
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        sent.push_back({msg, wParam, lParam});
        if (onSend)
            onSend(msg, wParam);
        return true;
    }
    bool IsAlive() const override { return true; }
};

// Records the scenes whose save a start step began.
class SavingBar : public CSarnBar {
public:
    using CSarnBar::CSarnBar;
    std::vector<SceneParam*> started;
    int32_t startResult = 1;

protected:
    int32_t ContSaveNext(SceneParam& scene) override
    {
        started.push_back(&scene);
        return startResult;
    }
};

class DownloadQueue : public ::testing::Test, public bartest::BarFixture {
protected:
    DownloadQueue()
    {
        liveRecords = 0;
        auto saving = std::make_unique<SavingBar>(host, Context());
        savingBar = saving.get();
        bar = std::move(saving);
        bar->CreateBarWindow(window);
        docA.SetNodeNumber(1);
        docB.SetNodeNumber(2);
        bar->SetNodeEntry(kFamilyJCam, 1, &docA, &frameA);
        bar->SetNodeEntry(kFamilyJCam, 2, &docB, &frameB);
    }
    ~DownloadQueue() override { bar.reset(); }

    void Post(CDevCtlDoc* doc, int32_t id, uint64_t wp, uint64_t lp = 0)
    {
        window->PostMessage(kMsgMultiSaveStateMonitor, 0, 0, std::make_unique<CountedStep>(doc, id, wp, lp));
    }
    static uintptr_t Word(CDevCtlDoc& doc) { return reinterpret_cast<uintptr_t>(&doc); }

    SavingBar* savingBar = nullptr;
    CX9Doc docA;
    CX9Doc docB;
    FrameLog frameA;
    FrameLog frameB;
};

TEST_F(DownloadQueue, StepsArrivingDuringADrainWaitTheirTurnAndProgressIsKeptToOnePerCamera)
{
    // B's error step is being carried out when the frame pumps messages:
    // A's steps arrive meanwhile. Cancel goes through at once; the second
    // progress step of A is dropped, since one already waits.
    frameB.onSend = [this](uint32_t msg, uintptr_t) {
        if (msg != kFrameCameraError)
            return;
        Post(&docA, kStepProgress, 10, 11);
        Post(&docA, kStepProgress, 20, 21);
        Post(&docA, kStepSaveEnd, 1);
        Post(&docA, kStepCancel, 1, 5);
        Dispatch();
        EXPECT_TRUE(bar->SaveQueue().IsMdlQDraining());
        EXPECT_EQ(bar->SaveQueue().GetMdlQueueSize(), 2);
    };
    Post(&docB, kStepError, 2, (7 << 16) | 3);
    Dispatch();

    EXPECT_EQ(frameB.sent, (std::vector<Sent>{{kFrameCameraError, 2, (7 << 16) | 3}}));
    EXPECT_EQ(frameA.sent, (std::vector<Sent>{{kFrameDownloadCancel, 1, 5},
                                              {kFrameDownloadProgress, 10, 11},
                                              {kFrameSaveEnd, Word(docA), 0}}));
    EXPECT_FALSE(bar->SaveQueue().IsMdlQDraining());
    EXPECT_EQ(bar->SaveQueue().GetMdlQueueSize(), 0);
    EXPECT_EQ(liveRecords.load(), 0);
}

TEST_F(DownloadQueue, RecordsWithoutDocumentOrWithUnknownStepsAreFreedAndDoNothing)
{
    Post(nullptr, kStepProgress, 1);
    Post(&docA, 9, 1);
    // A camera without a frame still has its steps taken off the queue.
    CX9Doc frameless;
    bar->SetNodeEntry(kFamilyJCam, 3, &frameless, nullptr);
    Post(&frameless, kStepSaveEnd, 3);
    Post(&frameless, kStepCancel, 3);
    // A payload of another kind on the message is not a step.
    window->PostMessage(kMsgMultiSaveStateMonitor, 0, 0, ui::MakePayload(5));
    Dispatch();
    EXPECT_TRUE(frameA.sent.empty());
    EXPECT_EQ(bar->SaveQueue().GetMdlQueueSize(), 0);
    EXPECT_EQ(liveRecords.load(), 0);

    std::unique_ptr<CMultiDloadMsg> none;
    EXPECT_EQ(bar->SaveQueue().MdlQ_get(none), 0);
    std::unique_ptr<CMultiDloadMsg> orphan = std::make_unique<CountedStep>(nullptr, kStepSaveEnd, 0, 0);
    EXPECT_EQ(bar->SaveQueue().MdlQ_put(orphan), 0);
    EXPECT_NE(orphan, nullptr); // the caller keeps what was refused
}

TEST_F(DownloadQueue, AFailingStepIsLoggedAndTheRestWaitsForTheNextStep)
{
    frameA.onSend = [this](uint32_t msg, uintptr_t) {
        if (msg == kFrameDownloadProgress) {
            Post(&docB, kStepError, 2);
            Dispatch(); // queued behind the failing step
            throw std::runtime_error("frame gone");
        }
    };
    Post(&docA, kStepProgress, 1);
    Dispatch();
    EXPECT_FALSE(bar->SaveQueue().IsMdlQDraining());
    EXPECT_EQ(bar->SaveQueue().GetMdlQueueSize(), 1);
    EXPECT_EQ(liveRecords.load(), 1);

    frameA.onSend = nullptr;
    Post(&docA, kStepSaveEnd, 1);
    Dispatch();
    EXPECT_EQ(frameB.sent, (std::vector<Sent>{{kFrameCameraError, 2, 0}}));
    EXPECT_EQ(frameA.sent.back(), (Sent{kFrameSaveEnd, Word(docA), 0}));
    EXPECT_EQ(liveRecords.load(), 0);
}

// ---- posting, the start step and the end tests, over the running save's list ----

class SaveList : public DownloadQueue {
protected:
    // The scenes stay where they are while a test adds them.
    SaveList() { list().m_vecScene.reserve(16); }
    // A scene of camera in group; checked and not handed over.
    SceneParam& Add(FakeSceneCamera& camera, int32_t group)
    {
        SceneParam scene;
        scene.m_pDoc = &camera;
        scene.m_iGroup = group;
        list().m_vecScene.push_back(scene);
        return list().m_vecScene.back();
    }
    ContDownloadParam& list() { return bar->Downloads().SaveList(); }
    std::vector<int32_t> HandedOver()
    {
        std::vector<int32_t> out;
        for (const SceneParam& s : list().m_vecScene)
            out.push_back(s.m_bDL);
        return out;
    }
};

TEST_F(SaveList, PostingHandsTheDocumentsGroupOverAndAFailedPostTakesItBack)
{
    FakeSceneCamera camA, camB;
    camA.family = camB.family = "jcam";
    camA.node = 1;
    camB.node = 2;
    Add(camA, 0);
    Add(camB, 1);
    Add(camB, 0);
    Add(camB, -1);

    EXPECT_EQ(bar->SaveQueue().PostMultiDloadMsg(&docA, kStepStartNext, 1, 0), 1);
    EXPECT_EQ(HandedOver(), (std::vector<int32_t>{1, 0, 1, 0}));
    // A document without scenes stands with the scenes not grouped yet.
    CX9Doc stranger;
    EXPECT_EQ(bar->SaveQueue().PostMultiDloadMsg(&stranger, kStepStartNext, 9, 0), 1);
    EXPECT_EQ(HandedOver(), (std::vector<int32_t>{1, 0, 1, 1}));
    EXPECT_EQ(window->Size(), 2U);

    window->Close();
    EXPECT_EQ(bar->SaveQueue().PostMultiDloadMsg(&docB, kStepStartNext, 2, 0), 0);
    // Group 1 waits again; group 0, handed over before, stays so.
    EXPECT_EQ(HandedOver(), (std::vector<int32_t>{1, 0, 1, 1}));
}

TEST_F(SaveList, AStartStepStartsTheGroupsNextSceneOrTellsTheFrameItsSaveEnded)
{
    FakeSceneCamera camA;
    camA.family = "jcam";
    camA.node = 1;
    SceneParam& done = Add(camA, 0);
    done.SetSaveStarted(1);
    Add(camA, 0);
    list().SetSaving(1);

    Post(&docA, kStepStartNext, 1);
    Dispatch();
    ASSERT_EQ(savingBar->started.size(), 1U);
    EXPECT_EQ(savingBar->started[0], &list().m_vecScene[1]);
    EXPECT_TRUE(frameA.sent.empty());

    savingBar->startResult = 0;
    Post(&docA, kStepStartNext, 1);
    Dispatch();
    EXPECT_EQ(frameA.sent, (std::vector<Sent>{{kFrameSaveEnd, Word(docA), 0}}));

    // A cancelled save starts nothing more.
    bar->CancelDownload();
    Post(&docA, kStepStartNext, 1);
    Dispatch();
    EXPECT_EQ(savingBar->started.size(), 2U);
}

TEST_F(SaveList, EndTestsFollowTheGroupsScenesAndTheSavingFlag)
{
    FakeSceneCamera camA, camB;
    camA.family = camB.family = "jcam";
    camA.node = 1;
    camB.node = 2;
    SceneParam& a = Add(camA, 0);
    Add(camB, 1);
    EXPECT_EQ(bar->SaveQueue().IsGroupDloadEnd(&docA), 1) << "not saving";
    EXPECT_EQ(bar->SaveQueue().IsAllDloadEnd(&docA), 1);

    list().SetSaving(1);
    EXPECT_EQ(bar->SaveQueue().IsGroupDloadEnd(&docA), 0);
    EXPECT_EQ(bar->SaveQueue().IsAllDloadEnd(&docA), 0);
    a.SetSaveStarted(1);
    EXPECT_EQ(bar->SaveQueue().IsGroupDloadEnd(&docA), 1);
    EXPECT_EQ(bar->SaveQueue().IsAllDloadEnd(&docA), 0) << "B's scene is still checked";
    list().m_vecScene[1].SetCheck(0);
    a.SetCheck(0);
    EXPECT_EQ(bar->SaveQueue().IsAllDloadEnd(&docA), 1);
}

// A camera still copying frames to its storage unit.
class CopyingDoc : public CX9Doc {
public:
    int GetSBKorCopyFrame(CSBKorCopyFrm& record) override
    {
        record.Value3 = framesToCopy;
        return 1;
    }
    int32_t framesToCopy = 0;
};

TEST_F(SaveList, AStorageSaveIsPendingForAMonochromeSceneOrFramesStillToCopy)
{
    const struct {
        const char* name;
        int32_t convType;
        int32_t framesToCopy;
        int32_t segment; // asked for
        int32_t pending;
    } cases[] = {
        {"recorded data, nothing to copy", 5, 0, 2, 0},
        {"monochrome bitmap", 6, 0, 2, 1},
        {"frames to copy", 5, 3, 2, 1},
        {"another segment", 6, 3, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list().Clear();
        FakeSceneCamera camera, other;
        CopyingDoc doc;
        doc.framesToCopy = c.framesToCopy;
        SceneParam& scene = Add(camera, 0);
        scene.m_iSegNo = 2;
        scene.m_ConvType.type = c.convType;
        EXPECT_EQ(IsSceneSbKorPending(list(), &camera, doc, c.segment), c.pending);
        EXPECT_EQ(IsSceneSbKorPending(list(), &other, doc, 2), 0) << "a camera without a scene";
        EXPECT_EQ(IsSceneSbKorPending(list(), nullptr, doc, 2), 0);
    }
}

// The segment status text asks the bar through the document's host; the
// host answers with the bar's scene questions and hands back the state key.
struct BarSegmentStates : CameraDocHost {
    CSarnBar* bar = nullptr;
    bool IsSegmentDownloading(const CDevCtlDoc& doc, int32_t segment) const override
    {
        return bar->IsSceneBusy(const_cast<CDevCtlDoc*>(&doc), segment) != 0;
    }
    bool IsSegmentSaving(const CDevCtlDoc& doc, int32_t segment) const override
    {
        return bar->IsSceneSbKorPending(const_cast<CDevCtlDoc*>(&doc), segment) != 0;
    }
    int32_t GetSegmentStatus(int32_t key) const override { return key; }
};

class OnSegmentTwo : public CopyingDoc {
public:
    int32_t GetCurrentSegment() override { return 2; }
};

TEST_F(SaveList, TheSegmentStatusShowsTheStorageSaveOfTheCurrentSegment)
{
    const int32_t kDownloading = 5010; // state 5 on the current segment
    const int32_t kSaving = 4010;      // state 4 on the current segment
    const struct {
        const char* name;
        int32_t sceneSegment;
        int32_t convType;
        int32_t dlState;
        int32_t framesToCopy;
        int32_t asked;
        int32_t key; // 0: neither downloading nor saving
    } cases[] = {
        {"recorded data, nothing to copy", 2, 5, kDlUnsaved, 0, 2, 0},
        {"monochrome bitmap", 2, 6, kDlUnsaved, 0, 2, kSaving},
        {"frames to copy", 2, 5, kDlUnsaved, 4, 2, kSaving},
        {"a running save is a download", 2, 6, kDlSaving, 4, 2, kDownloading},
        {"the scene of another segment", 1, 6, kDlUnsaved, 0, 2, 0},
        {"only the current segment shows it", 1, 6, kDlUnsaved, 0, 1, 0},
    };
    auto states = std::make_shared<BarSegmentStates>();
    states->bar = bar.get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list().Clear();
        OnSegmentTwo doc;
        doc.SetNodeNumber(3);
        doc.framesToCopy = c.framesToCopy;
        doc.SetHost(states);
        bar->SetNodeEntry(kFamilyJCam, 3, &doc, nullptr);
        FakeSceneCamera camera;
        camera.family = "jcam";
        camera.node = 3;
        SceneParam& scene = Add(camera, 0);
        scene.m_iSegNo = c.sceneSegment;
        scene.m_ConvType.type = c.convType;
        scene.SetDlState(c.dlState);
        const int32_t key = doc.GetSegmentStateText(c.asked);
        if (c.key != 0)
            EXPECT_EQ(key, c.key);
        else
            EXPECT_TRUE(key != kDownloading && key != kSaving) << key;
        bar->RemoveNodeEntry(kFamilyJCam, 3);
    }
}

TEST_F(SaveList, ASceneIsBusyWhileItsSaveRunsOrItsV3CameraSaves)
{
    FakeSceneCamera jcam, kt;
    jcam.family = "jcam";
    jcam.node = 1;
    kt.family = "kt";
    kt.node = 5;
    CX9Doc ktDoc;
    bar->SetNodeEntry(kFamilyV3, 5, &ktDoc, nullptr);
    Add(jcam, 0).m_iSegNo = 2;
    Add(jcam, 0).m_iSegNo = 3;
    list().m_vecScene[1].SetDlState(kDlSaving);
    Add(kt, 1).m_iSegNo = 1;

    EXPECT_EQ(bar->IsSceneBusy(&docA, 2), 0);
    EXPECT_EQ(bar->IsSceneBusy(&docA, 3), 1);
    EXPECT_EQ(bar->IsSceneBusy(&docB, 3), 0) << "docB has no scene";
    EXPECT_EQ(bar->IsSceneBusy(&ktDoc, 1), 0);
    ktDoc.SetStatusText("DMENU");
    EXPECT_EQ(bar->IsSceneBusy(&ktDoc, 1), 1);
    EXPECT_EQ(bar->IsSceneBusy(&ktDoc, 2), 0);
    docA.SetStatusText("SAVE");
    EXPECT_EQ(bar->IsSceneBusy(&docA, 2), 0) << "only V3-series cameras count their status";
}

// (limits, running and waiting downloads) -> cameras started.
struct GroupStartCase {
    const char* name;
    int multi;
    int daze1000;
    int daze100;
    const char* running; // one letter per running download: G 1000BASE, M 100BASE, N other
    const char* waiting; // the same for waiting scenes; lower case: its save has started
    const char* started; // the waiting scenes (by letter position) given a start step
};

class GroupStart : public SaveList, public ::testing::WithParamInterface<GroupStartCase> {};

TEST_P(GroupStart, StartsOneClassWithinItsLimit)
{
    const GroupStartCase& c = GetParam();
    host->settings.option.multiDlCnt = c.multi;
    host->settings.option.daze1000BaseMultiDlCnt = c.daze1000;
    host->settings.option.daze100BaseMultiDlCnt = c.daze100;

    const std::string running = c.running, waiting = c.waiting;
    const size_t count = running.size() + waiting.size();
    std::vector<FakeSceneCamera> cameras(count);
    std::vector<CX9Doc> docs(count);
    ASSERT_LE(count, 16U);
    for (size_t i = 0; i < count; ++i) {
        const bool isRunning = i < running.size();
        const char letter = isRunning ? running[i] : waiting[i - running.size()];
        const char kind = static_cast<char>(std::toupper(letter));
        FakeSceneCamera& cam = cameras[i];
        cam.family = kind == 'N' ? "bz" : "l";
        cam.withinSpeedLimit = kind == 'G';
        cam.node = static_cast<int32_t>(i + 10);
        bar->SetNodeEntry(kind == 'N' ? kFamilyV5 : kFamilyV7, cam.node, &docs[i], nullptr);
        SceneParam& scene = Add(cam, static_cast<int32_t>(i));
        if (isRunning)
            scene.SetDL(1);
        if (letter != kind)
            scene.SetSaveStarted(1);
    }

    const int32_t result = bar->SaveQueue().UnDloadGroupStart();
    std::string started;
    for (auto& m : window->Take()) {
        auto* step = dynamic_cast<CMultiDloadMsg*>(m.payload.get());
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->eMsgID, kStepStartNext);
        const size_t index = step->wp - 10 - running.size();
        started += std::to_string(index);
        EXPECT_EQ(step->pDoc, &docs[step->wp - 10]);
    }
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(result, started.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, GroupStart,
    ::testing::Values(
        // One 1000BASE download runs and its limit is 1: nothing, even for others.
        GroupStartCase{"FastLimitReached", 3, 1, 1, "G", "NNG", ""},
        GroupStartCase{"FastFirst", 3, 2, 1, "", "NGMG", "13"},
        GroupStartCase{"FastCountsAllRunning", 3, 2, 3, "M", "GG", "0"},
        // 100BASE cameras wait for every 1000BASE download to end.
        GroupStartCase{"SlowWaitsForFast", 3, 1, 2, "G", "M", ""},
        GroupStartCase{"SlowLimitAboveMultiReadsAsMulti", 3, 1, 5, "", "MMMM", "012"},
        GroupStartCase{"SlowIgnoresStartedSaves", 3, 1, 2, "", "mM", "01"},
        // Other cameras start only while no L-series download runs.
        GroupStartCase{"OthersWaitForL", 3, 1, 1, "M", "NN", ""},
        GroupStartCase{"OthersUpToMulti", 3, 1, 1, "N", "NNNN", "01"},
        GroupStartCase{"OthersSkipStartedSaves", 3, 1, 1, "", "nNN", "12"},
        GroupStartCase{"NothingWaits", 3, 1, 1, "NG", "", "" }),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveList, UncheckedScenesAndCamerasWithoutDocumentStartNothing)
{
    FakeSceneCamera unchecked, unregistered;
    unchecked.family = unregistered.family = "bz";
    unchecked.node = 1;
    unregistered.node = 2;
    bar->SetNodeEntry(kFamilyV5, 1, &docA, nullptr);
    Add(unchecked, 0).SetCheck(0);
    Add(unregistered, 1);
    EXPECT_EQ(bar->SaveQueue().UnDloadGroupStart(), 0);
    EXPECT_EQ(window->Size(), 0U);
}

// ---- records from camera threads ----

TEST_F(DownloadQueue, StepsPostedFromSeveralCameraThreadsAreCarriedOutInTheirOrder)
{
    constexpr int kSteps = 200;
    std::vector<std::thread> cameras;
    std::atomic<int> running{2};
    for (CX9Doc* doc : {&docA, &docB}) {
        cameras.emplace_back([this, doc, &running] {
            for (int i = 0; i < kSteps; ++i)
                Post(doc, i % 4 == 3 ? kStepProgress : kStepError, static_cast<uint64_t>(i));
            --running;
        });
    }
    while (running.load() > 0)
        Dispatch();
    for (std::thread& t : cameras)
        t.join();
    Dispatch();

    for (FrameLog* frame : {&frameA, &frameB}) {
        std::vector<uintptr_t> errors;
        for (const Sent& s : frame->sent) {
            if (s.msg == kFrameCameraError)
                errors.push_back(s.wParam);
        }
        ASSERT_EQ(errors.size(), static_cast<size_t>(kSteps - kSteps / 4));
        EXPECT_TRUE(std::is_sorted(errors.begin(), errors.end()));
    }
    EXPECT_EQ(bar->SaveQueue().GetMdlQueueSize(), 0);
    EXPECT_EQ(liveRecords.load(), 0);
}

} // namespace
