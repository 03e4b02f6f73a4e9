#include "camera/bar/LiveTimerPace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PaceFixture : ::testing::Test {
    uint32_t clock = 0;
    std::vector<int64_t> timers; // -1: killed, else the set wait
    LiveTimerPace pace{{[this](uint32_t ms) { timers.push_back(ms); }, [this] { timers.push_back(-1); },
                        [this] { return clock; }}};
};

TEST_F(PaceFixture, TheWaitAfterAPauseIsWhatIsLeftOfTheInterval)
{
    struct Case {
        const char* name;
        uint32_t pausedAt, resumedAt;
        int64_t next;
    };
    const Case cases[] = {
        {"early", 1000, 1030, 70},
        {"exactly the interval", 1000, 1100, 0},
        {"overdue", 1000, 1250, 1},
        {"the tick count wraps", 0xFFFFFFF0u, 0x0000001Eu, 54},
    };
    for (const Case& c : cases) {
        pace.Start(100);
        timers.clear();
        clock = c.pausedAt;
        pace.Pause();
        EXPECT_EQ(pace.PausedAt(), c.pausedAt) << c.name;
        clock = c.resumedAt;
        pace.Resume();
        EXPECT_EQ(timers, (std::vector<int64_t>{-1, c.next})) << c.name;
        EXPECT_EQ(pace.PausedAt(), 0u) << c.name;
    }
}

TEST_F(PaceFixture, ResumeWithoutAPauseOrAfterAStopSetsNothing)
{
    pace.Start(100);
    pace.Resume();
    clock = 500;
    pace.Pause();
    pace.Stop();
    pace.Resume();
    EXPECT_EQ(timers, (std::vector<int64_t>{100, -1, -1}));
}

} // namespace
