// The rounds of a failed clock or sync step: again within the limit, then
// the user's answer decides, and only a finished round starts the count
// afresh.

#include "camera/bar/SyncStepRetry.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Calls {
    int again = 0;
    int closed = 0;
    std::vector<uint32_t> delays;
    std::vector<bool> finished; // true: disconnect
};

SyncStepRetry MakeRetry(Calls& calls, int32_t limit)
{
    return SyncStepRetry({
        [limit] { return limit; },
        [&calls] { ++calls.again; },
        [&calls] { ++calls.closed; },
        [&calls](uint32_t ms) { calls.delays.push_back(ms); },
        [&calls](bool disconnect) { calls.finished.push_back(disconnect); },
    });
}

TEST(SyncStepRetry, AFailedStepGoesAgainWithinTheLimitThenTheAnswerDecides)
{
    struct Case {
        const char* name;
        int32_t limit;
        int32_t countBefore;
        int answer; // 0: no box expected
        int again;
        std::vector<bool> finished;
        int32_t countAfter;
    };
    const Case cases[] = {
        {"first failure within the limit", 2, 0, 0, 1, {}, 1},
        {"last round within the limit", 2, 1, 0, 1, {}, 2},
        {"past the limit, retry", 2, 2, ui::IDRETRY, 1, {}, 0},
        {"past the limit, ignore", 2, 2, ui::IDIGNORE, 0, {false}, 0},
        {"past the limit, abort", 2, 2, ui::IDABORT, 0, {true}, 3},
        {"no retries allowed", 0, 0, ui::IDABORT, 0, {true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::MessageBoxAnswers boxes;
        if (c.answer != 0)
            boxes.Push(c.answer);
        Calls calls;
        SyncStepRetry retry = MakeRetry(calls, c.limit);
        retry.SetCount(c.countBefore);
        retry.Retry(1, 2);
        EXPECT_EQ(calls.again, c.again);
        EXPECT_EQ(calls.finished, c.finished);
        EXPECT_EQ(retry.Count(), c.countAfter);
        const bool asked = c.answer != 0;
        ASSERT_EQ(boxes.Asked().size(), asked ? 1u : 0u);
        EXPECT_EQ(calls.closed, asked ? 1 : 0) << "the modeless message goes before the question";
        EXPECT_EQ(calls.delays.size(), asked ? 1u : 0u);
        if (asked) {
            EXPECT_EQ(boxes.Asked()[0].type & 0xF, ui::MB_ABORTRETRYIGNORE & 0xF);
        }
    }
}

TEST(SyncStepRetry, TheRoundsCountUpToTheLimitAndResetStartsThemAgain)
{
    Calls calls;
    SyncStepRetry retry = MakeRetry(calls, 2);
    EXPECT_TRUE(retry.NextRound());
    EXPECT_TRUE(retry.NextRound());
    EXPECT_FALSE(retry.NextRound());
    EXPECT_EQ(retry.Count(), 3);
    retry.Reset();
    EXPECT_EQ(retry.Count(), 0);
    EXPECT_TRUE(retry.NextRound());
    EXPECT_EQ(calls.again, 0) << "counting alone posts nothing";
}

} // namespace
