// The conversion settings a camera's download job takes: the application's
// default conversion with its display processing and superimposed items, or
// a conversion type of its own that leaves those alone.

#include "camera/download/DownloadConvJob.h"

#include <gtest/gtest.h>

namespace {

conversion::FCTypeParam Type(int32_t outputType, int32_t softMjpeg)
{
    conversion::FCTypeParam type;
    type.type = outputType;
    type.softMjpeg = softMjpeg;
    type.fourcc = 0x64697678; // "xvid"
    type.quality = 60;
    type.keyFrame = 15;
    type.bitRate = 8000;
    type.fpsScale = 2;
    type.fpsRate = 50;
    type.convPps = 250;
    type.compStr = "codec";
    type.compState = "state";
    return type;
}

TEST(DownloadConvJob, OutputFieldsFromTheType)
{
    const struct {
        int32_t outputType;
        int32_t softMjpeg;
        uint32_t fourcc;
        int32_t saveFormat;
    } cases[] = {
        {1, 0, 0x64697678, 0},
        {1, 1, kMotionJpegFourcc, 0}, // Motion-JPEG replaces the codec's FOURCC
        {3, 0, 0x64697678, 4},
        {11, 0, 0x64697678, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outputType * 10 + c.softMjpeg);
        DownloadConvJob job;
        ApplyConvType(job, Type(c.outputType, c.softMjpeg));
        EXPECT_EQ(job.motionJpeg, c.softMjpeg);
        EXPECT_EQ(job.fourcc, c.fourcc);
        EXPECT_EQ(job.saveFormat, c.saveFormat);
        EXPECT_EQ(job.quality, 60);
        EXPECT_EQ(job.keyFrame, 15);
        EXPECT_EQ(job.bitRate, 8000);
        EXPECT_EQ(std::make_pair(job.fpsScale, job.fpsRate), std::make_pair(2, 50));
        EXPECT_EQ(job.convPps, 250);
        EXPECT_EQ(job.codecText, "codec");
        EXPECT_EQ(job.compState, "state");
        EXPECT_EQ(job.settingsApplied, 1);
    }
    EXPECT_EQ(kMotionJpegFourcc, uint32_t('M') | 'J' << 8 | 'P' << 16 | uint32_t('G') << 24);
}

// The application's defaults also bring the display processing, the
// superimposed items (shown as 1, hidden as 0, whatever the stored value)
// and the further values; a type of the job's own keeps those as they were.
TEST(DownloadConvJob, TheDefaultsBringTheDisplayAndSuperimposedItems)
{
    DownloadConvDefaults defaults;
    defaults.type = Type(6, 0);
    defaults.displayValues = {1, 2, 3, 4, 5};
    defaults.displayFlags = {1, 0, 1};
    defaults.furtherValues = {7, 8};
    const int hidden = 0;
    const int oddlyShown = 5;
    defaults.superimpose.SetItem(CSpiParam::kTrigger, &hidden);
    defaults.superimpose.SetItem(CSpiParam::kShutter, &oddlyShown);

    DownloadConvJob job;
    ApplyDefaultConvType(job, defaults);
    EXPECT_EQ(job.saveFormat, 3);
    EXPECT_EQ(job.fourcc, 0x64697678u);
    EXPECT_EQ(job.displayValues, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(job.displayFlags, (std::array<int32_t, 3>{1, 0, 1}));
    EXPECT_EQ(job.superimpose, (std::array<int32_t, 10>{1, 1, 0, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(job.furtherValues, (std::array<int32_t, 2>{7, 8}));
    EXPECT_EQ(job.settingsApplied, 1);

    ApplyConvType(job, Type(1, 1));
    EXPECT_EQ(job.fourcc, kMotionJpegFourcc);
    EXPECT_EQ(job.saveFormat, 0);
    EXPECT_EQ(job.displayValues, (std::array<int32_t, 5>{1, 2, 3, 4, 5})) << "kept";
    EXPECT_EQ(job.superimpose[CSpiParam::kTrigger], 0) << "kept";
}

} // namespace
