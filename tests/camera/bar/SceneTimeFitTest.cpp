// A download scene's times fitted to what its camera recorded: the frames a
// multi-trigger recording has in the times, the part of a burst recording's
// whole range the times ask for; a list that gives no frames leaves the
// times alone.

#include "camera/bar/SceneTimeFit.h"
#include "camera/download/SceneParam.h"
#include "recfile/SbiList.h"

#include <gtest/gtest.h>

namespace {

// One block 0 of frames first..last at 100 fps; no blocks when last < first.
SBILIST Recording(int16_t mode, int32_t first, int32_t last)
{
    SBILIST list;
    list.mode = mode;
    if (last >= first) {
        SbiBlock block;
        block.number = 0;
        block.first = first;
        block.last = last;
        list.count = 1;
        list.blocks = {block};
    }
    return list;
}

TEST(SceneTimeFit, TimesBecomeTheRecordedFramesTheyCover)
{
    constexpr int16_t kBurst = 1;
    constexpr int16_t kTriggers = 2;
    struct Case {
        const char* name;
        SBILIST recorded;
        double start, end;
        bool fitted;
        double fittedStart, fittedEnd;
    };
    const Case cases[] = {
        {"a burst with the open ends gets its whole range", Recording(kBurst, 0, 299), kSceneFromStart, kSceneToEnd,
         true, 0.0, 2.99},
        {"a burst keeps the part of the times it recorded", Recording(kBurst, 0, 299), 1.0, 5.0, true, 1.0, 2.99},
        {"a burst from the start to a time", Recording(kBurst, 0, 299), kSceneFromStart, 1.5, true, 0.0, 1.5},
        {"a burst without a range is left", Recording(kBurst, 0, -1), 1.0, 2.0, false, 1.0, 2.0},
        {"triggers: the frames inside the times", Recording(kTriggers, 0, 149), 0.2, 0.5, true, 0.2, 0.5},
        {"triggers: the open ends give the block", Recording(kTriggers, 0, 149), kSceneFromStart, kSceneToEnd, true,
         0.0, 1.49},
        {"triggers: times past the block end at its last frame", Recording(kTriggers, 0, 149), 1.0, 9.0, true, 1.0,
         1.49},
        {"triggers without a block leave the times", Recording(kTriggers, 0, -1), 0.2, 0.5, true, 0.2, 0.5},
    };
    for (const Case& c : cases) {
        SceneParam scene;
        scene.m_BlockList = c.recorded;
        scene.SetStartTime(c.start, 0);
        scene.SetEndTime(c.end, 0);
        EXPECT_EQ(FitSceneTimes(scene, c.recorded, 100), c.fitted) << c.name;
        EXPECT_NEAR(scene.m_dSaveStart, c.fittedStart, 1e-6) << c.name;
        EXPECT_NEAR(scene.m_dSaveEnd, c.fittedEnd, 1e-6) << c.name;
    }
}

} // namespace
