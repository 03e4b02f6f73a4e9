#include "overlay/ExpressionEvaluator.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FormulaCase {
    const char* words;
    std::string formula;
    double value;
};

class Formula : public testing::TestWithParam<FormulaCase> {};

TEST_P(Formula, Evaluates)
{
    EXPECT_DOUBLE_EQ(EvaluateExpression(GetParam().formula), GetParam().value) << "formula: " << GetParam().formula;
}

std::string NameOf(const testing::TestParamInfo<FormulaCase>& info)
{
    return testing_support::CaseName(info.param.words);
}

INSTANTIATE_TEST_SUITE_P(
    NumbersAndBlanks, Formula,
    testing::Values(FormulaCase{"empty", "", 0}, FormulaCase{"only blanks", "   ", 0},
                    FormulaCase{"blanks around a number", " 12 ", 12}, FormulaCase{"blank inside a number", "1 2", 12},
                    FormulaCase{"exponent alone", "1e3", 1000}, FormulaCase{"exponent in a sum", "1e3+1", 0},
                    FormulaCase{"plus sign alone", "+5", 5}, FormulaCase{"plus sign in a sum", "+5+1", 0},
                    FormulaCase{"leading operator", "*5", 0}, FormulaCase{"tab inside", "1+\t2", 0},
                    FormulaCase{"tab at the ends", "\t7\n", 7}, FormulaCase{"comma", "1,5", 0},
                    FormulaCase{"exponent read through parentheses", "(1e3)*2", 2000}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    Precedence, Formula,
    testing::Values(FormulaCase{"product before sum", "1+2*3", 7},
                    FormulaCase{"comparison binds tighter than product", "2*3==6", 0},
                    FormulaCase{"comparison binds tighter than sum", "1+2>2", 1},
                    FormulaCase{"parenthesised comparison", "(2*3)==6", 1},
                    FormulaCase{"power groups from the left", "2^3^2", 64},
                    FormulaCase{"and and or on one level", "1&&0||1", 1},
                    FormulaCase{"letter codes act as operators", "2o0", 1},
                    FormulaCase{"chained comparisons", "1<2<3", 1}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Formula,
    testing::Values(FormulaCase{"quotient", "10/4", 2.5}, FormulaCase{"division by zero", "10/0", 0},
                    FormulaCase{"remainder by zero", "7%0", 0}, FormulaCase{"remainder by a fraction", "7%0.5", 0},
                    FormulaCase{"remainder of the whole part", "7.9%2", 1},
                    FormulaCase{"remainder keeps the dividend sign", "-7%3", -1},
                    FormulaCase{"six decimals between steps", "1/3*3", 0.999999},
                    FormulaCase{"six decimals of a parenthesised part", "(1/3)*3", 0.999999},
                    FormulaCase{"smallest whole number remainder minus one", "-2147483648%-1", 0}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    Functions, Formula,
    testing::Values(FormulaCase{"abs of a negative", "abs(-2)", 2}, FormulaCase{"negated abs", "-abs(2)", -2},
                    FormulaCase{"sqrt of a negative", "sqrt(-4)", 0}, FormulaCase{"sqrt rounded", "sqrt(2)", 1.414214},
                    FormulaCase{"sqrt of a sum", "sqrt(2+2)", 2}, FormulaCase{"round half up", "round(2.5)", 3},
                    FormulaCase{"round half down", "round(-2.5)", -3}, FormulaCase{"floor", "floor(-1.5)", -2},
                    FormulaCase{"ceil", "ceil(1.2)", 2},
                    FormulaCase{"ceil beyond 32 bits saturates", "ceil(1e12)", 2147483647},
                    FormulaCase{"floor below 32 bits saturates", "floor(-1e12)", -2147483648.0},
                    FormulaCase{"round beyond 32 bits saturates", "round(1e300)", 2147483647}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    LogicAndComparison, Formula,
    testing::Values(FormulaCase{"not zero", "!0", 1}, FormulaCase{"not five", "!5", 0},
                    FormulaCase{"not after a number", "3!", 0}, FormulaCase{"double not", "!!1", 1},
                    FormulaCase{"single equals", "2=2", 1}, FormulaCase{"less or equal", "2<=2", 1},
                    FormulaCase{"greater or equal", "3>=4", 0}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    Tokens, Formula,
    testing::Values(FormulaCase{"leading point", ".5+1", 1.5}, FormulaCase{"trailing point", "5.", 5},
                    FormulaCase{"trailing point before an operator", "5.+1", 6},
                    FormulaCase{"two points in a row", "1..2", 0}, FormulaCase{"two points in a number", "1.2.3", 0},
                    FormulaCase{"minus a negative", "5--3", 8}, FormulaCase{"times a negative", "2*-3", -6},
                    FormulaCase{"two minus signs first", "--5", 0}, FormulaCase{"trailing operator", "5+", 5},
                    FormulaCase{"lone minus", "-", 0}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    Parentheses, Formula,
    testing::Values(FormulaCase{"words inside", "(1 and 1)", 0}, FormulaCase{"closing before opening", ")(", 0},
                    FormulaCase{"unbalanced", "(1+2", 0}, FormulaCase{"two equal parts", "(1+1)*(1+1)", 4},
                    FormulaCase{"negative part", "2*(0-3)", -6}, FormulaCase{"empty part", "2+()", 2},
                    FormulaCase{"nested", "((2+3)*(4-1))", 15},
                    FormulaCase{"failing part counts zero", "(1/0)+2", 2},
                    FormulaCase{"zero divisor from a part", "10/(5-5)+2", 0}),
    NameOf);

TEST(FormulaLimits, NestingBeyondTheDepthCapAnswersZero)
{
    const auto nested = [](int depth) {
        return std::string(static_cast<size_t>(depth), '(') + "1+1" + std::string(static_cast<size_t>(depth), ')');
    };
    EXPECT_DOUBLE_EQ(EvaluateExpression(nested(kMaxExpressionDepth)), 2);
    EXPECT_DOUBLE_EQ(EvaluateExpression(nested(kMaxExpressionDepth + 1)), 0);
    EXPECT_DOUBLE_EQ(EvaluateExpression(nested(100000)), 0);
}

TEST(FormulaLimits, TextBeyondTheLengthCapAnswersZero)
{
    std::string sum = "1";
    while (sum.size() + 2 <= kMaxExpressionLength)
        sum += "+1";
    EXPECT_DOUBLE_EQ(EvaluateExpression(sum), static_cast<double>((sum.size() + 1) / 2));
    EXPECT_DOUBLE_EQ(EvaluateExpression(sum + "+1"), 0);
}

TEST(FormulaLimits, NumbersWrittenBackBeyondTheCapAnswerZero)
{
    // Each part is 8 characters but comes back as a number of 301 digits.
    std::string grows;
    for (int i = 0; i < 20; ++i)
        grows += "(1e300)+";
    grows += "0";
    ASSERT_LT(grows.size(), kMaxExpressionLength);
    EXPECT_DOUBLE_EQ(EvaluateExpression(grows), 0);
    EXPECT_DOUBLE_EQ(EvaluateExpression("(1e300)/(1e299)"), 10);
}

} // namespace
