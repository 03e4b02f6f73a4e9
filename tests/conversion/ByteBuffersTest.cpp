// Kept byte buffers: one given back comes back with its room, emptied where
// its bytes must not reach the next use (an encoded frame's stream) and as
// it was where the next use overwrites them (a packed frame read again);
// a buffer without room is never kept, and no more than the bound wait, so
// a run that once held many frames keeps no more.

#include "conversion/ByteBuffers.h"

#include <gtest/gtest.h>

namespace {

using conversion::ByteBuffers;

TEST(ByteBuffers, ComeBackWithTheirRoomAndNoMoreThanTheBoundWait)
{
    const struct {
        ByteBuffers::Kept kept;
        size_t sizeBack;
    } cases[] = {
        {ByteBuffers::Kept::Emptied, 0},
        {ByteBuffers::Kept::AsTheyWere, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sizeBack);
        ByteBuffers buffers(3, c.kept);
        EXPECT_EQ(buffers.Take().capacity(), 0u);
        std::vector<uint8_t> used(1000, 7);
        const uint8_t* memory = used.data();
        buffers.GiveBack(std::move(used));
        std::vector<uint8_t> again = buffers.Take();
        EXPECT_EQ(again.size(), c.sizeBack);
        EXPECT_GE(again.capacity(), 1000u);
        EXPECT_EQ(again.data(), memory) << "the same memory, not a copy";
        if (c.sizeBack > 0)
            EXPECT_EQ(again[999], 7);
        EXPECT_EQ(buffers.Count(), 0u);

        // A buffer without room is not worth keeping, nor one past the bound.
        buffers.GiveBack({});
        EXPECT_EQ(buffers.Count(), 0u);
        for (size_t i = 0; i < buffers.Most() + 5; ++i)
            buffers.GiveBack(std::vector<uint8_t>(16));
        EXPECT_EQ(buffers.Count(), 3u);
    }
}

} // namespace
