#include "controls/DecimalEditText.h"
#include "common/Range.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

struct DecimalsCase {
    const char* name;
    const char* text;
    int decimals;
    const char* expected;
};

class DecimalCountChange : public testing::TestWithParam<DecimalsCase> {};

TEST_P(DecimalCountChange, RewritesTheText)
{
    const DecimalsCase& c = GetParam();
    EXPECT_EQ(DecimalEditTextForDecimals(c.text, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalCountChange,
                         testing::Values(DecimalsCase{"FewerDecimalsCut", "3.1415", 1, "3.1"},
                                         DecimalsCase{"NoDecimalsKeepsTheWholePart", "2.9", 0, "2"},
                                         DecimalsCase{"ShortTextKeepsItsDigits", "3.1", 1, "3.1"},
                                         DecimalsCase{"ShortTextNotCutIntoTheWholePart", "12.5", 0, "12"},
                                         DecimalsCase{"MoreDecimalsPadded", "3.1", 3, "3.100"},
                                         DecimalsCase{"NegativeCut", "-0.75", 1, "-0.7"},
                                         DecimalsCase{"WholeNumberGetsDecimals", "42", 2, "42.00"},
                                         DecimalsCase{"EmptyStaysEmpty", "", 2, ""}),
                         [](const testing::TestParamInfo<DecimalsCase>& info) { return std::string(info.param.name); });

TEST(DecimalEditText, RangeTestIgnoresAnEmptyText)
{
    EXPECT_FALSE(DecimalEditOutOfRange("", 10, 100));
    EXPECT_TRUE(DecimalEditOutOfRange("1", 10, 100));
    EXPECT_FALSE(DecimalEditOutOfRange("10", 10, 100));
    EXPECT_FALSE(DecimalEditOutOfRange("100", 10, 100));
    EXPECT_TRUE(DecimalEditOutOfRange("100.01", 10, 100));
    // A lone sign or point reads as 0.
    EXPECT_TRUE(DecimalEditOutOfRange("-", 2.2250738585072014e-308, 1.7976931348623157e308));
    EXPECT_EQ(DecimalEditValue(""), std::nullopt);
    EXPECT_EQ(DecimalEditValue("12.5abc"), 12.5);
}

TEST(DecimalEditText, TextsIgnoreTheProcessLocale)
{
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(DecimalEditTextForDecimals("2.5", 2), "2.50");
    EXPECT_EQ(DecimalEditValue("2.5"), 2.5);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(Range, RefusesAMinimumAboveTheMaximumExceptTheEmptyPair)
{
    EXPECT_NO_THROW((Range<double>(0, -1)));
    EXPECT_NO_THROW((Range<long>(0, -1)));
    EXPECT_NO_THROW((Range<double>(1, 1)));
    EXPECT_THROW((Range<double>(5, 1)), Range<double>::illegal);
    EXPECT_THROW((Range<long>(0, -2)), Range<long>::illegal);
}

} // namespace
