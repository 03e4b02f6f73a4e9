// The frames of each block that a scene's download saves, from the
// application's download range or the recording's first and last position,
// over a three-block recording whose blocks have selected ranges of their own.

#include "camera/download/DownloadBlockRange.h"

#include "FakeSceneCamera.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace {

using Range = std::pair<int32_t, int32_t>;

SbiBlock Block(int16_t number, int32_t first, int32_t last, int32_t rangeStart, int32_t rangeEnd)
{
    SbiBlock block;
    block.number = number;
    block.first = first;
    block.last = last;
    block.rangeStart = rangeStart;
    block.rangeStartSet = 1;
    block.rangeEnd = rangeEnd;
    block.rangeEndSet = 1;
    return block;
}

struct Case {
    const char* name;
    const char* begin; // "" switches the range's start off: the first position
    const char* end;   // likewise the last position
    BlockFrame first;
    BlockFrame last;
    std::array<Range, 3> blocks;
};

class DownloadBlockRangeTest : public ::testing::TestWithParam<Case> {};

TEST_P(DownloadBlockRangeTest, RangeOfEachBlock)
{
    const Case& c = GetParam();
    FakeSceneCamera camera;
    camera.firstFrame = c.first;
    camera.lastFrame = c.last;
    SceneParam scene;
    scene.m_pDoc = &camera;
    scene.m_iRecRate = 100;
    SBILIST& list = scene.GetBlockList();
    list.mode = 2;
    list.blocks = {Block(0, 0, 999, 100, 900), Block(1, 0, 499, 10, 400), Block(2, 0, 299, 5, 250)};
    list.count = 3;
    AppSettings settings;
    settings.sarn.dloadRangeBeg = c.begin;
    settings.sarn.invalidDloadRangeBeg = *c.begin ? 0 : 1;
    settings.sarn.dloadRangeEnd = c.end;
    settings.sarn.invalidDloadRangeEnd = *c.end ? 0 : 1;
    for (int16_t b = 0; b < 3; ++b)
        EXPECT_EQ(GetDownloadBlockRange(scene, settings, b), c.blocks[static_cast<size_t>(b)]) << "block " << b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadBlockRangeTest,
    ::testing::Values(
        Case{"WholeRecording", "", "", {0, 0}, {2, 299}, {Range{0, 900}, Range{0, -1}, Range{5, 299}}},
        Case{"AcrossTwoBlocks", "", "", {1, 20}, {2, 150}, {Range{0, -1}, Range{20, 400}, Range{5, 150}}},
        Case{"InsideOneBlock", "", "", {1, 20}, {1, 30}, {Range{0, -1}, Range{20, 30}, Range{0, -1}}},
        // Times of the settings count in block 0 at the scene's rate.
        Case{"TimesOfTheSettings", "0.5", "1.25", {2, 7}, {2, 8}, {Range{50, 125}, Range{0, -1}, Range{0, -1}}},
        Case{"StartFromTheSettings", "0.5", "", {2, 7}, {2, 8}, {Range{50, 900}, Range{0, -1}, Range{5, 8}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
