// The synchronous control over the simulated third-generation control:
// writes, reads and commands complete through events raised on the
// control's own thread; the faults end them as a real camera would.

#include "camera/sdk/CSarnCtl.h"
#include "camera/sdk/V3ControlSink.h"
#include "outside/camsim/SimulatedV3Control.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using camsdk::CSarnCtl;
using camsim::SimulatedV3Control;
using camsim::V3SimFaults;

namespace {

// The bar's window as the sink sees it: the events posted to it and the
// time-out texts sent to it.
class EventWindow : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        return PostMessage(msg, wParam, lParam, nullptr);
    }
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t, std::unique_ptr<ui::MessagePayload>) override
    {
        std::lock_guard guard(lock_);
        if (msg == camsdk::WM_V3_CONTROL_EVENT)
            events_.push_back(static_cast<com::DISPID>(wParam));
        return true;
    }
    bool SendMessage(uint32_t, uintptr_t, intptr_t lParam) override
    {
        std::lock_guard guard(lock_);
        texts_.push_back(*reinterpret_cast<const std::string*>(lParam));
        return true;
    }
    bool IsAlive() const override { return true; }
    std::vector<com::DISPID> Events() const
    {
        std::lock_guard guard(lock_);
        return events_;
    }
    std::vector<std::string> Texts() const
    {
        std::lock_guard guard(lock_);
        return texts_;
    }

private:
    mutable std::mutex lock_;
    std::vector<com::DISPID> events_;
    std::vector<std::string> texts_;
};

// A wait on a virtual clock: each pass lets the control's thread deliver
// what it has queued, then either the condition holds or the pass's time
// has gone by.
class SimulatedV3 : public ::testing::Test {
protected:
    SimulatedV3()
    {
        ctl = std::make_unique<CSarnCtl>(camsdk::WaitContext{
            [this] { return clock; },
            [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                control->Drain();
                if (ready())
                    return true;
                clock += timeoutMs;
                return false;
            }});
        sink = std::make_shared<camsdk::V3ControlSink>(ctl.get(), window);
        EXPECT_EQ(com::Advise(control.get(), camsdk::V3EventsIid(), sink, &cookie), com::S_OK);
        ctl->AttachControl(control);
        ctl->SetNotifyWindow(window);
        control->SetProperty(26, com::Variant(int32_t{2}));
        control->SetLinkState(1, 0);
        control->Drain();
    }
    ~SimulatedV3() override
    {
        sink->Detach();
        control->Drain();
    }

    uint32_t clock = 5000;
    std::shared_ptr<SimulatedV3Control> control = std::make_shared<SimulatedV3Control>();
    std::shared_ptr<EventWindow> window = std::make_shared<EventWindow>();
    std::unique_ptr<CSarnCtl> ctl;
    std::shared_ptr<camsdk::V3ControlSink> sink;
    uint32_t cookie = 0;
};

struct WriteCase {
    const char* name;
    std::function<win::BOOL(CSarnCtl&)> run;
    com::DISPID method;
    int32_t id;
    const char* written;
    win::BOOL answer;
    uint32_t elapsedMs;
};

class SimulatedV3Writes : public SimulatedV3, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SimulatedV3Writes, CallValueAndAnswer)
{
    const WriteCase& c = GetParam();
    control->SetFaults({.refusedParams = {1200}, .silentCodes = {1300, 8000}});
    const uint32_t start = clock;
    EXPECT_EQ(c.run(*ctl), c.answer);
    EXPECT_EQ(control->MethodIds(), std::vector<com::DISPID>{c.method});
    if (c.written) {
        const auto writes = control->Writes();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0], std::make_pair(c.id, std::string(c.written)));
        const bool refused = c.id == 1200;
        EXPECT_EQ(control->Param(1, c.id), refused ? "" : c.written) << "a refused value is not kept";
    }
    // A wait that runs out ends at the first pass past its limit.
    EXPECT_GE(clock - start, c.elapsedMs);
    EXPECT_LT(clock - start, c.elapsedMs + 1000);
    EXPECT_EQ(window->Texts().empty(), c.elapsedMs == 0) << "a wait that runs out tells the window";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimulatedV3Writes,
    ::testing::Values(
        WriteCase{"SetLong", [](CSarnCtl& c) { return c.SetLong(1, 1100, 25); }, 147, 1100, "25", 1, 0},
        WriteCase{"SetShort", [](CSarnCtl& c) { return c.SetShort(1, 1101, -7); }, 149, 1101, "-7", 1, 0},
        WriteCase{"SetString", [](CSarnCtl& c) { return c.SetString(1, 1102, "M"); }, 151, 1102, "M", 1, 0},
        WriteCase{"SetBoolean", [](CSarnCtl& c) { return c.SetBoolean(1, 1103, 1); }, 153, 1103, "1", 1, 0},
        WriteCase{"SetRange", [](CSarnCtl& c) { return c.SetRange(1, 3037, 5, 9); }, 155, 3037, "5 9", 1, 0},
        WriteCase{"Refused", [](CSarnCtl& c) { return c.SetLong(1, 1200, 3); }, 147, 1200, "3", 0, 0},
        WriteCase{"NeverCompletes", [](CSarnCtl& c) { return c.SetLong(1, 1300, 3); }, 147, 1300, "3", 0, 30000},
        WriteCase{"Command156", [](CSarnCtl& c) { return c.RunCmd156(1); }, 156, 0, nullptr, 1, 0},
        WriteCase{"Command159", [](CSarnCtl& c) { return c.RunCmd159(1); }, 159, 0, nullptr, 1, 0},
        WriteCase{"Command164", [](CSarnCtl& c) { return c.RunCmd164(1); }, 164, 0, nullptr, 1, 0},
        WriteCase{"LongCommandLimit", [](CSarnCtl& c) { return c.RunCmd166(1); }, 166, 0, nullptr, 0, 600000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedV3, ReadsAnswerTheStoredTextsAndFailForUnknownParameters)
{
    control->SetParam(1, 1028, "3");
    control->SetParam(1, 1076, "-90");
    control->SetParam(1, 1015, "ktk5");
    control->SetParam(1, 1021, "1");
    EXPECT_EQ(ctl->GetLong(1, 1028), 3);
    EXPECT_EQ(ctl->GetShort(1, 1076), -90);
    EXPECT_EQ(ctl->GetString(1, 1015), "ktk5");
    EXPECT_EQ(ctl->GetBoolean(1, 1021), 65535);
    EXPECT_THROW(ctl->GetLong(1, 9999), camsdk::ParamReadError);
    EXPECT_EQ(ctl->GetString(2, 1015), "") << "another node's parameters are its own";
    EXPECT_EQ(ctl->GetNodeCount(), 2);
}

TEST_F(SimulatedV3, DisconnectMidSequenceEndsTheWaitAndTheLink)
{
    control->SetFaults({.refusedParams = {}, .silentCodes = {}, .disconnectAtCompletion = 2});
    EXPECT_EQ(ctl->SetLong(1, 1100, 1), 1);
    EXPECT_EQ(ctl->SetLong(1, 1101, 1), 0) << "the camera went away instead of completing";
    EXPECT_FALSE(ctl->IsNodeIdle(1));
    EXPECT_EQ(ctl->SetLong(1, 1102, 1), 0) << "nothing is written to a node that is gone";
    EXPECT_EQ(control->MethodIds(), (std::vector<com::DISPID>{147, 147}));
    control->SetLinkState(1, 2);
    control->Drain();
    EXPECT_TRUE(ctl->IsNodeIdle(1)) << "link state 2 counts as idle";
}

TEST_F(SimulatedV3, EveryEventReachesTheWindowFromTheControlThread)
{
    const std::vector<com::DISPID> raised{11, 14, 15, 16, 26, 18, 20, 21, 24, 25, 27};
    for (com::DISPID id : raised) {
        std::vector<com::Variant> args{com::Variant(int16_t{1})};
        if (id == 11)
            args.emplace_back(int16_t{23});
        else if (id == 18)
            args.emplace_back(int32_t{0});
        else if (id == 20 || id == 21 || id == 24 || id == 25)
            args.emplace_back(std::string("100"));
        if (id == 27)
            control->RaiseWithRef(27, 1, com::Variant(uint8_t{1}));
        else
            control->Raise(id, std::move(args));
    }
    ASSERT_TRUE(ctl->ArmWait(1, 1021, 0, 1000));
    control->RaiseWithRef(10, 1, com::Variant(int32_t{7}));
    EXPECT_TRUE(ctl->WaitEventCount(1, 1021, 0, 1)) << "the live redraw is counted on the firing thread";
    control->Drain();
    std::vector<com::DISPID> expected{3};
    expected.insert(expected.end(), raised.begin(), raised.end());
    expected.push_back(10);
    EXPECT_EQ(window->Events(), expected);
}

} // namespace
