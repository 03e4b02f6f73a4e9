// A camera document's times over a source that counts what it is asked:
// the masks offline and without recorded images, and that an offline
// camera is never asked for its rate.

#include "camera/docs/CameraTimeTexts.h"

#include "recfile/SbiList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FakeCamera {
    bool connected = true;
    bool unavailable = false;
    std::string rateText = "500";
    int rateAsks = 0;
    int textAsks = 0;
    SBILIST blocks;

    CameraTimeSource Source()
    {
        return {
            [this] { return connected; },
            [this] { return unavailable; },
            [this] { return ++rateAsks, 500; },
            [this] { return ++rateAsks, rateText; },
            [this]() -> const SBILIST& { return blocks; },
        };
    }
};

TEST(CameraTimeTexts, MasksWithoutTimesAndNoRateAsked)
{
    struct Case {
        const char* name;
        bool connected;
        bool unavailable;
        const char* dateTime;
        const char* position;
    };
    for (const Case& c : {Case{"offline", false, false, "---", "***"},
                          {"offline, no images", false, true, "---", "***"},
                          {"no recorded images", true, true, "**/**/** **:**:**.******", "***"}}) {
        FakeCamera camera;
        camera.connected = c.connected;
        camera.unavailable = c.unavailable;
        const CameraTimeTexts times(camera.Source());
        EXPECT_EQ(times.DateTime([&] { return ++camera.textAsks, std::string("stamp"); }), c.dateTime) << c.name;
        for (bool fine : {false, true})
            EXPECT_EQ(times.Position(BlockFrame(0, 5), fine), c.position) << c.name;
        EXPECT_EQ(camera.textAsks, 0) << c.name << ": the camera's own text is not read";
        EXPECT_EQ(camera.rateAsks, 0) << c.name << ": the rate is not asked";
    }
}

TEST(CameraTimeTexts, ConnectedWithImagesAnswersTheCamerasTexts)
{
    FakeCamera camera;
    const CameraTimeTexts times(camera.Source());
    EXPECT_EQ(times.DateTime([] { return std::string("19/12/19 12:00:00.000000"); }), "19/12/19 12:00:00.000000");
    EXPECT_NE(times.Position(BlockFrame(0, 5), false), "***");
    EXPECT_EQ(camera.rateAsks, 1);
}

TEST(CameraTimeTexts, FrameCountsNeedARateThatStartsWithANumber)
{
    struct Case {
        const char* rate;
        bool counted;
    };
    for (const Case& c : {Case{"500", true}, {"2000fps", true}, {"---", false}, {"", false}, {"0", false},
                          {"fps500", false}}) {
        FakeCamera camera;
        camera.rateText = c.rate;
        const CameraTimeTexts times(camera.Source());
        for (bool fine : {false, true})
            EXPECT_EQ(times.FrameCount(250, fine) != "---", c.counted) << "'" << c.rate << "'";
    }
    // Offline the count still follows the recording rate the camera had.
    FakeCamera offline;
    offline.connected = false;
    EXPECT_NE(CameraTimeTexts(offline.Source()).FrameCount(250, false), "---");
}

} // namespace
