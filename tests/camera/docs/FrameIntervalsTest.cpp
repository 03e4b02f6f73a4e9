// Frame headers (3070) and the interval check of recorded blocks, on the
// simulated camera.

#include "SimulatedV5Camera.h"
#include "camera/docs/FrameHeader.h"
#include "platform/win/Format.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

struct Stamp {
    int ms;
    int us;
    int hundredNs;
};

// The 34 bytes a camera answers, as hex digits: both stamps at the same
// time, minute 3 and second 7 in the upper bits.
std::string HeaderText(Stamp first, Stamp second)
{
    std::vector<uint8_t> bytes(34, 0);
    const auto put = [&](size_t at, const Stamp& s) {
        const uint32_t word = 3u << 26 | 7u << 20 | uint32_t(s.ms) << 10 | uint32_t(s.us);
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(word >> (24 - 8 * i));
    };
    put(4, first);
    put(8, second);
    bytes[31] = static_cast<uint8_t>(second.hundredNs << 4 | first.hundredNs);
    std::string text;
    for (uint8_t b : bytes)
        text += win::FormatString("%02X", b);
    return text;
}

std::string At(int ms, int us = 0, int hundredNs = 0)
{
    return HeaderText({ms, us, hundredNs}, {ms, us, hundredNs});
}

TEST(FrameHeaders, ReadOnlyWhenEveryDigitIsHexAndTheyFit)
{
    struct Case {
        const char* name;
        std::string text;
        bool reads;
    } cases[] = {
        {"camera header", At(12, 345, 6), true},
        {"lower-case digits", "00000000c0b0d00a", true},
        {"blanks dropped", "00 00 00 00 c0 b0", true},
        {"only the last 79 characters", "zz" + std::string(11, ' ') + std::string(68, '0'), true},
        {"not hex", "0000zz00", false},
        {"odd digits", "000", false},
        {"too long", std::string(74, '0'), false}, // 74 + 4 digits are 39 bytes
        {"empty is zeros", "", true},
    };
    for (const Case& c : cases) {
        FrameHeaderBytes header;
        header.fill(0xAA);
        EXPECT_EQ(ParseFrameHeader(c.text, header), c.reads) << c.name;
        if (!c.reads) {
            EXPECT_EQ(header, FrameHeaderBytes{}) << c.name << ": nothing half read";
        }
    }
    FrameHeaderBytes header;
    ASSERT_TRUE(ParseFrameHeader(At(12, 345, 6), header));
    EXPECT_EQ(FrameStampNanoseconds(header, 1), 12345600);
    EXPECT_EQ(header[4] >> 2, 3) << "big-endian: the minute in the first byte";
}

TEST(FrameHeaders, IntervalWithinOneSecond)
{
    FrameHeaderBytes early;
    FrameHeaderBytes late;
    ASSERT_TRUE(ParseFrameHeader(HeaderText({0, 0, 0}, {998, 500, 3}), early));
    ASSERT_TRUE(ParseFrameHeader(HeaderText({999, 0, 1}, {0, 0, 0}), late));
    EXPECT_EQ(FrameTimeDiff(late, early), 500000u - 300u + 100u) << "later stamp 1 minus earlier stamp 2";
    ASSERT_TRUE(ParseFrameHeader(HeaderText({1, 0, 0}, {0, 0, 0}), late));
    EXPECT_EQ(FrameTimeDiff(late, early), 1000000000u - 998500300u + 1000000u) << "past a second";
}

struct TimedDoc : CSarnV5Doc {
    bool IsPlayParam3074On() override { return true; }
};

struct Intervals : testing::Test {
    Intervals()
    {
        doc.SetNodeNumber(1);
        doc.SetWaitContext(sim.Context());
        doc.SetControl(&sim.control);
        sim.camera->SetText(3060, "ON");
        for (int16_t n : {0, 1, 2, 3}) {
            SbiBlock block;
            block.number = n;
            block.first = n == 1 ? 11 : 0;
            block.last = 100;
            list.blocks.push_back(block);
        }
        list.count = 4;
        // Block 0 at 0, 1, 3 ms: the second interval is the longer.
        Headers(0, 0, {At(0), At(1), At(3)});
        // Block 1 from the odd frame 11 with the same intervals.
        Headers(1, 11, {At(0), At(1), At(3)});
        // Block 2's middle header is not hex; block 3 has none.
        Headers(2, 0, {At(0), "00 1G 00", At(3)});
    }
    void Headers(int block, int first, std::vector<std::string> texts)
    {
        for (int k = 0; k < 3; ++k)
            sim.camera->SetFrameHeader(1, block, first + k, texts[k]);
    }
    SimulatedV5Camera sim;
    TimedDoc doc;
    SBILIST list;
};

TEST_F(Intervals, LongerIntervalAfterTheEvenFramePerBlock)
{
    EXPECT_EQ(doc.CheckBlockFrameIntervals(1, list), 0) << "block 0's flag";
    std::vector<int32_t> flags;
    for (const SbiBlock& block : list.blocks)
        flags.push_back(block.reserved);
    EXPECT_EQ(flags, (std::vector<int32_t>{0, 1, 2, 2})) << "a header that does not read leaves its block unknown";
    const std::vector<std::string> writes = sim.camera->Writes();
    EXPECT_EQ(writes.front(), "3070=1 0 0");
    EXPECT_EQ(writes[3], "3070=1 1 11");
}

TEST_F(Intervals, NoCheckWithoutTimeStamps)
{
    sim.camera->SetText(3060, "OFF");
    list.blocks[0].reserved = 0;
    EXPECT_EQ(doc.CheckBlockFrameIntervals(1, list), 2);
    EXPECT_EQ(list.blocks[0].reserved, 2);
    EXPECT_TRUE(sim.camera->Writes().empty());
    EXPECT_EQ(sim.doc.CheckBlockFrameIntervals(1, list), 2) << "a camera without 3074";
}

// The check on the current segment's own list needs no time-stamp settings.
TEST_F(Intervals, TheCurrentSegmentsListIsCheckedWhateverTheSettings)
{
    sim.camera->SetText(3060, "OFF");
    sim.doc.SetStatusText("READY");
    sim.camera->SetText(3500, "1");
    *sim.doc.GetBlockListPtr() = list;
    sim.doc.CheckCurrentSegmentIntervals();
    std::vector<int32_t> flags;
    for (const SbiBlock& block : sim.doc.GetBlockList().blocks)
        flags.push_back(block.reserved);
    EXPECT_EQ(flags, (std::vector<int32_t>{0, 1, 2, 2}));
}

TEST_F(Intervals, ABlockZeroWithoutHeadersAnswersUnknown)
{
    std::swap(list.blocks[0], list.blocks[3]);
    EXPECT_EQ(doc.CheckBlockFrameIntervals(1, list), 2);
    EXPECT_EQ(list.blocks[2].reserved, 2);
    EXPECT_EQ(list.blocks[1].reserved, 1);
}

} // namespace
