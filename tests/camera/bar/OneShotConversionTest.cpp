// The conversion a camera's one-shot record asks for: the picture turned
// the other way round when it is mirrored one way only, 8-bit grey for the
// monochrome formats and 24-bit colour otherwise.

#include "camera/bar/OneShotConversion.h"
#include "camparam/CamIoUserSetting.h"

#include <gtest/gtest.h>

namespace {

TEST(OneShotConversion, RotationFollowsTheMirrorsAndTheFormatTheColour)
{
    struct Case {
        const char* name;
        int32_t rotation;
        int32_t topBottom;
        int32_t leftRight;
        int32_t format;
        int32_t turned;
        int32_t bitDepth;
        const char* colour;
    };
    const Case cases[] = {
        {"no mirror keeps 90", 90, 0, 0, 4, 90, 24, "RGB"},
        {"left-right only turns 90 into 270", 90, 0, 1, 4, 270, 24, "RGB"},
        {"top-bottom only turns 270 into 90", 270, 1, 0, 4, 90, 24, "RGB"},
        {"both mirrors keep 90", 90, 1, 1, 4, 90, 24, "RGB"},
        {"one mirror leaves 180", 180, 0, 1, 4, 180, 24, "RGB"},
        {"one mirror leaves 0", 0, 1, 0, 4, 0, 24, "RGB"},
        {"format 1 is grey", 0, 0, 0, 1, 0, 8, "BW"},
        {"format 3 is grey", 0, 0, 0, 3, 0, 8, "BW"},
        {"format 2 is colour", 0, 0, 0, 2, 0, 24, "RGB"},
        {"format 0 is colour", 0, 0, 0, 0, 0, 24, "RGB"},
    };
    for (const Case& c : cases) {
        CZevedUduvParam job;
        job.Text7 = "/shots/cam1.tvr";
        job.Text8 = "/shots/cam1_00000001.bmp";
        job.Value10 = c.format;
        job.Value11 = 6;
        job.Value12 = c.rotation;
        job.Value13 = c.topBottom;
        job.Value14 = c.leftRight;
        const OneShotConversion conversion = MakeOneShotConversion(job);
        EXPECT_EQ(conversion.rotation, c.turned) << c.name;
        EXPECT_EQ(conversion.bitDepth, c.bitDepth) << c.name;
        EXPECT_EQ(conversion.colourText, c.colour) << c.name;
        EXPECT_EQ(conversion.colourMode, c.bitDepth == 8 ? 1 : 3) << c.name;
        EXPECT_EQ(conversion.chromaZero, c.bitDepth == 8) << c.name;
        EXPECT_EQ(conversion.flipHorizontal, c.leftRight != 0) << c.name;
        EXPECT_EQ(conversion.flipVertical, c.topBottom != 0) << c.name;
        EXPECT_EQ(conversion.source, job.Text7) << c.name;
        EXPECT_EQ(conversion.output, job.Text8) << c.name;
        EXPECT_EQ(conversion.option, 6) << c.name;
    }
}

} // namespace
