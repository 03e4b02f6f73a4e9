#include "common/RelTime.h"
#include "common/TimeUnits.h"

#include "TimeStamps.h"

#include <gtest/gtest.h>

namespace {

RelTime Span(char sign, int64_t seconds, int32_t ms, int32_t us, int32_t ns)
{
    RelTime r;
    r.sign = sign;
    r.seconds = seconds;
    r.ms = ms;
    r.us = us;
    r.ns = ns;
    r.phase = MicrosecondsToPhase(us);
    return r;
}

TEST(TimeUnits, Conversions)
{
    EXPECT_EQ(PhaseToMicroseconds(456), 543);
    EXPECT_EQ(MicrosecondsToPhase(456), 383);
    EXPECT_EQ(PhaseToMicroseconds(839), 999);
    EXPECT_EQ(MicrosecondsToPhase(999), 839);

    EXPECT_EQ(FramesToNanoseconds(1000, 1), 1000000);
    EXPECT_EQ(FramesToNanoseconds(3, 1), 333333333);
    EXPECT_EQ(FramesToNanoseconds(3, 2), 666666667);
    EXPECT_EQ(FramesToNanoseconds(0, 5), 0);
    EXPECT_EQ(FramesToNanoseconds(-1, 5), 0);
    // Far beyond what 64-bit frames x 10^9 could hold, without overflow.
    EXPECT_EQ(FramesToNanoseconds(1000000, 1000000000000LL), 1000000000000000LL);

    EXPECT_EQ(PhasePerFrame(1000), 840);
    EXPECT_EQ(PhasePerFrame(3), 280000);
    EXPECT_EQ(PhasePerFrame(0), 0);

    const NanosecondParts p = SplitNanoseconds(-1234567891);
    EXPECT_EQ(p.seconds, -1);
    EXPECT_EQ(p.ms, -234);
    EXPECT_EQ(p.us, -567);
    EXPECT_EQ(p.ns, -891);
}

TEST(RelTime, FramesSpanInThreeLayouts)
{
    const RelTime r(1000, -1500, 1);
    EXPECT_EQ(r.text, "-0001.500000");
    EXPECT_EQ(r.sign, '-');
    EXPECT_EQ(RelTimeText(1000, -1500, 0), "-0001:500.0");
    EXPECT_EQ(RelTimeText(1000, -1500, 48), "-0001500000us");
}

struct LayoutCase {
    int layout;
    const char* large; // +123456 s 789 ms 654 us 321 ns
    const char* small; // -7 s 5 ms 40 us 3 ns
};

TEST(RelTime, EveryLayout)
{
    const LayoutCase cases[] = {
        {0, "+123456:789.6", "-0007:005.0"},
        {1, "+123456.789654", "-0007.005040"},
        {2, "+123456.789654", "-00007.005040"},
        {3, "+123456.789654", "-7.005040"},
        {4, "+123456789.654", "-0007005.040"},
        {5, "+123456789.654", "-7005.040"},
        {6, "+123456789.654", "-00007005.040"},
        {7, "+123456.789654321", "-0007.005040003"},
        {8, "+123456.789654321", "-00007.005040003"},
        {9, "+123456.7896543", "-0007.0050400"},
        {10, "+123456.7896543", "-7.0050400"},
        {11, "+123456.7896543", "-00007.0050400"},
        {12, "+123456789.6543", "-00007005.0400"},
        {13, "+23456", "-00007"},
        {14, "+23456s", "-00007s"},
        {15, "+23456.7", "-00007.0"},
        {16, "+23456.7s", "-00007.0s"},
        {17, "+23456.78", "-00007.00"},
        {18, "+23456.78s", "-00007.00s"},
        {19, "+23456.789", "-00007.005"},
        {20, "+23456.789s", "-00007.005s"},
        {21, "+23456.7896", "-00007.0050"},
        {22, "+23456.7896s", "-00007.0050s"},
        {23, "+23456.78965", "-00007.00504"},
        {24, "+23456.78965s", "-00007.00504s"},
        {25, "+23456.789654", "-0007.005040"},
        {26, "+23456.789654s", "-0007.005040s"},
        {27, "+3456.7896543", "-007.0050400"},
        {28, "+3456.7896543s", "-007.0050400s"},
        {29, "+456.78965432", "-07.00504000"},
        {30, "+456.78965432s", "-07.00504000s"},
        {31, "+56.789654321", "-7.005040003"},
        {32, "+56.789654321s", "-7.005040003s"},
        {33, "+23456789", "-00007005"},
        {34, "+23456789ms", "-00007005ms"},
        {35, "+23456789.6", "-00007005.0"},
        {36, "+23456789.6ms", "-00007005.0ms"},
        {37, "+23456789.65", "-00007005.04"},
        {38, "+23456789.65ms", "-00007005.04ms"},
        {39, "+23456789.654", "-0007005.040"},
        {40, "+23456789.654ms", "-0007005.040ms"},
        {41, "+3456789.6543", "-007005.0400"},
        {42, "+3456789.6543ms", "-007005.0400ms"},
        {43, "+456789.65432", "-07005.04000"},
        {44, "+456789.65432ms", "-07005.04000ms"},
        {45, "+56789.654321", "-7005.040003"},
        {46, "+56789.654321ms", "-7005.040003ms"},
        {47, "+23456789654", "-0007005040"},
        {48, "+23456789654us", "-0007005040us"},
        {49, "+3456789654.3", "-007005040.0"},
        {50, "+3456789654.3us", "-007005040.0us"},
        {51, "+456789654.32", "-07005040.00"},
        {52, "+456789654.32us", "-07005040.00us"},
        {53, "+56789654.321", "-7005040.003"},
        {54, "+56789654.321us", "-7005040.003us"},
        {55, "+123456:789.6", "-0007:005.0"},
        {-1, "+123456:789.6", "-0007:005.0"},
    };
    RelTime large = Span('+', 123456, 789, 654, 321);
    RelTime small = Span('-', 7, 5, 40, 3);
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(large.Format(c.layout), c.large) << "layout " << c.layout;
        EXPECT_EQ(small.Format(c.layout), c.small) << "layout " << c.layout;
        EXPECT_EQ(small.text, c.small);
    }
}

TEST(RelTime, RoundedDigitCarriesAtTheLimits)
{
    EXPECT_EQ(Span('+', 59, 999, 999, 949).FormatText(9), "+0059.9999999");
    EXPECT_EQ(Span('+', 59, 999, 999, 950).FormatText(9), "+0060.0000000");
    EXPECT_EQ(Span('-', 59, 999, 999, 950).FormatText(12), "-00060000.0000");
    EXPECT_EQ(Span('+', 1, 2, 999, 999).FormatText(10), "+1.0030000");
    // Other layouts cut instead of rounding.
    EXPECT_EQ(Span('+', 59, 999, 999, 999).FormatText(7), "+0059.999999999");
    EXPECT_EQ(Span('+', 59, 999, 999, 999).FormatText(27), "+059.9999999");
}

TEST(RelTime, DifferenceBorrowsThroughTheParts)
{
    const AbsTime a = StampWithPhase({26, 1, 15, 10, 20, 30}, 1, 2, 3, 10);
    const RelTime same = RelTime::Difference(a, a);
    EXPECT_EQ(same.sign, '+');
    EXPECT_EQ(same.TotalNanoseconds(), 0);
    EXPECT_EQ(same.phase, 0);
    EXPECT_EQ(same.rate, 0);
    EXPECT_TRUE(same.text.empty());

    // Across midnight and the year, with a borrow in every part.
    const AbsTime later = StampWithPhase({0, 1, 1, 0, 0, 1}, 0, 0, 0, 5);
    const AbsTime earlier = StampWithPhase({99, 12, 31, 23, 59, 59}, 999, 999, 999, 800);
    const RelTime d = RelTime::Difference(later, earlier);
    EXPECT_EQ(d.sign, '+');
    EXPECT_EQ(d.seconds, 1);
    EXPECT_EQ(d.ms, 0);
    EXPECT_EQ(d.us, 0);
    EXPECT_EQ(d.ns, 1);
    EXPECT_EQ(d.phase, 45); // 5 - 800 + 840, no borrow from the ms

    const RelTime back = RelTime::Difference(earlier, later);
    EXPECT_EQ(back.sign, '-');
    EXPECT_EQ(back.TotalNanoseconds(), -1000000001);
}

TEST(RelTime, PhaseDifferenceBorrowsThroughThePhase)
{
    const AbsTime later = StampWithPhase({26, 1, 15, 10, 20, 31}, 0, 0, 0, 100);
    const AbsTime earlier = StampWithPhase({26, 1, 15, 10, 20, 30}, 999, 0, 0, 520);
    const RelTime d = RelTime::PhaseDifference(later, earlier);
    EXPECT_EQ(d.sign, '+');
    EXPECT_EQ(d.seconds, 0);
    EXPECT_EQ(d.ms, 0);
    EXPECT_EQ(d.phase, 420);
    EXPECT_EQ(d.us, 500);
}

TEST(RelTime, RoundedDifference)
{
    const AbsTime a = StampWithPhase({26, 1, 15, 10, 20, 30}, 1, 999, 600, 0);
    const AbsTime b = StampWithPhase({26, 1, 15, 10, 20, 30}, 0, 0, 400, 0);
    EXPECT_EQ(RelTime::RoundedDifference(a, b, 3).TotalNanoseconds(), 2000000);
}

TEST(RelTime, SumAndAbsDifference)
{
    RelTime x = Span('+', 1, 500, 0, 0);
    x.rate = 100;
    RelTime y = Span('-', 3, 0, 0, 0);
    y.rate = 500;
    const RelTime s = RelTime::Sum(x, y);
    EXPECT_EQ(s.sign, '+');
    EXPECT_EQ(s.TotalNanoseconds(), 1500000000);
    EXPECT_EQ(s.rate, 500);
    const RelTime d = RelTime::AbsDifference(x, y);
    EXPECT_EQ(d.TotalNanoseconds(), 4500000000);
    EXPECT_EQ(d.sign, '+');
}

TEST(RelTime, FrameCounts)
{
    struct Case {
        double seconds;
        int32_t rate;
        int64_t nearest;
        int64_t up;
    };
    const Case cases[] = {
        {-0.0015, 1000, -2, -2},
        {0.0015, 1000, 2, 2},
        {0.0014, 1000, 1, 2},
        {-0.0014, 1000, -1, -2},
        {1.0, 30, 30, 30},
        {0.0, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        RelTime r = RelTime::RelTimeFromSeconds(c.rate, c.seconds);
        EXPECT_EQ(r.GetFrameCount(), c.nearest) << c.seconds;
        EXPECT_EQ(r.GetFrameCountUp(), c.up) << c.seconds;
        EXPECT_EQ(SecondsToFrames(c.seconds, c.rate), c.nearest) << c.seconds;
    }
    // Outside numbers never overflow.
    EXPECT_EQ(SecondsToFrames(1e300, 1000), INT32_MAX);
    EXPECT_EQ(SecondsToFrames(-1e300, 1000), INT32_MIN);
    EXPECT_EQ(SecondsToFrames(std::numeric_limits<double>::quiet_NaN(), 1000), 0);
}

TEST(RelTime, TenthsAndTotals)
{
    const RelTime t = RelTime::FromTenths(500, 2, 345, 6);
    EXPECT_EQ(t.sign, '+');
    EXPECT_EQ(t.rate, 500);
    EXPECT_EQ(t.us, 600);
    EXPECT_EQ(t.phase, 504);
    EXPECT_EQ(t.ns, 0);
    EXPECT_EQ(t.TotalTenthsOfMs(), 23456);
    EXPECT_EQ(t.TotalMicroseconds(), 2345600);
    EXPECT_DOUBLE_EQ(t.ToMilliseconds(), 2345.6);

    const RelTime n = RelTime::FromSignedTenths('-', 2, 345, 6);
    EXPECT_EQ(n.rate, 0);
    EXPECT_EQ(n.TotalTenthsOfMs(), -23456);
    EXPECT_DOUBLE_EQ(n.ToSeconds(), -2.3456);
    EXPECT_TRUE(n < t);
    EXPECT_TRUE(n <= n);
    EXPECT_FALSE(n == t);
}

} // namespace
