#include "foundation/DiskCheck.h"

#include <sys/statvfs.h>

#include <utility>
#include <vector>

std::optional<uint64_t> FreeSpaceByStatvfs(const std::string& path)
{
    struct statvfs s{};
    if (path.empty() || ::statvfs(path.c_str(), &s) != 0)
        return std::nullopt;
    return static_cast<uint64_t>(s.f_bavail) * s.f_frsize;
}

CDiskCheck::CDiskCheck(int32_t marginMiB, int32_t intervalMs, FreeSpaceSource source, win::Executor& executor)
    : marginBytes_(marginMiB > 0 ? static_cast<uint64_t>(marginMiB) << 20 : 0),
      interval_(intervalMs > 0 ? intervalMs : 0), source_(std::move(source))
{
    startError_ = worker_.Start([this] { Run(); }, executor);
}

CDiskCheck::~CDiskCheck()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.Wait();
}

std::shared_ptr<win::Event> CDiskCheck::AddDrive(const std::string& path)
{
    std::lock_guard lock(mutex_);
    auto& event = drives_[path];
    if (!event)
        event = std::make_shared<win::Event>(false);
    return event;
}

std::shared_ptr<win::Event> CDiskCheck::FindDrive(const std::string& path) const
{
    std::lock_guard lock(mutex_);
    const auto it = drives_.find(path);
    return it != drives_.end() ? it->second : nullptr;
}

win::DWORD CDiskCheck::Resume()
{
    {
        std::lock_guard lock(mutex_);
        if (running_)
            return 0;
        running_ = true;
        ++generation_;
    }
    wake_.notify_all();
    return 1;
}

win::DWORD CDiskCheck::Suspend()
{
    {
        std::lock_guard lock(mutex_);
        running_ = false;
        ++generation_;
        drives_.clear();
    }
    wake_.notify_all();
    return 0;
}

bool CDiskCheck::IsRunning() const
{
    std::lock_guard lock(mutex_);
    return running_;
}

void CDiskCheck::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || running_; });
        if (stop_)
            return;
        const uint64_t generation = generation_;
        if (wake_.wait_for(lock, interval_, [&] { return stop_ || generation_ != generation; }))
            continue; // stopped, or paused (and maybe resumed) meanwhile

        const std::vector<std::pair<std::string, std::shared_ptr<win::Event>>> drives(drives_.begin(), drives_.end());
        lock.unlock();
        std::vector<std::shared_ptr<win::Event>> low;
        for (const auto& [path, event] : drives) {
            const std::optional<uint64_t> free = source_ ? source_(path) : std::nullopt;
            if (!free || *free < marginBytes_)
                low.push_back(event);
        }
        lock.lock();
        if (stop_)
            return;
        if (generation_ != generation)
            continue;
        for (const auto& event : low)
            event->Set();
    }
}
