// The status word's predicates, the recording sequence and the status
// waits, which run in virtual time through a scripted wait.

#include "TestCameraDoc.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/sdk/ScriptedWait.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::TestCameraDoc;
using camtest::ScriptedWait;

struct PredicateCase {
    const char* status;
    // The predicates that hold, in the order READY PLAY LOOP ARM REC VIEW
    // WAIT MENU PAUSE ERROR EXPORT SAVE/DMENU.
    const char* holds;
    const char* name = nullptr;
};

std::string HoldingPredicates(TestCameraDoc& doc)
{
    std::string holds;
    const std::pair<const char*, bool> all[] = {
        {"Ready", doc.IsReady()}, {"Play", doc.IsPlay()},   {"Loop", doc.IsLoop()},   {"Arm", doc.IsArm()},
        {"Rec", doc.IsRec()},     {"View", doc.IsView()},   {"Wait", doc.IsWait()},   {"Menu", doc.IsMenu()},
        {"Pause", doc.IsPause()}, {"Error", doc.IsError()}, {"Export", doc.IsExport()},
        {"SaveOrMenu", doc.IsSaveOrMenu()},
    };
    for (const auto& [name, on] : all) {
        if (on)
            holds += std::string(holds.empty() ? "" : " ") + name;
    }
    return holds;
}

class StatusPredicates : public testing::TestWithParam<PredicateCase> {};

TEST_P(StatusPredicates, WholeWordCaseSensitive)
{
    TestCameraDoc doc;
    doc.SetStatusText(GetParam().status);
    EXPECT_EQ(HoldingPredicates(doc), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(Words, StatusPredicates,
                         testing::Values(PredicateCase{"Detached", ""}, PredicateCase{"READY", "Ready"},
                                         PredicateCase{"PLAY", "Play"}, PredicateCase{"LOOP", "Loop"},
                                         PredicateCase{"ARM", "Arm"}, PredicateCase{"REC", "Rec"},
                                         PredicateCase{"VIEW", "View"}, PredicateCase{"WAIT", "Wait"},
                                         PredicateCase{"MENU", "Menu"}, PredicateCase{"PAUSE", "Pause"},
                                         PredicateCase{"ERROR", "Error"}, PredicateCase{"EXPORT", "Export"},
                                         PredicateCase{"SAVE", "SaveOrMenu"}, PredicateCase{"DMENU", "SaveOrMenu"},
                                         PredicateCase{"TIME", ""}, PredicateCase{"BUSY", ""},
                                         PredicateCase{"ready", "", "lower case"}, PredicateCase{"READY ", "", "trailing blank"}),
                         [](const auto& info) {
                             return testing_support::CaseName(info.param.name ? info.param.name : info.param.status);
                         });

TEST(StatusPredicates, NewDocumentMatchesNone)
{
    TestCameraDoc doc;
    EXPECT_EQ(doc.GetStatusText(), "Detached");
    EXPECT_EQ(HoldingPredicates(doc), "");
    EXPECT_FALSE(doc.IsReadyIdle());
}

TEST(StatusPredicates, ReadyIdleFollowsTickMasterAndHostPlayback)
{
    struct Host : CameraDocHost {
        bool HostPlaybackSettings() const override { return hostPlayback; }
        bool hostPlayback = false;
    };
    auto host = std::make_shared<Host>();
    TestCameraDoc doc;
    doc.SetHost(host);
    doc.SetStatusText("READY");
    doc.SetPlaying(1);

    doc.SetTickMaster(1);
    EXPECT_TRUE(doc.IsReadyIdle()) << "the tick master's camera plays itself";
    EXPECT_FALSE(doc.IsPlayRunning()) << "READY is not PLAY for the tick master";

    doc.SetTickMaster(0);
    EXPECT_FALSE(doc.IsReadyIdle()) << "the document plays its memory";
    EXPECT_TRUE(doc.IsPlayRunning());

    doc.SetTickMaster(1);
    host->hostPlayback = true;
    EXPECT_FALSE(doc.IsReadyIdle()) << "host playback: the document plays although READY";
    doc.SetHostPlaybackCapability(0);
    EXPECT_TRUE(doc.IsReadyIdle()) << "a family without host playback";

    doc.SetPlaying(0);
    doc.SetLoopPlay(1);
    doc.SetTickMaster(0);
    EXPECT_TRUE(doc.IsLoopRunning());
    EXPECT_FALSE(doc.IsReadyIdle());
}

struct SequenceCase {
    const char* name;
    uint16_t word;
    uint16_t flags;
    bool noPlayData;
    uint16_t expected;
    int finished;
};

class RecordingSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(RecordingSequence, FlagsMoveThePhase)
{
    const SequenceCase& c = GetParam();
    TestCameraDoc doc;
    doc.Sequence().word = c.word;
    doc.SetNoPlayData(c.noPlayData);
    doc.OnCameraStatus(c.flags);
    EXPECT_EQ(doc.Sequence().word, c.expected);
    EXPECT_EQ(doc.Sequence().finished, c.finished);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, RecordingSequence,
    testing::Values(SequenceCase{"connected then ready", 0x80, 0x40, true, 0x42, 0},
                    SequenceCase{"ready then view with data", 0x42, 0x20, false, 0x20, 0},
                    SequenceCase{"ready then arm", 0x40, 0x10, false, 0x10, 0},
                    SequenceCase{"view back to ready", 0x20, 0x40, false, 0x40, 0},
                    SequenceCase{"armed ignores ready but bit 1", 0x10, 0x40, true, 0x12, 0},
                    SequenceCase{"armed then recording", 0x10, 0x08, false, 0x08, 0},
                    SequenceCase{"recording back to armed", 0x08, 0x10, false, 0x10, 0},
                    SequenceCase{"recording ended", 0x08, 0x04, false, 0x04, 0},
                    SequenceCase{"ended then ready marks finished", 0x04, 0x40, false, 0x04, 1},
                    SequenceCase{"ready ignores recording started", 0x40, 0x08, false, 0x40, 0},
                    SequenceCase{"flag word 0 clears everything", 0x142, 0x00, true, 0x00, 0},
                    SequenceCase{"high bits kept and merged", 0x180, 0x240, false, 0x340, 0},
                    SequenceCase{"connected message in phase none", 0x00, 0x80, true, 0x02, 0}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

// The bar's document list, as a test fills it.
class ListedDocs : public CameraDocSource {
public:
    std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const override { return docs; }
    std::vector<std::shared_ptr<CDevCtlDoc>> docs;
};

class InstalledSource : public testing::Test {
protected:
    void SetUp() override { InstallCameraDocSource(source); }
    void TearDown() override { InstallCameraDocSource(nullptr); }
    std::shared_ptr<ListedDocs> source = std::make_shared<ListedDocs>();
};

TEST_F(InstalledSource, EndedPhaseWaitsForEveryCamera)
{
    auto first = std::make_shared<TestCameraDoc>();
    auto second = std::make_shared<TestCameraDoc>();
    source->docs = {first, second};
    first->Sequence().word = 0x04;
    second->Sequence().word = 0x08;
    first->SetNoPlayData(false);
    second->SetNoPlayData(false);

    first->OnCameraStatus(0x40);
    EXPECT_EQ(first->Sequence().word, 0x04) << "the second camera still records";
    EXPECT_EQ(first->Sequence().finished, 1);

    second->OnCameraStatus(0x04);
    second->OnCameraStatus(0x40);
    EXPECT_EQ(first->Sequence().word, 0x40);
    EXPECT_EQ(second->Sequence().word, 0x40);
    EXPECT_EQ(first->Sequence().finished, 0);
    EXPECT_EQ(second->Sequence().finished, 0);
}

TEST(RecordingSequence, CommandEndWatchOnlyWhileArmed)
{
    TestCameraDoc doc;
    doc.SetStatusText("READY");
    doc.NoteCommandEnd(0);
    EXPECT_EQ(doc.GetCommandEndWatch().ended, 0);
    doc.SetCommandEndWatch(CCommandEndStatus::Armed());
    doc.NoteCommandEnd(0);
    doc.NoteCommandEnd(1);
    EXPECT_EQ(doc.GetCommandEndWatch().ended, 1);
    EXPECT_EQ(doc.GetCommandEndWatch().endedInReady, 1);
    doc.SetCommandEndWatch(CCommandEndStatus::Armed());
    doc.SetStatusText("VIEW");
    doc.NoteCommandEnd(1);
    EXPECT_EQ(doc.GetCommandEndWatch().endedInReady, 0);
}

class StatusWait : public testing::Test {
protected:
    void SetUp() override
    {
        doc.SetWaitContext(script.Context());
        doc.connected = true;
    }
    ScriptedWait script;
    TestCameraDoc doc;
};

TEST_F(StatusWait, EndsWhenAnEventBringsTheWord)
{
    doc.SetStatusText("VIEW");
    script.Then([] {});
    script.Then([&] { doc.SetStatusText("READY"); });
    EXPECT_TRUE(doc.WaitForStatus("READY", 1000));
    EXPECT_EQ(script.passes.size(), 2u);
    EXPECT_LE(script.clock - 1000, 100u);
}

TEST_F(StatusWait, TimesOutInPollsOfAtMost100Ms)
{
    doc.SetStatusText("VIEW");
    EXPECT_FALSE(doc.WaitForStatus("READY", 1000));
    EXPECT_GT(script.clock - 1000, 1000u);
    EXPECT_LE(script.clock - 1000, 1101u);
    for (uint32_t pass : script.passes)
        EXPECT_LE(pass, 100u);
}

TEST_F(StatusWait, DisconnectedCameraFailsWithinOnePoll)
{
    doc.SetStatusText("VIEW");
    doc.connected = false;
    EXPECT_FALSE(doc.WaitForStatus("READY", 1000));
    EXPECT_TRUE(script.passes.empty());

    doc.connected = true;
    script.Then([&] { doc.connected = false; });
    EXPECT_FALSE(doc.WaitForStatus("READY", 1000));
    EXPECT_EQ(script.passes.size(), 1u) << "the disconnect ends the wait at once";
}

TEST_F(StatusWait, UntilReadyResendsStopUnlessWaiting)
{
    doc.params[1502] = "VIEW";
    script.Then([] {});
    script.Then([&] { doc.params[1502] = "WAIT"; });
    script.Then([] {});
    script.Then([&] { doc.params[1502] = "READY"; });
    EXPECT_TRUE(doc.WaitUntilReady());
    EXPECT_EQ(doc.GetStatusText(), "READY");
    // VIEW twice (stop sent each time), then WAIT twice (no stop).
    EXPECT_EQ(std::count(doc.calls.begin(), doc.calls.end(), "CameraCommand6"), 2);
}

TEST_F(StatusWait, UntilReadyTimesOutAndStopsOnDisconnect)
{
    doc.params[1502] = "WAIT";
    doc.SetStatusWaitTimeout(500);
    EXPECT_FALSE(doc.WaitUntilReady());
    EXPECT_GT(script.clock - 1000, 500u);
    EXPECT_LE(script.clock - 1000, 700u);
    EXPECT_EQ(std::count(doc.calls.begin(), doc.calls.end(), "CameraCommand6"), 0);

    doc.params[1502] = "VIEW";
    doc.calls.clear();
    doc.onCommand6 = [&] { doc.connected = false; };
    const uint32_t before = script.clock;
    EXPECT_FALSE(doc.WaitUntilReady());
    EXPECT_LE(script.clock - before, 100u) << "no polling of a camera that is gone";
}

TEST_F(StatusWait, HandlerInsideAWaitIsRefusedTheAccess)
{
    doc.SetStatusText("PLAY");
    ASSERT_TRUE(doc.LockAccess());
    bool nested = true;
    script.Then([&] {
        // A block-range handler that a pumped message runs inside the wait.
        nested = doc.LockAccess();
        doc.SetStatusText("READY");
    });
    EXPECT_TRUE(doc.WaitForStatus("READY", 1000));
    EXPECT_FALSE(nested);
    EXPECT_TRUE(doc.UnlockAccess());
    EXPECT_FALSE(doc.UnlockAccess()) << "an unlock without a lock is refused";
    EXPECT_TRUE(doc.LockAccess());
    EXPECT_TRUE(doc.UnlockAccess());
}

TEST(StatusRefresh, RefreshReadsTheStatusAndAnswersByCapability)
{
    TestCameraDoc doc;
    doc.params[1502] = "WAIT";
    EXPECT_EQ(doc.RefreshStatusAndSegments(), 1);
    EXPECT_TRUE(doc.IsWait());
    doc.params[1502] = "READY";
    EXPECT_EQ(doc.RefreshStatusAndSegments(), 1) << "the base's segment refresh succeeds";
    doc.SetCapabilityFlag(7);
    EXPECT_EQ(doc.RefreshStatusAndSegments(), 7);
}

} // namespace
