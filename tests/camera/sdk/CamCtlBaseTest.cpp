// The camera control base's completion wait over a small SDK control: node
// slots, the block time and the per-node limit, interruption, disconnection.

#include "camera/sdk/CCamCtlBase.h"
#include "ScriptedWait.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using camtest::ScriptedWait;

namespace {

// Accepts result 0 only, as the SDK controls accept their "done" value.
class TestCamCtl : public camsdk::CCamCtlBase {
public:
    explicit TestCamCtl(camsdk::WaitContext context) : CCamCtlBase(std::move(context)) {}

    win::BOOL SendParam(int16_t, int16_t, const std::string&) override { return requestResult; }
    win::BOOL GetParamFromManager(int16_t, int16_t id, std::string& out) override
    {
        if (id == 0)
            return win::FALSE;
        out = "value";
        return win::TRUE;
    }
    win::BOOL SendCommand1(int16_t node) override { return Request(1, node); }
    win::BOOL SendCommand2(int16_t node) override { return Request(2, node); }
    win::BOOL SendCommand3(int16_t node) override { return Request(3, node); }
    win::BOOL SendCommand5(int16_t node) override { return Request(5, node); }
    win::BOOL SendCommand6(int16_t node) override { return Request(6, node); }
    win::BOOL SendCommand9(int16_t node) override { return Request(9, node); }
    win::BOOL SendCommand10(int16_t node) override { return Request(10, node); }
    win::BOOL SendText(int16_t node, const char*) override { return Request(5004, node); }
    int MapNodes(int16_t node, camsdk::NodeMap& map) override
    {
        if (node != 0) {
            map[node] = 1;
            return 2;
        }
        int32_t slot = 1;
        for (int16_t n : connected)
            map[n] = slot++;
        return slot;
    }
    win::BOOL SetParamArmed(int16_t node, int32_t id, const char*, bool*) override
    {
        if (!SetWaitEvent(id))
            return win::FALSE;
        PrepareNodeEvents(node);
        return win::TRUE;
    }
    win::BOOL WaitArmed(int16_t node, bool) override { return WaitNodes(node); }
    bool SetExpectedEvent(int16_t value) override
    {
        if (value == 0)
            return true;
        lastUnacceptedValue_ = value;
        return false;
    }
    void SetNotifyWindow(std::shared_ptr<ui::MessageTarget> window) override { notifyWindow_ = std::move(window); }
    bool ReportWaitMessage(int16_t, std::string& text) override
    {
        texts.push_back(text);
        return true;
    }
    win::BOOL IsConnected(int16_t node) override { return connected.contains(node) ? win::TRUE : win::FALSE; }
    win::BOOL IsAnyConnected(int16_t) override { return anyConnected ? win::TRUE : win::FALSE; }

    win::BOOL Request(int command, int16_t node)
    {
        requests.push_back({command, node});
        return requestResult;
    }

    std::set<int16_t> connected{1, 2, 5};
    bool anyConnected = true;
    win::BOOL requestResult = win::TRUE;
    std::vector<std::pair<int, int16_t>> requests;
    std::vector<std::string> texts;
};

class CamCtlBase : public ::testing::Test {
protected:
    ScriptedWait script;
    TestCamCtl ctl{script.Context()};
};

TEST_F(CamCtlBase, SingleNodeCommandCompletesOnAnyNodesReport)
{
    script.Then([&] { ctl.OnCommandEnd(7, 1502, 0); });
    EXPECT_TRUE(ctl.RunCommand1(1));
    EXPECT_EQ(ctl.requests, (std::vector<std::pair<int, int16_t>>{{1, 1}}));
    EXPECT_EQ(ctl.GetArmedCode(), 0);
    // The single wait is given (n - 1) x limit.
    EXPECT_EQ(script.passes, std::vector<uint32_t>{30000});
}

TEST_F(CamCtlBase, CommandsUseTheirOwnCodes)
{
    const std::vector<std::pair<std::function<win::BOOL()>, int32_t>> runners = {
        {[&] { return ctl.RunCommand2(1); }, 1502}, {[&] { return ctl.RunCommand3(1); }, 1502},
        {[&] { return ctl.RunCommand5(1); }, 1502}, {[&] { return ctl.RunCommand6(1); }, 1502},
        {[&] { return ctl.RunCommand9(1); }, 5002}, {[&] { return ctl.RunCommand10(1); }, 5003},
        {[&] { return ctl.SendParam5004(1, "save"); }, 5004},
    };
    for (const auto& [run, code] : runners) {
        script.Then([&, code = code] { ctl.OnCommandEnd(1, code, 0); });
        EXPECT_TRUE(run()) << code;
    }
}

TEST_F(CamCtlBase, RefusedNodeResultFailsAndIsKept)
{
    script.Then([&] { ctl.OnCommandEnd(1, 1502, 6); });
    EXPECT_FALSE(ctl.RunCommand1(1));
    EXPECT_EQ(ctl.GetLastUnacceptedValue(), 6);
    EXPECT_TRUE(ctl.texts.empty());
}

TEST_F(CamCtlBase, AllNodesNeedEveryMappedNode)
{
    script.Then([&] { ctl.OnCommandEnd(5, 1502, 0); });
    script.Then([&] { ctl.OnCommandEnd(1, 1502, 0); });
    script.Then([&] { ctl.OnCommandEnd(2, 1502, 0); });
    EXPECT_TRUE(ctl.RunCommand1(0));
    EXPECT_EQ(ctl.GetEventCount(), 4u);
}

TEST_F(CamCtlBase, UntouchedMultiNodeWaitTimesOutAfterTheBlockTime)
{
    EXPECT_FALSE(ctl.RunCommand1(0));
    ASSERT_EQ(ctl.texts.size(), 1u);
    EXPECT_EQ(ctl.texts[0], "CommandEnd TimeOut [90000]ms, ParameterID[1502]");
}

TEST_F(CamCtlBase, WokenMultiNodeWaitTimesOutAfterTheNodeLimit)
{
    script.Then([&] {
        script.clock += 30001;
        ctl.OnCommandEnd(1, 1502, 0);
    });
    EXPECT_FALSE(ctl.RunCommand1(0));
    ASSERT_EQ(ctl.texts.size(), 1u);
    EXPECT_EQ(ctl.texts[0], "CommandEnd TimeOut [30000]ms, ParameterID[1502]");
}

TEST_F(CamCtlBase, ReportsOutsideTheSlotsAreIgnored)
{
    script.Then([&] {
        ctl.OnCommandEnd(9, 1502, 0);   // not mapped, beyond the slots
        ctl.OnCommandEnd(-1, 1502, 0);  // below them
        ctl.OnCommandEnd(1, 1503, 0);   // another code
    });
    EXPECT_FALSE(ctl.RunCommand1(0));
    EXPECT_EQ(ctl.texts.size(), 1u);
}

TEST_F(CamCtlBase, InterruptionFailsEvenWhenEveryNodeReported)
{
    script.Then([&] {
        ctl.OnCommandEnd(1, 1502, 0);
        ctl.InterruptWait();
    });
    EXPECT_FALSE(ctl.RunCommand1(1));
    EXPECT_TRUE(ctl.texts.empty());
}

TEST_F(CamCtlBase, DisconnectionFailsWithoutText)
{
    ctl.anyConnected = false;
    script.Then([&] { ctl.OnCommandEnd(1, 1502, 0); });
    EXPECT_FALSE(ctl.RunCommand1(1));
    EXPECT_TRUE(ctl.texts.empty());
}

TEST_F(CamCtlBase, NodeZeroWithoutNodesTimesOutAtOnce)
{
    ctl.connected.clear();
    EXPECT_FALSE(ctl.RunCommand1(0));
    EXPECT_EQ(ctl.texts.at(0), "CommandEnd TimeOut [0]ms, ParameterID[1502]");
}

TEST_F(CamCtlBase, UnconnectedNodeIsRefusedBeforeArming)
{
    EXPECT_FALSE(ctl.RunCommand1(3));
    EXPECT_FALSE(ctl.SetParamAndWait(3, 1100, "1"));
    EXPECT_TRUE(ctl.requests.empty());
    EXPECT_EQ(ctl.GetArmedCode(), 0);
}

TEST_F(CamCtlBase, FailedRequestLeavesTheControlIdle)
{
    ctl.requestResult = win::FALSE;
    EXPECT_FALSE(ctl.RunCommand1(1));
    EXPECT_FALSE(ctl.SetParamAndWait(1, 1100, "1"));
    EXPECT_EQ(ctl.GetArmedCode(), 0);
    EXPECT_TRUE(script.passes.empty());
}

TEST_F(CamCtlBase, SettingWaitsForItsParameterAndLeavesAnArmedWaitAlone)
{
    script.Then([&] { ctl.OnCommandEnd(1, 1100, 0); });
    EXPECT_TRUE(ctl.SetParamAndWait(1, 1100, "25"));
    ASSERT_TRUE(ctl.SetWaitEvent(1502));
    EXPECT_FALSE(ctl.SetParamAndWait(1, 1100, "25"));
    EXPECT_EQ(ctl.GetArmedCode(), 1502);
}

TEST_F(CamCtlBase, GetParamGivesEmptyTextOnFailure)
{
    EXPECT_EQ(ctl.GetParam(1, 1028), "value");
    EXPECT_EQ(ctl.GetParam(1, 0), "");
}

TEST_F(CamCtlBase, DestroyedDuringTheWaitEndsItQuietly)
{
    auto owned = std::make_unique<TestCamCtl>(script.Context());
    TestCamCtl* raw = owned.get();
    script.Then([&] { owned.reset(); });
    EXPECT_FALSE(raw->RunCommand1(1));
}

TEST_F(CamCtlBase, LiveRedrawEntriesAreKeyedApart)
{
    EXPECT_TRUE(ctl.AddLiveRedrawWait(1, 2, 0, 1000));
    EXPECT_TRUE(ctl.AddLiveRedrawWait(1, 3, 0, 1000));
    EXPECT_FALSE(ctl.SignalLiveRedraw(1, 4, 0));
    EXPECT_TRUE(ctl.SignalLiveRedraw(1, 3, 0));
    EXPECT_TRUE(ctl.WaitLiveRedraw(1, 3, 0, 1));
    EXPECT_FALSE(ctl.WaitLiveRedraw(1, 2, 0, 1));
    EXPECT_EQ(ctl.GetWaitEntries().size(), 2u);
}

} // namespace
