#include "controls/NumericKeyFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KeyCase {
    const char* name;
    NumericKeyOptions options;
    const char* text;
    int start;
    int end;
    char ch;
    bool accepted;
};

constexpr NumericKeyOptions kNumber{NumericKind::Number};
constexpr NumericKeyOptions kDecimal0{NumericKind::Decimal, 0};
constexpr NumericKeyOptions kDecimal2{NumericKind::Decimal, 2};
constexpr NumericKeyOptions kUnsigned2{NumericKind::UnsignedDecimal, 2};
constexpr NumericKeyOptions kFrameNo{NumericKind::FrameNo};
constexpr NumericKeyOptions kFrameNoDash{NumericKind::FrameNo, 0, true};

class NumericKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(NumericKeys, AcceptOnlyWhatCanStillBeANumber)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(FilterKey(c.options, c.text, c.start, c.end, c.ch), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumericKeys,
    testing::Values(
        KeyCase{"DigitIntoEmpty", kNumber, "", 0, 0, '7', true},
        KeyCase{"LetterRefused", kNumber, "12", 2, 2, 'a', false},
        KeyCase{"CtrlXRefused", kNumber, "12", 0, 2, 24, false},
        KeyCase{"CtrlZRefused", kDecimal2, "12", 2, 2, 26, false},
        KeyCase{"CtrlCPasses", kUnsigned2, "12", 0, 2, kCtrlC, true},
        KeyCase{"BackspacePasses", kFrameNo, "-", 1, 1, kBackspace, true},
        KeyCase{"MinusAtPositionTwoRefused", kNumber, "12", 2, 2, '-', false},
        KeyCase{"MinusAtFrontAccepted", kNumber, "12", 0, 0, '-', true},
        KeyCase{"SecondMinusAtFrontRefused", kNumber, "-12", 0, 0, '-', false},
        KeyCase{"MinusOverSelectedMinus", kNumber, "-12", 0, 1, '-', true},
        KeyCase{"PlusOverSelectedWholeText", kDecimal2, "-12", 0, 3, '+', true},
        KeyCase{"DigitBeforeSignRefused", kNumber, "-12", 0, 0, '5', false},
        KeyCase{"DigitBeforePlusRefused", kDecimal2, "+12", 0, 0, '5', false},
        KeyCase{"DigitReplacingTheSign", kNumber, "-12", 0, 1, '5', true},
        KeyCase{"NumberEditHasNoPoint", kNumber, "12", 2, 2, '.', false},
        KeyCase{"NoDecimalsNoPoint", kDecimal0, "12", 2, 2, '.', false},
        KeyCase{"PointWithDecimals", kDecimal2, "12", 2, 2, '.', true},
        KeyCase{"PointInTheMiddle", kDecimal2, "123", 1, 1, '.', true},
        KeyCase{"SecondPointRefused", kDecimal2, "1.2", 3, 3, '.', false},
        KeyCase{"ThirdDecimalRefused", kDecimal2, "1.23", 4, 4, '4', false},
        KeyCase{"DigitBeforeThePointStillFits", kDecimal2, "1.23", 0, 0, '4', true},
        KeyCase{"DecimalReplacedInSelection", kDecimal2, "1.23", 3, 4, '9', true},
        KeyCase{"UnsignedRefusesPlus", kUnsigned2, "", 0, 0, '+', false},
        KeyCase{"UnsignedRefusesMinus", kUnsigned2, "5", 0, 0, '-', false},
        KeyCase{"UnsignedDigitAtFront", kUnsigned2, "5", 0, 0, '4', true},
        KeyCase{"FrameNoPointWithoutLimit", kFrameNo, "12", 2, 2, '.', true},
        KeyCase{"FrameNoManyDecimals", kFrameNo, "12.123456", 9, 9, '7', true},
        KeyCase{"FrameNoSecondPointRefused", kFrameNo, "12.5", 4, 4, '.', false},
        KeyCase{"FrameNoMinusAfterDigitRefused", kFrameNo, "5", 1, 1, '-', false},
        KeyCase{"DashesOffSecondMinusRefused", kFrameNo, "-", 1, 1, '-', false},
        KeyCase{"DashesOnSecondMinus", kFrameNoDash, "-", 1, 1, '-', true},
        KeyCase{"DashesOnThirdMinus", kFrameNoDash, "--", 2, 2, '-', true},
        KeyCase{"DashesOnFourthMinusRefused", kFrameNoDash, "---", 3, 3, '-', false},
        KeyCase{"DashesOnMinusAfterDigitRefused", kFrameNoDash, "5", 1, 1, '-', false},
        KeyCase{"DigitAfterDashesRefused", kFrameNoDash, "---", 3, 3, '1', false},
        KeyCase{"DigitReplacingDashes", kFrameNoDash, "---", 0, 3, '1', true}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(NumericKeys, TypingThreeDashesGivesTheNoFrameText)
{
    std::string text;
    for (int i = 0; i < 3; ++i) {
        const int caret = static_cast<int>(text.size());
        ASSERT_TRUE(FilterKey(kFrameNoDash, text, caret, caret, '-')) << "dash " << i + 1;
        text = TypeOver(text, caret, caret, '-');
    }
    EXPECT_EQ(text, "---");
}

struct PasteCase {
    const char* name;
    NumericKeyOptions options;
    const char* text;
    int start;
    int end;
    const char* pasted;
    bool accepted;
};

class NumericPaste : public testing::TestWithParam<PasteCase> {};

TEST_P(NumericPaste, FollowsTheTypingRules)
{
    const PasteCase& c = GetParam();
    EXPECT_EQ(FilterPaste(c.options, c.text, c.start, c.end, c.pasted), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumericPaste,
    testing::Values(PasteCase{"WholeNumber", kNumber, "", 0, 0, "-15", true},
                    PasteCase{"LettersRefused", kNumber, "", 0, 0, "12ab", false},
                    PasteCase{"LineBreakRefused", kDecimal2, "", 0, 0, "1\n2", false},
                    PasteCase{"DecimalWithinCount", kDecimal2, "", 0, 0, "3.14", true},
                    PasteCase{"TooManyDecimals", kDecimal2, "", 0, 0, "3.141", false},
                    PasteCase{"SignInTheMiddleRefused", kNumber, "12", 1, 1, "-", false},
                    PasteCase{"ReplacesTheSelection", kDecimal2, "9.99", 0, 4, "1.5", true},
                    PasteCase{"SecondPointAgainstTheText", kDecimal2, "1.2", 3, 3, ".5", false},
                    PasteCase{"EmptyPaste", kNumber, "12", 0, 2, "", true}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

} // namespace
