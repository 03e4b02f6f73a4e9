// What the T=0 dialogs decide without widgets: the codes the buttons send,
// which controls a document allows, the refusal preset of a refresh, the
// frame-number step at the ends of the range and the split-recording text.

#include "app/T0DialogRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct OperationRow {
    const char* name;
    T0Mode mode;
    T0Button button;
    int operation;
};

class T0Operations : public ::testing::TestWithParam<OperationRow> {};

TEST_P(T0Operations, ButtonSendsItsCode) { EXPECT_EQ(T0OperationFor(GetParam().mode, GetParam().button), GetParam().operation); }

INSTANTIATE_TEST_SUITE_P(
    Table, T0Operations,
    ::testing::Values(OperationRow{"ResetCurrentBlock", T0Mode::Reset, T0Button::CurrentBlock, 3},
                      OperationRow{"ResetAllBlocks", T0Mode::Reset, T0Button::AllBlocks, 4},
                      OperationRow{"ResetAllFiles", T0Mode::Reset, T0Button::AllFiles, 5},
                      OperationRow{"SetCurrentBlock", T0Mode::Set, T0Button::CurrentBlock, 0},
                      OperationRow{"SetAllBlocks", T0Mode::Set, T0Button::AllBlocks, 1},
                      OperationRow{"SetAllFiles", T0Mode::Set, T0Button::AllFiles, 2},
                      OperationRow{"FrameNumberCurrentBlock", T0Mode::FrameNumber, T0Button::CurrentBlock, 0},
                      OperationRow{"FrameNumberAllBlocks", T0Mode::FrameNumber, T0Button::AllBlocks, 1},
                      OperationRow{"FrameNumberAllFiles", T0Mode::FrameNumber, T0Button::AllFiles, 2}),
    [](const auto& info) { return std::string(info.param.name); });

T0DocumentState Recording(int blocks)
{
    T0DocumentState s;
    s.present = true;
    s.hasBlocks = true;
    s.multiTrigger = blocks > 1;
    s.blockCount = blocks;
    return s;
}

struct ControlRow {
    const char* name;
    T0DocumentState doc;
    bool blocked;
    bool currentBlock, allBlocks, frameNumber;
};

class T0Controls : public ::testing::TestWithParam<ControlRow> {};

TEST_P(T0Controls, EnabledForTheDocument)
{
    const T0ControlStates s = T0ControlsFor(GetParam().doc, GetParam().blocked);
    EXPECT_EQ(s.currentBlock, GetParam().currentBlock);
    EXPECT_EQ(s.allBlocks, GetParam().allBlocks);
    EXPECT_EQ(s.frameNumber, GetParam().frameNumber);
}

T0DocumentState With(T0DocumentState s, bool T0DocumentState::*flag)
{
    s.*flag = true;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Table, T0Controls,
    ::testing::Values(
        ControlRow{"NoDocument", T0DocumentState{}, false, false, false, false},
        ControlRow{"TwoTriggerBlocks", Recording(2), false, true, true, true},
        ControlRow{"SingleTriggerBlock", [] { auto s = Recording(1); s.multiTrigger = true; return s; }(), false,
                   true, false, true},
        ControlRow{"SingleRecording", Recording(1), false, true, false, true},
        ControlRow{"Playing", With(Recording(2), &T0DocumentState::playing), false, false, false, false},
        ControlRow{"NoImageData", With(Recording(2), &T0DocumentState::noImageData), false, false, false, false},
        ControlRow{"Blocked", Recording(2), true, false, false, false},
        ControlRow{"EmptyBlockList", [] { auto s = Recording(2); s.hasBlocks = false; return s; }(), false, false,
                   false, false},
        ControlRow{"Layout", With(Recording(2), &T0DocumentState::layout), false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(T0Refresh, RefusesOnlyBurstAndLinearRecordings)
{
    EXPECT_EQ(T0RefreshOperation(true), 6);
    EXPECT_EQ(T0RefreshOperation(false), kT0ButtonOperation) << "other recordings keep the buttons' codes";
}

TEST(T0FrameNumber, StepsNeverPassTheRange)
{
    EXPECT_EQ(T0StepFrameNumber(10, -1), 11);
    EXPECT_EQ(T0StepFrameNumber(10, 1), 9);
    EXPECT_EQ(T0StepFrameNumber(INT_MAX, -1), INT_MAX);
    EXPECT_EQ(T0StepFrameNumber(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(T0StepFrameNumber(INT_MAX, 1), INT_MAX - 1);
}

TEST(T0FrameNumber, TypedTextReadsAsClampedDecimal)
{
    EXPECT_EQ(T0ParseFrameNumber("-250"), -250);
    EXPECT_EQ(T0ParseFrameNumber(""), 0);
    EXPECT_EQ(T0ParseFrameNumber("99999999999"), INT_MAX);
    EXPECT_EQ(T0ParseFrameNumber("-99999999999"), INT_MIN);
}

TEST(T0Texts, ResetModeReplacesTheSettingTexts)
{
    const T0DialogTexts reset = T0TextsFor(T0Mode::Reset);
    EXPECT_EQ(reset.caption, "T=0 Reset");
    EXPECT_EQ(reset.buttons[0], "Current Block T=0 Reset");
    EXPECT_EQ(reset.buttons[2], "All File, All Block T=0 Reset");
    EXPECT_EQ(T0TextsFor(T0Mode::Set).caption, "T=0 Setting");
    EXPECT_FALSE(T0TextsFor(T0Mode::Set).hasFrameNumber);
    EXPECT_TRUE(T0TextsFor(T0Mode::FrameNumber).hasFrameNumber);
}

TEST(T0Split, AllFilesListsEverySplitRecordingAfterATab)
{
    EXPECT_EQ(T0SplitRefusalText({"/a/one.tvr", "/b/two.tvr"}, true),
              "The T0 frame of the connected TVRS cannot be changed. \n\t/a/one.tvr\n\t/b/two.tvr");
    EXPECT_EQ(T0SplitRefusalText({"/a/one.tvr"}, false), "The T0 frame of the connected TVRS cannot be changed. ");
}

} // namespace
