#include "overlay/TrackFrameAhead.h"
#include "overlay/TrackMatchPool.h"

#include "SyntheticRecording.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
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

    std::mutex mutex;
    std::vector<int32_t> reads;
    int32_t unreadable = -1;
};

struct AheadCase {
    std::string name;
    // Each step takes a frame and names the one wanted next.
    std::vector<std::pair<int32_t, std::optional<int32_t>>> steps;
    int32_t unreadable;
    // The reads the source sees, in order.
    std::vector<int32_t> reads;
};

class AheadTable : public testing::TestWithParam<AheadCase> {};

TEST_P(AheadTable, HandsOverTheFrameAskedForAndReadsEachOnce)
{
    const AheadCase& c = GetParam();
    NumberedFrames source;
    source.unreadable = c.unreadable;
    {
        TrackFrameAhead ahead(source);
        for (const auto& [index, next] : c.steps) {
            const QImage frame = ahead.Take(index, next);
            if (index == c.unreadable) {
                EXPECT_TRUE(frame.isNull()) << "frame " << index;
                continue;
            }
            ASSERT_FALSE(frame.isNull()) << "frame " << index;
            EXPECT_EQ(frame.constScanLine(0)[0], index) << "frame " << index;
        }
    }
    EXPECT_EQ(source.Reads(), c.reads);
}

INSTANTIATE_TEST_SUITE_P(
    Tracking, AheadTable,
    testing::Values(
        AheadCase{"ForwardThenBackFromTheStart", {{5, 6}, {6, 7}, {7, 4}, {4, 3}, {3, std::nullopt}}, -1,
                  {5, 6, 7, 4, 3}},
        // The run asks for another frame than the one read ahead: that one is
        // dropped and the frame asked for is read.
        AheadCase{"FrameOtherThanTheOneReadAhead", {{5, 6}, {4, 3}, {3, std::nullopt}}, -1, {5, 6, 4, 3}},
        AheadCase{"UnreadableFrameAhead", {{0, 1}, {1, 2}, {2, std::nullopt}}, 1, {0, 1, 2}}),
    [](const testing::TestParamInfo<AheadCase>& info) { return info.param.name; });

// Many frames of several points through the pool: each task must get its own
// template's match in that frame, as a match on this thread gives it.
TEST(TrackMatchPool, EveryTaskGetsTheMatchOfItsOwnTemplate)
{
    SyntheticRecording recording(40);
    const QImage first = recording.ReadFrame(0);
    std::vector<track::Template> templates;
    for (int k = 0; k < 5; ++k)
        templates.push_back(track::prepare(first, QRect(10 + 25 * k, 20 + 10 * k, 11, 11)));
    TrackMatchPool pool(4);
    std::vector<TrackMatchPool::Task> tasks;
    for (int32_t i = 0; i < 40; ++i) {
        const QImage frame = recording.ReadFrame(i);
        tasks.clear();
        // A different count of tasks each frame, as points finish or fail.
        for (int k = 0; k < 1 + i % 5; ++k)
            tasks.push_back({&templates[static_cast<size_t>(k)], QRect(5 + 25 * k, 15 + 10 * k, 22, 22), {}});
        pool.Run(tasks, frame);
        for (size_t k = 0; k < tasks.size(); ++k) {
            const track::MatchResult alone = track::match(templates[k], frame, tasks[k].search);
            EXPECT_EQ(tasks[k].result.status, alone.status) << "frame " << i << " task " << k;
            EXPECT_EQ(tasks[k].result.x, alone.x) << "frame " << i << " task " << k;
            EXPECT_EQ(tasks[k].result.y, alone.y) << "frame " << i << " task " << k;
            EXPECT_EQ(tasks[k].result.corr, alone.corr) << "frame " << i << " task " << k;
        }
    }
}

} // namespace
