// The rows shape the readers of one conversion share: learned by one read,
// the others wait for it instead of each reading the slow way, and a read
// that failed leaves the next reader to learn it. And the frames of the
// share's pool: mapped by the first seed once the shape is known (never
// where the share is made: a conversion's window makes it on the user
// interface's thread), as many as a run holds at once, the pool keeps or
// fit its bound, and those still held when the share goes stay whole.

#include "recdoc/FrameReadShare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

TEST(FrameReadShare, AKnownShapeIsGivenWithoutARead)
{
    FrameReadShare share(4, 4, FrameRowsShape{64, 48, 8});
    FrameRowsShape rows;
    bool read = false;
    EXPECT_TRUE(share.Seed(rows, [&] { return read = true; }));
    EXPECT_FALSE(read);
    EXPECT_EQ(rows, (FrameRowsShape{64, 48, 8}));
}

TEST(FrameReadShare, AFailedReadLeavesTheShapeToTheNextReader)
{
    FrameReadShare share(4, 4, std::nullopt);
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
    FrameReadShare share(4, 4, std::nullopt);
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

// Readers seeding at once map the frames together: each returns once every
// frame has its pages and is back in the pool, and each frame is mapped once.
TEST(FrameReadShare, ManyReadersAtOnceMapThePoolTogether)
{
    constexpr size_t kFrames = 24;
    FrameReadShare share(kFrames, kFrames, std::nullopt);
    constexpr int kReaders = 8;
    std::atomic<int> outWhenSeeded{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r)
        readers.emplace_back([&] {
            FrameRowsShape rows;
            EXPECT_TRUE(share.Seed(rows, [&] {
                rows = {256, 128, 24};
                return true;
            }));
            outWhenSeeded += static_cast<int>(share.Pool()->InUse());
        });
    for (std::thread& t : readers)
        t.join();
    EXPECT_EQ(outWhenSeeded.load(), 0) << "a reader went on before the frames were back in the pool";
    EXPECT_EQ(share.Pool()->ReleaseFree(), kFrames);
}

// How a share learns its shape: given at once, from a reader's first
// frame, or not at all; or given, and no reader seeded yet.
enum class Learns { Given, ByRead, ReadFails, GivenNoSeed };

struct MappedCase {
    const char* name;
    size_t frames;
    size_t held; // the frames a run holds at once, as the share is told
    FrameRowsShape shape;
    Learns learns;
    size_t mapped; // free frames of the shape in the pool before any read
};

class FrameReadShareMaps : public testing::TestWithParam<MappedCase> {};

TEST_P(FrameReadShareMaps, TheFramesOfTheShapeBeforeTheReadsNeedThem)
{
    const MappedCase& c = GetParam();
    const bool given = c.learns == Learns::Given || c.learns == Learns::GivenNoSeed;
    FrameReadShare share(c.frames, c.held, given ? std::optional(c.shape) : std::nullopt);
    FrameRowsShape rows;
    if (c.learns != Learns::GivenNoSeed)
        share.Seed(rows, [&] {
            rows = c.shape;
            return c.learns != Learns::ReadFails;
        });
    const std::shared_ptr<FramePool>& pool = share.Pool();
    EXPECT_EQ(pool->InUse(), 0u) << "a mapped frame was kept out of the pool";
    // Each mapped frame is handed out as it is, of the shape, before any
    // frame the pool would have to make.
    std::vector<std::shared_ptr<Bitmap>> taken;
    for (size_t i = 0; i < c.mapped; ++i) {
        taken.push_back(pool->Acquire(c.shape.width, c.shape.height, c.shape.bits));
        ASSERT_TRUE(taken.back()) << i;
        EXPECT_EQ(taken.back()->bitCount(), c.shape.bits);
    }
    taken.clear();
    EXPECT_EQ(pool->ReleaseFree(), c.mapped);
}

constexpr FrameRowsShape kColour{1024, 1024, 24};
// A frame a little over a quarter of the bound: three of them fit.
constexpr FrameRowsShape kLarge{8192, 2731, 24};

INSTANTIATE_TEST_SUITE_P(
    Shapes, FrameReadShareMaps,
    testing::Values(MappedCase{"GivenShapeMapsThePoolsFrames", 12, 12, kColour, Learns::Given, 12},
                    MappedCase{"LearnedShapeMapsThePoolsFrames", 12, 12, kColour, Learns::ByRead, 12},
                    // The rest are made only by a run that comes to hold them.
                    MappedCase{"OnlyTheFramesARunHoldsAtOnce", 12, 4, kColour, Learns::ByRead, 4},
                    MappedCase{"NoMoreThanThePoolKeeps", 4, 12, kColour, Learns::Given, 4},
                    MappedCase{"FailedReadMapsNothing", 12, 12, kColour, Learns::ReadFails, 0},
                    MappedCase{"MadeWithItsShapeMapsNothingBeforeASeed", 12, 12, kColour, Learns::GivenNoSeed, 0},
                    MappedCase{"GreyFrames", 5, 5, FrameRowsShape{32, 7, 8}, Learns::ByRead, 5},
                    // Their padding would be written, every page of them touched.
                    MappedCase{"PaddedRowsMapNothing", 5, 5, FrameRowsShape{33, 7, 8}, Learns::Given, 0},
                    MappedCase{"LargeFramesOnlyAsManyAsTheBoundHolds", 12, 12, kLarge, Learns::Given, 3},
                    MappedCase{"NoWidthMapsNothing", 12, 12, FrameRowsShape{0, 1024, 24}, Learns::Given, 0}),
    [](const testing::TestParamInfo<MappedCase>& info) { return std::string(info.param.name); });

TEST(FrameReadShare, FramesHeldPastTheShareStayWhole)
{
    std::shared_ptr<Bitmap> held;
    std::weak_ptr<FramePool> pool;
    {
        FrameReadShare share(4, 4, std::nullopt);
        pool = share.Pool();
        held = share.Pool()->Acquire(64, 32, 24);
        ASSERT_TRUE(held);
        // A frame given back to the pool before the share goes.
        auto returned = share.Pool()->Acquire(64, 32, 24);
        ASSERT_TRUE(returned);
        returned.reset();
        for (int32_t y = 0; y < held->height(); ++y)
            std::fill_n(held->row(y), 3 * held->width(), static_cast<uint8_t>(y));
    }
    // The share let go of its pool: nothing reaches it any more, while the
    // frame held keeps its pixels until its holder lets go.
    // Bounded, so that a pool never let go fails here instead of hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pool.expired() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();
    ASSERT_TRUE(pool.expired()) << "the share kept its pool";
    for (int32_t y = 0; y < held->height(); ++y)
        for (int32_t x = 0; x < 3 * held->width(); ++x)
            ASSERT_EQ(held->row(y)[x], static_cast<uint8_t>(y)) << x << "," << y;
    held.reset();
}

// A raw run's packed frames: their buffers come back to the next reads in
// the memory they had, as many as the pool keeps frames, and an empty one
// is never kept in place of one with memory.
TEST(FrameReadShare, KeepsThePackedFramesBuffersForTheNextReads)
{
    FrameReadShare share(3, 3, std::nullopt);
    EXPECT_TRUE(share.Dibs().Take().empty());
    std::vector<const uint8_t*> kept;
    for (int i = 0; i < 4; ++i) {
        std::vector<uint8_t> dib(1000 + i, static_cast<uint8_t>(i));
        if (i < 3)
            kept.push_back(dib.data());
        share.Dibs().GiveBack(std::move(dib));
    }
    share.Dibs().GiveBack({});
    std::vector<const uint8_t*> taken;
    for (int i = 0; i < 3; ++i) {
        const std::vector<uint8_t> dib = share.Dibs().Take();
        ASSERT_FALSE(dib.empty()) << i;
        taken.push_back(dib.data());
    }
    EXPECT_TRUE(std::is_permutation(taken.begin(), taken.end(), kept.begin()));
    EXPECT_EQ(share.Dibs().Take().capacity(), 0u) << "one past the pool's count was freed";
}

} // namespace
