#include "docview/PlayRate.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

std::vector<std::string> Rates(int type)
{
    CPlayRate r;
    std::vector<std::string> out;
    r.GetRates(out, type);
    return out;
}

TEST(PlayRate, TablesListTheirLabelsInOrder)
{
    const std::vector<std::string> def = {"<-<-<-", "-1920", "-960", "-480", "-240", "-120", "-60",
                                          "-30",    "-15",   "-7.5", "-3.7", "-1.8", "-1",   "1",
                                          "1.8",    "3.7",   "7.5",  "15",   "30",   "60",   "120",
                                          "240",    "480",   "960",  "1920", "->->->"};
    EXPECT_EQ(Rates(-1), def);
    EXPECT_EQ(Rates(0), def);
    EXPECT_EQ(Rates(2), def);
    EXPECT_EQ(Rates(1), std::vector<std::string>(def.begin() + 1, def.end() - 1));

    const std::vector<std::string> t3 = {"-1920", "-960", "-480", "-240", "-120", "-60", "-30", "-15", "-10",
                                         "-5",    "-2",   "-1",   "1",    "2",    "5",   "10",  "15",  "30",
                                         "60",    "120",  "240",  "480",  "960",  "1920", ">>>>>>"};
    EXPECT_EQ(Rates(3), t3);
    const std::vector<std::string> t4 = {"-2000", "-1000", "-800", "-400", "-200", "-100", "-50", "-25", "-10",
                                         "-5",    "-2",    "-1",   "1",    "2",    "5",    "10",  "25",  "50",
                                         "100",   "200",   "400",  "800",  "1000", "2000", ">>>>>>"};
    EXPECT_EQ(Rates(4), t4);
    EXPECT_EQ(Rates(5), (std::vector<std::string>{"3.8", "4.3", "5", "6", "7.5", "10", "15", "30"}));
}

TEST(PlayRate, LabelsIgnoreTheProcessLocale)
{
    // A desktop locale with a decimal comma must not turn "1.8" into "1,8".
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!old)
        GTEST_SKIP() << "no German locale installed";
    CPlayRate r;
    r.SetIndex(14);
    EXPECT_EQ(r.Label(), "1.8");
    std::setlocale(LC_NUMERIC, "C");
}

TEST(PlayRate, ResetResultAndCurrentEntryRule)
{
    struct Case {
        int type;
        int result;
        int indexAfter;
        int size;
    };
    for (const Case c : {Case{-1, 0, 7, 26}, Case{0, 1, 7, 26}, Case{2, 1, 7, 26}, Case{6, 0, 7, 26},
                         Case{1, 1, 0, 24}, Case{3, 1, 0, 25}, Case{4, 1, 0, 25}, Case{5, 1, 0, 8}}) {
        CPlayRate r;
        r.SetIndex(7);
        EXPECT_EQ(r.Reset(c.type), c.result) << c.type;
        EXPECT_EQ(r.GetIndex(), c.indexAfter) << c.type;
        EXPECT_EQ(r.size(), c.size) << c.type;
    }
}

TEST(PlayRate, NewTableStartsOnFastestReverse)
{
    CPlayRate r;
    EXPECT_EQ(r.GetIndex(), 0);
    EXPECT_EQ(r.GetNumerator(), -10000);
    EXPECT_EQ(r.Label(), "<-<-<-");
}

TEST(PlayRate, MovingStaysInsideTheTable)
{
    CPlayRate r;
    EXPECT_EQ(r.Prev(), 0);
    r.SetIndex(-1);
    EXPECT_EQ(r.GetIndex(), 0);
    r.SetIndex(26);
    EXPECT_EQ(r.GetIndex(), 0);
    r.SetIndex(25);
    r.Next();
    EXPECT_EQ(r.GetIndex(), 25);
    EXPECT_EQ(r.Prev(), 24);
}

TEST(PlayRate, NearestRateOnDefaultTable)
{
    struct Case {
        double value;
        int entry;
    };
    // 45 lies between 30 and 60 at equal distance: the slower one wins.
    for (const Case c : {Case{100, 20}, Case{0, 13}, Case{-2, 11}, Case{45, 18}, Case{-45, 7}, Case{1920, 24},
                         Case{20000, 25}, Case{-20000, 0}}) {
        CPlayRate r;
        EXPECT_EQ(r.FindNearest(c.value), c.entry) << c.value;
    }
}

TEST(PlayRate, NearestRateOnSlowMotionTableStaysInside)
{
    CPlayRate r(5);
    EXPECT_EQ(r.FindNearest(0.2), 3);
    EXPECT_EQ(r.FindNearest(1.0), 7);
    const int neg = r.FindNearest(-3.0);
    EXPECT_GE(neg, 0);
    EXPECT_LT(neg, 8);
}

TEST(PlayRate, NumeratorSearchRoundsHalfAwayFromZero)
{
    struct Case {
        double value;
        int entry;
    };
    for (const Case c : {Case{-15, 8}, Case{2.5, 25}, Case{-2.5, 25}, Case{0.4, 25}, Case{14.6, 14}, Case{-0.6, 12}}) {
        CPlayRate r;
        EXPECT_EQ(r.FindNumerator(c.value), c.entry) << c.value;
    }
    CPlayRate t3(3);
    EXPECT_EQ(t3.FindNumerator(1.6), 13);
}

TEST(PlayRate, SelectByLabel)
{
    CPlayRate r;
    EXPECT_TRUE(r.SelectByLabel("7.5", 0));
    EXPECT_EQ(r.GetIndex(), 16);
    EXPECT_TRUE(r.SelectByLabel("->->->", -1));
    EXPECT_EQ(r.GetIndex(), 25);
    EXPECT_FALSE(r.SelectByLabel("7,5", 0));
    EXPECT_EQ(r.GetIndex(), 25);
    EXPECT_TRUE(r.SelectByLabel("3.8", 5));
    EXPECT_EQ(r.GetIndex(), 0);
    EXPECT_EQ(r.size(), 8);
}

TEST(PlayRate, GetRatesKeepsTheRebuiltTable)
{
    CPlayRate r;
    r.SetIndex(20);
    std::vector<std::string> out;
    r.GetRates(out, 3);
    EXPECT_EQ(r.GetIndex(), 0);
    EXPECT_EQ(r.size(), 25);
    EXPECT_EQ(r.RatioText(), "-1920/1");
}

TEST(PlayRate, Intervals)
{
    struct Case {
        int entry;
        float ms;
    };
    for (const Case c : {Case{14, 533.333f}, Case{24, 0.5208f}, Case{7, 33.333f}, Case{25, 0.1f}}) {
        CPlayRate r;
        r.SetIndex(c.entry);
        EXPECT_NEAR(r.GetInterval(), c.ms, 0.001f) << c.entry;
    }
}

} // namespace
