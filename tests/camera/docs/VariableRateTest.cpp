// The variable frame rate: the times of the first and last recorded frame,
// the high-speed frame limit of a BZ8 camera, and how the dialog's fields
// follow each entry.

#include "SimulatedV5Camera.h"

#include "camera/docs/CBZ8Doc.h"
#include "camera/docs/RecRateVariableModel.h"
#include "camera/docs/VariableRateParam.h"
#include "camparam/VarRateTimes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TimesRow {
    const char* name;
    int32_t ratio, high, rate, trigPos, memory;
    double begin, end;
};

class VarRateTimes : public testing::TestWithParam<TimesRow> {};

TEST_P(VarRateTimes, BeginAndEndOfTheRecording)
{
    const TimesRow& r = GetParam();
    EXPECT_DOUBLE_EQ(VarRateBeginTime(r.ratio, r.rate, -r.trigPos), r.begin);
    EXPECT_DOUBLE_EQ(VarRateEndTime(r.ratio, r.high, r.rate, r.trigPos, -r.trigPos, r.memory), r.end);
}

INSTANTIATE_TEST_SUITE_P(
    Recording, VarRateTimes,
    testing::Values(
        // A delay: the recording starts after the trigger, at full rate first.
        TimesRow{"Delay", 10, 2000, 1000, -100, 8000, 100.0, 100.0 + 1999.0 + 6000 * 10.0},
        // Frames before the trigger run at the low rate; the end counts from 0.
        TimesRow{"PreTrigger", 10, 2000, 1000, 100, 8000, -1000.0, 1999.0 + 5900 * 10.0},
        // All of the memory at high speed: no low-speed part.
        TimesRow{"AllHighSpeed", 4, 8000, 1000, 0, 8000, 0.0, 7999.0},
        TimesRow{"OneHighSpeedFrame", 4, 1, 500, 0, 3, 0.0, 2 * 4 * 2.0},
        // No rate: nothing to divide by.
        TimesRow{"NoRate", 10, 2000, 0, 100, 8000, 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VariableRateLimit, HighSpeedFramesStayWithinTheMemoryAfterTheTrigger)
{
    // 1001 memory frames, trigger position 1: at most 1000 high-speed frames.
    camdoctest::SimulatedCameraOf<CBZ8Doc> sim("2512 1001\n2081 1\n");
    EXPECT_EQ(VariableRateParam::ClampCount(sim.doc, 5000), 1000);
    EXPECT_EQ(VariableRateParam::ClampCount(sim.doc, 1000), 1000);
    EXPECT_EQ(VariableRateParam::ClampCount(sim.doc, 999), 999);
    EXPECT_EQ(VariableRateParam::ClampCount(sim.doc, 3), 3);
    EXPECT_EQ(VariableRateParam::ClampCount(sim.doc, 1), 2);
    EXPECT_EQ(VariableRateParam::ClampCount(sim.doc, -7), 2);
    // A delay takes nothing from the memory.
    EXPECT_EQ(VariableRateParam::MostHighSpeedFrames(1001, -50), 1001);
}

// 1000 pps, 8000 memory frames, no trigger offset, ratio 10, 2000 frames.
RecRateVariableModel PlainModel(int32_t trigPos = 0)
{
    RecRateVariableModel model;
    RecRateVariableModel::Camera camera;
    camera.rate = 1000;
    camera.lastFrame = 7999;
    camera.trigPos = trigPos;
    camera.maxFrames = VariableRateParam::MostHighSpeedFrames(8000, trigPos);
    model.Init(camera, "10", "2000");
    return model;
}

TEST(VariableRateFields, OpeningShowsTheCameraValues)
{
    const RecRateVariableModel model = PlainModel();
    EXPECT_EQ(model.TimeText(), "+002000.0000");
    EXPECT_EQ(model.PercentText(), "25.000000");
    EXPECT_EQ(model.HighRateText(), "1000");
    EXPECT_EQ(model.LowRateText(), "100");
    EXPECT_EQ(model.BeginFrameText(), "0");
    EXPECT_EQ(model.EndFrameText(), "7999");
    EXPECT_EQ(model.BeginTimeText(), "+000000.0000");
    EXPECT_EQ(model.EndTimeText(), "+061999.0000");
    const auto& slider = model.SliderState();
    EXPECT_EQ(slider.rangeMax, 7999);
    EXPECT_EQ(slider.selStart, 0);
    EXPECT_EQ(slider.selEnd, 2000);
    EXPECT_EQ(slider.pos, 2000);
}

struct EntryRow {
    const char* name;
    void (*enter)(RecRateVariableModel&);
    const char* ratio;
    const char* lowRate;
    const char* frames;
    const char* time;
    const char* percent;
    int32_t sliderPos;
};

class VariableRateEntries : public testing::TestWithParam<EntryRow> {};

TEST_P(VariableRateEntries, OtherFieldsFollow)
{
    const EntryRow& row = GetParam();
    RecRateVariableModel model = PlainModel();
    row.enter(model);
    EXPECT_EQ(model.RatioText(), row.ratio);
    EXPECT_EQ(model.LowRateText(), row.lowRate);
    EXPECT_EQ(model.FramesText(), row.frames);
    EXPECT_EQ(model.TimeText(), row.time);
    EXPECT_EQ(model.PercentText(), row.percent);
    EXPECT_EQ(model.SliderState().pos, row.sliderPos);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, VariableRateEntries,
    testing::Values(
        EntryRow{"RatioOneBecomesTwo", [](auto& m) { m.EnterRatio("1"); }, "2", "500", "2000", "+002000.0000",
                 "25.000000", 2000},
        EntryRow{"Ratio250BecomesHundred", [](auto& m) { m.EnterRatio("250"); }, "100", "10", "2000",
                 "+002000.0000", "25.000000", 2000},
        EntryRow{"FramesAboveTheMemory", [](auto& m) { m.EnterFrames("9000"); }, "10", "100", "8000",
                 "+008000.0000", "100.000000", 8000},
        EntryRow{"FramesBelowThree", [](auto& m) { m.EnterFrames("1"); }, "10", "100", "2", "+000002.0000",
                 "0.025000", 2},
        EntryRow{"TimeRoundsToFrames", [](auto& m) { m.EnterTime("1000.6"); }, "10", "100", "1001", "+001001.0000",
                 "12.512500", 1001},
        EntryRow{"PercentKeepsItsText", [](auto& m) { m.EnterPercent("12.5"); }, "10", "100", "1000",
                 "+001000.0000", "12.500000", 1000},
        EntryRow{"PercentAboveTheLimit", [](auto& m) { m.EnterPercent("150"); }, "10", "100", "8000",
                 "+008000.0000", "100.000000", 8000},
        EntryRow{"PercentBelowTheLeast", [](auto& m) { m.EnterPercent("0"); }, "10", "100", "2", "+000002.0000",
                 "0.025000", 2},
        // The up arrow steps by -1: the owner subtracts it.
        EntryRow{"RatioUpStopsAtHundred", [](auto& m) { m.SpinRatio("100", -1); }, "100", "10", "2000",
                 "+002000.0000", "25.000000", 2000},
        EntryRow{"FramesDown", [](auto& m) { m.SpinFrames("2000", 1); }, "10", "100", "1999", "+001999.0000",
                 "24.987500", 1999},
        EntryRow{"TimeUpOneFrame", [](auto& m) { m.SpinTime("+002000.0000", -1); }, "10", "100", "2001",
                 "+002001.0000", "25.012500", 2001},
        EntryRow{"PercentUpOneFrame", [](auto& m) { m.SpinPercent("25.000000", -1); }, "10", "100", "2001",
                 "+002001.0000", "25.012500", 2001}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VariableRateFields, TheSliderNeverLeavesTheSelectionStart)
{
    // 100 frames before the trigger: the selection starts at 100.
    RecRateVariableModel model = PlainModel(100);
    ASSERT_EQ(model.SliderState().selStart, 100);
    model.SlideTo(100);
    EXPECT_EQ(model.SliderState().pos, 101);
    EXPECT_EQ(model.SliderState().selEnd, 101);
    EXPECT_EQ(model.FramesText(), "2");
    model.SlideTo(20);
    EXPECT_EQ(model.SliderState().pos, 101);
    model.SlideTo(600);
    EXPECT_EQ(model.FramesText(), "501");
    EXPECT_EQ(model.BeginTimeText(), "-001000.0000");
}

TEST(VariableRateFields, NoRateOrMemoryDividesNothing)
{
    RecRateVariableModel model;
    RecRateVariableModel::Camera camera; // rate 0, one memory frame
    model.Init(camera, "0", "5");
    EXPECT_EQ(model.LowRateText(), "");
    EXPECT_EQ(model.TimeText(), "+000000.0000");
    model.SpinTime("+000000.0000", -1);
    model.SpinPercent("0", -1);
    model.EnterRatio("7");
    EXPECT_EQ(model.LowRateText(), "") << "no rate: the low-speed rate stays";
    EXPECT_EQ(model.BeginTimeText(), "+000000.0000");
}

} // namespace
