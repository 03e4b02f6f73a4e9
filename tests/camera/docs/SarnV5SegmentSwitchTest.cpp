// The order of a memory-segment change, tried over a recording port: what
// runs before and after the camera write, and what a refused write or a
// segment past the camera's count leaves out.

#include "camera/docs/SarnV5SegmentSwitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

struct SwitchCase {
    const char* name;
    bool playSide;
    bool recordingSide;
    int32_t segment;
    int answer;
    int result;
    Log log;
};

class SegmentSwitchOrder : public ::testing::TestWithParam<SwitchCase> {
protected:
    SarnV5SegmentSwitch::Port RecordingPort()
    {
        return {
            [this] {
                log.push_back("count");
                return int32_t{4};
            },
            [this] { return playDataGone; },
            [this](bool running) { log.push_back(running ? "changing" : "settled"); },
            [this](int32_t playData, int32_t segment) {
                log.push_back("remember " + std::to_string(playData) + " " + std::to_string(segment));
                // The write itself may empty the play data.
                playDataGone = false;
            },
            [this](int32_t segment) { log.push_back("select " + std::to_string(segment)); },
            [this] { log.push_back("play side"); },
            [this](int32_t previous, int32_t segment) {
                log.push_back("recording notice " + std::to_string(previous) + "->" + std::to_string(segment));
            },
            [this] { log.push_back("recording closes"); },
        };
    }

    Log log;
    bool playDataGone = true;
};

TEST_P(SegmentSwitchOrder, RunsItsStepsInOrder)
{
    const SwitchCase& c = GetParam();
    const SarnV5SegmentSwitch segments(RecordingPort());
    const SarnV5SegmentSwitch::SegmentSwitch how{
        [] { return int32_t{2}; },
        [this, &c](int32_t target) {
            log.push_back("write " + std::to_string(target));
            return c.answer;
        },
        [] { return int32_t{7}; },
        c.playSide,
        c.recordingSide,
    };
    EXPECT_EQ(segments.Switch(how, c.segment), c.result);
    EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentSwitchOrder,
    ::testing::Values(
        SwitchCase{"BothSidesTaken", true, true, 3, 1, 1,
                   {"count", "changing", "remember 1 2", "write 3", "select 2", "remember 0 7", "play side",
                    "recording notice 2->3", "recording closes", "settled"}},
        SwitchCase{"PlaySideTaken", true, false, 4, 1, 1,
                   {"count", "changing", "remember 1 2", "write 4", "select 2", "remember 0 7", "play side",
                    "settled"}},
        SwitchCase{"RecordingSideTaken", false, true, 1, 1, 1,
                   {"count", "changing", "remember 1 2", "write 1", "select 2", "remember 0 7",
                    "recording notice 2->1", "recording closes", "settled"}},
        // A refused write keeps what was remembered before it and runs no
        // follow-up, but the recording side still closes.
        SwitchCase{"RecordingSideRefused", false, true, 3, 0, 0,
                   {"count", "changing", "remember 1 2", "write 3", "recording closes", "settled"}},
        SwitchCase{"PlaySideRefused", true, false, 3, 0, 0,
                   {"count", "changing", "remember 1 2", "write 3", "settled"}},
        // Only an answer of 1 counts as taken.
        SwitchCase{"OtherAnswerIsNotTaken", true, true, 3, 2, 2,
                   {"count", "changing", "remember 1 2", "write 3", "recording closes", "settled"}},
        // Past the camera's count nothing is written or marked.
        SwitchCase{"PastTheCount", true, true, 5, 1, 0, {"count"}}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

} // namespace
