#include "overlay/TrackFrameAhead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Frames whose first pixel tells their index, and a log of the reads.
class NumberedFrames : public TrackFrameSource {
public:
    QImage ReadFrame(int32_t index) override
    {
        {
            std::lock_guard lock(mutex);
            reads.push_back(index);
        }
        changed.notify_all();
        if (index == slow)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (index == unreadable)
            return QImage();
        QImage frame(4, 4, QImage::Format_Grayscale8);
        frame.fill(static_cast<uint>(index));
        return frame;
    }
    std::vector<int32_t> Reads()
    {
        std::lock_guard lock(mutex);
        return reads;
    }
    // The reads once there are `count` of them (a hang fails after seconds).
    std::vector<int32_t> ReadsOnceThereAre(size_t count)
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(20), [&] { return reads.size() >= count; });
        return reads;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int32_t> reads;
    int32_t unreadable = -1;
    // A frame whose read takes a while after it is logged.
    int32_t slow = -1;
};

// The frame after each of `order`; none after the last.
TrackFrameAhead::After OrderOf(std::vector<int32_t> order)
{
    return [order](int32_t i) -> std::optional<int32_t> {
        const auto at = std::find(order.begin(), order.end(), i);
        if (at == order.end() || at + 1 == order.end())
            return std::nullopt;
        return *(at + 1);
    };
}

struct AheadCase {
    std::string name;
    // The order the thread follows by itself, and the frames taken.
    std::vector<int32_t> order;
    std::vector<int32_t> takes;
    int32_t unreadable;
    size_t depth;
    // Frames that wake a take that has caught up with the thread.
    size_t batch = 1;
};

class AheadTable : public testing::TestWithParam<AheadCase> {};

// Whatever the thread has read ahead, each take gets the frame asked for;
// every frame taken was read once, in the order taken, and the thread never
// ran more than its depth past a frame taken.
TEST_P(AheadTable, HandsOverTheFrameAskedForAndReadsEachOnce)
{
    const AheadCase& c = GetParam();
    NumberedFrames source;
    source.unreadable = c.unreadable;
    const TrackFrameAhead::After after = OrderOf(c.order);
    size_t starts = 0;
    {
        TrackFrameAhead ahead(source, after, c.depth, c.batch);
        for (size_t k = 0; k < c.takes.size(); ++k) {
            const int32_t index = c.takes[k];
            if (k == 0 || after(c.takes[k - 1]) != index)
                ++starts;
            const QImage frame = ahead.Take(index);
            if (index == c.unreadable) {
                EXPECT_TRUE(frame.isNull()) << "frame " << index;
                continue;
            }
            ASSERT_FALSE(frame.isNull()) << "frame " << index;
            EXPECT_EQ(frame.constScanLine(0)[0], index) << "frame " << index;
        }
    }
    const std::vector<int32_t> reads = source.Reads();
    std::vector<int32_t> sorted = reads;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a frame read twice";
    auto from = reads.begin();
    for (const int32_t index : c.takes) {
        from = std::find(from, reads.end(), index);
        ASSERT_NE(from, reads.end()) << "frame " << index << " not read in the order taken";
    }
    EXPECT_LE(reads.size(), c.takes.size() + c.depth * starts);
}

INSTANTIATE_TEST_SUITE_P(
    Tracking, AheadTable,
    testing::Values(
        AheadCase{"ForwardThenBackFromTheStart", {5, 6, 7, 4, 3}, {5, 6, 7, 4, 3}, -1, 2},
        AheadCase{"ForwardThenBackOneAhead", {5, 6, 7, 4, 3}, {5, 6, 7, 4, 3}, -1, 1},
        AheadCase{"StartOverFourAhead", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 7, 8, 9}, -1, 4},
        // The run asks for another frame than the ones read ahead: those are
        // dropped and the thread goes on from the frame asked for.
        AheadCase{"FrameOtherThanTheOnesReadAhead", {5, 6, 7, 8, 9, 4, 3}, {5, 4, 3}, -1, 2},
        AheadCase{"UnreadableFrameAhead", {0, 1, 2}, {0, 1, 2}, 1, 2},
        // A run that stops early leaves the thread at most its depth ahead.
        AheadCase{"RunEndingEarly", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1}, -1, 2},
        // Woken for two or three frames at a time.
        AheadCase{"PairsToAnOddEnd", {5, 6, 7, 4, 3}, {5, 6, 7, 4, 3}, -1, 3, 2},
        AheadCase{"TriplesWithAnUnreadableFrame", {0, 1, 2, 3, 4, 5, 6}, {0, 1}, 1, 3, 3},
        AheadCase{"PairsStartingOver", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 6, 7, 8, 9}, -1, 3, 2}),
    [](const testing::TestParamInfo<AheadCase>& info) { return info.param.name; });

// The thread goes on reading by itself up to its depth, so a run that
// matches slower than the source reads never waits for a frame.
TEST(TrackFrameAhead, ReadsAheadWithoutBeingAsked)
{
    NumberedFrames source;
    TrackFrameAhead ahead(source, OrderOf({0, 1, 2, 3, 4, 5}), 2);
    EXPECT_EQ(ahead.Take(0).constScanLine(0)[0], 0);
    EXPECT_EQ(source.ReadsOnceThereAre(3), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(ahead.Take(1).constScanLine(0)[0], 1);
    EXPECT_EQ(source.ReadsOnceThereAre(4), (std::vector<int32_t>{0, 1, 2, 3}));
}

// A take that has caught up waits for a batch of frames, but is woken by the
// order's last frame when fewer are left (a hang fails the run).
TEST(TrackFrameAhead, WakesAWaitingTakeAtTheEndOfTheOrder)
{
    NumberedFrames source;
    source.slow = 1;
    TrackFrameAhead ahead(source, OrderOf({0, 1, 2}), 3, 3);
    EXPECT_EQ(ahead.Take(0).constScanLine(0)[0], 0);
    // Frame 1 is being read: the take waits for it and what follows.
    source.ReadsOnceThereAre(2);
    EXPECT_EQ(ahead.Take(1).constScanLine(0)[0], 1);
    EXPECT_EQ(ahead.Take(2).constScanLine(0)[0], 2);
}

// A frame given back is let go of by the thread's next read, so frames the
// run is done with never pile up while the thread reads on. With two frames
// read ahead the thread sleeps until a take makes room, which keeps each
// step here in a known order.
TEST(TrackFrameAhead, LetsGoOfFramesGivenBackAtItsNextReads)
{
    NumberedFrames source;
    TrackFrameAhead ahead(source, OrderOf({0, 1, 2, 3, 4, 5, 6, 7}), 2, 2);
    const auto takeAndKeep = [&](int32_t index) {
        QImage frame = ahead.Take(index);
        EXPECT_EQ(frame.constScanLine(0)[0], index);
        return frame;
    };
    QImage frame0 = takeAndKeep(0);
    source.ReadsOnceThereAre(3);
    ahead.GiveBack(frame0);
    EXPECT_FALSE(frame0.isDetached()) << "let go of before a read";
    QImage frame1 = takeAndKeep(1);
    source.ReadsOnceThereAre(4);
    EXPECT_TRUE(frame0.isDetached()) << "still held after the next read";
    QImage frame2 = takeAndKeep(2);
    source.ReadsOnceThereAre(5);
    ahead.GiveBack(frame1);
    ahead.GiveBack(frame2);
    takeAndKeep(3);
    takeAndKeep(4);
    source.ReadsOnceThereAre(7);
    EXPECT_TRUE(frame1.isDetached());
    EXPECT_TRUE(frame2.isDetached());
}

} // namespace
