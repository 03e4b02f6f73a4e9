#include "outside/FrameReadAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>

namespace {

// A decoder whose frames hold their own number, and which counts its work.
struct CountingDecoder {
    std::mutex mutex;
    std::multiset<int32_t> decoded;
    std::set<int32_t> failing;

    outside::FrameReadAhead::Decoder Function()
    {
        return [this](int32_t n, std::vector<std::byte>& frame) {
            std::lock_guard lock(mutex);
            decoded.insert(n);
            if (failing.count(n) != 0)
                return false;
            frame.assign(4, static_cast<std::byte>(n));
            return true;
        };
    }
};

int32_t Taken(outside::FrameReadAhead& ahead, int32_t n)
{
    std::vector<std::byte> out(4, std::byte{0xEE});
    return ahead.Take(n, out) ? static_cast<int32_t>(out[0]) : -1;
}

TEST(FrameReadAheadTest, FramesInOrderComeFromTheWorker)
{
    CountingDecoder decoder;
    outside::FrameReadAhead ahead(decoder.Function(), 50, 3);
    EXPECT_EQ(Taken(ahead, 0), -1); // the caller decodes the first frames itself
    EXPECT_EQ(Taken(ahead, 1), -1);
    for (int32_t n = 2; n < 50; ++n)
        EXPECT_EQ(Taken(ahead, n), n);
    std::lock_guard lock(decoder.mutex);
    EXPECT_EQ(decoder.decoded.count(49), 1u);
    EXPECT_EQ(decoder.decoded.count(50), 0u); // never past the end
}

TEST(FrameReadAheadTest, AJumpDropsWhatWasReadAheadAndNeverGivesAStaleFrame)
{
    CountingDecoder decoder;
    outside::FrameReadAhead ahead(decoder.Function(), 100, 4);
    for (int32_t n = 0; n < 6; ++n)
        Taken(ahead, n);
    EXPECT_EQ(Taken(ahead, 40), -1);
    EXPECT_EQ(Taken(ahead, 3), -1);
    EXPECT_EQ(Taken(ahead, 4), -1);
    EXPECT_EQ(Taken(ahead, 5), 5);
    EXPECT_EQ(Taken(ahead, 6), 6);
}

TEST(FrameReadAheadTest, AFrameTheWorkerCannotDecodeFallsBackToTheCaller)
{
    CountingDecoder decoder;
    decoder.failing = {7};
    outside::FrameReadAhead ahead(decoder.Function(), 20, 2);
    for (int32_t n = 0; n < 7; ++n)
        Taken(ahead, n);
    EXPECT_EQ(Taken(ahead, 7), -1);
    // The worker went on behind the frame it could not decode.
    EXPECT_EQ(Taken(ahead, 8), 8);
    EXPECT_EQ(Taken(ahead, 9), 9);
}

} // namespace
