#include "common/YMDhms.h"

#include "DebugLogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(YMDhms, SecondsCountStartsAtFirstDayOf1980)
{
    const YMDhms first(80, 1, 1, 0, 0, 0);
    EXPECT_EQ(first.ToSeconds(), 86400u);
    const YMDhms back = YMDhms::FromSeconds(86400);
    EXPECT_EQ(back.year, 80);
    EXPECT_EQ(back.month, 1);
    EXPECT_EQ(back.day, 1);
}

TEST(YMDhms, FromSecondsInvertsToSecondsAcrossTheCentury)
{
    const YMDhms dates[] = {
        {80, 12, 31, 23, 59, 59}, {84, 2, 29, 12, 0, 0}, {99, 12, 31, 23, 59, 59}, {0, 1, 1, 0, 0, 0},
        {0, 2, 29, 6, 7, 8},      {0, 3, 1, 0, 0, 0},    {24, 2, 29, 1, 2, 3},     {79, 12, 31, 23, 59, 59},
    };
    for (const YMDhms& d : dates) {
        const YMDhms r = YMDhms::FromSeconds(d.ToSeconds());
        EXPECT_EQ(r.ToSeconds(), d.ToSeconds());
        EXPECT_TRUE(r.year == d.year && r.month == d.month && r.day == d.day && r.hour == d.hour &&
                    r.minute == d.minute && r.second == d.second)
            << d.year << "/" << d.month << "/" << d.day;
    }
}

TEST(YMDhms, CountsBeyond2079DoNotWrapTo1980)
{
    const YMDhms last(79, 12, 31, 23, 59, 59);
    const YMDhms next = YMDhms::FromSeconds(last.ToSeconds() + 1);
    EXPECT_FALSE(next.IsValid());
    EXPECT_NE(next.year, 80);
}

TEST(YMDhms, Validity)
{
    struct Case {
        YMDhms value;
        bool valid;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, true},      // the unset date
        {{0, 2, 29, 0, 0, 0}, true},     // 2000 is a leap year
        {{1, 2, 29, 0, 0, 0}, false},    // 2001 is not
        {{96, 2, 29, 0, 0, 0}, true},
        {{24, 4, 31, 0, 0, 0}, false},
        {{24, 0, 366, 0, 0, 0}, true},   // month 0 takes the year's day count
        {{23, 0, 366, 0, 0, 0}, false},
        {{24, 13, 1, 0, 0, 0}, false},
        {{24, 1, 1, 23, 59, 59}, true},
        {{24, 1, 1, 24, 0, 0}, true},    // the hour shares the minute's bound: stored stamps with 24..59 read
        {{24, 1, 1, 45, 0, 0}, true},
        {{24, 1, 1, 59, 59, 59}, true},
        {{24, 1, 1, 60, 0, 0}, false},
        {{24, 1, 1, -1, 0, 0}, false},
        {{24, 1, 1, 0, 60, 0}, false},
        {{24, 1, 1, 0, 0, 60}, false},
        {{24, 1, -1, 0, 0, 0}, false},
        {{100, 1, 1, 0, 0, 0}, false},   // not a two-digit year
        {{-1, 1, 1, 0, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.IsValid(), c.valid) << c.value.year << "/" << c.value.month << "/" << c.value.day << " "
                                              << c.value.hour << ":" << c.value.minute << ":" << c.value.second;
    EXPECT_FALSE(YMDhms().IsSet());
}

TEST(YMDhms, InvalidCopyIsReportedAndThrows)
{
    DebugLogCapture log;
    const YMDhms bad(24, 1, 1, 0, 60, 0);
    EXPECT_THROW(YMDhms copy(bad), YMDhms::Invalid_arg);
    EXPECT_NE(log.Text().find("datetime.cpp line:229, code:0x00030002\n"), std::string::npos) << log.Text();

    YMDhms target(24, 5, 6, 7, 8, 9);
    EXPECT_THROW(target = bad, YMDhms::Invalid_arg);
    EXPECT_NE(log.Text().find("datetime.cpp line:214, code:0x00030001\n"), std::string::npos) << log.Text();
    EXPECT_EQ(target.month, 5);
    EXPECT_EQ(target.minute, 8);
}

TEST(YMDhms, SubtractDaysCrossesMonthsAndLeapDays)
{
    const YMDhms d = YMDhms(24, 3, 1, 0, 0, 0).SubtractDays(1);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.day, 29);
    const YMDhms e = YMDhms(0, 1, 16, 0, 0, 0).SubtractDays(16);
    EXPECT_EQ(e.year, 99);
    EXPECT_EQ(e.month, 12);
    EXPECT_EQ(e.day, 31);
    // Far before 1980: the earliest count, never a wrapped one.
    EXPECT_LE(YMDhms(81, 1, 1, 0, 0, 0).SubtractDays(100000).ToSeconds(), 86400u);
}

TEST(YMDhms, ComparesBySecondsCount)
{
    const YMDhms a(99, 12, 31, 23, 59, 59);
    const YMDhms b(0, 1, 1, 0, 0, 0);
    EXPECT_TRUE(b > a); // 2000 after 1999 despite the smaller year field
    EXPECT_TRUE(b >= b);
    EXPECT_FALSE(a >= b);
}

TEST(YMDhms, YearConversions)
{
    EXPECT_EQ(FullYear(80), 1980);
    EXPECT_EQ(FullYear(79), 2079);
    EXPECT_EQ(ShortYear(1999), 99);
    EXPECT_EQ(ShortYear(2000), 0);
    EXPECT_EQ(ShortYear(2079), 79);
}

} // namespace
