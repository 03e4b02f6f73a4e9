#include "recfile/SbiList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two blocks one second apart: 0..9 and 20..29.
const char* kTwoBlocks = "2/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29";

struct ParseCase {
    const char* name;
    int32_t mode;
    const char* text;
    bool result;
    int32_t modeAfter;
    int16_t count;
    int blocks;
    int16_t firstBlock;
    int16_t lastBlock;
};

TEST(SbiList, ParseRules)
{
    const ParseCase cases[] = {
        {"empty", 1, "", false, 0, 0, 0, -1, -1},
        {"no slash", 1, "3", false, 0, -1, 0, -1, -1},
        {"zero announced", 1, "0/x", false, 0, 0, 0, -1, -1},
        {"two blocks become mode 2", 0, kTwoBlocks, true, 2, 2, 2, 0, 1},
        {"burst mode kept", 1, kTwoBlocks, true, 1, 2, 2, 0, 1},
        {"single block keeps mode", 0, "1/0 200101120000 000 000 0.9", true, 0, 1, 1, 0, 0},
        {"six parts and two dots", 0, "1/0  200101120000 000 000  123 5..9", true, 0, 1, 1, 0, 0},
        {"invalid time dropped", 0, "2/0 201301120000 000 000 0.9/1 200101120001 000 000 20.29", true, 2, 1, 1, 1, 1},
        {"all blocks invalid", 0, "2/0 200101120000 000 000 9.0/1 200101120000 000 000 5.1", true, 2, 0, 2, 0, 0},
        {"single block numbered 70", 0, "1/70 200101120000 000 000 0.9", true, 0, 1, 1, 63, 70},
        {"announces more than it has", 0, "3/0 200101120000 000 000 0.9", true, 2, 1, 1, 0, 0},
        {"four parts", 0, "1/0 200101120000 000 0.9", true, 0, 0, 0, 63, 0},
        {"no second frame number", 0, "1/0 200101120000 000 000 7", true, 0, 0, 0, 63, 0},
        {"garbage items", 0, "2/%%%/////", true, 2, 0, 0, 63, 0},
        // The count is 16-bit: larger counts are refused, not wrapped (65537 would read as 1).
        {"count just past 16 bits", 1, "32768/0 200101120000 000 000 0.9", false, 0, 0, 0, -1, -1},
        {"count wrapping to one", 1, "65537/0 200101120000 000 000 0.9", false, 0, 0, 0, -1, -1},
        {"largest 16-bit count", 1, "32767/0 200101120000 000 000 0.9", true, 1, 1, 1, 0, 0},
    };
    for (const ParseCase& c : cases) {
        SBILIST list;
        EXPECT_EQ(list.Parse(c.mode, c.text, 1), c.result) << c.name;
        EXPECT_EQ(list.mode, c.modeAfter) << c.name;
        EXPECT_EQ(list.count, c.count) << c.name;
        EXPECT_EQ(list.GetBlockCount(), c.blocks) << c.name;
        if (c.result) {
            // The search bounds stay as found when no valid block was seen;
            // an all-invalid list reports 0 and 0.
            if (c.count > 0 || c.blocks > 0) {
                EXPECT_EQ(list.firstBlock, c.firstBlock) << c.name;
                EXPECT_EQ(list.lastBlock, c.lastBlock) << c.name;
            }
        }
    }
}

TEST(SbiList, InvalidItemKeepsOrderOfTheOthers)
{
    SBILIST list(0,
                 "3/0 200101120000 000 000 0.9/1 200199120000 000 000 10.19/2 200101120002 000 000 20.29", 1);
    ASSERT_EQ(list.GetBlockCount(), 2);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(list.GetBlock(0).number, 0);
    EXPECT_EQ(list.GetBlock(1).number, 2);
    EXPECT_EQ(list.GetBlock(1).relTime.TotalNanoseconds(), 2000000000);
}

TEST(SbiList, BlockTextsReadBackIdentically)
{
    struct Case {
        const char* text;
        int32_t timeFormat;
        bool full;
    };
    const Case cases[] = {
        {"2/0 200101120000 000 000 0..9/1 200101120001 250 500 20..29", 1, false},
        {"2/0 200101120000 000 000 000 0..9/1 200101120001 250 500 125 20..29", 1, true},
        {"3/0 991231235959 999 839 -5..4/1 000101000000 000 420 10..19/2 000101000001 001 001 30..30", 0, false},
    };
    for (const Case& c : cases) {
        SBILIST list(0, c.text, c.timeFormat);
        ASSERT_TRUE(list.IsValid()) << c.text;
        const std::string printed = c.full ? list.GetBlockSummaryTextFull() : list.GetBlockSummaryText();
        EXPECT_EQ(printed, c.text);
        EXPECT_EQ(c.full ? list.GetRangeSummaryTextFull() : list.GetRangeSummaryText(), c.text);

        SBILIST again(0, printed, c.timeFormat);
        EXPECT_EQ(c.full ? again.GetBlockSummaryTextFull() : again.GetBlockSummaryText(), printed);

        const BlockRangeList ranges = ParseBlockRangeList(printed, c.timeFormat);
        ASSERT_EQ(static_cast<int>(ranges.size()), list.GetBlockCount()) << c.text;
        for (size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].block, list.GetBlock(static_cast<int>(i)).number);
            EXPECT_EQ(ranges[i].start, list.GetBlock(static_cast<int>(i)).first);
            EXPECT_EQ(ranges[i].end, list.GetBlock(static_cast<int>(i)).last);
        }
    }
}

TEST(SbiList, ListTextWritesTheFractionInTheAskedUnit)
{
    SBILIST list(0, "1/0 200101120000 001 500 0..9", 1);
    EXPECT_EQ(list.GetBlockListText(1), "1/0 200101120000 001 500 0..9");
    // 500 us are 420 counts of 1/840 ms.
    EXPECT_EQ(list.GetBlockListText(0), "1/0 200101120000 001 420 0..9");
}

TEST(SbiList, TextsEmptyWhenCountDisagreesWithBlocks)
{
    SBILIST list(0, kTwoBlocks, 1);
    list.count = 3;
    EXPECT_EQ(list.GetBlockSummaryText(), "");
    EXPECT_EQ(list.GetBlockListText(1), "");
    SbiBlock b;
    EXPECT_FALSE(list.FindBlock(0, b));
}

TEST(SbiList, RunningIndexAcrossBlocksWithGap)
{
    SBILIST list(0, kTwoBlocks, 1);
    struct IndexCase {
        int32_t index;
        int16_t block;
        int32_t frame;
        bool ok;
    };
    for (const IndexCase c : {IndexCase{0, 0, 0, true}, IndexCase{9, 0, 9, true}, IndexCase{10, 1, 20, true},
                              IndexCase{12, 1, 22, true}, IndexCase{19, 1, 29, true}, IndexCase{25, 1, 35, false},
                              IndexCase{-3, 0, -3, true}}) {
        int16_t block = -9;
        int32_t frame = -9;
        EXPECT_EQ(list.IndexToBlockFrame(c.index, block, frame), c.ok) << c.index;
        EXPECT_EQ(block, c.block) << c.index;
        EXPECT_EQ(frame, c.frame) << c.index;
    }
    struct FrameCase {
        int16_t block;
        int32_t frame;
        int32_t index;
        bool ok;
    };
    for (const FrameCase c : {FrameCase{0, 0, 0, true}, FrameCase{1, 20, 10, true}, FrameCase{1, 29, 19, true},
                              FrameCase{0, 12, 12, false}, FrameCase{1, 15, 5, false}}) {
        int32_t index = -99;
        EXPECT_EQ(list.BlockFrameToIndex(c.block, c.frame, index), c.ok) << c.block << ":" << c.frame;
        EXPECT_EQ(index, c.index) << c.block << ":" << c.frame;
    }
    int32_t untouched = -99;
    EXPECT_FALSE(list.BlockFrameToIndex(5, 0, untouched));
    EXPECT_EQ(untouched, -99);
}

TEST(SbiList, FrameTimes)
{
    EXPECT_EQ(FrameToTime(1000, 1), 0.001 + 9.999999960041972e-12);
    EXPECT_EQ(FrameToTime(1000, -1), -(0.001 + 9.999999960041972e-12));
    EXPECT_EQ(FrameToTime(1000, 0), 0.0);
    SBILIST burst(1, kTwoBlocks, 1);
    // Frame 22 of the second burst lies 1 s + 2 frames after the first trigger.
    EXPECT_NEAR(burst.FrameToTime(100, 0, 22), 1.02, 1e-9);
    EXPECT_EQ(burst.FrameToTime(100, 0, 15), 0.0);
}

TEST(SbiList, PreciseFrameTimeRoundsTheSeventhDecimalAsTheTimeTextDoes)
{
    constexpr double kNudge = 9.999999960041972e-12;
    struct Case {
        const char* name;
        int32_t rate;
        int32_t frame;
        double seconds;
    };
    const Case cases[] = {
        {"thirds round up", 3, 20, 66666667 / 1e7 + kNudge},
        {"negative thirds round up in magnitude", 3, -20, -(66666667 / 1e7 + kNudge)},
        {"two thirds", 3, 1, 3333333 / 1e7 + kNudge},
        {"half a tenth rounds up", 20000000, 1, 1 / 1e7 + kNudge},
        {"below half a tenth is zero", 25000000, 1, 0.0},
        {"exact", 1000, 1, 10000 / 1e7 + kNudge},
        {"rate zero", 0, 5, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameToTimePrecise(c.rate, c.frame), c.seconds) << c.name;

    // The value is the seven-decimal time text read back as a number.
    for (int32_t rate : {3, 7, 29, 30000, 1234567}) {
        for (int32_t frame : {1, 2, 5, 99, 1000, -7}) {
            const double text = std::stod(RelTime(rate, frame, 0).Format(9));
            const double nudged = text > 0 ? text + kNudge : text < 0 ? text - kNudge : 0.0;
            EXPECT_EQ(FrameToTimePrecise(rate, frame), nudged) << rate << " fps, frame " << frame;
        }
    }
}

// The first stored block is invalid and almost a century before the first
// valid one, so the valid blocks' offsets are near the top of what 64-bit
// nanoseconds hold: times far outside the list still go to its ends.
TEST(SbiList, TimeToFrameFarOutsideALateBurstGoesToTheEnds)
{
    SBILIST burst(1, "2/0 800101000000 000 000 9.0/1 791231000000 000 000 0.99", 1);
    ASSERT_EQ(burst.GetBlockCount(), 2);
    struct Case {
        const char* name;
        double seconds;
        int32_t frame;
    };
    const Case cases[] = {
        {"far before", -1e12, INT32_MIN},
        {"before the epoch of the list", -9e9, INT32_MIN},
        {"far after", 1e12, INT32_MAX},
        {"huge after", 1e300, INT32_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(burst.TimeToFrame(1000, c.seconds), c.frame) << c.name;
}

TEST(SbiList, TimeToFrame)
{
    SBILIST empty;
    EXPECT_EQ(empty.TimeToFrame(0, 2.9), 2);
    EXPECT_EQ(empty.TimeToFrame(0, -2.9), -2);
    EXPECT_EQ(empty.TimeToFrame(100, 0.125), 13);
    EXPECT_EQ(empty.TimeToFrame(100, -0.125), -13);

    // Burst at 10 fps: block 0 covers 0.0..0.9 s, block 1 starts at 1.0 s
    // with frame 20; the gap (0.9, 1.0) is split at its midpoint 0.95.
    SBILIST burst(1, kTwoBlocks, 1);
    struct Case {
        double seconds;
        int32_t frame;
    };
    for (const Case c : {Case{0.0, 0}, Case{0.5, 5}, Case{0.93, 9}, Case{0.95, 9}, Case{0.96, 20}, Case{1.2, 22},
                         Case{1.9, 29}, Case{2.4, 34}, Case{-0.3, -3}}) {
        EXPECT_EQ(burst.TimeToFrame(10, c.seconds), c.frame) << c.seconds;
    }
}

TEST(SbiList, FramesInTimeRangeMarkersMeanTheSelection)
{
    SBILIST list(0, "1/0 200101120000 000 000 0.99", 1);
    list.GetBlock(0).rangeStart = 10;
    list.GetBlock(0).rangeEnd = 20;
    int32_t s = 0;
    int32_t e = 0;
    EXPECT_TRUE(list.GetFramesInTimeRange(100, 0, -1073.741824, 1073.7418235, s, e));
    EXPECT_EQ(s, 10);
    EXPECT_EQ(e, 20);
    list.GetBlock(0).rangeStart = 30; // inverted selection: the whole block
    EXPECT_TRUE(list.GetFramesInTimeRange(100, 0, -1073.741824, 1073.7418235, s, e));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 99);
    EXPECT_TRUE(list.GetFramesInTimeRange(100, 0, 0.25, 0.5, s, e));
    EXPECT_EQ(s, 25);
    EXPECT_EQ(e, 50);
}

TEST(SbiList, ClipRangeAndBounds)
{
    SBILIST list(0, kTwoBlocks, 1);
    int32_t s = 7;
    int32_t e = 7;
    EXPECT_FALSE(list.ClipRange(1, 0, -1, s, e));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, -1);
    EXPECT_TRUE(list.ClipRange(1, 25, 40, s, e));
    EXPECT_EQ(s, 25);
    EXPECT_EQ(e, 29);

    BlockFrame a;
    BlockFrame b;
    EXPECT_TRUE(list.GetBlockBounds(2, a, b));
    EXPECT_EQ(a, BlockFrame(2, 20));
    EXPECT_EQ(b, BlockFrame(2, 29));
    EXPECT_FALSE(list.GetBlockBounds(0, a, b));
    EXPECT_FALSE(list.GetBlockBounds(3, a, b));
}

TEST(SbiList, RangeStartOnLastBlockBeyondItsEnd)
{
    SBILIST list(0, kTwoBlocks, 1);
    list.GetBlock(1).rangeEnd = 22;
    EXPECT_TRUE(list.SetRangeStart(0, 1, 25));
    EXPECT_EQ(list.GetBlock(1).rangeStart, 25);
    EXPECT_EQ(list.GetBlock(1).rangeEnd, 29);
    // Block 0 lies before the new start: unselected.
    EXPECT_EQ(list.GetBlock(0).rangeStart, 0);
    EXPECT_EQ(list.GetBlock(0).rangeEnd, -1);
    BlockFrame start;
    BlockFrame end;
    EXPECT_TRUE(list.GetSelectedRange(start, end));
    EXPECT_EQ(start, BlockFrame(1, 25));
    EXPECT_EQ(end, BlockFrame(1, 29));
}

class RefusingListener : public BlockRangeListener {
public:
    bool OnBlockRange(int16_t, int16_t block, int32_t, int32_t) override { return block != 0; }
    bool OnRangeStart(int16_t, int16_t, int32_t) override { return true; }
    bool OnRangeEnd(int16_t, int16_t, int32_t) override { return true; }
};

TEST(SbiList, ListenerRefusalIsReported)
{
    SBILIST list(0, kTwoBlocks, 1);
    RefusingListener refuse;
    list.listener = &refuse;
    EXPECT_FALSE(list.SetRangeStart(0, 1, 21));
    EXPECT_TRUE(list.SetRangeEnd(0, 1, 28));
}

TEST(SbiList, FrameOffsetRenumbersAndKeepsFrameZeroTime)
{
    SBILIST list(0, kTwoBlocks, 1);
    EXPECT_TRUE(list.SetBlockFrameOffset(10, 1, -20));
    const SbiBlock& b = list.GetBlock(1);
    EXPECT_EQ(b.first, 0);
    EXPECT_EQ(b.last, 9);
    EXPECT_EQ(b.rangeStart, 0);
    EXPECT_EQ(b.rangeEnd, 9);
    EXPECT_EQ(list.GetBlockFrameOffset(1), -20);
    // The picture once numbered 20 is now frame 0: its time is 2 s later.
    EXPECT_EQ(b.time.Format(2), "20/01/01 12:00:03.000000");
    SBILIST burst(1, kTwoBlocks, 1);
    EXPECT_FALSE(burst.SetBlockFrameOffset(10, 1, 5));
    EXPECT_FALSE(list.SetBlockFrameOffset(10, 7, 5));
}

TEST(SbiList, SingleBlockFromTimeText)
{
    SBILIST list(2, kTwoBlocks, 1);
    list.SetSingleBlock(0, 99, "20/01/02 03:04:05.006007", 0);
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.GetBlockCount(), 1);
    EXPECT_EQ(list.mode, 2);
    EXPECT_EQ(list.GetBlock(0).time.Format(2), "20/01/02 03:04:05.006007");

    SBILIST kept(0, kTwoBlocks, 1);
    EXPECT_THROW(kept.SetSingleBlock(0, 9, "x1", 0), std::out_of_range);
    EXPECT_EQ(kept.GetBlockCount(), 2);
    kept.SetSingleBlock(0, 9, "----/--/-- --:--:--", 0);
    EXPECT_EQ(kept.GetBlockCount(), 1);
}

TEST(SbiList, CopiesAreIndependentValues)
{
    SBILIST a(0, kTwoBlocks, 1);
    SBILIST b = a;
    b.GetBlock(0).first = 5;
    EXPECT_EQ(a.GetBlock(0).first, 0);
    a = a;
    EXPECT_EQ(a.GetBlockCount(), 2);
    SBILIST valid;
    EXPECT_EQ(SBILIST(0, "3/0 200101120000 000 000 0.9/1 200101120000 000 000 9.0/2 200101120000 000 000 5.6", 1)
                  .CopyValidBlocks(valid),
              2);
    EXPECT_EQ(valid.count, 2);
}

// Every way a list gets its blocks; each must answer a lookup by number
// with the first stored block of that number, as a plain search does.
SBILIST ParsedOutOfOrder()
{
    return SBILIST(2,
                   "4/3 200101120000 000 000 0.9/1 200101120001 000 000 10.19/3 200101120002 000 000 20.29"
                   "/0 200101120003 000 000 30.39",
                   1);
}

SBILIST Added(std::vector<int16_t> numbers)
{
    SBILIST list;
    list.mode = 2;
    for (size_t i = 0; i < numbers.size(); ++i) {
        SbiBlock b;
        b.number = numbers[i];
        b.first = static_cast<int32_t>(i * 10);
        b.last = b.first + 9;
        list.AddBlock(b);
    }
    return list;
}

TEST(SbiList, LookupByNumberFindsTheFirstStoredBlockHoweverTheListWasFilled)
{
    struct Case {
        const char* name;
        SBILIST list;
    };
    std::vector<Case> cases;
    cases.push_back({"parsed, out of order with a repeat", ParsedOutOfOrder()});
    cases.push_back({"added one by one, with gaps, a repeat and a negative", Added({5, 2, -1, 2, 40, 0})});
    {
        SBILIST refilled = ParsedOutOfOrder();
        refilled.SetSingleBlock(3, 7, "", 0);
        cases.push_back({"single block set over a parsed list", refilled});
    }
    {
        // A caller that fills the vector itself, over an indexed list, with
        // as many blocks as before but other numbers.
        SBILIST direct = Added({0, 1, 2});
        direct.blocks.clear();
        for (int16_t n : {2, 7, 1}) {
            SbiBlock b;
            b.number = n;
            b.first = n * 100;
            b.last = b.first + 5;
            direct.blocks.push_back(b);
        }
        direct.AddBlock(direct.blocks[0]);
        cases.push_back({"filled directly, then added to", direct});
    }
    {
        SBILIST source = ParsedOutOfOrder();
        SBILIST copy = source;
        source.Parse(2, kTwoBlocks, 1);
        cases.push_back({"copy of a list reparsed since", copy});
    }
    {
        SBILIST valid;
        Added({4, 4, 9}).CopyValidBlocks(valid);
        cases.push_back({"valid blocks copied", valid});
    }
    {
        // The whole 16-bit range: blocks up to the largest number.
        std::vector<int16_t> many;
        for (int n = 32767; n >= 32700; --n)
            many.push_back(static_cast<int16_t>(n));
        cases.push_back({"largest numbers", Added(many)});
    }

    for (const Case& c : cases) {
        for (int number = -3; number <= 32767; number = number < 50 ? number + 1 : number + 97) {
            const SbiBlock* expected = nullptr;
            for (const SbiBlock& b : c.list.blocks) {
                if (b.number == number) {
                    expected = &b;
                    break;
                }
            }
            SbiBlock found;
            const bool any = c.list.FindBlock(static_cast<int16_t>(number), found);
            ASSERT_EQ(any, expected != nullptr) << c.name << " number " << number;
            if (expected) {
                EXPECT_EQ(found.first, expected->first) << c.name << " number " << number;
                EXPECT_EQ(found.last, expected->last) << c.name << " number " << number;
            }
        }
        for (const SbiBlock& b : c.list.blocks) {
            SbiBlock found;
            EXPECT_TRUE(c.list.FindBlock(b.number, found)) << c.name << " number " << b.number;
        }
    }
}

TEST(SbiList, LookupsThatIgnoreTheCountStillFindTheBlock)
{
    // A count that disagrees with the stored blocks hides them from the
    // frame questions, but offsets and absolute times still reach them.
    SBILIST list = Added({0, 3, 3});
    list.count = 7;
    SbiBlock found;
    EXPECT_FALSE(list.FindBlock(3, found));
    EXPECT_TRUE(list.SetBlockFrameOffset(1000, 3, 4));
    EXPECT_EQ(list.GetBlock(1).first, 14);
    EXPECT_EQ(list.GetBlock(2).first, 20); // only the first block of the number moves
    EXPECT_FALSE(list.SetBlockFrameOffset(1000, 8, 4));
    EXPECT_EQ(list.FrameAbsTime(1000, 8, 0, 1).Format(1), AbsTime().Format(1));
}

TEST(SbiList, BlockRangeListRules)
{
    EXPECT_TRUE(ParseBlockRangeList("", 1).empty());
    EXPECT_TRUE(ParseBlockRangeList("/", 1).empty());
    EXPECT_TRUE(ParseBlockRangeList("-2/0 200101120000 000 000 0.9", 1).empty());
    // The bad time of the second item drops it; five parts read part 5 as frames.
    const BlockRangeList r =
        ParseBlockRangeList("3/0 200101120000 000 000 0.9/1 201301120000 000 000 1.2/4 200101120000 000 000 7 8 9.11", 1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (BlockRange{0, 0, 9}));

    BlockRangeList l = {{0, 0, -1}, {1, 3, 4}, {2, 5, 6}, {3, 0, -1}};
    EXPECT_EQ(l.FirstUsedBlock(), 1);
    EXPECT_EQ(l.LastUsedBlock(), 2);

    SBILIST list(0, kTwoBlocks, 1);
    list.SetRanges({{1, 22, 25}, {5, 1, 2}, {-1, 1, 2}, {0, 4, 3}});
    EXPECT_EQ(list.GetBlock(1).rangeStart, 22);
    EXPECT_EQ(list.GetBlock(0).rangeEnd, -1);
    EXPECT_EQ(list.firstBlock, 1);
    EXPECT_EQ(list.lastBlock, 1);
}

TEST(SbiList, SmallFreeHelpers)
{
    EXPECT_EQ(MapFrameBySwitch(10, 0, 5), 10);
    EXPECT_EQ(MapFrameBySwitch(-3, 4, 5), -12);
    EXPECT_EQ(MapFrameBySwitch(7, 4, 5), 13);
    EXPECT_EQ(MapFrameBySwitch(4, 4, 5), 4);
    std::string t;
    ConversionRangeLabel(0, t);
    EXPECT_EQ(t, "Conversion Range :");
    ConversionRangeLabel(2, t);
    EXPECT_EQ(t, "Conversion Range3 :");
    FileT0Label(1, t);
    EXPECT_EQ(t, "File T0 2 :");
}

} // namespace
