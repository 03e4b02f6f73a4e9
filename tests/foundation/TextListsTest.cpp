#include "foundation/TextLists.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Texts = std::vector<std::string>;

TEST(TextListsTest, MergeAndLookup)
{
    Texts destination{"a", "b"};
    MergeUniqueTexts({"b", "c", "a", "c"}, destination);
    EXPECT_EQ(destination, (Texts{"a", "b", "c"}));

    int index = -1;
    EXPECT_TRUE(IndexOfTrimmedText("  b\t", {" a", "b  ", "b"}, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(IndexOfTrimmedText("B", {"a", "b"}, index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(ContainsTrimmedText("x", {" x "}));
}

TEST(TextListsTest, JoinAppends)
{
    std::string out = ">";
    JoinTexts({"a", "b", "c"}, ", ", out);
    EXPECT_EQ(out, ">a, b, c");
    out.clear();
    JoinTexts({}, ",", out);
    EXPECT_EQ(out, "");
    out = "#";
    IntVectorToText({1, -2, 30}, ';', out);
    EXPECT_EQ(out, "#1;-2;30");
}

TEST(TextListsTest, NumericFilters)
{
    const Texts values{"10", "3", "-4", "x", "12"};
    EXPECT_EQ(MinOfTexts(values), -4);
    EXPECT_EQ(MinOfTexts({}), INT_MAX);

    struct Case {
        void (*filter)(Texts&, int);
        int n;
        Texts expected;
    };
    const Case cases[] = {
        {FilterTextsAtLeast, 3, {"10", "3", "12"}},
        {FilterTextsAtMost, 3, {"3", "-4", "x"}},
        {FilterTextsMultipleOf, 4, {"-4", "x", "12"}},
        {FilterTextsMultipleOf, 0, {"x"}}, // no division by zero: only a value of 0 is a multiple of 0
    };
    for (const Case& c : cases) {
        Texts texts = values;
        c.filter(texts, c.n);
        EXPECT_EQ(texts, c.expected) << c.n;
    }
}

TEST(TextListsTest, FindTextsWithCountSortsAsText)
{
    Texts out;
    FindTextsWithCount(2, {"b", "a", "c", "b", "a", "a", "10", "10"}, out);
    EXPECT_EQ(out, (Texts{"10", "b"}));
}

TEST(TextListsTest, SplitSizeTextsDistinctAndSortedAsText)
{
    Texts widths{"stale"}, heights;
    EXPECT_TRUE(SplitSizeTexts({"640x480", "1024x768", "640x240", "0640x480"}, widths, heights));
    EXPECT_EQ(widths, (Texts{"1024", "640"}));
    EXPECT_EQ(heights, (Texts{"240", "480", "768"}));
    EXPECT_FALSE(SplitSizeTexts({}, widths, heights));
    EXPECT_TRUE(widths.empty());
}

TEST(TextListsTest, CheckModelFrameSize)
{
    struct Case {
        int mode, width, height;
        const char* model;
        bool expected;
    };
    const Case cases[] = {
        {3, 256, 1000, "xpz1", false}, {3, 320, 1, "pz", true},  {4, 32, 32, "pz", false},
        {4, 40, 32, "pz", true},       {0, 1, 1, "other", true}, {4, 1, 1, "PZ", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckModelFrameSize(c.mode, c.width, c.height, c.model), c.expected)
            << c.mode << " " << c.width << "x" << c.height << " " << c.model;
}

} // namespace
