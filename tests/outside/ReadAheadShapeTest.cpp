#include "outside/ReadAheadShape.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

constexpr size_t kMiB = size_t{1} << 20;

TEST(ReadAheadShape, WorkersFollowTheCoresAndFramesTheMemory)
{
    struct Case {
        unsigned cores;
        size_t frameBytes;
        size_t workers;
        size_t depth;
        const char* why;
    };
    const Case cases[] = {
        {8, 3 * kMiB, 2, 3, "many cores: two workers and the frame the player waits to show"},
        {15, 3 * kMiB, 2, 3, "more cores add no worker past the most"},
        {2, 3 * kMiB, 1, 2, "two cores: one is the caller's"},
        {1, 3 * kMiB, 1, 2, "one core"},
        {0, 3 * kMiB, 1, 2, "cores unknown"},
        {8, 64 * kMiB, 1, 1, "a frame this large: one at a time"},
        {8, 768 * kMiB, 1, 1, "larger than the whole budget: still one"},
        {8, 0, 2, 3, "size unknown"},
    };
    for (const Case& c : cases) {
        const outside::ReadAheadShape shape = outside::ShapeReadAhead(c.cores, c.frameBytes);
        EXPECT_EQ(shape.workers, c.workers) << c.why;
        EXPECT_EQ(shape.depth, c.depth) << c.why;
        EXPECT_LE(shape.workers, shape.depth) << c.why;
        EXPECT_LE(shape.depth, outside::ReadAheadShape::kMostDepth) << c.why;
    }
}

// Frames a codec decodes cost a core many times a copy: more workers, as
// the cores allow, still within the memory.
TEST(ReadAheadShape, DecodedFramesGetMoreWorkersAsTheCoresAllow)
{
    struct Case {
        unsigned cores;
        size_t frameBytes;
        size_t workers;
        size_t depth;
        const char* why;
    };
    const Case cases[] = {
        {8, 3 * kMiB, 3, 4, "eight cores: three decoders, half of the cores not the caller's"},
        {15, 3 * kMiB, 4, 5, "more cores: up to the most decoders"},
        {64, 3 * kMiB, 4, 5, "no more past the most"},
        {2, 3 * kMiB, 1, 2, "two cores: one is the caller's"},
        {8, 32 * kMiB, 3, 3, "large frames: the memory bounds the depth"},
        {8, 64 * kMiB, 1, 1, "a frame this large: one at a time"},
    };
    for (const Case& c : cases) {
        const outside::ReadAheadShape shape = outside::ShapeReadAhead(c.cores, c.frameBytes, /*decoded=*/true);
        EXPECT_EQ(shape.workers, c.workers) << c.why;
        EXPECT_EQ(shape.depth, c.depth) << c.why;
        EXPECT_LE(shape.depth, outside::ReadAheadShape::kMostDepth) << c.why;
    }
}

} // namespace
