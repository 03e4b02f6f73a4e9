// The positions an SDK-v5 document keeps, without a camera: which live
// images move the shown position, and what a full-resolution start keeps.

#include "camera/docs/SarnV5Positions.h"

#include <gtest/gtest.h>

namespace {

struct ImageCase {
    const char* name;
    bool fullRes;
    bool valid;
    const char* status;
    BlockFrame position;
    bool applied;
    BlockFrame shown;
};

// Each starts from a shown (1, 40) and a newest full-resolution frame (2, 7).
const ImageCase kImages[] = {
    {"played, same frame", false, true, "PLAY", {1, 40}, true, {1, 40}},
    {"looped, new frame", false, true, "LOOP", {1, 41}, true, {1, 41}},
    {"ready, same frame", false, true, "READY", {1, 40}, false, {1, 40}},
    {"ready, new frame", false, true, "READY", {1, 41}, true, {1, 41}},
    {"live view", false, true, "VIEW", {1, 41}, false, {1, 40}},
    {"record not valid", false, false, "PLAY", {1, 41}, false, {1, 40}},
    {"full resolution", true, true, "PLAY", {1, 41}, true, {2, 7}},
    {"full resolution, record ignored", true, false, "READY", {3, 3}, true, {2, 7}},
};

TEST(SarnV5Positions, LiveImagesMoveTheShownPosition)
{
    for (const ImageCase& c : kImages) {
        SCOPED_TRACE(c.name);
        SarnV5Positions positions;
        ASSERT_TRUE(positions.TakeLiveImage(false, true, "PLAY", BlockFrame(1, 40)));
        positions.SetLastLive(BlockFrame(2, 7));
        EXPECT_EQ(positions.TakeLiveImage(c.fullRes, c.valid, c.status, c.position), c.applied);
        EXPECT_EQ(positions.ShownLive(), c.shown);
        EXPECT_EQ(positions.LastLive(), BlockFrame(2, 7)) << "live images move no newest frame";
    }
}

TEST(SarnV5Positions, FullResolutionShowsTheNewestFrameOnlyOnceChanged)
{
    SarnV5Positions positions;
    positions.StartFrom(BlockFrame(0, 7));
    EXPECT_EQ(positions.LastSync(), BlockFrame(0, 7)) << "the camera holds the start frame";
    EXPECT_TRUE(positions.TakeLiveImage(true, false, "", BlockFrame()));
    EXPECT_FALSE(positions.TakeLiveImage(true, false, "", BlockFrame())) << "the same frame again";
    positions.SetLastLive(BlockFrame(0, 8));
    EXPECT_TRUE(positions.TakeLiveImage(true, false, "", BlockFrame()));
    EXPECT_EQ(positions.ShownLive(), BlockFrame(0, 8));
    EXPECT_EQ(positions.LastSync(), BlockFrame(0, 7)) << "only a position the camera took is synced";
}

} // namespace
