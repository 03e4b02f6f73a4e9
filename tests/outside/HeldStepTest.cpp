#include "outside/HeldStep.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;
using outside::HeldStep;

// A request: the frame, how long after the frame before was handed over it
// comes, and the step it should hold (0 for none).
struct Request {
    int32_t frame;
    std::chrono::milliseconds gap;
    int32_t held;
};

struct HeldCase {
    const char* name;
    std::vector<Request> requests;
    int32_t end = 0; // the movie's frames; 0 for not known
};

class HeldStepTest : public testing::TestWithParam<HeldCase> {};

// Each request's frame is handed over at once; the next comes its gap later.
TEST_P(HeldStepTest, HoldsOnlyTheSameStepAskedForAgainSoon)
{
    HeldStep steps;
    HeldStep::Clock::time_point now{};
    int i = 0;
    for (const Request& r : GetParam().requests) {
        now += r.gap;
        EXPECT_EQ(steps.Asked(r.frame, now, GetParam().end), r.held) << "request " << i << " of frame " << r.frame;
        steps.Handed(now);
        ++i;
    }
}

constexpr auto kSoon = 40ms; // a key's auto-repeat
constexpr auto kButton = 100ms; // a step button's repeat
constexpr auto kLate = HeldStep::kRepeatGap;

INSTANTIATE_TEST_SUITE_P(
    Requests, HeldStepTest,
    testing::Values(
        HeldCase{"forward held from the third request", {{0, 0ms, 0}, {1, kSoon, 0}, {2, kSoon, 1}, {3, kSoon, 1}}},
        HeldCase{"backward at a button's repeat", {{9, 0ms, 0}, {8, kButton, 0}, {7, kButton, -1}, {6, kButton, -1}}},
        HeldCase{"a step of three, back to back", {{0, 0ms, 0}, {3, 0ms, 0}, {6, 0ms, 3}, {9, 0ms, 3}}},
        HeldCase{"steps one by one with pauses", {{0, 0ms, 0}, {1, 400ms, 0}, {2, 400ms, 0}, {3, kLate, 0}}},
        HeldCase{"a pause lets go, the next repeat holds again",
                 {{0, 0ms, 0}, {1, kSoon, 0}, {2, kSoon, 1}, {3, 2s, 0}, {4, kSoon, 1}}},
        HeldCase{"a turn holds nothing until it repeats",
                 {{0, 0ms, 0}, {1, kSoon, 0}, {2, kSoon, 1}, {1, kSoon, 0}, {0, kSoon, -1}}},
        HeldCase{"a jump holds nothing", {{0, 0ms, 0}, {1, kSoon, 0}, {2, kSoon, 1}, {40, kSoon, 0}, {41, kSoon, 0}}},
        HeldCase{"the shown frame asked again leaves the hold",
                 {{0, 0ms, 0}, {1, kSoon, 0}, {1, 0ms, 0}, {2, kSoon, 1}, {2, 0ms, 0}, {3, kSoon, 1}}},
        // A loop that steps round through the movie's end.
        HeldCase{"round through the end", {{8, 0ms, 0}, {9, kSoon, 0}, {0, kSoon, 1}, {1, kSoon, 1}}, 10},
        HeldCase{"back round through the start", {{1, 0ms, 0}, {0, kSoon, 0}, {9, kSoon, -1}, {8, kSoon, -1}}, 10},
        HeldCase{"a step of three round the end", {{3, 0ms, 0}, {6, kSoon, 0}, {9, kSoon, 3}, {2, kSoon, 3}}, 10},
        HeldCase{"round the end after a pause holds as a repeat", {{8, 0ms, 0}, {9, 400ms, 0}, {0, kSoon, 1}}, 10},
        HeldCase{"a jump to the start from the middle holds nothing",
                 {{5, 0ms, 0}, {6, kSoon, 0}, {7, kSoon, 1}, {0, kSoon, 0}, {1, kSoon, 0}}, 10},
        HeldCase{"the movie's length not known: round the end is a jump",
                 {{8, 0ms, 0}, {9, kSoon, 0}, {0, kSoon, 0}, {1, kSoon, 0}}}),
    [](const testing::TestParamInfo<HeldCase>& info) { return testing_support::CaseName(info.param.name); });

// Told frames in between (a player) start the count again.
TEST(HeldStep, AResetForgetsTheStepsBefore)
{
    HeldStep steps;
    HeldStep::Clock::time_point now{};
    for (int32_t n = 0; n < 3; ++n) {
        steps.Asked(n, now);
        steps.Handed(now);
    }
    steps.Reset();
    EXPECT_EQ(steps.Asked(3, now), 0);
    steps.Handed(now);
    EXPECT_EQ(steps.Asked(4, now), 0);
    steps.Handed(now);
    EXPECT_EQ(steps.Asked(5, now), 1);
}

} // namespace
