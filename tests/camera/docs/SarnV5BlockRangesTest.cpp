// The block ranges of an SDK-v5 camera without a document: the entries
// built for a range over the block list, the correction of inverted
// entries from the camera's own ranges, the joined or per-block writes and
// the chip save range.

#include "BlockListTexts.h"

#include "camera/docs/SarnV5BlockRanges.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using camdoctest::BlockItem;
using camdoctest::BlockList;

class FakeRangePort : public SarnV5RangePort {
public:
    std::string ReadText(int32_t id) const override
    {
        const auto text = texts.find(id);
        return text == texts.end() ? std::string() : text->second;
    }
    int WriteText(int32_t chip, int32_t id, const std::string& text) override
    {
        writes.push_back((chip == -1 ? "" : std::to_string(chip) + ":") + std::to_string(id) + "=" + text);
        return refused.count(id) != 0 ? 0 : 1;
    }
    bool IsParamSupported(int32_t id) override { return joined || (id != 3521 && id != 3522); }
    const SBILIST& BlockList() const override { return list; }
    int32_t TimeFormat() const override { return 1; }

    std::map<int32_t, std::string> texts;
    std::set<int32_t> refused;
    bool joined = false;
    SBILIST list;
    std::vector<std::string> writes;
};

SbiBlock Block(int16_t number, int32_t first, int32_t last)
{
    SbiBlock block;
    block.number = number;
    block.first = first;
    block.last = last;
    return block;
}

// Three blocks: 0 to 99, 0 to 49 and 10 to 59.
SBILIST ThreeBlocks(int32_t mode)
{
    SBILIST list;
    list.mode = mode;
    list.count = 3;
    list.blocks = {Block(0, 0, 99), Block(1, 0, 49), Block(2, 10, 59)};
    return list;
}

struct EntriesCase {
    const char* name;
    int32_t mode;
    BlockFrame start;
    BlockFrame end;
    std::vector<BlockRange> entries;
};

TEST(SarnV5BlockRanges, EntriesBetweenCoverTheBlocksOfTheRange)
{
    const EntriesCase cases[] = {
        {"inside one block", 0, {0, 5}, {0, 20}, {{0, 5, 20}, {1, 0, -1}, {2, 0, -1}}},
        {"over three blocks", 0, {0, 50}, {2, 30}, {{0, 50, 99}, {1, 0, 49}, {2, 10, 30}}},
        {"last block only", 0, {2, 12}, {2, 12}, {{0, 0, -1}, {1, 0, -1}, {2, 12, 12}}},
        {"start after end", 0, {2, 20}, {0, 10}, {{0, 0, 10}, {1, 0, -1}, {2, 20, 59}}},
        {"no block of the list", 0, {5, 0}, {6, 3}, {{0, 0, -1}, {1, 0, -1}, {2, 0, -1}}},
        // Burst frame numbers run over every valid block: 100 + 50 frames
        // come before block 2.
        {"burst over blocks", 1, {0, 98}, {0, 155}, {{0, 98, 99}, {1, 0, 49}, {2, 10, 15}}},
    };
    for (const EntriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SarnV5BlockRanges::EntriesBetween(ThreeBlocks(c.mode), c.start, c.end), c.entries);
    }
}

TEST(SarnV5BlockRanges, SameFramesAreCutToEachBlock)
{
    // A block that holds none of the frames gets an inverted entry, which
    // the send then corrects.
    EXPECT_EQ(SarnV5BlockRanges::SameFrameEntries(ThreeBlocks(0), 5, 70),
              (std::vector<BlockRange>{{0, 5, 70}, {1, 5, 49}, {2, 10, 59}}));
    EXPECT_EQ(SarnV5BlockRanges::SameFrameEntries(ThreeBlocks(0), 60, 80),
              (std::vector<BlockRange>{{0, 60, 80}, {1, 60, 49}, {2, 60, 59}}));
}

TEST(SarnV5BlockRanges, InvertedEntriesTakeTheCamerasOwnRange)
{
    FakeRangePort port;
    port.texts[3516] = BlockList({BlockItem(0, "3.9"), BlockItem(1, "4.8")});
    const SarnV5BlockRanges ranges(port);
    // The empty range is never corrected; a block past the camera's list
    // becomes the empty range.
    const std::vector<BlockRange> entries{{0, 7, 2}, {1, 0, -1}, {2, 9, 1}, {3, 5, 6}};
    EXPECT_EQ(ranges.CorrectedTexts(entries, 3516),
              (std::vector<std::string>{"0 3 9", "1 0 -1", "2 0 -1", "3 5 6"}));

    port.list = ThreeBlocks(0);
    port.texts[3515] = BlockList({BlockItem(0, "0.99"), BlockItem(1, "1.2")});
    EXPECT_EQ(ranges.PlayEntries({1, 30}, {1, 20}, true), (std::vector<std::string>{"0 0 -1", "1 1 2", "2 0 -1"}));
    EXPECT_EQ(ranges.PlayEntries({1, 30}, {1, 20}, false),
              (std::vector<std::string>{"0 0 -1", "1 30 20", "2 0 -1"}));
}

struct WriteCase {
    const char* name;
    bool joined;
    int32_t chip;
    std::set<int32_t> refused;
    int playAnswer;
    int saveAnswer;
    std::vector<std::string> writes;
};

TEST(SarnV5BlockRanges, JoinedOnANewerControlElseEveryBlockAttempted)
{
    const WriteCase cases[] = {
        {"joined", true, -1, {}, 1, 1, {"3521=0 0 9,1 5 40", "3522=0 0 9,1 5 40"}},
        {"joined to a chip", true, 2, {}, 1, 1, {"2:3521=0 0 9,1 5 40", "3522=0 0 9,1 5 40"}},
        {"per block", false, 2, {}, 1, 1, {"3012=0 0 9", "3012=1 5 40", "3047=0 0 9", "3047=1 5 40"}},
        {"refused blocks", false, -1, {3012, 3047}, 0, 0,
         {"3012=0 0 9", "3012=1 5 40", "3047=0 0 9", "3047=1 5 40"}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRangePort port;
        port.joined = c.joined;
        port.refused = c.refused;
        SarnV5BlockRanges ranges(port);
        std::vector<std::string> play{"0 0 9", "1 5 40"};
        EXPECT_EQ(ranges.WritePlayRanges(play, c.chip), c.playAnswer);
        EXPECT_TRUE(play.empty());
        std::vector<std::string> save{"0 0 9", "1 5 40"};
        EXPECT_EQ(ranges.WriteSaveRanges(save), c.saveAnswer);
        EXPECT_EQ(port.writes, c.writes);
    }
    FakeRangePort port;
    SarnV5BlockRanges ranges(port);
    std::vector<std::string> none;
    EXPECT_EQ(ranges.WritePlayRanges(none, -1), 0) << "no play range is a failure";
    EXPECT_TRUE(port.writes.empty());
}

TEST(SarnV5BlockRanges, ChipSaveRangeGoesWhereTheCameraKeepsIt)
{
    FakeRangePort port;
    port.joined = true;
    port.list = ThreeBlocks(0);
    SarnV5BlockRanges ranges(port);
    // Without chip ranges: the chip's play ranges, an inverted entry taking
    // the recorded range.
    port.texts[3515] = BlockList({BlockItem(0, "0.99"), BlockItem(1, "0.49"), BlockItem(2, "10.59")});
    EXPECT_TRUE(ranges.WriteChipSaveRange({1, 40}, {1, 30}, 3));
    EXPECT_EQ(port.writes, std::vector<std::string>{"3:3521=0 0 -1,1 0 49,2 0 -1"});

    // With chip ranges the whole list goes to them as it was asked.
    port.writes.clear();
    port.texts[1573] = " /1/0 0 5/ ";
    EXPECT_TRUE(ranges.WriteChipSaveRange({1, 40}, {1, 30}, 3));
    EXPECT_EQ(port.writes, std::vector<std::string>{"1573=3/0 0 -1/1 40 30/2 0 -1"});

    port.refused = {1573};
    EXPECT_FALSE(ranges.WriteChipSaveRange({0, 1}, {0, 2}, 3)) << "a refused write fails";
}

TEST(SarnV5BlockRanges, RecordedRangePrefersTheChipRanges)
{
    FakeRangePort port;
    SarnV5BlockRanges ranges(port);
    BlockFrame first(7, 7);
    BlockFrame last(7, 7);
    port.texts[3515] = "0";
    EXPECT_FALSE(ranges.RecordedRange(first, last)) << "no recording";
    EXPECT_EQ(first, BlockFrame(7, 7));

    port.texts[3515] = BlockList({BlockItem(0, "10.250"), BlockItem(1, "0.99")});
    EXPECT_TRUE(ranges.RecordedRange(first, last));
    EXPECT_EQ(first, BlockFrame(0, 10));
    EXPECT_EQ(last, BlockFrame(1, 99));

    port.texts[1573] = "2/0 3 8/1 0 -1";
    EXPECT_TRUE(ranges.RecordedRange(first, last));
    EXPECT_EQ(first, BlockFrame(0, 3));
    EXPECT_EQ(last, BlockFrame(0, 8));

    bool present = true;
    port.texts[1573] = " // ";
    EXPECT_TRUE(ranges.ReadChipRanges(present).empty());
    EXPECT_FALSE(present) << "blanks and slashes hold no chip ranges";

    port.list.mode = 1;
    EXPECT_EQ(ranges.InListMode({3, 4}), BlockFrame(0, 4)) << "a burst numbers no blocks";
}

} // namespace
