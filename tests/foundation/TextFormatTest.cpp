#include "foundation/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

TEST(TextFormatTest, TextToNumber)
{
    struct Case {
        std::string text;
        int32_t asLong;
        int asByte;
        double asDouble;
    };
    const Case cases[] = {
        {"42", 42, 42, 42.0},          {"  -5xyz", -5, 0, -5.0},     {"300", 300, 255, 300.0},
        {"abc", 0, 0, 0.0},            {"2.75", 2, 2, 2.75},         {"", 0, 0, 0.0},
        {"99999999999", INT32_MAX, 255, 99999999999.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CStringToLong(c.text), c.asLong) << c.text;
        EXPECT_EQ(CStringToLongJa(c.text), c.asLong) << c.text;
        EXPECT_EQ(CStringToByte(c.text), c.asByte) << c.text;
        EXPECT_DOUBLE_EQ(CStringToDouble(c.text), c.asDouble) << c.text;
    }
    // Plain decimals and the texts only strtod reads give the same numbers.
    const std::pair<std::string, double> doubles[] = {
        {"0.1", 0.1},    {"-0.5", -0.5},  {"007", 7.0},       {"5.", 5.0},     {"-.5", -0.5}, {"+3", 3.0},
        {"1e3", 1000.0}, {"0x10", 16.0},  {"12.5abc", 12.5},  {"1.2.3", 1.2},  {"-", 0.0},
        {"123456789012345678901234567", 123456789012345678901234567.0},
    };
    for (const auto& [text, value] : doubles)
        EXPECT_EQ(CStringToDouble(text), value) << text;
    EXPECT_EQ(CStringToUInt64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(CStringToUInt64(" 12abc"), 12u);
}

TEST(TextFormatTest, SizePairs)
{
    int w = -1, h = -1;
    EXPECT_TRUE(ParseSizePair("640x480", w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_FALSE(ParseSizePair("640", w, h));
    EXPECT_EQ(ParseSizeOrZero("800x600x3"), std::make_pair(800, 600));
    EXPECT_EQ(ParseSizeOrZero("bad"), std::make_pair(0, 0));
}

TEST(TextFormatTest, TextTests)
{
    struct Case {
        std::string text;
        bool numeric;
    };
    const Case numeric[] = {
        {"", false}, // an empty field is not a number
        {"1e3", true},   {" 12", true},  {"12 ", false}, {"+3.5", true},
        {"-0.25", true}, {"+-1", false}, {"1,5", false}, {"abc", false},
    };
    for (const Case& c : numeric)
        EXPECT_EQ(IsNumericCString(c.text), c.numeric) << '"' << c.text << '"';

    EXPECT_FALSE(IsNumberInRange("", -1, 1));
    EXPECT_TRUE(IsNumberInRange("0.5", 0, 1));
    EXPECT_FALSE(IsNumberInRange("1.5", 0, 1));

    EXPECT_TRUE(CStringIsTrue("true"));
    EXPECT_TRUE(CStringIsTrue("True"));
    EXPECT_FALSE(CStringIsTrue("yes"));
    EXPECT_FALSE(CStringIsTrue(" TRUE"));

    EXPECT_TRUE(StartsWithText("abc", "ab"));
    EXPECT_FALSE(StartsWithText("a", "ab"));
    EXPECT_TRUE(EndsWithText("abc", "bc"));
    EXPECT_FALSE(EndsWithText("abc", "Bc"));

    EXPECT_EQ(CountOccurrences("aaaa", "aa"), 2);
    EXPECT_EQ(CountOccurrences("aaa", "aa"), 1);
    EXPECT_EQ(CountOccurrences("abc", ""), 0);
    EXPECT_EQ(CountOccurrences("", "a"), 0);
}

TEST(TextFormatTest, FindMatchingClose)
{
    struct Case {
        std::string text;
        int start;
        std::string open, close;
        int expected;
    };
    const Case cases[] = {
        {"f(a(b)c)", 2, "(", ")", 7},
        {"f(a(b)c", 2, "(", ")", -1},
        {"$IF(x)$ a $IF(y)$ b $ENDIF$ c $ENDIF$", 7, "$IF(", "$ENDIF$", 30},
        {"ab", -1, "(", ")", -1},
        {"ab", 5, "(", ")", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindMatchingClose(c.text, c.start, c.open, c.close), c.expected) << c.text;
}

TEST(TextFormatTest, ValueToText)
{
    EXPECT_EQ(IntToCString(-12), "-12");
    EXPECT_EQ(ByteToCString(0x1FF), "255");
    EXPECT_EQ(LongToCString(INT32_MIN), "-2147483648");
    EXPECT_EQ(ULongToCString(4000000000u), "4000000000");
    EXPECT_EQ(UInt64ToString(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(BoolToCString(true), "TRUE");
    EXPECT_EQ(BoolToCString(false), "FALSE");
    EXPECT_EQ(ColorToCString(0xFF0000), "(0,0,255)");
    EXPECT_EQ(ColorToCString(win::RGB(1, 2, 3)), "(1,2,3)");
    EXPECT_EQ(PointToCString({3, -4}), "(3,-4)");
    EXPECT_EQ(SizeToCString({640, 480}), "640x480");
    EXPECT_EQ(StripEnds("ab"), "");
    EXPECT_EQ(StripEnds("[x]"), "x");
}

TEST(TextFormatTest, FormatDoubleRefusesFormatsThatDoNotTakeOneDouble)
{
    EXPECT_EQ(FormatDouble("%.3f ms", 1.5), "1.500 ms");
    EXPECT_EQ(FormatDouble("100%% = %g", 2.0), "100% = 2");
    EXPECT_EQ(FormatDouble("%s", 1.0), "");
    EXPECT_EQ(FormatDouble("%f %f", 1.0), "");
    EXPECT_EQ(FormatDouble("no conversion", 1.0), "");
}

TEST(TextFormatTest, DoubleToCString)
{
    struct Case {
        double value;
        int decimals;
        std::string expected;
    };
    const Case cases[] = {
        {2.5, 3, "2.5"},   {2.0, 2, "2"},     {-0.25, 2, "-0.25"}, {2.96, 1, "3"},
        {1.0, -1, "1"},    {1.5, -1, "1.5"},  {-1.5, 1, "-1.5"},   {10.0, 0, "10"},
        {0.001, 2, "0"},   {-0.001, 2, "0"},  {123.4500, 4, "123.45"},
        // Ties round to even as printf rounds them; a whole part past 64 bits
        // saturates; numbers too long for a short buffer and infinities are
        // written all the same.
        {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {-0.0, 3, "0"}, {-0.5, -1, "-0.5"},
        {1e19, -1, "9223372036854775807"}, {-1e19, 0, "-10000000000000000000"},
        {123456789012345678.0, 1, "123456789012345680"}, {0.5, 500, "0.5"}, {HUGE_VAL, 2, "inf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoubleToCString(c.value, c.decimals), c.expected) << c.value << " / " << c.decimals;
}

TEST(TextFormatTest, NormalizeVersionText)
{
    struct Case {
        std::string text;
        bool ok;
        std::string expected;
    };
    const Case cases[] = {
        {"01.3.2.0", true, "1.3.2.0"},
        {"1.3.2", false, "1.3.2"},
        {"1..3.2.0", true, "1.3.2.0"}, // empty pieces are skipped
        {"4.0.7.63.9", true, "4.0.7.63"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(NormalizeVersionText(text), c.ok) << c.text;
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(TextFormatTest, LoadResStringMissingIdIsEmpty)
{
    EXPECT_EQ(LoadResString(0xFFFFFFF0u), "");
}

} // namespace
