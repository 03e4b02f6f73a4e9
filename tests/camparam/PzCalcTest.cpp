// The PZ timing model: rounding, model numbers, rate limits, exposure limits
// and size fitting.

#include "FakeCameraDoc.h"

#include "camparam/CRoundFszPrm.h"
#include "camparam/PzCalcFszParam.h"
#include "camparam/PzExposureLimits.h"

#include <gtest/gtest.h>

namespace {

// A PZ1 record of the simple read-out at an 80 MHz clock.
CalcRecParam SimpleRecord(int32_t rate, int32_t width, int32_t height)
{
    CalcRecParam r;
    r.ReadoutMode = 0;
    r.Clock = 80000000;
    r.Model = 1;
    r.Exposure = 1;
    r.Rate = rate;
    r.Width = width;
    r.Height = height;
    return r;
}

TEST(PzRounding, RatesWidthsHeights)
{
    struct RateCase {
        int32_t rate;
        bool piv;
        bool half;
        int32_t model;
        int32_t rounded;
    };
    for (const RateCase c : {RateCase{1234, false, false, 1, 1230}, RateCase{1234, true, false, 1, 1220},
                             RateCase{45, false, false, 1, 50}, RateCase{30, false, true, 1, 30},
                             RateCase{2000000, false, false, 7, 640000}, RateCase{49, false, false, 13, 50},
                             RateCase{99, true, false, 1, 100}, RateCase{60, true, true, 1, 60},
                             RateCase{300000, false, false, 15, 200000}, RateCase{2000000, false, false, 4, 1080000}}) {
        EXPECT_EQ(RoundModelFrameRate(c.rate, c.piv, c.half, c.model), c.rounded) << c.rate << " model " << c.model;
    }
    EXPECT_EQ(RoundWidth(700, false, false, 1), 640);
    EXPECT_EQ(RoundWidth(3000, false, false, 1), 2560);
    EXPECT_EQ(RoundWidth(3000, false, false, 4), 1280);
    EXPECT_EQ(RoundWidth(3000, true, false, 1), 1280);
    EXPECT_EQ(RoundWidth(10, false, true, 1), 128);
    EXPECT_EQ(RoundHeight(10, false, false, 9), 96);
    EXPECT_EQ(RoundHeight(1001, false, true, 1), 992);
    EXPECT_EQ(RoundHeight(2000, false, false, 11), 960);
    EXPECT_EQ(RoundHeight(1, false, true, 7), 32);
}

TEST(PzRounding, ModelNumbers)
{
    struct Case {
        const char* type;
        int32_t variant;
        int32_t model;
    };
    for (const Case c : {Case{" pz3 ", 909090, 8}, Case{"PZ3", 909090, 1}, Case{"pz1", 220000, 9},
                         Case{"pz1", 640000, 7}, Case{"pz1", 0, 1}, Case{"pz4", 210000, 11}, Case{"pz5", 210000, 12},
                         Case{"pz5", 1, 5}, Case{"pz6", 200000, 13}, Case{"pz7s", 0, 15}, Case{"bz8", 0, 1}}) {
        EXPECT_EQ(TypeTextToModelNumber(c.type, c.variant), c.model) << c.type << "/" << c.variant;
    }
    EXPECT_TRUE(IsDoubleLineModel(13));
    EXPECT_FALSE(IsDoubleLineModel(7));
}

TEST(PzRates, DataRateLimit)
{
    EXPECT_EQ(DataRateLimit(640, 480, true, 1000000000, 8), 3228);
    EXPECT_EQ(DataRateLimit(640, 480, false, 1000000000, 8), 3255);
    EXPECT_EQ(DataRateLimit(0, 480, false, 1000, 8), 0);
    EXPECT_EQ(DataRateLimit(1, 1, false, 1000, 1), 0) << "a size of no whole byte";
}

TEST(PzRates, SimpleTimingAndMaximumRate)
{
    const CalcRecParam r = SimpleRecord(1000, 640, 480);
    const LineTiming t = LineTimingSimple(r);
    EXPECT_EQ(t.LineClocks, 22);
    EXPECT_EQ(t.LineGroups, 120);
    EXPECT_EQ(t.FrameClocks, 120 * 22 + 116);
    EXPECT_EQ(t.LineNs, 275);
    EXPECT_EQ(MaxRateSimple(r), 29027); // 80 MHz / 2756 clocks
    EXPECT_EQ(r.GetRawMaxFrameRate(), 29027);
    EXPECT_EQ(r.GetMaxFrameRate(), 29020);

    CalcRecParam unrounded = r;
    unrounded.Width = 700;
    EXPECT_EQ(unrounded.GetMaxFrameRate(), 0);

    CalcRecParam limited = r;
    limited.DataRate = 100000000;
    limited.BitDepth = 8;
    EXPECT_EQ(limited.GetRawMaxFrameRate(), 325) << "the storage unit's transfer limit";

    CalcRecParam offline = r;
    offline.Clock = 0;
    EXPECT_EQ(offline.GetMaxFrameRate(), 0);
    EXPECT_EQ(GetMaxExposure(offline), 0);
    EXPECT_EQ(GetMinExposure(offline), 0);
    EXPECT_EQ(offline.GetReadoutTimeNs(), 0);
}

// The fastest rate an exposure allows: 1e9 / (exposure + 500) ns, or with
// 100 ns when that reaches 10000, below the size's own maximum and rounded;
// the storage's transfer limit takes no part.
TEST(PzRates, MaximumRateForAnExposure)
{
    const struct {
        const char* name;
        int32_t exposure;
        int32_t expected;
    } cases[] = {
        {"ShortExposureLeavesTheSizesMaximum", 1, 29020},
        {"OneMillisecond", 1000000, 990},
        {"JustBelowTenThousand", 100000, 9950},
        {"TenThousandTakesTheShortMargin", 99400, 10050},
    };
    for (const auto& c : cases) {
        CalcRecParam r = SimpleRecord(1000, 640, 480);
        r.Exposure = c.exposure;
        EXPECT_EQ(r.GetMaxFrameRateForExposure(), c.expected) << c.name;
        r.DataRate = 100000000;
        r.BitDepth = 8;
        EXPECT_EQ(r.GetMaxFrameRateForExposure(), c.expected) << c.name << " with a transfer limit";
    }
    CalcRecParam unrounded = SimpleRecord(1000, 700, 480);
    EXPECT_EQ(unrounded.GetMaxFrameRateForExposure(), 0);
    CalcRecParam offline = SimpleRecord(1000, 640, 480);
    offline.Clock = 0;
    EXPECT_EQ(offline.GetMaxFrameRateForExposure(), 0);
}

TEST(PzRates, PairRule)
{
    const CalcRecParam r = SimpleRecord(0, 0, 0);
    EXPECT_TRUE(IsPairAllowed(r, 1, 29020, "640x480"));
    EXPECT_FALSE(IsPairAllowed(r, 1, 29030, "640x480")) << "above the maximum";
    EXPECT_FALSE(IsPairAllowed(r, 1, 1005, "640x480")) << "not a rounded rate";
    EXPECT_FALSE(IsPairAllowed(r, 1, 1000, "700x480"));
    // At 40 MHz the timing model reaches only 476,190 fps at 320x16.
    CalcRecParam slow = r;
    slow.Clock = 40000000;
    EXPECT_TRUE(IsPairAllowed(slow, 7, 909090, "320x16")) << "the fastest setting of models 7 and 8";
    EXPECT_FALSE(IsPairAllowed(slow, 1, 909090, "320x16"));
    EXPECT_TRUE(IsPairAllowed(r, 1, 909090, "320x16"));
}

TEST(PzRates, LineTimingOfEachReadoutVariant)
{
    struct Case {
        const char* name;
        int32_t mode;
        int32_t model;
        int32_t width;
        int32_t height;
        bool ext;
        bool sensitive;
        int32_t lineClocks;
        int32_t frameClocks;
        int32_t rate;
    };
    const Case cases[] = {
        {"MidVga", 10, 1, 640, 480, false, false, 23, 2825, 28318},
        {"MidBelow7KeepsMargin", 5, 1, 640, 480, false, false, 23, 2825, 28315},
        {"MidStandardSync", 10, 1, 1280, 480, true, false, 43, 5873, 13621},
        {"MidDoubleLine", 10, 13, 1024, 1024, false, false, 70, 18052, 4431},
        {"WideVga", 20, 1, 640, 480, false, false, 23, 2835, 28218},
        {"WideFull", 20, 1, 2560, 1920, false, false, 83, 39955, 2002},
        {"WideSmallest", 20, 1, 320, 8, false, false, 12, 60, 1333333},
        {"WideTallSensitive", 20, 15, 640, 480, false, true, 46, 5727, 13968},
    };
    for (const Case& c : cases) {
        CalcRecParam r = SimpleRecord(1000, c.width, c.height);
        r.ReadoutMode = c.mode;
        r.Model = c.model;
        r.DoubleLine = IsDoubleLineModel(c.model);
        r.ExtMode = c.ext;
        r.Sensitive = c.sensitive;
        LineTiming t;
        ASSERT_TRUE(ComputeLineTiming(r, &t));
        EXPECT_EQ(t.LineClocks, c.lineClocks) << c.name;
        EXPECT_EQ(t.FrameClocks, c.frameClocks) << c.name;
        EXPECT_EQ(MaxRateByMode(r), c.rate) << c.name;
    }
    EXPECT_FALSE(ComputeLineTiming(SimpleRecord(1, 640, 480), nullptr));
}

TEST(PzRates, ModeVariantsGiveMonotonicRates)
{
    for (int32_t mode : {0, 5, 10, 20}) {
        CalcRecParam r = SimpleRecord(1000, 640, 480);
        r.ReadoutMode = mode;
        const int32_t big = r.GetRawMaxFrameRate();
        r.Height = 240;
        const int32_t small = r.GetRawMaxFrameRate();
        EXPECT_GT(big, 0) << mode;
        EXPECT_GT(small, big) << "fewer lines are faster, mode " << mode;
    }
}

TEST(PzExposure, Limits)
{
    EXPECT_EQ(MaxExposureSimple(1000, 80000000, false), 999500);
    EXPECT_EQ(MaxExposureSimple(20000, 80000000, false), 49900);
    EXPECT_EQ(MaxExposureSimple(1000, 0, false), 0);
    EXPECT_EQ(MinExposureSimple(1000, 640, 80000000, false), 1500);
    EXPECT_EQ(MinExposureSimple(1000, 2560, 80000000, false), 1500);
    const int32_t narrow = MinExposureSimple(1000, 320, 80000000, false);
    EXPECT_GE(narrow, 500);
    EXPECT_LE(narrow, 1000);

    CalcRecParam r = SimpleRecord(10, 640, 480);
    EXPECT_EQ(GetMaxExposure(r), 10000000) << "capped unless half rate";
    r.HalfRateMode = 1;
    EXPECT_GT(GetMaxExposure(r), 10000000);
    CalcRecParam fastest = SimpleRecord(909090, 320, 16);
    fastest.Model = 7;
    EXPECT_EQ(GetMaxExposure(fastest), 1025);
    CalcRecParam model15 = SimpleRecord(1000, 640, 480);
    model15.Model = 15;
    EXPECT_GE(GetMinExposure(model15), 1100);
    EXPECT_EQ(MinExposureByModel(13), 400);
    EXPECT_EQ(MinExposureByModel(12), 300);
}

TEST(PzExposure, PairedTimingAndModeLimits)
{
    CalcRecParam piv = SimpleRecord(2000, 640, 480);
    piv.ReadoutMode = 20;
    piv.PivMode = 1;
    EXPECT_EQ(GetMinExposureNoModel(piv), 625);
    EXPECT_EQ(MaxRatePaired(piv, 625), 27434);
    EXPECT_EQ(piv.GetMaxFrameRate(), 27420) << "paired rates step by 20";
    EXPECT_EQ(MaxExposurePaired(piv), 927725);
    EXPECT_EQ(GetMaxExposure(piv), 499500) << "the smaller of the paired and the mode limit";

    CalcRecParam ext = SimpleRecord(1000, 640, 480);
    ext.ReadoutMode = 10;
    ext.ExtMode = 1;
    EXPECT_EQ(MaxExposureByMode(ext), 998139);
}

TEST(PzSizeSearch, WidthHeightAndFit)
{
    CalcRecParam r = SimpleRecord(29020, 640, 480);
    EXPECT_EQ(FindMaxWidthLinear(r), FindMaxWidth(r));
    EXPECT_GE(FindMaxWidth(r), 640);
    EXPECT_EQ(FindMaxHeightLinear(r), FindMaxHeight(r));
    EXPECT_GE(FindMaxHeight(r), 480);

    CalcRecParam tooFast = SimpleRecord(1300000, 640, 480);
    EXPECT_EQ(FindMaxWidthLinear(tooFast), 0);
    EXPECT_EQ(FindMaxWidth(tooFast), 0);
    CalcRecParam notRounded = SimpleRecord(1005, 640, 480);
    EXPECT_EQ(FindMaxWidth(notRounded), 0);

    CalcRecParam fits = SimpleRecord(1000, 640, 480);
    EXPECT_EQ(FitSizeToRate(fits), 0);
    EXPECT_EQ(fits.Width, 640);

    CalcRecParam wide = SimpleRecord(29020, 1280, 480);
    EXPECT_EQ(FitSizeToRate(wide), 1);
    EXPECT_GT(wide.Width, 0);
    EXPECT_LE(wide.Width, 1280);
    EXPECT_GE(wide.GetMaxFrameRate(), 29020);

    CalcRecParam odd = SimpleRecord(1005, 640, 480);
    EXPECT_EQ(FitSizeToRate(odd), 1);
    EXPECT_EQ(odd.Width, 0);
    EXPECT_EQ(odd.Height, 0);
}

TEST(PzCalculator, BuiltFromTheDocument)
{
    FakeCameraDoc doc;
    doc.sarnV5 = true;
    doc.pz1 = true;
    doc.bz8 = true;
    doc.pzSeries = true;
    doc.capabilities[5] = 20;
    doc.sensorClock = 80000000;
    doc.variant = 640000;
    doc.offsetClocks = 12;
    doc.readoutValid = true;
    doc.texts = {{"type", "pz3"},      {"readoutArea", "ALL"}, {"bitDepth", "12"},   {"sbkor", "ON"},
                 {"sbkorRate", "5000"}, {"sensitivity", "SENSITIVE"}, {"straddling", "ON"}, {"version", "1.10"},
                 {"est", "OFF"},       {"ae", "ON FULL"}};
    const CPzCalcFszParam calc(doc);
    EXPECT_EQ(calc.ReadoutMode, 20);
    EXPECT_EQ(calc.Model, 8);
    EXPECT_EQ(calc.HorizontalFlag, 1);
    EXPECT_EQ(calc.AllFlag, 1);
    EXPECT_EQ(calc.PivMode, 1);
    EXPECT_EQ(calc.ExtMode, 0) << "straddling is not standard sync";
    EXPECT_EQ(calc.Clock, 80000000);
    EXPECT_EQ(calc.OffsetClocks, 12);
    EXPECT_EQ(calc.DataRate, 5000);
    EXPECT_EQ(calc.BitDepth, 12);
    EXPECT_EQ(calc.Sensitive, 1);

    const CPzCalcFszParam overridden(doc, CRoundFszPrm(0, 1, 1, 8));
    EXPECT_EQ(overridden.PivMode, 0);
    EXPECT_EQ(overridden.ExtMode, 1);
    EXPECT_EQ(overridden.TrigSyncMode, 1);
    EXPECT_EQ(overridden.BitDepth, 8);

    FakeCameraDoc offline;
    const CPzCalcFszParam empty(offline);
    EXPECT_EQ(empty.ReadoutMode, -1);
    EXPECT_EQ(empty.Clock, 0);
    EXPECT_EQ(empty.GetMaxFrameRate(), 0);
}

} // namespace
