#pragma once

// A frame position of a recording: the block it lies in, then the frame
// number. Positions order by block first, so a position in a later block is
// always "after" one in an earlier block whatever the frame numbers are.

#include <compare>
#include <cstdint>

struct BlockFrame {
    int16_t block = 0;
    int32_t frame = 0;

    constexpr BlockFrame() = default;
    constexpr BlockFrame(int16_t b, int32_t f) : block(b), frame(f) {}

    friend constexpr bool operator==(const BlockFrame&, const BlockFrame&) = default;
    friend constexpr std::strong_ordering operator<=>(const BlockFrame& a, const BlockFrame& b)
    {
        if (auto c = a.block <=> b.block; c != 0)
            return c;
        return a.frame <=> b.frame;
    }
};
