#include "common/AbsTime.h"

#include "DebugLogCapture.h"
#include "TimeStamps.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

TEST(AbsTime, ReadsTextWithMicrosecondsOrPhase)
{
    const AbsTime us("26/01/15 10:20:30 123 456 789", 0, 4, true);
    EXPECT_EQ(us.ms, 123);
    EXPECT_EQ(us.us, 456);
    EXPECT_EQ(us.phase, 383);
    EXPECT_EQ(us.ns, 789);
    EXPECT_EQ(us.text, "26/01/15 10:20:30.123456789");

    const AbsTime phase("26/01/15 10:20:30 123 456 789", 0, 1, false);
    EXPECT_EQ(phase.phase, 456);
    EXPECT_EQ(phase.us, 543);
    EXPECT_EQ(phase.text, "26/01/15 10:20:30 123;456");

    const AbsTime fourDigit("1999/12/31 23:59:59", 1, 2, true);
    EXPECT_EQ(fourDigit.date.year, 99);
    EXPECT_EQ(fourDigit.ms, 0); // missing fields stay 0
    EXPECT_EQ(fourDigit.text, "99/12/31 23:59:59.000000");
}

TEST(AbsTime, TextErrors)
{
    DebugLogCapture log;
    EXPECT_THROW(AbsTime("26/01/15 10:20:30", 2, 1, true), AbsTime::Invalid_arg);
    EXPECT_EQ(log.Text(), ""); // a wrong mode is not logged
    EXPECT_THROW(AbsTime("26/01/15 10:20:30 1000", 0, 1, true), AbsTime::Invalid_arg);
    EXPECT_NE(log.Text().find("line:471, code:0x00030004"), std::string::npos);
    // The date goes through the validating date assignment.
    EXPECT_THROW(AbsTime("26/02/30 10:20:30", 0, 1, true), YMDhms::Invalid_arg);
    // Phase 840 is a whole millisecond: 1000 us, out of range.
    EXPECT_THROW(AbsTime("26/01/15 10:20:30 0 840", 0, 1, false), AbsTime::Invalid_arg);
    EXPECT_THROW(AbsTime("26/01/15 10:20:30 0 0 1000", 0, 1, true), AbsTime::Invalid_arg);
}

TEST(AbsTime, FromFracText)
{
    const AbsTime a = AbsTime::FromFracText("26/01/15 10:20:30.123456789", 0, 4);
    EXPECT_EQ(a.ms, 123);
    EXPECT_EQ(a.us, 456);
    EXPECT_EQ(a.ns, 789);
    EXPECT_EQ(a.phase, 383);
    EXPECT_FALSE(a.microsecondMode);
    EXPECT_EQ(a.text, "26/01/15 10:20:30.123456789");

    const AbsTime b = AbsTime::FromFracText("2026/01/15 10:20:30 001002003", 1, 5);
    EXPECT_EQ(b.date.year, 26);
    EXPECT_EQ(b.text, "10:20:30.001002003");

    EXPECT_THROW(AbsTime::FromFracText("x", 3, 1), AbsTime::Invalid_arg);
    DebugLogCapture log;
    EXPECT_THROW(AbsTime::FromFracText("26/13/15 10:20:30.000000000", 0, 1), AbsTime::Invalid_arg);
    EXPECT_NE(log.Text().find("line:624, code:0x00030004"), std::string::npos);
}

TEST(AbsTime, FromParts)
{
    const AbsTime a = AbsTime::FromParts("260115102030", "123", "456", "789", 4, true);
    EXPECT_EQ(a.text, "26/01/15 10:20:30.123456789");
    EXPECT_EQ(a.phase, 383);

    // Too short a date-time text or a missing fraction: a zero stamp, no throw.
    EXPECT_TRUE(AbsTime::FromParts("26011510203", "1", "2", "3", 4, true).IsNull());
    EXPECT_TRUE(AbsTime::FromParts("260115102030", "", "2", "3", 4, true).IsNull());

    DebugLogCapture log;
    EXPECT_THROW(AbsTime::FromParts("260115102030", "123", "456", "99999999999", 4, true), AbsTime::Invalid_arg);
    EXPECT_NE(log.Text().find("line:538, code:0x00030004"), std::string::npos);
}

struct LayoutCase {
    int layout;
    const char* text;
};

TEST(AbsTime, EveryLayout)
{
    const AbsTime t = Stamp({99, 12, 31, 23, 59, 58}, 123, 456, 789);
    const LayoutCase cases[] = {
        {1, "99/12/31 23:59:58 123;383"}, {2, "99/12/31 23:59:58.123456"},
        {3, "23:59:58.123456"},           {4, "99/12/31 23:59:58.123456789"},
        {5, "23:59:58.123456789"},        {6, "99/12/31 23:59:58.1234568"},
        {7, "23:59:58.1234568"},          {0, "99/12/31 23:59:58 123.4"},
        {99, "99/12/31 23:59:58 123.4"},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(t.Format(c.layout), c.text) << "layout " << c.layout;
}

TEST(AbsTime, RoundedDigitCarriesAtTheLimits)
{
    struct Case {
        AbsTime stamp;
        int layout;
        const char* text;
    };
    const Case cases[] = {
        {Stamp({99, 12, 31, 23, 59, 59}, 999, 999, 949), 6, "99/12/31 23:59:59.9999999"},
        {Stamp({99, 12, 31, 23, 59, 59}, 999, 999, 950), 6, "00/01/01 00:00:00.0000000"},
        {Stamp({99, 12, 31, 23, 59, 59}, 999, 999, 960), 7, "00:00:00.0000000"},
        {Stamp({24, 2, 28, 23, 59, 59}, 999, 999, 999), 6, "24/02/29 00:00:00.0000000"},
        {Stamp({26, 1, 15, 10, 20, 30}, 0, 1, 960), 6, "26/01/15 10:20:30.0000020"},
        {Stamp({26, 1, 15, 10, 20, 30}, 0, 999, 960), 7, "10:20:30.0010000"},
        // No calendar date: the time wraps within the day, the date stays.
        {Stamp({0, 0, 0, 23, 59, 59}, 999, 999, 960), 6, "00/00/00 00:00:00.0000000"},
        // The last representable moment cannot carry: the digit is cut.
        {Stamp({79, 12, 31, 23, 59, 59}, 999, 999, 999), 6, "79/12/31 23:59:59.9999999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.stamp.Format(c.layout), c.text);
}

TEST(AbsTime, FormatCompact)
{
    const AbsTime us = Stamp({26, 1, 15, 10, 20, 30}, 1, 456, 7, true);
    EXPECT_EQ(us.FormatCompact(true), "260115102030 001 456 007");
    EXPECT_EQ(us.FormatCompact(false), "260115102030 001 456");
    const AbsTime phase = Stamp({26, 1, 15, 10, 20, 30}, 1, 456, 7, false);
    EXPECT_EQ(phase.FormatCompact(false), "260115102030 001 383");
}

TEST(AbsTime, ComparisonsIgnoreThePhase)
{
    AbsTime a = Stamp({26, 1, 15, 10, 20, 30}, 1, 2, 3);
    AbsTime b = a;
    b.phase = a.phase + 1;
    EXPECT_TRUE(a == b);
    b.ns = 4;
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(a <= b);
    EXPECT_FALSE(a >= b);
    // 2000 sorts after 1999.
    EXPECT_TRUE(Stamp({99, 12, 31, 23, 59, 59}, 999, 999, 999) < Stamp({0, 1, 1, 0, 0, 0}, 0, 0, 0));
}

TEST(AbsTime, AssignmentValidatesCopyDoesNot)
{
    DebugLogCapture log;
    const AbsTime bad = Stamp({26, 1, 15, 10, 20, 30}, 1000, 0, 0);
    const AbsTime copy(bad); // no throw
    EXPECT_EQ(copy.ms, 1000);
    AbsTime target = Stamp({26, 1, 15, 10, 20, 30}, 5, 0, 0);
    EXPECT_THROW(target = bad, AbsTime::Invalid_arg);
    EXPECT_EQ(target.ms, 5);
    EXPECT_THROW(target.Set(bad), AbsTime::Invalid_arg);
    EXPECT_EQ(target.ms, 5);
    const std::string text = log.Text();
    EXPECT_NE(text.find("line:547, code:0x00030006"), std::string::npos);
    EXPECT_NE(text.find("line:564, code:0x00030007"), std::string::npos);
}

TEST(AbsTime, PlusFrames)
{
    const AbsTime base = Stamp({26, 1, 15, 10, 20, 30}, 0, 500, 0);
    const AbsTime plus = AbsTime::AbsTimePlusFrames(base, 1000, 1, 4);
    EXPECT_EQ(plus.text, "26/01/15 10:20:30.001500000");
    EXPECT_EQ(plus.phase, base.phase);
    EXPECT_TRUE(plus.microsecondMode);
    // At ms 0 one frame back borrows from the seconds.
    EXPECT_EQ(AbsTimePlusFramesText(base, 1000, -1, 4), "26/01/15 10:20:29.999500000");
    // Across the year, both ways.
    const AbsTime eve = Stamp({99, 12, 31, 23, 59, 59}, 999, 0, 0);
    EXPECT_EQ(AbsTimePlusFramesText(eve, 1000, 1, 4), "00/01/01 00:00:00.000000000");
    EXPECT_EQ(AbsTimePlusFramesText(Stamp({0, 1, 1, 0, 0, 0}, 0, 0, 0), 1000, -1, 4), "99/12/31 23:59:59.999000000");
    // 3 frames per second: 333333333 ns and 280000 phase units (280 after
    // whole milliseconds) per frame.
    const AbsTime third = AbsTime::AbsTimePlusFrames(Stamp({26, 1, 15, 10, 20, 30}, 0, 0, 0), 3, 1, 4);
    EXPECT_EQ(third.text, "26/01/15 10:20:30.333333333");
    EXPECT_EQ(third.phase, 280);
    // Ten thousand frames at 3 per second: 3333.333... s.
    EXPECT_EQ(AbsTimePlusFramesText(Stamp({26, 1, 15, 10, 0, 0}, 0, 0, 0), 3, 10000, 4), "26/01/15 10:55:33.333333333");
}

TEST(AbsTime, PlusFramesEdges)
{
    // An unset date stays zero; only the fraction moves.
    const AbsTime unset = AbsTime::AbsTimePlusFrames(Stamp({0, 0, 0, 0, 0, 0}, 999, 0, 0), 1000, 1, 4);
    EXPECT_EQ(unset.text, "00/00/00 00:00:00.000000000");

    const AbsTime fromDate = AbsTime::AbsTimePlusFrames(YMDhms(26, 1, 15, 10, 20, 30), 500, 3, 4);
    EXPECT_EQ(fromDate.text, "26/01/15 10:20:30.006000000");

    DebugLogCapture log;
    EXPECT_THROW(AbsTime::AbsTimePlusFrames(Stamp({26, 1, 15, 10, 20, 30}, 0, 1000, 0), 1000, 1, 4),
                 AbsTime::Invalid_arg);
    EXPECT_NE(log.Text().find("line:398, code:0x00030003"), std::string::npos);
    EXPECT_THROW(AbsTime::AbsTimePlusFrames(YMDhms(26, 1, 15, 60, 0, 0), 1000, 1, 4), YMDhms::Invalid_arg);
    // Beyond the representable years: refused, not wrapped to 1980.
    EXPECT_THROW(AbsTime::AbsTimePlusFrames(Stamp({79, 12, 31, 23, 59, 59}, 999, 0, 0), 1000, 1, 4),
                 AbsTime::Invalid_arg);
}

// Rounding is calendar arithmetic; a daylight-saving zone must not move it.
class AbsTimeRounding : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("TZ");
        if (old)
            savedTz_ = old;
        setenv("TZ", GetParam(), 1);
        tzset();
    }
    void TearDown() override
    {
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> savedTz_;
};

TEST_P(AbsTimeRounding, RoundsByPlainArithmetic)
{
    struct Case {
        AbsTime stamp;
        int n;
        const char* text; // layout 4
    };
    const Case cases[] = {
        {Stamp({26, 1, 15, 10, 20, 30}, 1, 999, 600), 3, "26/01/15 10:20:30.002000000"},
        {Stamp({26, 1, 15, 10, 20, 30}, 1, 999, 499), 3, "26/01/15 10:20:30.001999000"},
        {Stamp({26, 1, 15, 10, 20, 30}, 1, 2, 3), 0, "26/01/15 10:20:30.001002003"},
        {Stamp({26, 1, 15, 10, 20, 30}, 1, 2, 3), -2, "26/01/15 10:20:30.001002003"},
        {Stamp({26, 1, 15, 10, 20, 30}, 1, 2, 3), 1, "26/01/15 10:20:30.001002000"},
        {Stamp({99, 12, 31, 23, 59, 59}, 500, 0, 0), 9, "00/01/01 00:00:00.000000000"},
        {Stamp({99, 12, 31, 23, 59, 59}, 500, 0, 0), 12, "00/01/01 00:00:00.000000000"},
        // Local times that do not exist or exist twice in a zone with
        // daylight saving (Central Europe, 2024) stay where they are.
        {Stamp({24, 3, 31, 2, 30, 0}, 999, 999, 600), 3, "24/03/31 02:30:01.000000000"},
        {Stamp({24, 10, 27, 2, 59, 59}, 999, 999, 600), 3, "24/10/27 03:00:00.000000000"},
        // 1980s years stay in the 1980s.
        {Stamp({85, 6, 30, 23, 59, 59}, 999, 999, 999), 6, "85/07/01 00:00:00.000000000"},
    };
    for (const Case& c : cases) {
        AbsTime t = c.stamp;
        const int phase = t.phase;
        EXPECT_TRUE(t.RoundTo(c.n));
        EXPECT_EQ(t.Format(4), c.text) << "n=" << c.n;
        EXPECT_EQ(t.phase, phase);
        EXPECT_EQ(c.stamp.FormatShifted(4, c.n), c.text);
    }
}

// Named after the zone's standard abbreviation (the letters before its offset).
INSTANTIATE_TEST_SUITE_P(Zones, AbsTimeRounding,
                         testing::Values("UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0"),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param; std::isalpha(static_cast<unsigned char>(*c)); ++c)
                                 name += *c;
                             return name;
                         });

TEST(AbsTime, RoundingInvalidOrUnsetStamps)
{
    AbsTime bad = Stamp({26, 1, 15, 10, 20, 30}, 1000, 0, 0);
    EXPECT_FALSE(bad.RoundTo(3));
    EXPECT_EQ(bad.ms, 1000);
    AbsTime unset = Stamp({0, 0, 0, 23, 59, 59}, 999, 999, 999);
    EXPECT_TRUE(unset.RoundTo(6));
    EXPECT_EQ(unset.Format(4), "00/00/00 00:00:00.000000000");
}

TEST(AbsTime, SetAndNullQueries)
{
    EXPECT_TRUE(AbsTime().IsValid());
    EXPECT_FALSE(AbsTime().IsSet());
    EXPECT_TRUE(AbsTime().IsNull());
    EXPECT_TRUE(Stamp({26, 1, 15, 0, 0, 0}, 0, 0, 0).IsSet());
    EXPECT_TRUE(Stamp({26, 0, 15, 0, 0, 0}, 0, 0, 0).IsNull());
}

} // namespace
