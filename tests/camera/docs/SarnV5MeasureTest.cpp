// The measured frame rate of a stretch of recording, on the simulated
// camera.

#include "SimulatedV5Camera.h"
#include "platform/win/Format.h"
#include "recfile/SbiList.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

// A camera's header text with both stamps at minute 3, the given second and
// millisecond.
std::string HeaderAt(int second, int ms)
{
    std::vector<uint8_t> bytes(34, 0);
    const uint32_t word = 3u << 26 | uint32_t(second) << 20 | uint32_t(ms) << 10;
    for (size_t at : {size_t(4), size_t(8)}) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(word >> (24 - 8 * i));
    }
    std::string text;
    for (uint8_t b : bytes)
        text += win::FormatString("%02X", b);
    return text;
}

SBILIST Blocks(std::initializer_list<std::pair<int32_t, int32_t>> ranges)
{
    SBILIST list;
    list.mode = 2;
    int16_t number = 0;
    for (const auto& [first, last] : ranges) {
        SbiBlock block;
        block.number = number++;
        block.first = first;
        block.last = last;
        list.blocks.push_back(block);
    }
    list.count = number;
    return list;
}

TEST(MeasureFrameRate, FramesOverTheStampedTimeOfEachBlock)
{
    struct Header {
        int block;
        int frame;
        std::string text;
    };
    const struct {
        const char* name;
        SBILIST list;
        std::vector<Header> headers;
        BlockFrame start;
        BlockFrame end;
        double rate;
    } rows[] = {
        {"one block", Blocks({{0, 100}}), {{0, 0, HeaderAt(7, 0)}, {0, 100, HeaderAt(7, 500)}}, {0, 0}, {0, 100}, 200},
        {"part of a block", Blocks({{0, 100}}), {{0, 20, HeaderAt(7, 0)}, {0, 70, HeaderAt(7, 250)}}, {0, 20},
         {0, 70}, 200},
        {"over a second's turn", Blocks({{0, 100}}), {{0, 0, HeaderAt(7, 900)}, {0, 100, HeaderAt(8, 400)}}, {0, 0},
         {0, 100}, 200},
        {"two blocks", Blocks({{0, 99}, {0, 49}}),
         {{0, 10, HeaderAt(7, 0)}, {0, 99, HeaderAt(7, 89)}, {1, 0, HeaderAt(9, 0)}, {1, 40, HeaderAt(9, 40)}},
         {0, 10}, {1, 40}, 1000},
        {"a block without headers adds frames only", Blocks({{0, 99}, {0, 49}}),
         {{0, 0, HeaderAt(7, 0)}, {0, 99, HeaderAt(7, 99)}}, {0, 0}, {1, 49}, 148 / 0.099},
        {"impossible time fields add no time", Blocks({{0, 99}, {0, 49}}),
         {{0, 0, HeaderAt(7, 0)}, {0, 99, HeaderAt(7, 99)}, {1, 0, HeaderAt(9, 1000)}, {1, 49, HeaderAt(9, 1023)}},
         {0, 0}, {1, 49}, 148 / 0.099},
        {"no header anywhere", Blocks({{0, 100}}), {}, {0, 0}, {0, 100}, 0},
        {"start outside its block", Blocks({{10, 100}}), {{0, 5, HeaderAt(7, 0)}, {0, 100, HeaderAt(7, 500)}},
         {0, 5}, {0, 100}, 0},
        {"end past its block", Blocks({{0, 100}}), {{0, 0, HeaderAt(7, 0)}, {0, 101, HeaderAt(7, 500)}}, {0, 0},
         {0, 101}, 0},
        {"no such block", Blocks({{0, 100}}), {}, {0, 0}, {1, 10}, 0},
    };
    for (const auto& row : rows) {
        SimulatedV5Camera sim;
        sim.doc.SetBlockList(row.list);
        for (const Header& h : row.headers)
            sim.camera->SetFrameHeader(2, h.block, h.frame, h.text);
        EXPECT_NEAR(sim.doc.MeasureFrameRate(2, row.start, row.end), row.rate, 1e-6) << row.name;
    }
}

TEST(MeasureFrameRate, NothingWithoutPlayData)
{
    SimulatedV5Camera sim;
    sim.doc.SetBlockList(Blocks({{0, 100}}));
    sim.camera->SetFrameHeader(2, 0, 0, HeaderAt(7, 0));
    sim.camera->SetFrameHeader(2, 0, 100, HeaderAt(7, 500));
    sim.camera->SetText(3501, "1");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.MeasureFrameRate(2, {0, 0}, {0, 100}), 0);
    EXPECT_TRUE(sim.camera->Writes().empty()) << "no header asked for";
}

} // namespace
