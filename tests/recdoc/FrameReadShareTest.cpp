// The rows shape the readers of one conversion share: learned by one read,
// the others wait for it instead of each reading the slow way, and a read
// that failed leaves the next reader to learn it.

#include "recdoc/FrameReadShare.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(FrameReadShare, AKnownShapeIsGivenWithoutARead)
{
    FrameReadShare share(4, FrameRowsShape{64, 48, 8});
    FrameRowsShape rows;
    bool read = false;
    EXPECT_TRUE(share.Seed(rows, [&] { return read = true; }));
    EXPECT_FALSE(read);
    EXPECT_EQ(rows, (FrameRowsShape{64, 48, 8}));
}

TEST(FrameReadShare, AFailedReadLeavesTheShapeToTheNextReader)
{
    FrameReadShare share(4, std::nullopt);
    FrameRowsShape first;
    EXPECT_FALSE(share.Seed(first, [] { return false; }));
    FrameRowsShape second;
    EXPECT_TRUE(share.Seed(second, [&] {
        second = {32, 16, 24};
        return true;
    }));
    FrameRowsShape third;
    int reads = 0;
    EXPECT_TRUE(share.Seed(third, [&] { return ++reads > 0; }));
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(third, (FrameRowsShape{32, 16, 24}));
}

TEST(FrameReadShare, ManyReadersAtOnceReadOnce)
{
    FrameReadShare share(4, std::nullopt);
    std::atomic<int> reads{0};
    constexpr int kReaders = 8;
    std::vector<FrameRowsShape> shapes(kReaders);
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
        readers.emplace_back([&, r] {
            FrameRowsShape& rows = shapes[static_cast<size_t>(r)];
            EXPECT_TRUE(share.Seed(rows, [&] {
                ++reads;
                rows = {1024, 1024, 24};
                return true;
            }));
        });
    }
    for (std::thread& t : readers)
        t.join();
    EXPECT_EQ(reads.load(), 1);
    for (const FrameRowsShape& rows : shapes)
        EXPECT_EQ(rows, (FrameRowsShape{1024, 1024, 24}));
}

} // namespace
