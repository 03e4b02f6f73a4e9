// The status command (4) with its completion wait for code 1502, over a fake
// manager: the answer is the send's only when every awaited camera reported
// an accepted value in time; every way out leaves the control disarmed.

#include "FakeManage.h"
#include "ScriptedWait.h"

#include "camera/sdk/CStoreCamCtl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace camsdk;
using camtest::FakeManage;

namespace {

constexpr int32_t kStatusCode = 1502;

// A control whose manager has `cameras` cameras, nodes 1 and up; node 0
// names them all.
class StatusCtl : public CStoreCamCtl {
public:
    StatusCtl(camtest::ScriptedWait& script, int cameras)
        : CStoreCamCtl(std::make_unique<FakeManage>(), script.Context()), cameras_(cameras)
    {
        for (int n = 1; n <= cameras; ++n)
            Fake().connected.insert(static_cast<int16_t>(n));
    }
    FakeManage& Fake() { return static_cast<FakeManage&>(Manager()); }
    std::string LastCommand() const
    {
        const auto& log = static_cast<FakeManage&>(Manager()).log;
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->rfind("command", 0) == 0)
                return *it;
        return {};
    }
    int Commands() const
    {
        const auto& log = static_cast<FakeManage&>(Manager()).log;
        return static_cast<int>(std::count_if(log.begin(), log.end(),
                                              [](const std::string& s) { return s.rfind("command", 0) == 0; }));
    }

    int MapNodes(int16_t node, NodeMap& map) override
    {
        if (throwOnMap)
            throw std::runtime_error("node set");
        return MapListNodes(node, map, static_cast<size_t>(cameras_));
    }
    bool ReportWaitMessage(int16_t node, std::string& text) override
    {
        reports.emplace_back(node, text);
        return true;
    }
    int32_t CountConnectedDevices() override { return cameras_; }
    int32_t CountDevices() override { return cameras_; }
    int32_t CountDistinctDevices() override { return cameras_; }

    bool throwOnMap = false;
    std::vector<std::pair<int16_t, std::string>> reports;

private:
    int cameras_;
};

class RunCommand4 : public ::testing::Test {
protected:
    camtest::ScriptedWait script;
    StatusCtl ctl{script, 1};
};

TEST_F(RunCommand4, CompletionWithAnAcceptedValueGivesTheSendResult)
{
    script.Then([&] { ctl.OnCommandEnd(1, kStatusCode, 0); });
    EXPECT_TRUE(ctl.RunCommand4(1));
    EXPECT_EQ(ctl.LastCommand(), "command 1 4");
    EXPECT_EQ(ctl.GetArmedCode(), 0);
    EXPECT_TRUE(ctl.reports.empty());
}

struct ValueRow {
    const char* name;
    int32_t value;
    bool accepted;
};

class RunCommand4Values : public RunCommand4, public ::testing::WithParamInterface<ValueRow> {};

TEST_P(RunCommand4Values, OnlyAcceptedValuesSucceed)
{
    script.Then([&] { ctl.OnCommandEnd(1, kStatusCode, GetParam().value); });
    EXPECT_EQ(ctl.RunCommand4(1) != 0, GetParam().accepted);
    EXPECT_EQ(ctl.GetArmedCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, RunCommand4Values,
                         ::testing::Values(ValueRow{"Zero", 0, true}, ValueRow{"Three", 3, true},
                                           ValueRow{"Nineteen", 19, true}, ValueRow{"Five", 5, false},
                                           ValueRow{"MinusOne", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunCommand4, OtherEventCodesLeaveTheWaitRunning)
{
    // A refused value under another code neither ends nor fails the wait.
    script.Then([&] {
        ctl.OnCommandEnd(1, 1503, 5);
        ctl.OnCommandEnd(1, 5001, 5);
        ctl.OnCommandEnd(1, kStatusCode, 3);
    });
    EXPECT_TRUE(ctl.RunCommand4(1));
}

TEST_F(RunCommand4, OnlyOtherEventCodesEndInTheTimeLimit)
{
    script.Then([&] { ctl.OnCommandEnd(1, 1503, 0); });
    EXPECT_FALSE(ctl.RunCommand4(1));
    ASSERT_EQ(ctl.reports.size(), 1u) << "timed out";
    EXPECT_EQ(ctl.GetArmedCode(), 0);
}

TEST_F(RunCommand4, ALateCompletionTimesOutAndIsReported)
{
    ctl.SetNodeTimeLimit(500);
    const uint32_t start = script.clock;
    // Nothing reports: every pass runs out, the clock moves.
    EXPECT_FALSE(ctl.RunCommand4(1));
    EXPECT_GE(script.clock - start, 500u) << "the wait took its limit";
    EXPECT_LT(script.passes.size(), 10u) << "and no more than a few passes";
    ASSERT_EQ(ctl.reports.size(), 1u);
    EXPECT_NE(ctl.reports[0].second.find("CommandEnd TimeOut"), std::string::npos);
    EXPECT_NE(ctl.reports[0].second.find("1502"), std::string::npos);
    EXPECT_EQ(ctl.GetArmedCode(), 0) << "the next command can be armed";
    script.Then([&] { ctl.OnCommandEnd(1, kStatusCode, 0); });
    EXPECT_TRUE(ctl.RunCommand4(1));
}

TEST_F(RunCommand4, TheDefaultLimitIsThirtySeconds)
{
    EXPECT_EQ(ctl.GetNodeTimeLimit(), 30000u);
    const uint32_t start = script.clock;
    EXPECT_FALSE(ctl.RunCommand4(1));
    EXPECT_GE(script.clock - start, 30000u);
    EXPECT_LT(script.clock - start, 30000u * 2 + 1);
}

TEST_F(RunCommand4, ASecondCommandWhileArmedSendsNothing)
{
    int inner = -1;
    int commandsBefore = 0;
    script.Then([&] {
        commandsBefore = ctl.Commands();
        inner = ctl.RunCommand4(1);
        EXPECT_EQ(ctl.GetArmedCode(), kStatusCode) << "the first wait stays armed";
        ctl.OnCommandEnd(1, kStatusCode, 0);
    });
    EXPECT_TRUE(ctl.RunCommand4(1)) << "the first wait goes on undisturbed";
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(commandsBefore, 1);
    EXPECT_EQ(ctl.Commands(), 1) << "the refused one sent nothing";
}

TEST_F(RunCommand4, RefusedSendDisarms)
{
    ctl.Fake().refuseCommands = true;
    EXPECT_FALSE(ctl.RunCommand4(1));
    EXPECT_EQ(ctl.GetArmedCode(), 0);
    EXPECT_TRUE(script.passes.empty()) << "no wait after a refused send";
}

TEST_F(RunCommand4, ExceptionWhileBuildingTheWaitSetDisarms)
{
    ctl.throwOnMap = true;
    EXPECT_FALSE(ctl.RunCommand4(1));
    EXPECT_EQ(ctl.GetArmedCode(), 0);
    EXPECT_EQ(ctl.Commands(), 0);
}

TEST(RunCommand4AllCameras, WaitsForEveryCamera)
{
    camtest::ScriptedWait script;
    StatusCtl ctl(script, 3);
    script.Then([&] { ctl.OnCommandEnd(2, kStatusCode, 0); });
    script.Then([&] {
        EXPECT_EQ(ctl.GetEventCount(), 4u) << "one handle per camera and the interrupt handle";
        ctl.OnCommandEnd(1, kStatusCode, 19);
    });
    script.Then([&] { ctl.OnCommandEnd(3, kStatusCode, 3); });
    EXPECT_TRUE(ctl.RunCommand4(0));
    EXPECT_EQ(ctl.LastCommand(), "command 0 4");
    EXPECT_GE(script.passes.size(), 3u) << "not done before the third camera";
}

TEST(RunCommand4AllCameras, NoCamerasAnswersZeroAtOnce)
{
    camtest::ScriptedWait script;
    StatusCtl ctl(script, 0);
    EXPECT_FALSE(ctl.RunCommand4(0));
    EXPECT_LE(script.passes.size(), 1u);
    EXPECT_EQ(ctl.GetArmedCode(), 0);
}

} // namespace
