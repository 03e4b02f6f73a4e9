// The bar as it is made, given its window and destroyed: the controls it
// creates and the event messages it registers with their managers, the
// state of a fresh bar, its private messages and its countdown.

#include "BarFixture.h"
#include "camera/bar/SarnBarPort.h"
#include "camera/docs/TestCameraDoc.h"
#include "outside/camsim/SimulatedV3Control.h"
#include "camera/sdk/V3ControlEvents.h"
#include "camera/sdk/V3ControlSink.h"

#include <gtest/gtest.h>

#include <thread>

using namespace camerabar;

namespace {

class BarLifetime : public ::testing::Test, public bartest::BarFixture {};

// Every registered pair is in the manager's table; the indices the bar does
// not register keep the manager's defaults.
template <class Manager, size_t N>
void ExpectRegistered(const Manager& manager, const std::array<EventRegistration, N>& table, const char* family)
{
    for (const EventRegistration& row : table)
        EXPECT_EQ(manager.EventTable().Message(row.index), row.message) << family << " index " << row.index;
    size_t barMessages = 0;
    for (int32_t index = 0; index <= 32; ++index) {
        if (const std::optional<uint16_t> message = manager.EventTable().Message(index); message && *message >= 0x8000)
            ++barMessages;
    }
    EXPECT_EQ(barMessages, N) << family << ": no other index posts a bar message";
}

TEST_F(BarLifetime, ConstructionCreatesTheSdkControlsAndRegistersTheirTables)
{
    ASSERT_NE(bar->GetV5Control(), nullptr);
    ASSERT_NE(bar->GetV6Control(), nullptr);
    ASSERT_NE(bar->GetV7Control(), nullptr);
    EXPECT_EQ(bar->GetJCamManager(), nullptr);
    ExpectRegistered(bar->GetV5Control()->UnitManager(), kV5EventTable, "v5");
    ExpectRegistered(bar->GetV6Control()->UnitManager(), kV6EventTable, "v6");
    ExpectRegistered(bar->GetV7Control()->V7Manager(), kV7EventTable, "v7");
    EXPECT_EQ(kV5EventTable.size(), 21u);
    EXPECT_EQ(kV7EventTable.size(), 23u);
}

TEST_F(BarLifetime, AFreshBarHasNoCamerasAndNoSequenceStep)
{
    EXPECT_EQ(bar->Sequence().Step(), -1);
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7}) {
        EXPECT_EQ(bar->Family(family).Nodes, 0) << family;
        EXPECT_EQ(bar->Family(family).ToConnect, -1) << family;
        EXPECT_FALSE(bar->Family(family).Ready) << family;
    }
    EXPECT_EQ(bar->IsAnyCameraConnected(), 0);
    EXPECT_EQ(bar->GetCountdownRemaining(), 0);
    EXPECT_EQ(bar->GetFanPauseSeconds(), 0);
    EXPECT_EQ(bar->IsContSaving(), 0);
    EXPECT_EQ(bar->Connection().GetJCamConnectResult(), -1);
    EXPECT_FALSE(bar->Connection().IsJCamConnectDone());
    EXPECT_EQ(bar->Connection().GetJCamListPending(), 0);
    EXPECT_EQ(bar->Connection().GetDisconnectMask(), 0);
    // What the main frame reads of the bar: its own frame and active document.
    EXPECT_EQ(bar->GetMainFrameWnd(), &host->sequenceFrame);
    EXPECT_EQ(bar->GetActiveMdiDoc(), nullptr);
    EXPECT_EQ(CSarnBar::AlwaysTrue(), 1);
    EXPECT_EQ(bar->UseAlternativeDocName(), 0);
    // The main frame lets the download document go.
    camdoctest::TestCameraDoc doc;
    bar->SetDownloadDoc(&doc);
    EXPECT_EQ(bar->ClearDownloadDoc(), nullptr);
    EXPECT_EQ(bar->Downloads().DownloadDoc(), nullptr);
}

TEST_F(BarLifetime, AnyCameraConnectedReadsTheCountsAsTheHandlersLeaveThem)
{
    // V3 and SDK v5 must be positive; the other three only non-zero.
    // The family questions count only positive node counts.
    struct Case {
        CameraFamily family;
        int32_t nodes;
        int32_t connected;
        int32_t hasCameras;
    };
    for (const Case c : {Case{kFamilyV3, 2, 1, 1}, Case{kFamilyV3, -1, 0, 0}, Case{kFamilyV5, 1, 1, 1},
                         Case{kFamilyV5, -1, 0, 0}, Case{kFamilyV6, -1, 1, 0}, Case{kFamilyV6, 2, 1, 1},
                         Case{kFamilyJCam, -1, 1, 0}, Case{kFamilyV7, 3, 1, 1}, Case{kFamilyV7, 0, 0, 0}}) {
        CSarnBar fresh(host);
        fresh.Family(c.family).Nodes = c.nodes;
        EXPECT_EQ(fresh.IsAnyCameraConnected(), c.connected) << c.family << " at " << c.nodes;
        const int32_t has = fresh.HasCamerasKind18() + fresh.HasCamerasKind9() + fresh.HasCamerasKind13() +
                            fresh.HasCamerasKind15to17();
        EXPECT_EQ(has, c.hasCameras) << c.family << " at " << c.nodes;
        const int32_t asked = c.family == kFamilyV3   ? fresh.HasCamerasKind18()
                              : c.family == kFamilyV5 ? fresh.HasCamerasKind9()
                              : c.family == kFamilyV6 ? fresh.HasCamerasKind13()
                              : c.family == kFamilyV7 ? fresh.HasCamerasKind15to17()
                                                      : 0;
        EXPECT_EQ(asked, c.hasCameras) << c.family << " at " << c.nodes << ": the family's own question";
    }
}

TEST_F(BarLifetime, TheWindowReceivesEveryControlsNotifications)
{
    CSarnBar unbound(host);
    EXPECT_EQ(unbound.CreateBarWindow(nullptr), -1);
    // Each control's wait text reaches the window by its own message.
    std::string text = "late";
    bar->GetV5Control()->ReportWaitMessage(1, text);
    bar->GetV6Control()->ReportWaitMessage(1, text);
    bar->GetV7Control()->ReportWaitMessage(1, text);
    bar->CreateJCamManager().ReportWaitMessage(1, text);
    std::vector<uint32_t> sent;
    for (const auto& m : window->Take())
        sent.push_back(m.msg);
    EXPECT_EQ(sent, (std::vector<uint32_t>{0x8018, 0x8019, 0x8022, 0x801A}));
}

TEST_F(BarLifetime, AnInstalledThirdGenerationControlIsBoundToTheWindow)
{
    camsim::SimulatedV3Installer installed;
    auto target = std::make_shared<ui::MessageQueue>();
    ui::MessageQueue& queue = *target;
    CSarnBar withControl(host, Context());
    ASSERT_EQ(withControl.CreateBarWindow(target), 0);
    ASSERT_TRUE(withControl.GetV3Control().HasControl());
    installed.Control()->SetProperty(26, com::Variant(int32_t{2}));
    EXPECT_EQ(withControl.GetV3Control().GetNodeCount(), 2);
    installed.Control()->Raise(camsdk::V3_EVENT_NODE_STATE, {com::Variant(int16_t{1}), com::Variant(int32_t{0})});
    installed.Control()->Drain();
    const auto messages = queue.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].msg, camsdk::WM_V3_CONTROL_EVENT);
    EXPECT_EQ(messages[0].wParam, static_cast<uintptr_t>(camsdk::V3_EVENT_NODE_STATE));
    EXPECT_EQ(messages[0].lParam, 1) << "the node";
}

TEST_F(BarLifetime, WithoutAnInstalledControlTheBarWorksWithoutOne)
{
    EXPECT_FALSE(bar->GetV3Control().HasControl());
    EXPECT_EQ(bar->GetV3ControlVersionText(), "");
    EXPECT_EQ(bar->GetV5SdkVersionText(), "");
    EXPECT_EQ(bar->GetV6SdkVersionText(), "");
    EXPECT_EQ(bar->GetV7SdkVersionText(), "");
    EXPECT_EQ(bar->PrepareV3Control(), 0);
    EXPECT_TRUE(bar->Family(kFamilyV3).Ready) << "no V3 document: ready at once";
}

TEST_F(BarLifetime, DeletingAControlTwiceIsANoOp)
{
    bar->CreateJCamManager();
    bar->DeleteV5Control();
    bar->DeleteV5Control();
    bar->DeleteExtraControl();
    bar->DeleteExtraControl();
    EXPECT_EQ(bar->GetV5Control(), nullptr);
    EXPECT_EQ(bar->GetJCamManager(), nullptr);
    EXPECT_NE(bar->GetV6Control(), nullptr);
    EXPECT_EQ(bar->GetV5SdkVersionText(), "");
    bar->Family(kFamilyV5).Nodes = 1;
    EXPECT_EQ(bar->WaitAllControlEvents(), 1) << "a missing control counts as done";
}

TEST_F(BarLifetime, TheCloseLeavesTheControlsWhileADisconnectIsPending)
{
    bar->CreateJCamManager();
    SarnBarPort port(*bar);
    bar->Connection().SetDisconnectPending(true);
    port.DeleteControls();
    EXPECT_NE(bar->GetV5Control(), nullptr);
    EXPECT_NE(bar->GetV6Control(), nullptr);
    EXPECT_NE(bar->GetV7Control(), nullptr);
    EXPECT_NE(bar->GetJCamManager(), nullptr);

    bar->Connection().SetDisconnectPending(false);
    port.DeleteControls();
    EXPECT_EQ(bar->GetV5Control(), nullptr);
    EXPECT_EQ(bar->GetV6Control(), nullptr);
    EXPECT_EQ(bar->GetV7Control(), nullptr);
    EXPECT_EQ(bar->GetJCamManager(), nullptr);
    EXPECT_EQ(bar->GetV6SdkVersionText(), "") << "without the control";
    EXPECT_EQ(bar->GetV7SdkVersionText(), "") << "without the control";
}

TEST_F(BarLifetime, DestructionHandsANonEmptyBaseNameToTheApplication)
{
    bar->GetSaveBaseName() = "run7";
    bar.reset();
    EXPECT_EQ(host->baseNames, std::vector<std::string>{"run7"});
    auto other = std::make_shared<bartest::RecordingHost>();
    { CSarnBar empty(other); }
    EXPECT_TRUE(other->baseNames.empty());
}

TEST_F(BarLifetime, PrivateMessagesDoNothingButCloseAll)
{
    for (uint32_t msg : kNoOpMessages) {
        EXPECT_TRUE(bar->OnMessage(msg, 0x00010002, 6)) << std::hex << msg;
        EXPECT_EQ(host->closeAllCalls, 0) << std::hex << msg;
    }
    window->Take();
    EXPECT_TRUE(bar->OnMessage(kMsgCloseAllDocuments, 0, 0));
    EXPECT_EQ(host->closeAllCalls, 1);
    EXPECT_EQ(window->Size(), 0u);
    EXPECT_FALSE(bar->OnMessage(0x8123, 0, 0)) << "not a message of the bar";
}

TEST_F(BarLifetime, TheSegmentStatusTableHoldsItsEightyFourKeys)
{
    struct Case {
        int32_t key, code;
    };
    for (const Case c : {Case{0, 71}, Case{6000, 77}, Case{110, 92}, Case{1, 99}, Case{1003, 102}, Case{6003, 105},
                         Case{11, 106}, Case{6113, 126}, Case{4, 127}, Case{6114, 154}, Case{2, 71}, Case{7000, 71},
                         Case{2001, 71}, Case{10, 78}}) {
        EXPECT_EQ(bar->GetSegmentStatus(c.key), c.code) << c.key;
    }
    int stored = 0;
    for (int32_t key = 0; key < 7000; ++key)
        stored += bar->GetSegmentStatus(key) != 71 ? 1 : 0;
    EXPECT_EQ(stored, 84 - 1) << "key 0 is stored with code 71";
}

TEST_F(BarLifetime, TheCountdownPostsEachCountAndEndsAtZero)
{
    bar->StartCountdown(3, kMsgCountdown, 1);
    // A countdown that never posts its counts keeps the test here until its
    // timeout fails it.
    while (window->Size() < 3)
        std::this_thread::yield();
    const auto posted = window->Take();
    ASSERT_EQ(posted.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(posted[i].msg, kMsgCountdown);
        EXPECT_EQ(posted[i].wParam, 0u);
        EXPECT_EQ(posted[i].lParam, static_cast<intptr_t>(2 - i));
    }
    EXPECT_EQ(bar->GetCountdownRemaining(), 0);
    // The worker ends just after its last post.
    while (bar->GetFanPauseSeconds() != 0)
        std::this_thread::yield();
}

TEST_F(BarLifetime, AStoppedOrDestroyedCountdownPostsNothingMore)
{
    // An hour-long tick: only the stop or the destruction can end it.
    CFanPauseTh stopped(0, 5, kMsgCountdown, window, 3600 * 1000);
    ASSERT_FALSE(stopped.Start());
    stopped.Stop();
    while (!stopped.HasEnded())
        std::this_thread::yield();
    EXPECT_EQ(stopped.Remaining(), 5);
    bar->StartCountdown(5, kMsgCountdown, 3600 * 1000);
    EXPECT_EQ(bar->GetFanPauseSeconds(), 5);
    bar->StartCountdown(4, kMsgCountdown, 3600 * 1000);
    EXPECT_EQ(bar->GetCountdownRemaining(), 4);
    EXPECT_EQ(bar->GetFanPauseSeconds(), 4) << "the countdown that runs now";
    bar.reset();
    EXPECT_EQ(window->Size(), 0u);
}

TEST_F(BarLifetime, ResumedLiveTimerKeepsTheTicksAnIntervalApart)
{
    host->settings.program.appLivePolingTimer = 100;
    bar->StartTimer114();
    EXPECT_TRUE(host->timers.empty()) << "no SDK camera connected";
    bar->Family(kFamilyV6).Nodes = 1;
    bar->StartTimer114();
    bar->ResumeTimer114();
    EXPECT_EQ(host->timers, (std::vector<std::pair<uint32_t, uint32_t>>{{114, 100}})) << "not paused: no change";
    struct Case {
        uint32_t elapsed, next;
    };
    for (const Case c : {Case{30, 70}, Case{100, 0}, Case{250, 1}}) {
        host->timers.clear();
        bar->PauseTimer114();
        clock += c.elapsed;
        bar->ResumeTimer114();
        EXPECT_EQ(host->timers, (std::vector<std::pair<uint32_t, uint32_t>>{{114, 0}, {114, c.next}})) << c.elapsed;
        EXPECT_EQ(bar->LiveTimer().PausedAt(), 0u);
    }
}

TEST_F(BarLifetime, OneShotControlStartsOnlyWhenAllowed)
{
    EXPECT_EQ(bar->StartOneShotControl(), 0);
    EXPECT_EQ(bar->IsOneShotControl(), 0);
    host->settings.zevedUduv.enable = 1;
    EXPECT_EQ(bar->StartOneShotControl(), 1);
    EXPECT_EQ(bar->IsOneShotControl(), 1);
    EXPECT_TRUE(host->IsOneShotRunning());
    EXPECT_EQ(bar->IsSequenceStepRunning(), 0) << "no step entered";
}

} // namespace
