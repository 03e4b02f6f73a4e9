#include "filedocs/VideoExportChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(VideoExportChecksTest, FrameSizesAreMultiplesOfFourAndAtLeastFour)
{
    const auto kept = ParseFrameSize("1280x720");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width, 1280);
    EXPECT_EQ(kept->height, 720);
    for (const char* refused : {"642x480", "0x8", "4x2", "x480", "640x", "640*480", "-640x480", "640x480x2", ""})
        EXPECT_FALSE(ParseFrameSize(refused)) << refused;
}

TEST(VideoExportChecksTest, RatesNeedAnIntegerPartAboveZero)
{
    EXPECT_EQ(ParsePlaybackRate("30"), 30);
    EXPECT_EQ(ParsePlaybackRate("29.97"), 29);
    for (const char* refused : {"0", "-5", "abc", "0.5", "", "12fps"})
        EXPECT_FALSE(ParsePlaybackRate(refused)) << refused;
}

TEST(VideoExportChecksTest, FileNamesKeepTheirLastPartAndEndInAvi)
{
    EXPECT_EQ(ExportFileName("take1"), "take1.avi");
    EXPECT_EQ(ExportFileName("take1.AVI"), "take1.AVI");
    EXPECT_EQ(ExportFileName("/data/out/take1.avi"), "take1.avi");
    EXPECT_EQ(ExportFileName("C:\\out\\take1"), "take1.avi");
    EXPECT_EQ(ExportFileName(""), "");
    EXPECT_EQ(ExportFileName(".avi"), ".avi");
}

} // namespace
