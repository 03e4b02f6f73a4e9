// The count of live event sinks: each holds a lock for exactly its lifetime,
// copies included, from any thread.

#include "camera/sdk/CSarnV5Module.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

namespace {

TEST(SarnModule, LiveSinksKeepTheCountRaised)
{
    camsdk::CSarnV5Module& module = camsdk::SarnModule();
    const int32_t before = module.LockCount();
    {
        camsdk::SinkModuleLock first;
        std::optional<camsdk::SinkModuleLock> second(first);
        EXPECT_EQ(module.LockCount(), before + 2);
        second.reset();
        EXPECT_EQ(module.LockCount(), before + 1);
    }
    EXPECT_EQ(module.LockCount(), before);
    EXPECT_EQ(module.Lock(), 1);
    EXPECT_EQ(module.Unlock(), 0);
}

TEST(SarnModule, SinksOnOtherThreadsCountToo)
{
    const int32_t before = camsdk::SarnModule().LockCount();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 1000; ++i)
                camsdk::SinkModuleLock lock;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(camsdk::SarnModule().LockCount(), before);
}

} // namespace
