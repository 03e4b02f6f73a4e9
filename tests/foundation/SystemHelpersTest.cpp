#include "foundation/IntegerMath.h"
#include "foundation/NumberColour.h"
#include "foundation/ProcessMemory.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>

namespace {

TEST(NumberColourTest, Table)
{
    struct Case {
        unsigned number;
        int r, g, b;
    };
    const Case cases[] = {
        {0, 240, 255, 255}, {8, 255, 195, 255}, {6, 225, 225, 225}, {34, 180, 180, 180},
        {2, 255, 255, 210}, {3, 195, 195, 255}, {4, 255, 180, 180}, {5, 240, 255, 240},
    };
    for (const Case& c : cases) {
        const win::COLORREF colour = NumberToColour(c.number);
        EXPECT_EQ(win::GetRValue(colour), c.r) << c.number;
        EXPECT_EQ(win::GetGValue(colour), c.g) << c.number;
        EXPECT_EQ(win::GetBValue(colour), c.b) << c.number;
    }
}

TEST(IntegerMathTest, Cases)
{
    struct Case {
        int a, b, gcd, lcm;
    };
    const Case cases[] = {
        {12, 18, 6, 36},  {4, 6, 2, 12},     {0, 5, 0, 0},       {5, 0, 0, 0},
        {-12, 18, 6, 36}, {-4, -6, 2, 12},   {7, 7, 7, 7},       {INT_MIN, 2, 2, INT_MAX},
        {1, INT_MAX, 1, INT_MAX}, {65536, 65537, 1, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GreatestCommonDivisor(c.a, c.b), c.gcd) << c.a << "," << c.b;
        EXPECT_EQ(LeastCommonMultiple(c.a, c.b), c.lcm) << c.a << "," << c.b;
    }
}

TEST(ProcessMemoryTest, GrowsWithTouchedMemory)
{
    const size_t before = GetProcessPagefileUsage();
    ASSERT_GT(before, 0u);
    constexpr size_t kBytes = 64u << 20;
    auto block = std::make_unique<char[]>(kBytes);
    std::memset(block.get(), 1, kBytes);
    const size_t after = GetProcessPagefileUsage();
    EXPECT_GE(after, before + kBytes / 2);
    EXPECT_EQ(block[kBytes - 1], 1);
}

} // namespace
