// The graph display settings as data: loading a configuration onto axes,
// moving channels, the axis limits, renames and titles at their byte
// limits, frame-unit intervals, validation and the configuration given back.

#include "MemoryBlocks.h"
#include "strings/StringIds.h"
#include "wave/GraphConfigModel.h"
#include "wave/LineStyles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using wave::GraphConfigModel;
using wave::GraphDefaults;
using wave::YScale;

// One block of `channels`, every channel on the axis its table entry names.
struct OneBlock {
    MemoryBlock block;
    WaveChannelInfo config;
    explicit OneBlock(uint32_t channels) : block(channels) {}
    GraphConfigModel Model(GraphDefaults defaults = {}) const { return GraphConfigModel({&block.block}, config, defaults); }
};

std::vector<std::string> AxisNames(const GraphConfigModel& model)
{
    std::vector<std::string> names;
    for (int i = 0; i < model.AxisCount(); ++i)
        names.push_back(model.Axis(i).name);
    return names;
}

std::vector<int> KeysOn(const GraphConfigModel& model, int axis)
{
    std::vector<int> keys;
    for (const auto* item : model.Axis(axis).channels)
        keys.push_back(item->Key());
    return keys;
}

TEST(GraphConfigLoad, LinesBeyondTheStoredAxesGetAxesNamedAfterTheirUnitAfterTheStoredOnes)
{
    OneBlock s(4);
    s.config.AddAxis(AxisNamed("Stored", 2, -1, 1));
    s.config.AddLine(LineOf(0, 0, 0));
    s.config.AddLine(LineOf(0, 1, 5));
    s.config.AddLine(LineOf(0, 2, 3));
    s.config.AddLine(LineOf(0, 3, 5));
    const GraphConfigModel model = s.Model();
    ASSERT_FALSE(model.LoadFailed());
    EXPECT_EQ(AxisNames(model), (std::vector<std::string>{"Stored", "U2", "U1"}));
    EXPECT_EQ(KeysOn(model, 2), (std::vector<int>{1, 3}));
    EXPECT_EQ(model.Axis(0).scale.mode, 2);
    EXPECT_EQ(model.Axis(1).scale.mode, 0);
}

TEST(GraphConfigLoad, AChannelWithoutALineEntryLeavesTheModelEmptyAndOkRefused)
{
    OneBlock s(3);
    s.config.AddAxis(AxisNamed("A"));
    s.config.AddLine(LineOf(0, 0, 0));
    s.config.AddLine(LineOf(0, 2, 0, false));
    const GraphConfigModel model = s.Model();
    EXPECT_TRUE(model.LoadFailed());
    EXPECT_EQ(model.AxisCount(), 0);
    EXPECT_TRUE(model.Hidden().empty());
    EXPECT_EQ(model.Validate("", "").message, wave::IDS_NO_AXIS);
}

TEST(GraphConfigLoad, SeveralBlocksNameTheDeviceInTreeLabels)
{
    MemoryBlock a(1, "AD-A"), b(1, "AD-B");
    WaveChannelInfo config;
    config.AddAxis(AxisNamed("A"));
    config.AddLine(LineOf(0, 0, 0));
    config.AddLine(LineOf(1, 0, 0));
    const GraphConfigModel one({&a.block}, config, {});
    const GraphConfigModel two({&a.block, &b.block}, config, {});
    EXPECT_EQ(one.TreeLabel(*one.Axis(0).channels[0]), "[1] ch0");
    EXPECT_EQ(two.TreeLabel(*two.Axis(0).channels[1]), "AD-B [1] ch0");
    EXPECT_EQ(KeysOn(two, 0), (std::vector<int>{0, 1000}));
}

struct SeparateCase {
    const char* name;
    uint32_t channels;
    uint32_t hidden; // of them, the last ones
    bool refused;
};

class SeparateAll : public ::testing::TestWithParam<SeparateCase> {};

TEST_P(SeparateAll, OneAxisPerChannelUpToSixChannelsHiddenOnesIncluded)
{
    const SeparateCase& c = GetParam();
    OneBlock s(c.channels);
    s.config.AddAxis(AxisNamed("A"));
    for (uint32_t ch = 0; ch < c.channels; ++ch)
        s.config.AddLine(LineOf(0, static_cast<uint8_t>(ch), 0, ch < c.channels - c.hidden));
    GraphConfigModel model = s.Model();
    const wave::Refusal refusal = model.SeparateAll(0);
    if (c.refused) {
        EXPECT_EQ(refusal.message, wave::IDS_AXIS_LIMIT_SEPARATE);
        EXPECT_EQ(refusal.number, 6);
        EXPECT_EQ(model.AxisCount(), 1);
        EXPECT_FALSE(model.IsModified());
        return;
    }
    ASSERT_FALSE(refusal);
    ASSERT_EQ(model.AxisCount(), static_cast<int>(c.channels));
    EXPECT_TRUE(model.Hidden().empty());
    for (int i = 0; i < model.AxisCount(); ++i) {
        EXPECT_EQ(KeysOn(model, i), std::vector<int>{i});
        EXPECT_EQ(model.Axis(i).name, "U" + std::to_string(i));
    }
    EXPECT_TRUE(model.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Channels, SeparateAll,
                         ::testing::Values(SeparateCase{"SixShown", 6, 0, false}, SeparateCase{"SixTwoHidden", 6, 2, false},
                                           SeparateCase{"SevenShown", 7, 0, true},
                                           SeparateCase{"SixShownOneHidden", 7, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphConfigAxes, JoinAllPutsEveryChannelOnOneAxisNamedAfterTheLowestKeyAndKeepsTheSelectedScale)
{
    OneBlock s(3);
    s.config.AddAxis(AxisNamed("A", 2, -5, 5));
    s.config.AddAxis(AxisNamed("B"));
    s.config.AddLine(LineOf(0, 0, 1, false));
    s.config.AddLine(LineOf(0, 1, 1));
    s.config.AddLine(LineOf(0, 2, 0));
    GraphConfigModel model = s.Model();
    model.JoinAll(0);
    ASSERT_EQ(model.AxisCount(), 1);
    EXPECT_EQ(model.Axis(0).name, "U0");
    EXPECT_EQ(KeysOn(model, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(model.Axis(0).scale.minimum, -5);
    EXPECT_TRUE(model.Hidden().empty());
}

TEST(GraphConfigAxes, AddCopiesTheSelectedAxisOrTakesTheDefaultsAndStopsAtSix)
{
    OneBlock s(1);
    s.config.AddAxis(AxisNamed("Sel", 2, 1, 2));
    s.config.AddLine(LineOf(0, 0, 0));
    GraphConfigModel model = s.Model({.axisName = "", .scale = {1, 3, 4}, .timeDisplay = true});
    ASSERT_FALSE(model.AddAxis(-1));
    EXPECT_EQ(model.Axis(1).name, "Voltage[V]");
    EXPECT_EQ(model.Axis(1).scale.mode, 1);
    ASSERT_FALSE(model.AddAxis(0));
    EXPECT_EQ(model.Axis(2).name, "Sel");
    EXPECT_EQ(model.Axis(2).scale.maximum, 2);
    EXPECT_FALSE(model.IsModified());
    while (model.AxisCount() < 6)
        ASSERT_FALSE(model.AddAxis(-1));
    const wave::Refusal refusal = model.AddAxis(-1);
    EXPECT_EQ(refusal.message, wave::IDS_AXIS_LIMIT_ADD);
    EXPECT_EQ(refusal.number, 6);
    EXPECT_EQ(model.AxisCount(), 6);
}

TEST(GraphConfigAxes, DeletingAnEmptyAxisLeavesApplyAsItWasAndOneWithChannelsHidesThem)
{
    OneBlock s(2);
    s.config.AddAxis(AxisNamed("A"));
    s.config.AddLine(LineOf(0, 0, 0));
    s.config.AddLine(LineOf(0, 1, 0));
    GraphConfigModel model = s.Model();
    ASSERT_FALSE(model.AddAxis(-1));
    model.DeleteAxis(1);
    EXPECT_FALSE(model.IsModified());
    model.DeleteAxis(0);
    EXPECT_TRUE(model.IsModified());
    ASSERT_EQ(model.Hidden().size(), 2u);
    EXPECT_EQ(model.Hidden()[0]->shown, 0);
}

TEST(GraphConfigAxes, MovingAChannelToANewAxisWritesItsAxisIndexIntoTheConfiguration)
{
    OneBlock s(3);
    s.config.AddAxis(AxisNamed("A"));
    for (uint8_t c = 0; c < 3; ++c)
        s.config.AddLine(LineOf(0, c, 0));
    GraphConfigModel model = s.Model();
    wave::GVChannelItem* moved = model.Axis(0).channels[1];
    model.HideChannel(moved);
    ASSERT_FALSE(model.AddAxis(0));
    model.ShowOnAxis(moved, 1);
    ASSERT_FALSE(model.Validate("", ""));
    const WaveChannelInfo out = model.GetConfig();
    ASSERT_EQ(out.AxisCount(), 2);
    ASSERT_EQ(out.LineCount(), 3);
    EXPECT_EQ(out.Lines()[0].axis, 0);
    EXPECT_EQ(out.Lines()[1].axis, 1);
    EXPECT_EQ(out.Lines()[1].on, 1);
    EXPECT_EQ(out.Lines()[1].color, 0x0000FFu + 1);
    EXPECT_EQ(out.Lines()[2].axis, 0);
}

TEST(GraphConfigAxes, HiddenChannelsComeBackOffOnAxisZeroSortedByKey)
{
    MemoryBlock a(2), b(2);
    WaveChannelInfo config;
    config.AddAxis(AxisNamed("A"));
    config.AddLine(LineOf(1, 1, 0, false));
    config.AddLine(LineOf(0, 0, 0));
    config.AddLine(LineOf(1, 0, 0));
    config.AddLine(LineOf(0, 1, 0, false));
    const GraphConfigModel model({&a.block, &b.block}, config, {});
    const WaveChannelInfo out = model.GetConfig();
    std::vector<int> keys;
    for (const GraphChannelLine& line : out.Lines())
        keys.push_back(line.device * 1000 + line.channel + (line.on ? 0 : 100000));
    EXPECT_EQ(keys, (std::vector<int>{0, 100001, 1000, 101001}));
}

struct NameCase {
    const char* name;
    std::string text;
    uint32_t message;
};

class AxisRename : public ::testing::TestWithParam<NameCase> {};

TEST_P(AxisRename, EmptyAndOverSixteenBytesAreRefusedAndKeepTheOldName)
{
    OneBlock s(1);
    s.config.AddAxis(AxisNamed("Old"));
    s.config.AddLine(LineOf(0, 0, 0));
    GraphConfigModel model = s.Model();
    const wave::Refusal refusal = model.RenameAxis(0, GetParam().text);
    EXPECT_EQ(refusal.message, GetParam().message);
    EXPECT_EQ(model.Axis(0).name, GetParam().message ? "Old" : GetParam().text);
    EXPECT_EQ(model.IsModified(), GetParam().message == 0);
    EXPECT_EQ(model.Defaults().axisName, GetParam().message ? "" : GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AxisRename,
    ::testing::Values(NameCase{"Empty", "", wave::IDS_AXIS_NAME_BLANK},
                      NameCase{"Sixteen", std::string(16, 'n'), 0},
                      NameCase{"Seventeen", std::string(17, 'n'), wave::IDS_AXIS_NAME_TOO_LONG},
                      // The limit counts bytes: six kana are eighteen.
                      NameCase{"SixKana", "あいうえおか", wave::IDS_AXIS_NAME_TOO_LONG}),
    [](const auto& info) { return std::string(info.param.name); });

struct TitleCase {
    const char* name;
    size_t bytes;
    bool subtitle;
    bool refused;
};

class TitleLimit : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleLimit, SixtyFourBytesFillTheFieldWithoutATerminatorAndSixtyFiveAreRefused)
{
    const TitleCase& c = GetParam();
    OneBlock s(1);
    s.config.AddAxis(AxisNamed("A"));
    s.config.AddLine(LineOf(0, 0, 0));
    GraphConfigModel model = s.Model();
    const std::string text(c.bytes, 't');
    const wave::Refusal edit = c.subtitle ? model.SetSubtitle(text) : model.SetTitle(text);
    const wave::Refusal atOk = c.subtitle ? model.Validate("", text) : model.Validate(text, "");
    const char* field = c.subtitle ? model.Frame().subtitle : model.Frame().title;
    if (c.refused) {
        const uint32_t message = c.subtitle ? wave::IDS_SUBTITLE_TOO_LONG : wave::IDS_TITLE_TOO_LONG;
        EXPECT_EQ(edit.message, message);
        EXPECT_EQ(atOk.message, message);
        EXPECT_EQ(edit.number, 64);
        EXPECT_EQ(field[0], '\0');
    } else {
        EXPECT_FALSE(edit);
        EXPECT_FALSE(atOk);
        EXPECT_EQ(wave::FieldText(field, 64), text);
        EXPECT_EQ(model.GetConfig().frame.title[63], c.subtitle ? '\0' : 't');
    }
}

INSTANTIATE_TEST_SUITE_P(Bytes, TitleLimit,
                         ::testing::Values(TitleCase{"Title64", 64, false, false},
                                           TitleCase{"Title65", 65, false, true},
                                           TitleCase{"Subtitle64", 64, true, false},
                                           TitleCase{"Subtitle65", 65, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphConfigValidate, AnAxisWithoutChannelsKeepsTheDialogOpen)
{
    OneBlock s(1);
    s.config.AddAxis(AxisNamed("A"));
    s.config.AddLine(LineOf(0, 0, 0));
    GraphConfigModel model = s.Model();
    ASSERT_FALSE(model.AddAxis(-1));
    EXPECT_EQ(model.Validate("", "").message, wave::IDS_AXIS_WITHOUT_CHANNEL);
}

struct IntervalCase {
    const char* name;
    bool timeDisplay;
    int32_t rate;
    const char* typed;
    float stored;
    const char* shown;
};

class XInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(XInterval, TypedInTheDisplayUnitAndStoredInSeconds)
{
    const IntervalCase& c = GetParam();
    MemoryBlock block(1, "DEV", c.rate);
    WaveChannelInfo config;
    config.AddAxis(AxisNamed("A"));
    config.AddLine(LineOf(0, 0, 0));
    GraphConfigModel model({&block.block}, config, {.axisName = {}, .scale = {}, .timeDisplay = c.timeDisplay});
    model.SetXIntervalText(c.typed);
    EXPECT_FLOAT_EQ(model.Frame().intervalV, c.stored);
    EXPECT_EQ(model.XIntervalText(), c.shown);
    EXPECT_EQ(model.XIntervalUnit(), c.timeDisplay ? IDS_UNIT_SECONDS_TEXT : IDS_UNIT_FRAMES_TEXT);
}

INSTANTIATE_TEST_SUITE_P(
    Units, XInterval,
    ::testing::Values(IntervalCase{"ThirtyFramesAt1000", false, 1000, "30", 0.03f, "30"},
                      IntervalCase{"FractionOfAFrameIsCut", false, 1000, "30.9", 0.03f, "30"},
                      IntervalCase{"Seconds", true, 1000, "0.25", 0.25f, "0.250000"},
                      IntervalCase{"NotANumberIsZero", true, 1000, "abc", 0.0f, "0.000000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphConfigScale, ANaNIsAlwaysAChangeAndBecomesTheDefault)
{
    OneBlock s(1);
    s.config.AddAxis(AxisNamed("A", 2, 1, 2));
    s.config.AddLine(LineOf(0, 0, 0));
    GraphConfigModel model = s.Model();
    EXPECT_FALSE(model.SetScale(0, {2, 1, 2}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(model.SetScale(0, {2, nan, 2}));
    EXPECT_TRUE(model.SetScale(0, {2, nan, 2}));
    EXPECT_TRUE(std::isnan(model.Defaults().scale.minimum));
}

TEST(GraphConfigChannel, SwitchTextsMustMatchExactlyAndStyleCodesAreTakenAsTyped)
{
    OneBlock s(1);
    s.config.AddAxis(AxisNamed("A"));
    s.config.AddLine(LineOf(0, 0, 0));
    GraphConfigModel model = s.Model();
    wave::GVChannelItem& item = *model.Axis(0).channels[0];
    model.SetLinearText(item, "on");
    EXPECT_EQ(item.linear, 0);
    EXPECT_FALSE(model.IsModified());
    model.SetLinearText(item, "ON");
    EXPECT_EQ(item.linear, 1);
    model.SetLineStyleText(item, "10");
    EXPECT_EQ(model.GetConfig().Lines()[0].lineType, 10);
}

struct StyleCase {
    int code;
    int entry;
    wave::PenStyle pen;
    int width;
};

TEST(LineStyleTable, CodesMapToTheirEntriesAndUnknownCodesDrawSolidOnePixel)
{
    const StyleCase cases[] = {
        {1, 0, wave::PenStyle::Solid, 1},   {2, 1, wave::PenStyle::Dash, 0},
        {5, 4, wave::PenStyle::DashDotDot, 0}, {10, 5, wave::PenStyle::Solid, 2},
        {12, 9, wave::PenStyle::Solid, 6},  {8, 0, wave::PenStyle::Solid, 1},
        {9, 0, wave::PenStyle::Solid, 1},   {0, 0, wave::PenStyle::Solid, 1},
    };
    for (const StyleCase& c : cases) {
        EXPECT_EQ(wave::LineStyleEntry(c.code), c.entry) << c.code;
        const wave::LineStyle drawn = wave::DrawnLineStyle(c.code);
        EXPECT_EQ(drawn.pen, c.pen) << c.code;
        EXPECT_EQ(drawn.width, c.width) << c.code;
    }
    EXPECT_EQ(wave::FindLineStyle(8), nullptr);
}

TEST(LineStyleTable, ScaleTextsByMode)
{
    EXPECT_EQ(wave::DescribeYRange(0, 1, 2), "The maximum and minimum of Wave data.");
    EXPECT_EQ(wave::DescribeYRange(1, 1, 2), "Input Range");
    EXPECT_EQ(wave::DescribeYRange(2, -1, 2.5), "Minimum : -1.000000, Maximum : 2.500000");
    EXPECT_EQ(wave::DescribeYRange(7, 1, 2), "type:7, min:1.000000, max:2.000000");
}

} // namespace
