// Which mixes of exposure timings the cameras can run together, with and
// without master-slave mode.

#include "camera/bar/ExposureTimingCheck.h"

#include <gtest/gtest.h>

namespace {

struct TimingCase {
    std::vector<int32_t> codes;
    int32_t withoutMasterSlave;
    int32_t withMasterSlave;
};

TEST(ExposureTiming, CodeListsGiveTheirAnswerInBothModes)
{
    const std::vector<TimingCase> cases = {
        {{}, 1, 1},
        {{8, 8}, 1, 1},
        {{8, 2}, 0, 1},  // EST joins a compatible group only in master-slave mode
        {{18, 2}, 1, 0}, // 18 may not appear in master-slave mode
        {{8, 18}, 0, 0},
        {{7, 17}, 1, 1},
        {{7, 2}, 0, 0},
        {{8, 7}, 0, 1},
        {{1, 4}, 0, 0},  // starred and plain do not mix
        {{9, 6}, 0, 0},
        {{1, 11}, 1, 1}, // Y3
        {{3, 13}, 1, 1}, // Y4
        {{2, 15, 12}, 1, 1},
        {{1, 3}, 0, 0},
        {{4, 6}, 0, 0},
        {{10}, 0, 0},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.codes));
        EXPECT_EQ(camerabar::AreExposureTimingsCompatible(c.codes, false), c.withoutMasterSlave);
        EXPECT_EQ(camerabar::AreExposureTimingsCompatible(c.codes, true), c.withMasterSlave);
    }
}

TEST(ExposureTiming, OpenShutterFlagsMustAllBeSet)
{
    EXPECT_EQ(camerabar::AllFlagsAreOpen({}), 1);
    EXPECT_EQ(camerabar::AllFlagsAreOpen({1, 1}), 1);
    EXPECT_EQ(camerabar::AllFlagsAreOpen({1, 0}), 0);
    EXPECT_EQ(camerabar::AllFlagsAreOpen({2}), 0);
}

} // namespace
