// Frame, period and percentage conversions, memory and disk size texts and
// the tables keyed by camera type.

#include "camparam/CameraTypeTables.h"
#include "camparam/MemorySizeText.h"
#include "camparam/RgbFrameBitmap.h"
#include "camparam/TimeConversions.h"

#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(TimeConversions, RatiosAndPositions)
{
    EXPECT_EQ(RatioPercent(0, 0), 0.0);
    EXPECT_EQ(RatioPercent(50, 200), 25.0);
    EXPECT_EQ(RatioPercent(200, 200), 100.0);
    EXPECT_EQ(PercentToPosition(50.0, 1001), 500);
    EXPECT_EQ(PercentToPosition(-50.0, 1001), -500);
    EXPECT_EQ(PercentToPosition(0.0, 77), 0);
    EXPECT_EQ(PercentToPosition(100.0, 1001), 1000);
    EXPECT_EQ(PercentToPosition64(50.0, 10000000001LL), 5000000000LL);
    EXPECT_EQ(PercentToPosition(1e300, 1001), INT32_MAX) << "saturates instead of overflowing";
}

TEST(TimeConversions, PeriodsRoundToNearest)
{
    struct Case {
        int64_t count;
        int64_t rate;
        int64_t us;
        int64_t ns;
    };
    for (const Case c : {Case{1, 0, 0, 0}, Case{1, 3, 333333, 333333333}, Case{1, 2000, 500, 500000},
                         Case{3, 2, 1500000, 1500000000}, Case{0, 60, 0, 0}}) {
        EXPECT_EQ(FrameRateToPeriodUs(c.count, c.rate), c.us) << c.count << "@" << c.rate;
        EXPECT_EQ(FrameRateToPeriodNs(c.count, c.rate), c.ns) << c.count << "@" << c.rate;
    }
    EXPECT_EQ(PeriodUsToFrames(500, 2000), 1);
    EXPECT_EQ(PeriodUsToFrames(249, 2000), 0);
    EXPECT_EQ(PeriodNsToFrames(1000000000, 60), 60);
    EXPECT_EQ(FrameRateToPeriodNs(INT64_MAX, 1), INT64_MAX) << "saturates";
}

TEST(TimeConversions, RecordingTimesOfTheVariableRateDialog)
{
    EXPECT_DOUBLE_EQ(FrameTimeMs(2.0, 1000, 500), 500.0);
    EXPECT_DOUBLE_EQ(FrameTimeMs(2.0, 1000, -500), -1000.0);
    EXPECT_EQ(FrameTimeMs(2.0, 0, 5), 0.0) << "a rate of 0 has no time";

    // head (11 - 1) frames, tail (100 - 11) frames at the factor.
    EXPECT_DOUBLE_EQ(VariableRateTimeMs(2.0, 11, 1000, -1, 5, 100), 5.0 + 10.0 + 178.0);
    EXPECT_DOUBLE_EQ(VariableRateTimeMs(2.0, 11, 1000, 9, -1, 100), 10.0 + 160.0);
    EXPECT_DOUBLE_EQ(VariableRateTimeMs(2.0, 1, 1000, 0, -1, 1), 0.0);
    EXPECT_EQ(VariableRateTimeMs(2.0, 11, 0, -1, 5, 100), 0.0);

    EXPECT_DOUBLE_EQ(VariableRateTimeMsAlt(2.0, 10, 1000, -1, 5, 100), 170.0 + 15.0);
    EXPECT_DOUBLE_EQ(VariableRateTimeMsAlt(2.0, 10, 1000, 0, 5, -3), -6.0);
    EXPECT_DOUBLE_EQ(VariableRateTimeMsAlt(2.0, 200, 3, 0, 0, 100), 33333.0) << "whole milliseconds";
    EXPECT_EQ(VariableRateTimeMsAlt(2.0, 10, 0, 0, 0, 100), 0.0);
}

TEST(TimeConversions, RoundDownToMultiple)
{
    EXPECT_EQ(RoundDownToMultiple(100, 16), 96);
    EXPECT_EQ(RoundDownToMultiple(10, 16), 16);
    EXPECT_EQ(RoundDownToMultiple(96, 16), 96);
    EXPECT_EQ(RoundDownToMultiple(5, 0), 5);
    EXPECT_EQ(RoundDownToMultiple(-5, 0), 0);
}

TEST(MemorySizeText, DecimalSizesAndSegments)
{
    EXPECT_EQ(MiBToDecimalMB(8192), 8589);
    EXPECT_EQ(MemSizeToDecimalMB(8192), 8500);
    EXPECT_EQ(MemSizeToDecimalMB(16384), 17000);
    EXPECT_EQ(MemSizeToDecimalMB(512), 536);

    struct Case {
        int32_t mib;
        int32_t segments;
        const char* rounded;
        const char* exact;
    };
    for (const Case c : {Case{8192, 2, "4.2GBx2", "4.2GBx2"}, Case{8192, 0, "8.5GBx1", "8.5GBx1"},
                         Case{512, 4, "134MBx4", "134MBx4"}, Case{16384, 1, "17GBx1", "17GBx1"},
                         Case{16384, -3, "17GBx1", "17GBx1"}, Case{1000, 1, "1.0GBx1", "1.0GBx1"},
                         Case{9999, 1, "10GBx1", "10GBx1"}}) {
        EXPECT_EQ(SegmentSizeText(c.mib, c.segments), c.rounded) << c.mib << "/" << c.segments;
        EXPECT_EQ(SegmentSizeTextExact(c.mib, c.segments), c.exact) << c.mib << "/" << c.segments;
    }
    EXPECT_EQ(SegmentSizeText(1023, 1), "1.0GBx1");
    EXPECT_EQ(SegmentSizeTextExact(1023, 1), "1.0GBx1");
    EXPECT_EQ(SegmentSizeText(3000, 1), "3.1GBx1");
}

TEST(MemorySizeText, DiskSizes)
{
    EXPECT_EQ(DiskSizeText(999999999), "999 MB");
    EXPECT_EQ(DiskSizeText(1500000000), "1.5 GB");
    EXPECT_EQ(DiskSizeText(123456000000LL), "123.4 GB");
    EXPECT_EQ(DiskSizeText(0), "0 MB");
}

TEST(CameraTypeTables, SizeFactorByType)
{
    struct Case {
        const char* code;
        bool g1r4;
        int32_t bytes;
    };
    for (const Case c : {Case{" bz8 ", false, 5300000}, Case{"BZ8", false, 0}, Case{"bz5", false, 1240000},
                         Case{"bz5f", true, 4915200}, Case{"l5_", false, 5300000}, Case{"ktr4", false, 1320000},
                         Case{"wku5", false, 333000}, Case{"wkq5", false, 6000}, Case{"ktr6", false, 270000},
                         Case{"ktk5", false, 21000000}, Case{"kt4", false, 4200000}, Case{"jcam", false, 114376},
                         Case{"\tjcam\n", false, 114376}, Case{"jcam2", false, 0}, Case{"", false, 0}}) {
        EXPECT_EQ(DeviceTypeToSizeFactor(c.code, c.g1r4), c.bytes) << "\"" << c.code << "\"";
    }
}

TEST(CameraTypeTables, SaveFormatOfEachOutputType)
{
    const int32_t expected[] = {0, 0, 2, 4, 5, 0, 3, 1, 6, 7, 8, 10, 0};
    for (int32_t type = 0; type <= 12; ++type)
        EXPECT_EQ(OutputTypeToSaveFormat(type), expected[type]) << type;
    EXPECT_EQ(OutputTypeToSaveFormat(-1), 0);
}

TEST(CameraTypeTables, TextsInBothLanguages)
{
    struct Case {
        win::WORD language;
        int32_t code;
        const char* timeBase;
    };
    for (const Case c : {Case{win::LANG_ENGLISH_US, 1, "Internal Sync Time"}, Case{win::LANG_ENGLISH_US, 4, "Trigger Reset"},
                         Case{win::LANG_ENGLISH_US, 0, ""}, Case{win::LANG_JAPANESE, 2, "BZ-HUB時刻"},
                         Case{win::LANG_JAPANESE, 3, "IRIG・T-HUB時刻"}, Case{win::LANG_JAPANESE, 5, ""}}) {
        win::SetStringLanguage(c.language);
        EXPECT_EQ(TimeBaseText(c.code), c.timeBase) << c.language << "/" << c.code;
    }
    win::SetStringLanguage(win::LANG_JAPANESE);
    EXPECT_EQ(SaveFormatText("AVI"), "AVI (未圧縮) File (*.avi)");
    EXPECT_EQ(SaveFormatText("TVRS"), "Tvrs File (*.tvr)");
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    EXPECT_EQ(SaveFormatText("AVI"), "AVI (uncompress) File (*.avi)");
    EXPECT_EQ(SaveFormatText("MJPEG"), "AVI (MJPEG) File (*.avi)");
    EXPECT_EQ(SaveFormatText("avi"), "");
}

TEST(RgbFrame, BecomesBlueGreenRedWithoutTouchingTheFrame)
{
    // Two rows of one pixel each, rows padded to four bytes.
    const std::vector<uint8_t> pixels = {1, 2, 3, 0, 4, 5, 6, 0};
    const std::vector<uint8_t> before = pixels;
    const Bitmap b = RgbFrameToBitmap({1, 2, pixels.data(), pixels.size()});
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(b.bitCount(), 24);
    EXPECT_EQ(b.row(0)[0], 3);
    EXPECT_EQ(b.row(0)[2], 1);
    EXPECT_EQ(b.row(1)[0], 6) << "rows stay top-down";
    EXPECT_EQ(pixels, before);
    EXPECT_TRUE(RgbFrameToBitmap({1, 2, pixels.data(), 7}).isNull()) << "too few bytes";
    EXPECT_TRUE(RgbFrameToBitmap({0, 2, pixels.data(), 8}).isNull());
}

} // namespace
