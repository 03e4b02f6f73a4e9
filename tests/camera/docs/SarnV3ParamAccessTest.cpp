// One camera node's numbered parameters over the simulated control, with no
// document: neutral answers and reported failures for reads, the connection
// test and compare-before-set for writes.

#include "SarnV3AccessFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using v3test::SarnV3ParamAccessTest;
using W = std::vector<std::pair<int32_t, std::string>>;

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
