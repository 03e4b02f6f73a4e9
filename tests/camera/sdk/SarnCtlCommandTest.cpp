// Synchronous commands and parameter writes of the third-generation control
// over a scripted stand-in: how each ends for each kind of camera report.

#include "camera/sdk/CSarnCtl.h"
#include "FakeV3Control.h"
#include "RecordingTarget.h"
#include "ScriptedWait.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using camsdk::CSarnCtl;
using camtest::FakeV3Control;
using camtest::RecordingTarget;
using camtest::ScriptedWait;

namespace {

class SarnCtlFixture {
public:
    SarnCtlFixture()
    {
        ctl = std::make_unique<CSarnCtl>(script.Context());
        ctl->AttachControl(control);
        ctl->SetNotifyWindow(window);
        ctl->SetNodeState(1, 0);
        control->properties[26] = com::Variant(int32_t(3));
    }

    ScriptedWait script;
    std::shared_ptr<FakeV3Control> control = std::make_shared<FakeV3Control>();
    std::shared_ptr<RecordingTarget> window = std::make_shared<RecordingTarget>();
    std::unique_ptr<CSarnCtl> ctl;
};

struct Operation {
    const char* name;
    int32_t code;
    com::DISPID method;
    std::function<win::BOOL(CSarnCtl&)> run;
};

const Operation kOperations[] = {
    {"RunCmd156", 1028, 156, [](CSarnCtl& c) { return c.RunCmd156(1); }},
    {"RunCmd169", 1074, 169, [](CSarnCtl& c) { return c.RunCmd169(1); }},
    {"RunCmd170", 1073, 170, [](CSarnCtl& c) { return c.RunCmd170(1); }},
    {"RunParamCmd", 1065, 137, [](CSarnCtl& c) { return c.RunParamCmd(1, 1065); }},
    {"SetLong", 1100, 147, [](CSarnCtl& c) { return c.SetLong(1, 1100, 25); }},
};

enum class Report { Value, Interrupt, Nothing };

struct Outcome {
    const char* name;
    Report report;
    int32_t value;
    win::BOOL result;
    int16_t lastUnaccepted;
    bool timeoutText;
};

const Outcome kOutcomes[] = {
    {"Value0Completes", Report::Value, 0, 1, 0, false},
    {"Value3Completes", Report::Value, 3, 1, 0, false},
    {"Value19Completes", Report::Value, 19, 1, 0, false},
    {"HighBitsIgnored", Report::Value, 0x50013, 1, 0, false},
    {"Value1Refused", Report::Value, 1, 0, 1, false},
    {"Value2Refused", Report::Value, 2, 0, 2, false},
    {"Value4Refused", Report::Value, 4, 0, 4, false},
    {"MinusOneRefused", Report::Value, -1, 0, -1, false},
    {"InterruptFails", Report::Interrupt, 0, 0, 0, false},
    {"NothingTimesOut", Report::Nothing, 0, 0, 0, true},
};

class CommandOutcome : public ::testing::TestWithParam<std::tuple<Operation, Outcome>>, public SarnCtlFixture {};

TEST_P(CommandOutcome, EndsAsTheReportSays)
{
    const auto& [operation, outcome] = GetParam();
    if (outcome.report == Report::Value)
        script.Then([&] { ctl->SignalCommandEnd(1, operation.code, outcome.value); });
    else if (outcome.report == Report::Interrupt)
        script.Then([&] { ctl->InterruptWait(); });

    EXPECT_EQ(operation.run(*ctl), outcome.result);

    EXPECT_EQ(ctl->GetLastUnacceptedValue(), outcome.lastUnaccepted);
    EXPECT_EQ(control->MethodIds(), std::vector<com::DISPID>{operation.method});
    const auto texts = window->Texts();
    if (outcome.timeoutText) {
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].msg, 0x8017u);
        EXPECT_EQ(texts[0].node, 1);
        EXPECT_EQ(texts[0].text,
                  "CommandEnd TimeOut [30000]ms, ParameterID[" + std::to_string(operation.code) + "]");
        // The limit is counted from the start, tested at each half-second wake.
        EXPECT_EQ(script.clock - 1000, 30500u);
    } else {
        EXPECT_TRUE(texts.empty());
    }
    // Whatever the end, the control is idle again and takes the next command.
    EXPECT_EQ(ctl->GetArmedCode(), 0);
    EXPECT_TRUE(ctl->SetWaitEvent(5));
    EXPECT_TRUE(control->Mistakes().empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandOutcome,
                         ::testing::Combine(::testing::ValuesIn(kOperations), ::testing::ValuesIn(kOutcomes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class SarnCtlCommands : public ::testing::Test, public SarnCtlFixture {};

TEST_F(SarnCtlCommands, AllNodesCompleteWhenEveryNodeReports)
{
    script.Then([&] {
        ctl->SignalCommandEnd(2, 1028, 0);
        ctl->SignalCommandEnd(1, 1028, 3);
    });
    script.Then([&] { ctl->SignalCommandEnd(3, 1028, 19); });
    EXPECT_EQ(ctl->RunCmd156(0), 1);
    EXPECT_EQ(ctl->GetEventCount(), 4u);
}

TEST_F(SarnCtlCommands, AllNodesWaitEndsOnACompletionForNodeZero)
{
    script.Then([&] { ctl->SignalCommandEnd(1, 1028, 0); });
    script.Then([&] { ctl->SignalCommandEnd(0, 1028, 0); });
    EXPECT_EQ(ctl->RunCmd156(0), 0);
    EXPECT_TRUE(window->Texts().empty());
    EXPECT_EQ(script.passes.size(), 2u);
}

TEST_F(SarnCtlCommands, ReportsForUnknownNodesOrOtherCodesAreIgnored)
{
    script.Then([&] {
        ctl->SignalCommandEnd(4, 1028, 0);  // beyond the three nodes
        ctl->SignalCommandEnd(-2, 1028, 0);
        ctl->SignalCommandEnd(1, 1029, 0);  // another code
    });
    EXPECT_EQ(ctl->RunCmd156(0), 0);
    ASSERT_EQ(window->Texts().size(), 1u);
    EXPECT_EQ(window->Texts()[0].text, "CommandEnd TimeOut [30000]ms, ParameterID[1028]");
}

TEST_F(SarnCtlCommands, SingleNodeWaitTakesAnyNodesCompletion)
{
    script.Then([&] { ctl->SignalCommandEnd(9, 1028, 0); });
    EXPECT_EQ(ctl->RunCmd156(2), 1);
}

TEST_F(SarnCtlCommands, NodeZeroWithoutNodesTimesOutAtOnce)
{
    control->properties[26] = com::Variant(int32_t(0));
    EXPECT_EQ(ctl->RunCmd156(0), 0);
    ASSERT_EQ(window->Texts().size(), 1u);
    EXPECT_EQ(window->Texts()[0].text, "CommandEnd TimeOut [0]ms, ParameterID[1028]");
    EXPECT_EQ(window->Texts()[0].node, 0);
    EXPECT_EQ(script.passes, std::vector<uint32_t>{0});
}

TEST_F(SarnCtlCommands, CompletionAfterTheLimitStillTimesOut)
{
    script.Then([&] {
        script.clock += 30001;
        ctl->SignalCommandEnd(1, 1028, 0);
    });
    EXPECT_EQ(ctl->RunCmd156(1), 0);
    ASSERT_EQ(window->Texts().size(), 1u);
    EXPECT_EQ(window->Texts()[0].text, "CommandEnd TimeOut [30000]ms, ParameterID[1028]");
}

TEST_F(SarnCtlCommands, ClockWrapDuringTheWaitDoesNotEndIt)
{
    script.clock = 0xFFFFFC00u;
    script.Then([] {});
    script.Then([] {});
    script.Then([] {});
    script.Then([&] { ctl->SignalCommandEnd(1, 1028, 0); });
    EXPECT_EQ(ctl->RunCmd156(1), 1);
    EXPECT_LT(script.clock, 0x1000u);
}

TEST_F(SarnCtlCommands, TimeOutAcrossAClockWrapCountsFromTheStart)
{
    script.clock = 0xFFFFFC00u;
    EXPECT_EQ(ctl->RunCmd156(1), 0);
    EXPECT_EQ(static_cast<uint32_t>(script.clock - 0xFFFFFC00u), 30500u);
}

TEST_F(SarnCtlCommands, Command166WaitsLongAndRestoresTheLimit)
{
    uint32_t limitDuringWait = 0;
    script.Then([&] {
        limitDuringWait = ctl->GetWaitLimit();
        ctl->SignalCommandEnd(1, 8000, 0);
    });
    EXPECT_EQ(ctl->RunCmd166(1), 1);
    EXPECT_EQ(limitDuringWait, 600000u);
    EXPECT_EQ(ctl->GetWaitLimit(), 30000u);
}

TEST_F(SarnCtlCommands, Command166RestoresTheLimitAfterTimeOutAndWhenTheControlRaises)
{
    EXPECT_EQ(ctl->RunCmd166(1), 0);
    EXPECT_EQ(window->Texts().at(0).text, "CommandEnd TimeOut [600000]ms, ParameterID[8000]");
    EXPECT_EQ(ctl->GetWaitLimit(), 30000u);

    control->onCall = [](const camtest::V3Call& call) {
        if (call.dispid == 166)
            throw com::DispatchException(com::ExcepInfo{0, "V3", "camera gone", com::E_FAIL});
    };
    EXPECT_EQ(ctl->RunCmd166(1), 0);
    EXPECT_EQ(ctl->GetWaitLimit(), 30000u);
    EXPECT_EQ(ctl->GetArmedCode(), 0);
}

TEST_F(SarnCtlCommands, CommandWhileAnotherWaitsIsRefused)
{
    ASSERT_TRUE(ctl->SetWaitEvent(1041));
    EXPECT_EQ(ctl->RunCmd156(1), 0);
    EXPECT_EQ(ctl->SetLong(1, 1100, 1), 0);
    EXPECT_TRUE(control->MethodIds().empty());
    EXPECT_EQ(ctl->GetArmedCode(), 1041);
    EXPECT_TRUE(ctl->SetWaitEvent(0) == 0);
}

TEST_F(SarnCtlCommands, SetWaitEventZeroWithNothingAwaitedChangesNothing)
{
    EXPECT_EQ(ctl->SetWaitEvent(0), 1);
    EXPECT_EQ(ctl->GetArmedCode(), 0);
}

TEST_F(SarnCtlCommands, RefusedCommandDoesNotWait)
{
    control->methodResults[156] = false;
    EXPECT_EQ(ctl->RunCmd156(1), 0);
    EXPECT_TRUE(script.passes.empty());
    EXPECT_TRUE(window->Texts().empty());
    EXPECT_EQ(ctl->GetArmedCode(), 0);
}

TEST_F(SarnCtlCommands, RefusedWriteIsStillWaitedFor)
{
    control->methodResults[147] = false;
    script.Then([&] { ctl->SignalCommandEnd(1, 1100, 0); });
    EXPECT_EQ(ctl->SetLong(1, 1100, 7), 0);
    EXPECT_EQ(script.passes.size(), 1u);

    EXPECT_EQ(ctl->SetLong(1, 1100, 7), 0);
    EXPECT_EQ(window->Texts().at(0).text, "CommandEnd TimeOut [30000]ms, ParameterID[1100]");
}

TEST_F(SarnCtlCommands, WritesGoOnlyToIdleNodes)
{
    ctl->SetNodeState(2, 4);
    EXPECT_EQ(ctl->SetLong(0, 1100, 1), 0);
    EXPECT_EQ(ctl->SetShort(2, 1100, 1), 0);
    EXPECT_EQ(ctl->SetString(5, 1100, "x"), 0);
    EXPECT_TRUE(control->MethodIds().empty());
    ctl->SetNodeState(2, 2);
    script.Then([&] { ctl->SignalCommandEnd(2, 1100, 0); });
    EXPECT_EQ(ctl->SetBoolean(2, 1100, 1), 1);
}

TEST_F(SarnCtlCommands, WritesPassTheirArgumentsAsTheControlTakesThem)
{
    script.Then([&] { ctl->SignalCommandEnd(1, 2000, 0); });
    EXPECT_EQ(ctl->SetRange(1, 2000, -5, 70000), 1);
    const auto calls = control->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0].I2(), 1);
    EXPECT_EQ(calls[0].args[1].I4(), 2000);
    EXPECT_EQ(calls[0].args[2].I4(), -5);
    EXPECT_EQ(calls[0].args[3].I4(), 70000);
}

TEST_F(SarnCtlCommands, Parameter3004IsSentWithoutAWait)
{
    const uint32_t before = script.clock;
    EXPECT_EQ(ctl->SendLong3004(1, 70000), 1);
    const auto calls = control->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].dispid, 147);
    EXPECT_EQ(calls[0].args[0].I2(), 1);
    EXPECT_EQ(calls[0].args[1].I4(), 3004);
    EXPECT_EQ(calls[0].args[2].I4(), 70000);
    EXPECT_EQ(script.clock, before) << "no completion is awaited";
    EXPECT_EQ(ctl->GetArmedCode(), 0);
    ctl->SetNodeState(1, 4);
    EXPECT_EQ(ctl->SendLong3004(1, 5), 1) << "a busy node is written too";
}

TEST_F(SarnCtlCommands, ParameterCommandSelectsTheNodeFirst)
{
    script.Then([&] { ctl->SignalCommandEnd(1, 1065, 0); });
    EXPECT_EQ(ctl->RunParamCmd(2, 1065), 1);
    const auto calls = control->Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].dispid, 10);
    EXPECT_EQ(calls[0].kind, camsdk::V3Kind::Put);
    EXPECT_EQ(calls[0].args[0].I2(), 2);
    EXPECT_EQ(calls[1].dispid, 137);
    EXPECT_EQ(calls[1].args[0].I4(), 1065);
}

TEST_F(SarnCtlCommands, SingleNodeGoingBusyDisarmsTheWait)
{
    script.Then([&] {
        ctl->SetNodeState(1, 7);
        ctl->SignalCommandEnd(1, 1028, 0);
    });
    EXPECT_EQ(ctl->RunCmd156(1), 0);
    EXPECT_EQ(window->Texts().at(0).text, "CommandEnd TimeOut [30000]ms, ParameterID[1028]");
}

TEST_F(SarnCtlCommands, ControlDestroyedDuringTheWaitEndsItQuietly)
{
    CSarnCtl* raw = ctl.get();
    script.Then([&] { ctl.reset(); });
    EXPECT_EQ(raw->RunCmd166(1), 0);
    EXPECT_EQ(ctl, nullptr);
    EXPECT_TRUE(window->Texts().empty());
}

TEST_F(SarnCtlCommands, ControlDestroyedDuringAWriteEndsItQuietly)
{
    CSarnCtl* raw = ctl.get();
    script.Then([&] { ctl.reset(); });
    EXPECT_EQ(raw->SetLong(1, 1100, 1), 0);
}

} // namespace
