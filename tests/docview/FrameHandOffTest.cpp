// The frame pool and the presented report: a bitmap is handed out for
// decoding only when nobody holds it any more, and the player's wait ends on
// a report, on its quit event or at its limit.

#include "formats/FramePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(FramePool, HandsOutOnlyFramesNobodyHolds)
{
    FramePool pool(2);
    std::shared_ptr<Bitmap> first = pool.Acquire(8, 2);
    std::shared_ptr<Bitmap> second = pool.Acquire(8, 2);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.Acquire(8, 2), nullptr); // both out
    EXPECT_EQ(pool.InUse(), 2u);

    // Decoded, then handed to a view as an unchangeable picture.
    const Bitmap* firstPixels = first.get();
    std::shared_ptr<const Bitmap> onScreen = std::move(first);
    std::shared_ptr<const Bitmap> inMessage = onScreen;
    second.reset();
    // The second came back; the first is still on screen and queued.
    std::shared_ptr<Bitmap> next = pool.Acquire(8, 2);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next.get(), firstPixels);
    EXPECT_EQ(pool.Acquire(8, 2), nullptr);

    inMessage.reset();
    EXPECT_EQ(pool.Acquire(8, 2), nullptr); // the view still paints it
    onScreen.reset();
    std::shared_ptr<Bitmap> reused = pool.Acquire(8, 2);
    EXPECT_EQ(reused.get(), firstPixels);
}

// Only a frame that came back: never one the pool has yet to make, however
// much room it has.
TEST(FramePool, AFrameGivenBackIsOneThatCameBack)
{
    FramePool pool(4);
    EXPECT_EQ(pool.AcquireGivenBack(8, 2), nullptr); // none made yet
    std::shared_ptr<Bitmap> first = pool.Acquire(8, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.AcquireGivenBack(8, 2), nullptr); // still held
    const Bitmap* pixels = first.get();
    first.reset();
    std::shared_ptr<Bitmap> again = pool.AcquireGivenBack(16, 2, 32);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again.get(), pixels);
    EXPECT_EQ(again->width(), 16); // made over to the size asked for
    EXPECT_EQ(again->bitCount(), 32);
    EXPECT_EQ(pool.AcquireGivenBack(16, 2, 32), nullptr);
    EXPECT_EQ(pool.InUse(), 1u);
}

TEST(FramePool, SizeAndDepthFollowTheRequest)
{
    struct Case {
        const char* name;
        int32_t width;
        int32_t height;
        int32_t bits;
        bool made;
    };
    const Case cases[] = {
        {"same as before", 8, 2, 24, true},
        {"wider", 20, 2, 24, true},
        {"deeper", 8, 2, 32, true},
        {"unsupported depth", 8, 2, 12, false},
        {"negative size", -1, 2, 24, false},
    };
    FramePool pool(1);
    pool.Acquire(8, 2).reset();
    for (const Case& c : cases) {
        std::shared_ptr<Bitmap> frame = pool.Acquire(c.width, c.height, c.bits);
        EXPECT_EQ(frame != nullptr, c.made) << c.name;
        if (frame) {
            EXPECT_EQ(frame->width(), c.width) << c.name;
            EXPECT_EQ(frame->height(), c.height) << c.name;
            EXPECT_EQ(frame->bitCount(), c.bits) << c.name;
        }
        frame.reset();
        // A refused request gives its place back.
        EXPECT_EQ(pool.InUse(), 0u) << c.name;
    }
}

// A frame-sized bitmap made over at another size (its memory given back
// first) comes with the new layout in full: grown into 32 bits, made smaller
// again, reduced to a pane's half or quarter scale and back.
TEST(FramePool, AFrameMadeOverAtAnotherSizeHasTheNewLayoutInFull)
{
    struct Size {
        int32_t side;
        int32_t bits;
    };
    FramePool pool(1);
    pool.Acquire(1024, 1024, 24).reset();
    for (const Size size : {Size{1024, 32}, Size{1024, 24}, Size{1024, 32}, Size{512, 32}, Size{256, 24},
                            Size{1024, 24}, Size{512, 24}}) {
        const std::shared_ptr<Bitmap> frame = pool.Acquire(size.side, size.side, size.bits);
        ASSERT_TRUE(frame) << size.side << " " << size.bits;
        EXPECT_EQ(frame->width(), size.side);
        EXPECT_EQ(frame->bitCount(), size.bits);
        const size_t rowBytes = static_cast<size_t>(size.side) * static_cast<size_t>(size.bits) / 8;
        ASSERT_EQ(frame->byteSize(), rowBytes * static_cast<size_t>(size.side));
        // Every byte can be written (an address checker sees any short block).
        std::fill(frame->bits(), frame->bits() + frame->byteSize(), uint8_t{7});
        EXPECT_EQ(frame->row(size.side - 1)[rowBytes - 1], 7);
    }
}

// A pool told to let go frees only what nobody holds; a frame held then
// comes back to it as before.
TEST(FramePool, ReleaseFreesOnlyTheFramesNobodyHolds)
{
    FramePool pool(3);
    std::shared_ptr<Bitmap> held = pool.Acquire(8, 8);
    {
        std::shared_ptr<Bitmap> a = pool.Acquire(8, 8);
        std::shared_ptr<Bitmap> b = pool.Acquire(8, 8);
        ASSERT_TRUE(held && a && b);
    }
    EXPECT_EQ(pool.ReleaseFree(), 2u);
    EXPECT_EQ(pool.ReleaseFree(), 0u);
    EXPECT_EQ(pool.InUse(), 1u);
    held.reset();
    EXPECT_EQ(pool.InUse(), 0u);
    EXPECT_EQ(pool.ReleaseFree(), 1u);
    // Still a pool of three.
    std::vector<std::shared_ptr<Bitmap>> frames;
    for (int n = 0; n < 3; ++n)
        frames.push_back(pool.Acquire(8, 8));
    EXPECT_TRUE(frames.back());
    EXPECT_EQ(pool.Acquire(8, 8), nullptr);
}

// A pool told to keep some of its free frames frees the others; those kept
// are handed out again as they were, and a later release frees them too.
TEST(FramePool, ReleaseKeepsAsManyFreeFramesAsAsked)
{
    struct Case {
        size_t free;
        size_t keep;
        size_t freed;
    };
    for (const Case c : {Case{3, 0, 3}, Case{3, 1, 2}, Case{3, 3, 0}, Case{2, 5, 0}, Case{0, 2, 0}}) {
        FramePool pool(4);
        std::set<const uint8_t*> pixels;
        {
            std::vector<std::shared_ptr<Bitmap>> frames;
            for (size_t n = 0; n < c.free; ++n) {
                frames.push_back(pool.Acquire(8, 8));
                pixels.insert(frames.back()->bits());
            }
        }
        const std::string name = std::to_string(c.free) + " free, " + std::to_string(c.keep) + " kept";
        EXPECT_EQ(pool.ReleaseFree(c.keep), c.freed) << name;
        const size_t kept = c.free - c.freed;
        {
            std::vector<std::shared_ptr<Bitmap>> again;
            for (size_t n = 0; n < kept; ++n) {
                again.push_back(pool.Acquire(8, 8));
                EXPECT_EQ(pixels.count(again.back()->bits()), 1u) << name << ": a kept frame";
            }
        }
        EXPECT_EQ(pool.ReleaseFree(), kept) << name;
    }
}

TEST(FramePool, AFrameMayOutliveItsPool)
{
    std::shared_ptr<const Bitmap> kept;
    {
        FramePool pool(1);
        kept = pool.Acquire(4, 4);
    }
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->width(), 4);
    kept.reset(); // freed, nowhere to return to
}

} // namespace
