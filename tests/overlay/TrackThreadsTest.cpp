#include "overlay/TrackLanes.h"

#include "support/LimitedThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Frames whose first pixel tells their index; every lane logs its reads into
// the one log of the source it was opened from.
class NumberedFrames : public TrackFrameSource {
public:
    struct Log {
        std::mutex mutex;
        std::vector<int32_t> reads;
        std::vector<std::thread::id> readers;
    };

    explicit NumberedFrames(std::shared_ptr<Log> log = std::make_shared<Log>()) : log(std::move(log)) {}

    QImage ReadFrame(int32_t index) override
    {
        {
            std::lock_guard lock(log->mutex);
            log->reads.push_back(index);
            log->readers.push_back(std::this_thread::get_id());
        }
        if (index == unreadable)
            return QImage();
        QImage frame(4, 4, QImage::Format_Grayscale8);
        frame.fill(static_cast<uint>(index));
        return frame;
    }
    std::shared_ptr<TrackFrameSource> OpenAnother() override
    {
        auto another = std::make_shared<NumberedFrames>(log);
        another->unreadable = unreadable;
        return another;
    }

    std::shared_ptr<Log> log;
    int32_t unreadable = -1;
};

struct Stepped {
    size_t position;
    int32_t pixel; // -1 for a null frame
    std::thread::id thread;
};

struct LaneCase {
    std::string name;
    size_t lanes;
    std::vector<int32_t> order;
    int32_t unreadable;
    // Position -> the step's answer; positions not listed go on to the next.
    std::vector<std::pair<size_t, size_t>> jumps;
    std::vector<size_t> stepped;
    // Threads the executor can start for the lanes beside the caller's; none
    // given: the program's own executor.
    std::optional<int> threads;
};

class LaneTable : public testing::TestWithParam<LaneCase> {};

// Steps run one after the other in the run's order, skipping the positions
// a step jumps over, each on the frame of its position read by the very
// thread that steps it; no frame is read twice. Lanes that cannot start
// change none of that: the lanes that run take their frames.
TEST_P(LaneTable, StepsInOrderOnTheFrameTheirLaneRead)
{
    const LaneCase& c = GetParam();
    testing_support::LimitedExecutor limited(c.threads.value_or(0));
    auto first = std::make_shared<NumberedFrames>();
    first->unreadable = c.unreadable;
    const auto sources = track_lanes::OpenLanes(first, c.lanes);
    ASSERT_EQ(sources.size(), c.lanes);
    std::vector<Stepped> steps;
    std::atomic<bool> stop{false};
    std::atomic<int> inside{0};
    track_lanes::Run(sources, c.order, [&](size_t p, const QImage& frame) -> size_t {
        EXPECT_EQ(inside.fetch_add(1), 0) << "two steps at once";
        // A little work, so that lanes read while one steps.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        steps.push_back({p, frame.isNull() ? -1 : frame.constScanLine(0)[0], std::this_thread::get_id()});
        inside.fetch_sub(1);
        for (const auto& [at, to] : c.jumps)
            if (at == p)
                return to;
        return p + 1;
    }, stop, c.threads ? limited : win::Executor::Shared());

    std::vector<size_t> positions;
    for (const Stepped& s : steps)
        positions.push_back(s.position);
    EXPECT_EQ(positions, c.stepped);
    const auto& log = *first->log;
    std::vector<int32_t> sorted = log.reads;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a frame read twice";
    for (const Stepped& s : steps) {
        const int32_t index = c.order[s.position];
        EXPECT_EQ(s.pixel, index == c.unreadable ? -1 : index) << "position " << s.position;
        const auto read = std::find(log.reads.begin(), log.reads.end(), index);
        ASSERT_NE(read, log.reads.end());
        EXPECT_EQ(log.readers[static_cast<size_t>(read - log.reads.begin())], s.thread)
            << "position " << s.position << " stepped by another lane than read it";
        if (c.threads == 0) {
            EXPECT_EQ(s.thread, std::this_thread::get_id()) << "position " << s.position << " not on the caller";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tracking, LaneTable,
    testing::Values(
        LaneCase{"OneLane", 1, {5, 6, 7, 4, 3}, -1, {}, {0, 1, 2, 3, 4}},
        LaneCase{"TwoLanes", 2, {5, 6, 7, 4, 3}, -1, {}, {0, 1, 2, 3, 4}},
        LaneCase{"FourLanesManyFrames", 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, -1, {},
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        // An unreadable frame reaches its step as a null image.
        LaneCase{"UnreadableFrame", 3, {0, 1, 2, 3}, 2, {}, {0, 1, 2, 3}},
        // A step that ends its direction jumps to the other one: the frames
        // in between are never stepped, whatever the lanes read ahead.
        LaneCase{"JumpOverTheRestOfADirection", 3, {4, 5, 6, 7, 8, 3, 2}, -1, {{1, 5}}, {0, 1, 5, 6}},
        LaneCase{"EndEarly", 2, {0, 1, 2, 3, 4, 5, 6, 7}, -1, {{2, track_lanes::kEnd}}, {0, 1, 2}},
        LaneCase{"JumpPastTheEnd", 2, {0, 1, 2, 3}, -1, {{0, 9}}, {0}},
        // Out of threads: the caller alone, or the caller and one lane.
        LaneCase{"FourLanesWithoutAThread", 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, -1, {},
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0},
        LaneCase{"FourLanesWithOneThread", 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, -1, {},
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 1},
        LaneCase{"JumpWithOneThreadOfTwo", 3, {4, 5, 6, 7, 8, 3, 2}, -1, {{1, 5}}, {0, 1, 5, 6}, 1}),
    [](const testing::TestParamInfo<LaneCase>& info) { return info.param.name; });

// A source without a second reader runs on one lane, the caller's.
TEST(TrackLanes, SourceWithoutASecondReaderRunsOnTheCaller)
{
    class Single : public TrackFrameSource {
    public:
        QImage ReadFrame(int32_t) override { return QImage(2, 2, QImage::Format_Grayscale8); }
    };
    const auto sources = track_lanes::OpenLanes(std::make_shared<Single>(), 4);
    ASSERT_EQ(sources.size(), 1u);
    std::vector<std::thread::id> threads;
    std::atomic<bool> stop{false};
    track_lanes::Run(sources, {0, 1, 2}, [&](size_t p, const QImage&) {
        threads.push_back(std::this_thread::get_id());
        return p + 1;
    }, stop);
    EXPECT_EQ(threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

// A stop request ends the run while lanes wait for their turn behind a
// step that takes its time: no step runs after it, and Run returns.
TEST(TrackLanes, StopEndsTheRunWithoutFurtherSteps)
{
    auto first = std::make_shared<NumberedFrames>();
    std::atomic<bool> stop{false};
    std::vector<size_t> stepped;
    std::vector<int32_t> order(50);
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = static_cast<int32_t>(k);
    track_lanes::Run(track_lanes::OpenLanes(first, 3), order, [&](size_t p, const QImage&) -> size_t {
        stepped.push_back(p);
        if (p == 3) {
            stop.store(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return p + 1;
    }, stop);
    EXPECT_EQ(stepped, (std::vector<size_t>{0, 1, 2, 3}));
}

} // namespace
