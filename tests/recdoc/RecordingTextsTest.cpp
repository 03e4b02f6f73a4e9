#include "recdoc/RecordingTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordingTexts, MillisRates)
{
    const std::pair<int32_t, const char*> cases[] = {{500, "500"}, {999, "999"},   {1000, "1k"},      {1099, "1k"},
                                                     {1100, "1.1k"}, {1500, "1.5k"}, {12345, "12.3k"}, {0, "0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatMillisRate(value), text) << value;
}

TEST(RecordingTexts, Exposures)
{
    EXPECT_EQ(ExposureText(12345, 1000000000, false, false), "12.3us");
    EXPECT_EQ(ExposureText(1, 3000, false, false), "333us");
    EXPECT_EQ(ExposureText(1, 0, false, false), "?us");
    EXPECT_EQ(ExposureText(1, 3000, false, true), "?us") << "the ko family";
    EXPECT_EQ(ExposureText(1, 3000, true, false), "---") << "an image intensifier";
}

struct ShutterCase {
    const char* name;
    ShutterInput in;
    const char* text;
};

TEST(RecordingTexts, Shutters)
{
    const ShutterCase cases[] = {
        {"none", {.shutter = -999}, ""},
        {"open under a rate cap", {.shutter = 0, .rateCap = 500, .recordRate = 2000}, "2k"},
        {"open", {.shutter = 0, .recordRate = 2000}, "OPEN"},
        {"open with EST", {.shutter = 0, .recordRate = 2000, .estOn = true}, ""},
        {"cap above the rate", {.shutter = 0, .rateCap = 5000, .recordRate = 2000}, "OPEN"},
        {"fraction", {.shutter = -1, .exposureText = "500.0us"}, "500.0us"},
        {"one over n", {.shutter = 20000}, "20k"},
    };
    for (const ShutterCase& c : cases)
        EXPECT_EQ(ShutterText(c.in), c.text) << c.name;
}

TEST(RecordingTexts, ShuttersInMicroseconds)
{
    EXPECT_EQ(ShutterToUsText({.shutterText = "2k"}), "500");
    EXPECT_EQ(ShutterToUsText({.shutterText = "500"}), "2000");
    EXPECT_EQ(ShutterToUsText({.shutterText = "2k", .denominator = 1000000000}), "500.0");
    EXPECT_EQ(ShutterToUsText({.shutterText = "OPEN", .rate = 1000}), "1000");
    EXPECT_EQ(ShutterToUsText({.shutterText = "OPEN", .rate = 1000, .frameTimeModel = true, .exposure68 = 250}), "250");
    EXPECT_EQ(ShutterToUsText({.shutterText = "CUSTOM", .exposureText = "333us"}), "333");
    // Nothing to divide by: no time rather than a division by zero.
    EXPECT_EQ(ShutterToUsText({.shutterText = "OPEN", .rate = 0}), "---");
    EXPECT_EQ(ShutterToUsText({.shutterText = "0"}), "---");
    EXPECT_EQ(ShutterToUsText({.shutterText = "abc"}), "---");
}

TEST(RecordingTexts, IntensifierGates)
{
    const std::pair<const char*, const char*> cases[] = {{"5", "5.0ns"},       {"12", "12.0ns"},
                                                         {"123", "123ns"},     {"1234", "1.23us"},
                                                         {"12345", "12.3us"},  {"123456", "123us"},
                                                         {"1234567", "1.23ms"}, {"", ".0ns"}};
    for (const auto& [digits, text] : cases)
        EXPECT_EQ(IIGateText(digits), text) << digits;
}

TEST(RecordingTexts, TriggerFramesLeaveOutZeros)
{
    EXPECT_EQ(TrigFramesText({{0, -500}, {1, -500}}), "1:-500 2:-500");
    EXPECT_EQ(TrigFramesText({{0, 0}, {1, 7}}), "2:7");
    EXPECT_EQ(TrigFramesText({{0, 0}}), "");
}

} // namespace

namespace {

TEST(RecordingTexts, FrameZeroAndTriggerTimesAreReadByField)
{
    std::string frame, trigger;
    ASSERT_TRUE(FrameZeroAndTriggerTimes("2026/12/17 12:00:00 004 500", "12/10 261217115959 990 250/11 x", frame,
                                         trigger))
        << "two-digit count and block";
    EXPECT_EQ(frame, "26/12/17 12:00:00.004500");
    EXPECT_EQ(trigger, "26/12/17 11:59:59.990250");
    EXPECT_FALSE(FrameZeroAndTriggerTimes("", "1/0 261217115959 990 250", frame, trigger));
    EXPECT_FALSE(FrameZeroAndTriggerTimes("2026/12/17 12:00:00 004 500", "1", frame, trigger));
    EXPECT_FALSE(FrameZeroAndTriggerTimes("2026/12/17 12:00:00 004 500", "1/0 2612 990 250", frame, trigger));
}

TEST(RecordingTexts, ConversionMemoryInSignedArithmetic)
{
    const int64_t gb = 1000000000;
    EXPECT_EQ(EstimateConversionMemory(gb * 3 / 2, 0, 0, "avi"), 0);
    EXPECT_EQ(EstimateConversionMemory(gb * 2, 0, 0, "avi"), 1);
    EXPECT_EQ(EstimateConversionMemory(gb * 3, 0, 0, "avi"), 2);
    EXPECT_EQ(EstimateConversionMemory(gb * 2, gb, 0, "tvr"), 1);
    EXPECT_EQ(EstimateConversionMemory(gb * 19 / 10, 0, 0, "png"), 0) << "other extensions add nothing";
    // Opening took more than is in use now: not "too much" by a wrapped
    // subtraction.
    EXPECT_EQ(EstimateConversionMemory(gb / 2, gb * 2, 0, "tvr"), 1);
}

} // namespace
