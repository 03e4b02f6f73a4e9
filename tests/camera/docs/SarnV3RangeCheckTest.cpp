// A play range written end by end and read back, over a camera that may
// move, refuse or hide its range.

#include "camera/docs/SarnV3RangeCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct RangeCase {
    const char* name;
    std::optional<BlockFrame> forcedEnd; // the camera keeps this end whatever it is sent
    bool readable;
    int answer;
};

class SarnV3RangeChecks : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SarnV3RangeChecks, OnlyARangeThatReadsBackCounts)
{
    const RangeCase& c = GetParam();
    BlockFrame start(0, 0);
    BlockFrame end(0, 0);
    std::vector<std::string> order;
    const SarnV3RangeEnds camera{[&](const BlockFrame& p) {
                                     order.push_back("start");
                                     start = p;
                                     return 1;
                                 },
                                 [&](const BlockFrame& p) {
                                     order.push_back("end");
                                     end = c.forcedEnd.value_or(p);
                                     return c.forcedEnd ? 0 : 1;
                                 },
                                 [&](BlockFrame& s, BlockFrame& e) {
                                     order.push_back("read");
                                     if (!c.readable)
                                         return false;
                                     s = start;
                                     e = end;
                                     return true;
                                 }};
    EXPECT_EQ(SetRangeAndCheck(camera, BlockFrame(2, 10), BlockFrame(3, 40)), c.answer);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "end", "read"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SarnV3RangeChecks,
                         ::testing::Values(RangeCase{"Taken", std::nullopt, true, 1},
                                           RangeCase{"EndKeptByTheCamera", BlockFrame(3, 39), true, 0},
                                           RangeCase{"RangeUnreadable", std::nullopt, false, 0}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

} // namespace
