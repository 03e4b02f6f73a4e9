// The full PZ sensor by readout mode and model.

#include "camera/docs/PzSensorSize.h"

#include <gtest/gtest.h>

namespace {

TEST(PzSensorSize, HalfModesAndTheSmallModelReadTheQuarterSensor)
{
    struct Case {
        int32_t mode;
        int32_t model;
        int32_t width;
        int32_t height;
    };
    // Model 4 is small only for the window-move variant, which has its own
    // limits; here it reads the whole sensor.
    for (const Case& c : {Case{0, 7, 2560, 1920}, {0, 4, 2560, 1920}, {0, 11, 1280, 960}, {1, 7, 1280, 960},
                          {2, 12, 1280, 960}, {-1, 0, 1280, 960}, {1, 11, 1280, 960}}) {
        EXPECT_EQ(PzSensorWidth(c.mode, c.model), c.width) << c.mode << "/" << c.model;
        EXPECT_EQ(PzSensorHeight(c.mode, c.model), c.height) << c.mode << "/" << c.model;
    }
}

} // namespace
