#include "outside/ReadAheadShape.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

constexpr size_t kMiB = size_t{1} << 20;

// Frames a codec decodes cost a core many times a copy of stored ones: more
// workers for them, as the cores allow, still within the memory.
TEST(ReadAheadShape, WorkersFollowTheCoresAndTheCodecAndFramesTheMemory)
{
    struct Case {
        unsigned cores;
        size_t frameBytes;
        bool decoded;
        size_t workers;
        size_t depth;
        const char* why;
    };
    const Case cases[] = {
        {8, 3 * kMiB, false, 2, 3, "many cores: two workers and the frame the player waits to show"},
        {15, 3 * kMiB, false, 2, 3, "more cores add no worker past the most"},
        {2, 3 * kMiB, false, 1, 2, "two cores: one is the caller's"},
        {1, 3 * kMiB, false, 1, 2, "one core"},
        {0, 3 * kMiB, false, 1, 2, "cores unknown"},
        {8, 64 * kMiB, false, 1, 1, "a frame this large: one at a time"},
        {8, 768 * kMiB, false, 1, 1, "larger than the whole budget: still one"},
        {8, 0, false, 2, 3, "size unknown"},
        {8, 3 * kMiB, true, 3, 4, "decoded, eight cores: three decoders, half of the cores not the caller's"},
        {15, 3 * kMiB, true, 4, 5, "decoded, more cores: up to the most decoders"},
        {64, 3 * kMiB, true, 4, 5, "decoded: no more past the most"},
        {2, 3 * kMiB, true, 1, 2, "decoded, two cores: one is the caller's"},
        {8, 32 * kMiB, true, 3, 3, "decoded large frames: the memory bounds the depth"},
        {8, 64 * kMiB, true, 1, 1, "decoded, a frame this large: one at a time"},
    };
    for (const Case& c : cases) {
        const outside::ReadAheadShape shape = outside::ShapeReadAhead(c.cores, c.frameBytes, c.decoded);
        EXPECT_EQ(shape.workers, c.workers) << c.why;
        EXPECT_EQ(shape.depth, c.depth) << c.why;
        EXPECT_LE(shape.workers, shape.depth) << c.why;
        EXPECT_LE(shape.depth, outside::ReadAheadShape::kMostDepth) << c.why;
    }
}

} // namespace
