#include "options/ReportPageWriter.h"

#include <algorithm>

ReportPageWriter::ReportPageWriter(int workers, Write write, Close close, std::atomic<int>& written)
    : write_(std::move(write)), close_(std::move(close)), written_(written),
      depth_(static_cast<size_t>(std::max(1, workers)) + 1)
{
    for (int i = 0; i < std::max(1, workers); ++i)
        workers_.emplace_back([this] { Work(); });
}

ReportPageWriter::~ReportPageWriter()
{
    Discard();
    Finish();
}

void ReportPageWriter::Add(PGS_HANDLE page, std::string target, bool composedOk)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queue_.size() < depth_; });
    queue_.push_back({page, std::move(target), composedOk});
    changed_.notify_all();
}

void ReportPageWriter::Discard()
{
    std::deque<Page> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(queue_);
        changed_.notify_all();
    }
    for (const Page& page : dropped)
        close_(page.handle);
}

int ReportPageWriter::Finish()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        changed_.notify_all();
    }
    for (std::thread& worker : workers_)
        if (worker.joinable())
            worker.join();
    std::lock_guard lock(mutex_);
    return failed_;
}

void ReportPageWriter::Work()
{
    for (;;) {
        Page page;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return !queue_.empty() || closing_; });
            if (queue_.empty())
                return;
            page = std::move(queue_.front());
            queue_.pop_front();
            changed_.notify_all();
        }
        const bool ok = write_(page.handle, page.target) == PGS_S_OK && page.composedOk;
        close_(page.handle);
        {
            std::lock_guard lock(mutex_);
            if (!ok)
                ++failed_;
        }
        ++written_;
    }
}

int ReportPageWorkers(bool document)
{
    if (document)
        return 1;
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
}
