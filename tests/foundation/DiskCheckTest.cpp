#include "foundation/DiskCheck.h"

#include "platform/win/Wait.h"
#include "support/LimitedThreads.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>

namespace {

// Waits on what must come have no limit: however long a loaded machine
// takes; what never comes keeps the test waiting until its time-out fails it.
constexpr win::DWORD kNoLimit = win::INFINITE;
constexpr uint64_t kMiB = 1 << 20;

// A free-space source with a fixed answer per path that counts its calls and
// can hold a call until the test lets it go.
class FakeSpace {
public:
    FreeSpaceSource Source()
    {
        return [this](const std::string& path) -> std::optional<uint64_t> {
            std::unique_lock lock(mutex_);
            ++calls_[path];
            changed_.notify_all();
            if (path == held_) {
                inside_ = true;
                changed_.notify_all();
                changed_.wait(lock, [this] { return held_.empty(); });
            }
            const auto it = space_.find(path);
            if (it == space_.end())
                return std::nullopt;
            return it->second;
        };
    }
    void Set(const std::string& path, uint64_t bytes)
    {
        std::lock_guard lock(mutex_);
        space_[path] = bytes;
    }
    void Hold(const std::string& path)
    {
        std::lock_guard lock(mutex_);
        held_ = path;
        inside_ = false;
    }
    bool WaitUntilInside()
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(kNoLimit), [this] { return inside_; });
    }
    void Release()
    {
        std::lock_guard lock(mutex_);
        held_.clear();
        changed_.notify_all();
    }
    // Waits until `path` has been asked `n` more times than now.
    bool WaitForMoreCalls(const std::string& path, int n)
    {
        std::unique_lock lock(mutex_);
        const int target = calls_[path] + n;
        return changed_.wait_for(lock, std::chrono::milliseconds(kNoLimit), [&] { return calls_[path] >= target; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, uint64_t> space_;
    std::map<std::string, int> calls_;
    std::string held_;
    bool inside_ = false;
};

TEST(DiskCheck, SignalsFoldersBelowTheMargin)
{
    FakeSpace space;
    space.Set("/full", 100 * kMiB - 1);
    space.Set("/ok", 100 * kMiB);
    CDiskCheck watcher(100, 1, space.Source());
    auto full = watcher.AddDrive("/full");
    auto ok = watcher.AddDrive("/ok");
    auto unreadable = watcher.AddDrive("/unreadable");
    EXPECT_EQ(watcher.Resume(), 1u);
    EXPECT_EQ(watcher.Resume(), 0u);

    EXPECT_TRUE(full->Wait(kNoLimit));
    EXPECT_TRUE(unreadable->Wait(kNoLimit));
    // Two more rounds: "/ok" has been checked after the others were signalled.
    ASSERT_TRUE(space.WaitForMoreCalls("/ok", 2));
    EXPECT_FALSE(ok->IsSet());
    // Auto-reset: taken by the wait, set again by a later check.
    EXPECT_TRUE(full->Wait(kNoLimit));
}

TEST(DiskCheck, SameTextSameEvent)
{
    CDiskCheck watcher(100, 1000, [](const std::string&) { return std::optional<uint64_t>(0); });
    EXPECT_EQ(watcher.AddDrive("/media/a"), watcher.AddDrive("/media/a"));
    EXPECT_NE(watcher.AddDrive("/media/a"), watcher.AddDrive("/media/A"));
}

TEST(DiskCheck, SuspendForgetsDrivesAndSilencesTheirEvents)
{
    FakeSpace space;
    CDiskCheck watcher(100, 1, space.Source());
    auto old = watcher.AddDrive("/full");
    watcher.Resume();
    ASSERT_TRUE(old->Wait(kNoLimit));
    watcher.Suspend();
    EXPECT_FALSE(watcher.IsRunning());
    old->Reset();

    // Running again with another folder: the forgotten one stays silent but
    // its event is still usable.
    auto probe = watcher.AddDrive("/probe");
    watcher.Resume();
    ASSERT_TRUE(probe->Wait(kNoLimit));
    ASSERT_TRUE(probe->Wait(kNoLimit));
    EXPECT_FALSE(old->IsSet());
    old->Set();
    EXPECT_TRUE(old->Wait(0));
}

TEST(DiskCheck, SuspendDoesNotWaitForASlowFileSystem)
{
    FakeSpace space;
    space.Hold("/slow");
    CDiskCheck watcher(100, 1, space.Source());
    auto slow = watcher.AddDrive("/slow");
    watcher.Resume();
    ASSERT_TRUE(space.WaitUntilInside());

    auto suspended = std::async(std::launch::async, [&] { return watcher.Suspend(); });
    const bool returned = suspended.wait_for(std::chrono::milliseconds(kNoLimit)) == std::future_status::ready;
    space.Release();
    ASSERT_TRUE(returned) << "Suspend blocked on the free-space call";

    // The answer that came back after the pause is dropped.
    auto probe = watcher.AddDrive("/probe");
    watcher.Resume();
    ASSERT_TRUE(probe->Wait(kNoLimit));
    EXPECT_FALSE(slow->IsSet());
}

TEST(DiskCheck, FreeSpaceOfARealFolder)
{
    testing_support::TempDir dir;
    const std::optional<uint64_t> free = FreeSpaceByStatvfs(dir.path().string());
    ASSERT_TRUE(free.has_value());
    EXPECT_GT(*free, 0u);
    EXPECT_FALSE(FreeSpaceByStatvfs((dir / "missing").string()).has_value());
    EXPECT_FALSE(FreeSpaceByStatvfs("").has_value());
}

TEST(DiskCheck, DestructionEndsAPausedOrRunningWatcher)
{
    {
        CDiskCheck paused(100, 1000, FreeSpaceByStatvfs);
    }
    {
        CDiskCheck running(100, 100000, FreeSpaceByStatvfs);
        running.Resume();
    }
    SUCCEED();
}

// The system out of threads when the watcher is made: an error its maker
// reports instead of an exception out of the constructor, and a watcher
// that goes without waiting for a worker it never had.
TEST(DiskCheck, AWorkerThatCannotStartIsAnErrorValue)
{
    FakeSpace space;
    space.Set("/full", 0);
    testing_support::LimitedExecutor executor(0);
    {
        CDiskCheck watcher(100, 1, space.Source(), executor);
        EXPECT_EQ(watcher.StartError(), std::errc::resource_unavailable_try_again);
        const auto full = watcher.AddDrive("/full");
        watcher.Resume();
        watcher.Suspend();
        EXPECT_FALSE(full->IsSet());
    }
    EXPECT_EQ(executor.Starts(), 1);
    CDiskCheck started(100, 1, space.Source());
    EXPECT_FALSE(started.StartError());
}

} // namespace
