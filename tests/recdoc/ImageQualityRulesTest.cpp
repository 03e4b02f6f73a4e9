// Which image-quality item is enabled and ticked for what the file and the
// document say, and the values the bar edits and the white-balance
// selector turn into.

#include "recdoc/ImageQualityRules.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// An open, stopped colour recording with frames and the converter's
// defaults.
IqState OpenRecording()
{
    IqState s;
    s.hasFileSet = true;
    s.filesOpen = true;
    s.opened = true;
    s.blockListEmpty = false;
    s.colourCode = "RGB";
    s.rateSwitchText = "OFF";
    s.luminance = "NORMAL";
    s.chroma = 100;
    s.wbMode = kWbModeReg;
    s.wbDialogExists = true;
    return s;
}

struct RuleCase {
    const char* name;
    IqCommand command;
    int value;
    std::function<void(IqState&)> change;
    IqItemState expected;
};

class IqRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(IqRules, EnableAndTick)
{
    IqState s = OpenRecording();
    if (GetParam().change)
        GetParam().change(s);
    EXPECT_EQ(IqItemStateOf(GetParam().command, GetParam().value, s), GetParam().expected);
}

using C = IqCommand;
constexpr IqItemState kOnTicked{true, 1}, kOn{true, 0}, kOff{false, 0}, kOffTicked{false, 1};

const RuleCase kRuleCases[] = {
    {"GainTickedForTheFilesGain", C::Gain, 6, [](IqState& s) { s.gain = 6; }, kOnTicked},
    {"GainLockedWhileTheRateSwitchIsOn", C::Gain, 0, [](IqState& s) { s.rateSwitchText = "ON"; }, kOffTicked},
    {"GainOpenWithoutRateSwitchText", C::Gain, 12, [](IqState& s) { s.rateSwitchText.clear(); }, kOn},
    {"GammaTickedForTheFilesGamma", C::Gamma, 2, [](IqState& s) { s.gamma = 2; }, kOnTicked},
    {"GammaGreyWhilePlaying", C::Gamma, 0, [](IqState& s) { s.playing = true; }, kOffTicked},
    {"GammaGreyWithoutFrames", C::Gamma, 4, [](IqState& s) { s.blockListEmpty = true; }, kOff},
    {"EnhanceGreyWhileBusy", C::Enhance, 0, [](IqState& s) { s.busy = true; }, kOffTicked},
    {"ChromaTickedAtItsPercent", C::Chroma, 100, nullptr, kOnTicked},
    {"ChromaGreyForMonochrome", C::Chroma, 50, [](IqState& s) { s.colourCode = "BW"; }, kOff},
    {"ChromaCustomTickedAtMinusOne", C::ChromaCustom, 0, [](IqState& s) { s.chroma = -1; }, kOnTicked},
    {"BrightnessTickedWhenGainIsMinusOne", C::BrightnessContrast, 0, [](IqState& s) { s.gain = -1; }, kOnTicked},
    {"BrightnessGreyWithoutFiles", C::BrightnessContrast, 0, [](IqState& s) { s.hasFileSet = false; }, kOff},
    {"LowPassOnTickedIndeterminateWithoutFiles", C::LowPass, 1, [](IqState& s) { s.hasFileSet = false; },
     {true, 2}},
    {"LowPassOffTickedAtZero", C::LowPass, 0, nullptr, kOnTicked},
    {"LowPassOnTickedWhenOn", C::LowPass, 1, [](IqState& s) { s.lowPass = 1; }, kOnTicked},
    {"KneeGreyWhileWhiteBalanceIsSetUp", C::Knee, 1, [](IqState& s) { s.wbSetup = true; }, kOff},
    {"KneeGreyForNegativeKnee", C::Knee, 0, [](IqState& s) { s.knee = -1; }, kOff},
    {"KneeGreyForModelAtNormalGamma", C::Knee, 0,
     [](IqState& s) {
         s.modelFlag = true;
         s.gamma = 4;
     },
     kOffTicked},
    {"KneeOnTickedWhenOn", C::Knee, 1, [](IqState& s) { s.knee = 1; }, kOnTicked},
    {"MatrixGreyForMethodOne", C::RgbMatrix, 0, [](IqState& s) { s.convertType = 1; }, kOffTicked},
    {"MatrixGreyForMonochrome", C::RgbMatrix, 1, [](IqState& s) { s.colourCode = "BW"; }, kOff},
    {"MatrixOnGreyWhilePlayingOffStays", C::RgbMatrix, 0, [](IqState& s) { s.playing = true; }, kOnTicked},
    {"MatrixOnGreyWhilePlaying", C::RgbMatrix, 1, [](IqState& s) { s.playing = true; }, kOff},
    {"MatrixGreyWhenTheCameraHasNone", C::RgbMatrix, 1, [](IqState& s) { s.rgbMatrixAvailable = false; }, kOff},
    {"WbRegTickedInRegMode", C::WhiteBalance, kWbItemReg, nullptr, kOnTicked},
    {"WbAutoGreyForMethodOne", C::WhiteBalance, kWbItemAutoSelect, [](IqState& s) { s.convertType = 1; }, kOff},
    {"WbAutoSetupNeverTicked", C::WhiteBalance, kWbItemAutoSetup, [](IqState& s) { s.wbMode = kWbModeAuto; },
     kOn},
    {"WbCustomSelectTickedOutsideSetup", C::WhiteBalance, kWbItemCustomSelect,
     [](IqState& s) { s.wbMode = kWbModeCustomValue; }, kOnTicked},
    {"WbCustomSetupTickedDuringSetup", C::WhiteBalance, kWbItemCustomSetup,
     [](IqState& s) {
         s.wbMode = kWbModeCustomValue;
         s.wbSetup = true;
     },
     kOnTicked},
    {"WbGreyForMonochrome", C::WhiteBalance, kWbItem3100, [](IqState& s) { s.colourCode = "BW"; }, kOff},
    {"WbGreyBeforeTheOpenFinished", C::WhiteBalance, kWbItem5000, [](IqState& s) { s.opened = false; }, kOff},
    {"WbDialogTickedWhenShown", C::WbDialog, 0, [](IqState& s) { s.wbDialogVisible = true; }, kOnTicked},
    {"WbDialogGreyWithoutDialog", C::WbDialog, 0, [](IqState& s) { s.wbDialogExists = false; }, kOff},
    {"CutoutOffTickedWhenOff", C::Cutout, 0, nullptr, kOnTicked},
    {"CutoutOnOpenWhileStopped", C::Cutout, 1, nullptr, kOn},
    {"CutoutOnGreyWhilePlaying", C::Cutout, 1, [](IqState& s) { s.playing = true; }, kOff},
    {"RotateNinetyTickedForTheConverterAngle", C::Rotate, 90, [](IqState& s) { s.converterAngle = 90; },
     kOnTicked},
    {"RotateNinetyTickedAt270WithOneFlip", C::Rotate, 90,
     [](IqState& s) {
         s.flipLeftRight = true;
         s.converterAngle = 270;
     },
     kOnTicked},
    {"RotateNinetyUntickedAt270WithBothFlips", C::Rotate, 90,
     [](IqState& s) {
         s.flipLeftRight = s.flipTopBottom = true;
         s.converterAngle = 270;
     },
     kOn},
    {"FlipTickedWithItsFlag", C::FlipTopBottom, 0, [](IqState& s) { s.flipTopBottom = true; }, kOnTicked},
    {"LuminanceTickedForItsText", C::Luminance, 0, nullptr, kOnTicked},
    {"LuminanceGreyForMethodOne", C::Luminance, 2, [](IqState& s) { s.convertType = 1; }, kOff},
    {"LuminanceGreyWhenUnreadable", C::Luminance, 0, [](IqState& s) { s.luminance.reset(); }, kOff},
    {"LutFilesOpenWithReadableEncoding", C::LutFile, 0, nullptr, kOn},
    {"LutFilesGreyForMethodOne", C::LutFile, 1, [](IqState& s) { s.convertType = 1; }, kOff},
    {"FontSizeTickedForTheDocumentsSize", C::FontSize, 2, [](IqState& s) { s.fontSizeType = 2; }, kOnTicked},
    {"ConvertGreyWhilePlaying", C::Convert, 0, [](IqState& s) { s.playing = true; }, kOff},
    {"ResetGreyWhileBusy", C::Reset, 0, [](IqState& s) { s.busy = true; }, kOff},
};

INSTANTIATE_TEST_SUITE_P(Items, IqRules, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(IqBarEdits, BrightnessIsLimitedThenScaled)
{
    EXPECT_EQ(BrightnessRawOfPercent(250), 1024);
    EXPECT_EQ(BrightnessRawOfPercent(-37), -378);
    EXPECT_EQ(BrightnessRawOfPercent(-250), -1024);
    EXPECT_EQ(BrightnessRawOfPercent(50), 512);
}

TEST(IqBarEdits, ContrastAndChromaAreLimited)
{
    EXPECT_EQ(LimitContrast(7000), 6400);
    EXPECT_EQ(LimitContrast(-3), 0);
    EXPECT_EQ(LimitChroma(-5), 0);
    EXPECT_EQ(LimitChroma(250), 200);
}

TEST(IqBarEdits, EditTextReadsItsLeadingInteger)
{
    EXPECT_EQ(ParseBarEditValue(" 42x"), 42);
    EXPECT_EQ(ParseBarEditValue("-37"), -37);
    EXPECT_EQ(ParseBarEditValue("+8"), 8);
    EXPECT_EQ(ParseBarEditValue("abc"), 0);
    EXPECT_EQ(ParseBarEditValue(""), 0);
}

TEST(IqWhiteBalanceSelector, EntriesFollowTheConversionType)
{
    EXPECT_EQ(WbSelectorEntries(2), (std::vector<std::string>{"CUSTOM", "3100", "5000", "9000", "REG", "AUTO"}));
    EXPECT_EQ(WbSelectorEntries(1).size(), 5u) << "no AUTO for method 1";
}

TEST(IqWhiteBalanceSelector, AnEntrysIndexIsTheModeItSelects)
{
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(WbModeOfItem(WbItemOfSelectorIndex(index)), index) << index;
    EXPECT_EQ(WbItemOfSelectorIndex(6), -1);
    EXPECT_EQ(WbItemOfSelectorIndex(-1), -1);
    EXPECT_EQ(WbModeOfItem(kWbItemCustomSetup), -1) << "the setup starts, it selects nothing";
}

} // namespace
