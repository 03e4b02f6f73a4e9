// A document's wait on the user-interface thread: slices of at most 100 ms
// until the condition holds or the limit passes, on a virtual clock.

#include "camera/docs/SlicedWait.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SliceCase {
    const char* name;
    int readyAfterSlices; // -1: never
    uint32_t limitMs;
    bool answer;
    std::vector<uint32_t> slices;
};

class SlicedWaits : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SlicedWaits, SlicesAndAnswer)
{
    const SliceCase& c = GetParam();
    uint32_t clock = 0xFFFFFF00u; // the tick count wraps during the wait
    std::vector<uint32_t> slices;
    const camsdk::WaitContext context{[&] { return clock; },
                                      [&](const std::function<bool()>& ready, uint32_t timeoutMs) {
                                          slices.push_back(timeoutMs);
                                          clock += timeoutMs;
                                          return ready();
                                      }};
    const auto ready = [&] { return c.readyAfterSlices >= 0 && static_cast<int>(slices.size()) >= c.readyAfterSlices; };
    EXPECT_EQ(WaitInSlices(context, ready, c.limitMs), c.answer);
    EXPECT_EQ(slices, c.slices);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlicedWaits,
    ::testing::Values(SliceCase{"ReadyAtOnce", 0, 500, true, {}},
                      SliceCase{"ReadyAfterTwoSlices", 2, 500, true, {100, 100}},
                      SliceCase{"LastSliceIsCutToTheLimit", -1, 250, false, {100, 100, 50}},
                      SliceCase{"ZeroLimitDoesNotWait", -1, 0, false, {}},
                      SliceCase{"ReadyInTheLastSlice", 3, 250, true, {100, 100, 50}}),
    [](const ::testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

} // namespace
