// Counted wait entries: arming, restarting, signalling and counted waits.

#include "camera/sdk/CSarnCtl.h"
#include "ScriptedWait.h"

#include <gtest/gtest.h>

using camsdk::CSarnCtl;
using camtest::ScriptedWait;

namespace {

class WaitEntries : public ::testing::Test {
protected:
    ScriptedWait script;
    CSarnCtl ctl{script.Context()};
};

TEST_F(WaitEntries, ArmingAnArmedEntryOnlyRestartsItsClock)
{
    EXPECT_EQ(ctl.ArmWait(1, 1021, 0, 500), 1);
    script.clock += 100;
    EXPECT_EQ(ctl.ArmWait(1, 1021, 0, 800), 0);
    const auto entries = ctl.GetWaitEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].StartTick, 1100u);
    EXPECT_EQ(entries[0].TimeLimitMs, 800);
    EXPECT_EQ(entries[0].Armed, 1);
}

TEST_F(WaitEntries, ArmingADoneEntryReArmsIt)
{
    ctl.ArmWait(1, 1021, 0, 500);
    EXPECT_EQ(ctl.SignalEvent(1, 1021, 0), 1);
    EXPECT_EQ(ctl.ArmWait(1, 1021, 0, 500), 1);
    const auto entry = ctl.GetWaitEntries().at(0);
    EXPECT_EQ(entry.Done, 0);
    EXPECT_EQ(entry.Armed, 1);
}

TEST_F(WaitEntries, RestartKeepsTheFlags)
{
    ctl.ArmWait(1, 1021, 0, 500);
    ctl.SignalEvent(1, 1021, 0);
    script.clock += 50;
    EXPECT_EQ(ctl.ArmWaitRestart(1, 1021, 0, 900), 1);
    const auto entry = ctl.GetWaitEntries().at(0);
    EXPECT_EQ(entry.Done, 1);
    EXPECT_EQ(entry.Armed, 0);
    EXPECT_EQ(entry.StartTick, 1050u);
    EXPECT_EQ(ctl.ArmWaitRestart(2, 1021, 0, 900), 1);
    EXPECT_EQ(ctl.GetWaitEntries().size(), 2u);
}

TEST_F(WaitEntries, SignalNeedsAnEqualEntryAndLeavesADoneOneAlone)
{
    EXPECT_EQ(ctl.SignalEvent(1, 1021, 0), 0);
    ctl.ArmWait(1, 1021, 0, 500);
    EXPECT_EQ(ctl.SignalEvent(1, 1021, 1), 0);
    EXPECT_EQ(ctl.SignalEvent(1, 1021, 0), 1);
    EXPECT_EQ(ctl.SignalEvent(1, 1021, 0), 1);
    EXPECT_EQ(ctl.GetWaitEntries().at(0).Done, 1);
}

TEST_F(WaitEntries, CountOneSignalledBeforeTheWaitIsTrueAtOnce)
{
    ctl.ArmWait(1, 1021, 0, 500);
    ctl.SignalEvent(1, 1021, 0);
    EXPECT_EQ(ctl.WaitEventCount(1, 1021, 0, 1), 1);
    EXPECT_TRUE(script.passes.empty());
    EXPECT_EQ(ctl.GetWaitEntries().at(0).Armed, 0);
}

TEST_F(WaitEntries, CountsSignalsArrivingDuringTheWait)
{
    ctl.ArmWait(1, 1021, 0, 2000);
    ctl.SignalEvent(1, 1021, 0);
    script.Then([&] { ctl.SignalEvent(1, 1021, 0); });
    script.Then([] {});
    script.Then([&] { ctl.SignalEvent(1, 1021, 0); });
    EXPECT_EQ(ctl.WaitEventCount(1, 1021, 0, 3), 1);
    EXPECT_EQ(script.passes.size(), 3u);
}

TEST_F(WaitEntries, EndsFalseWhenTheLimitPasses)
{
    ctl.ArmWait(1, 1021, 0, 1200);
    EXPECT_EQ(ctl.WaitEventCount(1, 1021, 0, 1), 0);
    EXPECT_EQ(script.clock - 1000, 1200u);
    EXPECT_EQ(script.passes, (std::vector<uint32_t>{500, 500, 200}));
    EXPECT_EQ(ctl.WaitEventCount(1, 1022, 0, 1), 0);
}

TEST_F(WaitEntries, NodeZeroWaitsOnItsEntriesAndAnswersFalse)
{
    ctl.ArmWait(0, 1021, 0, 500);
    ctl.SignalEvent(0, 1021, 0);
    EXPECT_EQ(ctl.WaitEventCount(0, 1021, 0, 1), 0);
    EXPECT_EQ(ctl.GetWaitEntries().at(0).Armed, 0);
}

TEST_F(WaitEntries, ClearedWhileWaitingEndsTheWait)
{
    ctl.ArmWait(1, 1021, 0, 5000);
    script.Then([&] { ctl.ClearWaitEntries(); });
    EXPECT_EQ(ctl.WaitEventCount(1, 1021, 0, 1), 0);
    EXPECT_TRUE(ctl.GetWaitEntries().empty());
}

TEST(WaitEntriesOwner, DestroyedDuringTheWaitEndsItQuietly)
{
    ScriptedWait script;
    auto ctl = std::make_unique<CSarnCtl>(script.Context());
    CSarnCtl* raw = ctl.get();
    ctl->ArmWait(1, 1021, 0, 5000);
    script.Then([&] { ctl.reset(); });
    EXPECT_EQ(raw->WaitEventCount(1, 1021, 0, 1), 0);
}

} // namespace
