// The player's command queue serves the smallest key first and equal keys in
// posting order; its wait set holds at most 64 events.

#include "docview/PlayerQueue.h"
#include "platform/win/Wait.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Drain(CMessageQueue& queue)
{
    std::vector<int> ids;
    CMsgObject m;
    while (queue.Get(m))
        ids.push_back(m.id);
    return ids;
}

TEST(PlayerQueue, ServesByKeyThenInPostingOrder)
{
    CMessageQueue queue("Player");
    queue.Post(CMsgObject("BNLightDoc", 1001), 5, true);
    queue.Post(CMsgObject("BNLightDoc", 1004), 5, true);
    queue.Post(CMsgObject("BNLightDoc", 1002), 5, true);
    queue.Post(CMsgObject("BNLightDoc", 1007), 3, true);
    // Ahead: before every message of the same key, after smaller keys.
    queue.Post(CMsgObject("BNLightDoc", 1005), 5, true, true);
    EXPECT_EQ(queue.Size(), 5u);
    EXPECT_EQ(Drain(queue), (std::vector<int>{1007, 1005, 1001, 1004, 1002}));
    CMsgObject none;
    EXPECT_FALSE(queue.Get(none));
}

TEST(PlayerQueue, PostingWakesTheWaiterOnlyWhenAsked)
{
    CMessageQueue queue("Player");
    queue.Post(CMsgObject(nullptr, 1001), 5, false);
    EXPECT_FALSE(queue.IsSet());
    queue.Post(CMsgObject(nullptr, 1002), 5, true);
    EXPECT_TRUE(queue.IsSet());
    EXPECT_EQ(win::WaitForSingleObject(queue, 0), win::WAIT_OBJECT_0);
    EXPECT_FALSE(queue.IsSet()); // auto reset
}

struct PeekCase {
    const char* name;
    std::vector<int> keys;
    int expected; // id of the message found, 0 for none
};

class PlayerQueuePeek : public ::testing::TestWithParam<PeekCase> {};

TEST_P(PlayerQueuePeek, FindsTheFirstMessageWithAKeyFromZeroToNine)
{
    CMessageQueue queue("Player");
    int id = 1;
    for (int key : GetParam().keys)
        queue.Post(CMsgObject(nullptr, id++), key, false);
    const std::optional<CMsgObject> found = queue.Peek();
    EXPECT_EQ(found ? found->id : 0, GetParam().expected);
    EXPECT_EQ(queue.Size(), GetParam().keys.size()); // left queued
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerQueuePeek,
                         ::testing::Values(PeekCase{"Empty", {}, 0}, PeekCase{"OnlyKeysFromTen", {10, 12}, 0},
                                           PeekCase{"SmallestKeyWins", {7, 2, 9}, 2},
                                           PeekCase{"NegativeKeysAreSkipped", {-1, 4}, 2},
                                           PeekCase{"EqualKeysFirstPosted", {5, 5}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerWaitSet, HoldsSixtyFourEventsAndRefusesMore)
{
    CWaitObjects objects;
    EXPECT_EQ(objects.Wait(false, 0), win::WAIT_FAILED); // holds none
    std::vector<std::unique_ptr<win::Event>> events;
    for (size_t i = 0; i < CWaitObjects::kCapacity; ++i) {
        events.push_back(std::make_unique<win::Event>(false));
        objects.Add(events.back().get());
    }
    win::Event extra(false);
    EXPECT_THROW(objects.Add(&extra), CWaitObjects::overflow);
    EXPECT_EQ(objects.Count(), CWaitObjects::kCapacity);
    EXPECT_EQ(objects.Wait(false, 0), win::WAIT_TIMEOUT);
    events[63]->Set();
    events[10]->Set();
    EXPECT_EQ(objects.Wait(false, 0), win::WAIT_OBJECT_0 + 10); // the lowest index first
    EXPECT_EQ(objects.Wait(false, 0), win::WAIT_OBJECT_0 + 63);
}

} // namespace
