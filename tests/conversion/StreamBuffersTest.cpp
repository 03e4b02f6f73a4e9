// The buffers encoded frames travel in: one given back comes back empty, so
// no frame carries an earlier frame's bytes, and with its room; and no more
// than the bound wait, so a run that once held many frames keeps no more.

#include "conversion/StreamBuffers.h"

#include <gtest/gtest.h>

namespace {

using conversion::StreamBuffers;

TEST(StreamBuffers, ComeBackEmptyWithTheirRoomAndNoMoreThanTheBoundWait)
{
    StreamBuffers buffers;
    EXPECT_EQ(buffers.Take().capacity(), 0u);
    std::vector<uint8_t> used(1000, 7);
    buffers.GiveBack(std::move(used));
    const std::vector<uint8_t> again = buffers.Take();
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.capacity(), 1000u);
    EXPECT_EQ(buffers.Kept(), 0u);

    // A buffer without room is not worth keeping.
    buffers.GiveBack({});
    EXPECT_EQ(buffers.Kept(), 0u);
    for (size_t i = 0; i < StreamBuffers::kKept + 5; ++i)
        buffers.GiveBack(std::vector<uint8_t>(16));
    EXPECT_EQ(buffers.Kept(), StreamBuffers::kKept);
}

} // namespace
