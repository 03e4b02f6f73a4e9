// A camera's image-size table: entries, rate and size lists, nearest entries
// and the per-mode filters.

#include "camparam/CIFSZDataManeger.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

CIFSZData Entry(int32_t index, int32_t rate, int32_t width, int32_t height, const char* marker = "")
{
    return CIFSZData(std::to_string(index) + " " + std::to_string(rate) + " " + std::to_string(rate) + marker + " " +
                     std::to_string(width) + "x" + std::to_string(height) + marker + " 0 " + std::to_string(height) +
                     " " + std::to_string(width) + " 0");
}

TEST(ImageSizeEntry, ParsesEightFields)
{
    const CIFSZData e("1 1000 1000 640x480 0 480 640 0");
    EXPECT_TRUE(e.IsParsed());
    EXPECT_EQ(e.Index, 1);
    EXPECT_EQ(e.Rate, 1000);
    EXPECT_EQ(e.RateText, "1000");
    EXPECT_EQ(e.SizeText, "640x480");
    EXPECT_EQ(e.Height, 480);
    EXPECT_EQ(e.Width, 640);
    EXPECT_EQ(e.ToString(), "1 1000 1000 640x480 0 480 640 0");

    for (const char* bad : {"1 1000 1000 640x480 0 480 640", "1 1000 1000 640x480 0  480 640 0", ""}) {
        const CIFSZData refused(bad);
        EXPECT_FALSE(refused.IsParsed()) << bad;
        EXPECT_EQ(refused.Index, -1) << bad;
        EXPECT_EQ(refused.Rate, 0) << bad;
    }
    EXPECT_TRUE(CIFSZData("1 1000 1000 640x480 0 480 640 0 ").IsParsed()) << "a trailing blank adds no field";

    CIFSZData copy;
    copy = e;
    EXPECT_TRUE(copy.IsSame(e));
    copy.Extra2 = 5;
    EXPECT_TRUE(copy.IsDifferent(e));
}

TEST(ImageSizeEntry, OrderByTextIsByteWise)
{
    const struct {
        const char* name;
        CIFSZData a;
        CIFSZData b;
        bool less;
    } cases[] = {
        {"IndexTenBeforeNine", Entry(10, 1000, 640, 480), Entry(9, 1000, 640, 480), true},
        {"NineAfterTen", Entry(9, 1000, 640, 480), Entry(10, 1000, 640, 480), false},
        {"SameTextIsNotLess", Entry(1, 1000, 640, 480), Entry(1, 1000, 640, 480), false},
        {"MarkedRateAfterPlain", Entry(1, 1000, 640, 480, "*"), Entry(1, 1000, 640, 480), false},
        {"SmallerWidthDigitFirst", Entry(1, 1000, 1280, 480), Entry(1, 1000, 640, 480), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CIFSZData::IsLessByText(c.a, c.b), c.less) << c.name;
}

TEST(ImageSizeTable, AddReplacesByIndexWithinOneRate)
{
    CIFSZDataManeger m;
    m.Add(Entry(1, 1000, 640, 480), false);
    m.Add(Entry(1, 1000, 320, 240), false);
    m.Add(Entry(1, 2000, 320, 240), false);
    EXPECT_EQ(m.GetCount(), 2);
    CIFSZData first;
    ASSERT_TRUE(m.GetEntry(0, first));
    EXPECT_EQ(first.SizeText, "640x480") << "the flat list keeps the first values";
    Texts sizes;
    m.GetSizeTextsForRate(1000, sizes);
    EXPECT_EQ(sizes, Texts{"320x240"}) << "the group holds the later values";
    EXPECT_FALSE(m.GetEntry(2, first));
    EXPECT_FALSE(m.GetSizeTextsForRate(500, sizes));

    std::vector<int32_t> rates;
    m.GetRateSequence(rates);
    EXPECT_EQ(rates, std::vector<int32_t>{2000}) << "the first entry is not looked at";
    std::vector<CIFSZData> ofRate;
    m.GetEntriesOfRate(2000, ofRate);
    EXPECT_EQ(ofRate.size(), 1u);
}

TEST(ImageSizeTable, FindSize)
{
    CIFSZDataManeger m;
    m.Add(Entry(0, 1000, 640, 480), false);
    m.Add(Entry(3, 1000, 640, 480), false);
    m.Add(Entry(1, 1000, 320, 240), false);
    EXPECT_EQ(m.FindSize(1000, "640x480"), 3) << "index 0 is never returned";
    EXPECT_EQ(m.FindSize(1000, "640x480*"), 0);
    EXPECT_EQ(m.FindSize(1000, "320x240"), 1);
    EXPECT_EQ(m.FindSize(500, "640x480"), 0);
}

TEST(ImageSizeTable, RateListsHalvedAndCustom)
{
    CIFSZDataManeger m;
    m.Add(Entry(1, 1000, 640, 480), false);
    m.Add(Entry(2, 1001, 320, 240), false);
    m.Add(Entry(3, 500, 320, 240, "*"), false);
    m.Add(Entry(4, 500, 640, 480), false);
    Texts rates;
    EXPECT_TRUE(m.GetRateTexts(rates, false));
    EXPECT_EQ(rates, (Texts{"500*", "500", "1000", "1001"})) << "a custom rate is followed by the listed one";
    m.GetRateTexts(rates, true);
    EXPECT_EQ(rates, (Texts{"250", "500", "500"}));

    m.GetRateTextsForSize("320x240", rates, false);
    EXPECT_EQ(rates, (Texts{"1001"}));
    m.GetRateTextsForSize("640x480", rates, true);
    EXPECT_EQ(rates, (Texts{"250", "500"}));
    Texts sizes;
    m.GetAllSizeTexts(sizes);
    EXPECT_EQ(sizes, (Texts{"320x240*", "640x480", "320x240"}));
}

TEST(ImageSizeTable, FindNearest)
{
    CIFSZDataManeger m;
    m.Add(Entry(1, 1000, 600, 480), false);
    m.Add(Entry(2, 1000, 680, 480), false);
    m.Add(Entry(3, 900, 640, 480), false);
    m.Add(Entry(4, 1100, 640, 480), false);
    EXPECT_EQ(m.FindNearest("1000", "600x480", true), 1) << "the exact pair";
    EXPECT_EQ(m.FindNearest("1000", "640x480", true), 1) << "equal distance: the narrower";
    EXPECT_EQ(m.FindNearest("1000", "640x480", false), 3) << "equal distance: the slower";
    EXPECT_EQ(m.FindNearest("1000", "1280x1024", false), -1);
    CIFSZDataManeger empty;
    EXPECT_EQ(empty.FindNearest("1000", "640x480", true), -1);
}

TEST(ImageSizeTable, PivFilters)
{
    CIFSZDataManager4PIV off(false);
    for (const CIFSZData& e : {Entry(1, 100, 640, 480), Entry(2, 99, 640, 480), Entry(3, 200, 639, 480),
                               Entry(4, 200, 640, 479), Entry(5, 99, 800, 600)})
        off.Add(e, false);
    EXPECT_TRUE(off.AcceptPair(100, "640x480"));
    EXPECT_FALSE(off.AcceptPair(99, "640x480"));
    EXPECT_FALSE(off.AcceptForSizeList(200, "639x480"));
    EXPECT_FALSE(off.AcceptForSizeList(200, "640x479"));
    EXPECT_FALSE(off.AcceptForSizeList(99, "800x600")) << "no rate of 100 or more offers it";
    EXPECT_FALSE(off.AcceptForSizeList(0, "640480")) << "a size without x";
    Texts rates;
    off.GetRateTexts(rates, false);
    EXPECT_EQ(rates, (Texts{"100"}));

    CIFSZDataManager4PIV on;
    on.Add(Entry(1, 1000, 640, 480), false);
    on.Add(Entry(2, 1001, 640, 480), false);
    on.GetRateTexts(rates, false);
    EXPECT_EQ(rates, (Texts{"1000"})) << "straddling rates are even";
}

TEST(ImageSizeTable, TriggerSyncAlignment)
{
    CIFSZDataManager4TrigSync m;
    m.SetBitDepth(10);
    EXPECT_TRUE(m.IsSizeAllowed("512x1"));
    EXPECT_FALSE(m.IsSizeAllowed("256x1"));
    EXPECT_FALSE(m.IsSizeAligned(512, 1, 0)) << "no unit for an offline camera's depth 0";
    m.SetBitDepth(8);
    EXPECT_TRUE(m.IsSizeAllowed("128x1"));
    m.Add(Entry(1, 1000, 64, 1), false);
    m.Add(Entry(2, 2000, 128, 1), false);
    Texts rates;
    m.GetRateTexts(rates, false);
    EXPECT_EQ(rates, (Texts{"2000"}));
}

TEST(ImageSizeTable, PzPairRuleAndModeAlignment)
{
    CPzCalcFszParam calc;
    calc.Clock = 80000000;
    calc.Model = 1;
    CPZIFSZDatMan m(calc, 1);
    m.Add(Entry(1, 29020, 640, 480), false);
    m.Add(Entry(2, 29030, 640, 480), false);
    m.Add(Entry(3, 1000, 640, 480), false);
    Texts rates;
    m.GetRateTextsForSize("640x480", rates, false);
    EXPECT_EQ(rates, (Texts{"1000", "29020"}));
    EXPECT_EQ(m.FindSize(1000, "640x480"), 3);
    CPZIFSZDatMan withOne(calc, 1);
    withOne.Add(Entry(1, 1000, 640, 480), false);
    EXPECT_EQ(withOne.FindSize(1000, "640x480"), 0) << "index 1 is never returned by the PZ tables";

    CPZIFSZDatManTrigSync sync(calc, 1);
    sync.SetBitDepth(8);
    EXPECT_TRUE(sync.IsSizeAlignedForMode(64, 8));
    EXPECT_FALSE(sync.IsSizeAlignedForMode(64, 4));
    sync.SetModeText("ON");
    EXPECT_FALSE(sync.IsSizeAlignedForMode(64, 8));
    EXPECT_TRUE(sync.IsSizeAlignedForMode(64, 64));
    sync.SetBitDepth(0);
    EXPECT_FALSE(sync.IsSizeAlignedForMode(64, 64));
}

} // namespace
