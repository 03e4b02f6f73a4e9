// One camera node's numbered parameters over the simulated control, with no
// document: neutral answers and reported failures for reads, the connection
// test and compare-before-set for writes.

#include "camera/docs/SarnV3ParamAccess.h"
#include "camera/sdk/V3ControlSink.h"
#include "outside/camsim/SimulatedV3Control.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using camsim::SimulatedV3Control;
using W = std::vector<std::pair<int32_t, std::string>>;

// Camera events other than completions are of no interest here.
class NoWindow : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool IsAlive() const override { return true; }
};

class SarnV3ParamAccessTest : public ::testing::Test {
protected:
    SarnV3ParamAccessTest()
    {
        const camsdk::WaitContext context{[this] { return clock; },
                                          [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                                              control->Drain();
                                              if (ready())
                                                  return true;
                                              clock += timeoutMs;
                                              return false;
                                          }};
        ctl = std::make_unique<camsdk::CSarnCtl>(context);
        sink = std::make_shared<camsdk::V3ControlSink>(ctl.get(), std::make_shared<NoWindow>());
        com::Advise(control.get(), camsdk::V3EventsIid(), sink, &cookie);
        ctl->AttachControl(control);
        control->SetLinkState(1, 0);
        control->Drain();
        access.SetControl(ctl.get());
    }
    ~SarnV3ParamAccessTest() override
    {
        sink->Detach();
        control->Drain();
    }

    uint32_t clock = 1000;
    int32_t node = 1;
    std::vector<std::string> failures;
    std::shared_ptr<SimulatedV3Control> control = std::make_shared<SimulatedV3Control>();
    std::unique_ptr<camsdk::CSarnCtl> ctl;
    std::shared_ptr<camsdk::V3ControlSink> sink;
    uint32_t cookie = 0;
    SarnV3ParamAccess access{node, [this](const std::string& text) { failures.push_back(text); }};
};

struct WriteCase {
    const char* name;
    std::string held;
    std::function<int(SarnV3ParamAccess&)> write;
    W written;
};

class SarnV3ParamWrites : public SarnV3ParamAccessTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SarnV3ParamWrites, CompareBeforeSetOnlyWhereAsked)
{
    const WriteCase& c = GetParam();
    control->SetParam(1, 1100, c.held);
    EXPECT_EQ(c.write(access), 1);
    EXPECT_EQ(control->Writes(), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SarnV3ParamWrites,
    ::testing::Values(
        WriteCase{"EqualLongIsSkipped", "25", [](SarnV3ParamAccess& a) { return a.SetLong(1100, 25); }, W{}},
        WriteCase{"OtherLongIsWritten", "25", [](SarnV3ParamAccess& a) { return a.SetLong(1100, 26); },
                  W{{1100, "26"}}},
        WriteCase{"EqualLongWrittenAnyway", "25", [](SarnV3ParamAccess& a) { return a.WriteLong(1100, 25); },
                  W{{1100, "25"}}},
        WriteCase{"EqualTextIsSkipped", "ABC", [](SarnV3ParamAccess& a) { return a.SetText(1100, "ABC"); }, W{}},
        WriteCase{"EqualTextWrittenAnyway", "ABC", [](SarnV3ParamAccess& a) { return a.WriteText(1100, "ABC"); },
                  W{{1100, "ABC"}}},
        // The short form compares the value the camera can hold, cut to 16 bits.
        WriteCase{"ShortComparesTheCutValue", "1", [](SarnV3ParamAccess& a) { return a.SetShort(1100, 65537); }, W{}},
        WriteCase{"EqualShortWrittenAnyway", "1", [](SarnV3ParamAccess& a) { return a.WriteShort(1100, 1); },
                  W{{1100, "1"}}},
        WriteCase{"EqualBoolIsSkipped", "1", [](SarnV3ParamAccess& a) { return a.SetBool(1100, true); }, W{}},
        WriteCase{"EqualRangeIsSkipped", "3 9", [](SarnV3ParamAccess& a) { return a.SetRange(1100, 3, 9); }, W{}},
        WriteCase{"OtherRangeIsWritten", "3 9", [](SarnV3ParamAccess& a) { return a.SetRange(1100, 3, 10); },
                  W{{1100, "3 10"}}}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST_F(SarnV3ParamAccessTest, NoWriteOrCommandReachesANodeThatIsNotConnected)
{
    control->SetParam(1, 1100, "0");
    const std::vector<std::function<int()>> writes = {
        [&] { return access.SetLong(1100, 1); },       [&] { return access.WriteLong(1100, 1); },
        [&] { return access.SetText(1100, "1"); },     [&] { return access.WriteText(1100, "1"); },
        [&] { return access.SetShort(1100, 1); },      [&] { return access.WriteShort(1100, 1); },
        [&] { return access.SetBool(1100, true); },    [&] { return access.SetRange(1100, 1, 2); },
        [&] { return access.Run([](camsdk::CSarnCtl& c, int16_t n) { return c.RunCmd156(n); }); },
    };
    for (int32_t state : {3, -1}) {
        control->SetLinkState(1, state == -1 ? 0 : state);
        control->Drain();
        node = state == -1 ? 0 : 1;
        EXPECT_FALSE(access.IsConnected()) << "link state " << state << ", node " << node;
        for (size_t i = 0; i < writes.size(); ++i)
            EXPECT_EQ(writes[i](), 0) << "write " << i;
    }
    EXPECT_TRUE(control->Writes().empty());
    EXPECT_TRUE(control->MethodIds().empty());
}

TEST_F(SarnV3ParamAccessTest, FailedReadsAnswerNeutrallyAndAreReported)
{
    EXPECT_EQ(access.Long(9999), 0);
    EXPECT_FALSE(access.Bool(9998));
    EXPECT_EQ(access.Short(9997), 0);
    EXPECT_EQ(access.Text(9995), "") << "a text read fails quietly";
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0], "GetLong(1 , 9999)\n");
}

TEST_F(SarnV3ParamAccessTest, WithoutControlReadsAreNeutralAndSilent)
{
    control->SetParam(1, 1100, "5");
    access.SetControl(nullptr);
    int32_t low = 0;
    int32_t high = 0;
    EXPECT_FALSE(access.IsConnected());
    EXPECT_EQ(access.Long(1100), 0);
    EXPECT_EQ(access.Text(1100), "");
    EXPECT_FALSE(access.Range(1100, low, high));
    EXPECT_TRUE(failures.empty());
    access.SetControl(ctl.get());
    EXPECT_EQ(access.Long(1100), 5) << "the node number is read at every access";
}

} // namespace
