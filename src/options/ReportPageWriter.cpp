#include "options/ReportPageWriter.h"

#include <algorithm>

ReportPageWriter::ReportPageWriter(int workers, Write write, Close close, std::atomic<int>& written, Compose compose,
                                   win::Executor& executor)
    : write_(std::move(write)), close_(std::move(close)), compose_(std::move(compose)), written_(written)
{
    const int writers = std::max(1, workers);
    // One page more than the writers waits, composed or not: the composers
    // outpace the writers, and a composed page holds its memory (tens of
    // megabytes for a large layout) until it is written.
    depth_ = static_cast<size_t>(writers + 1);
    writers_ = Start(executor, writers, &ReportPageWriter::Work) > 0;
    // One writer has one composer: its pages reach it in the order given.
    // Without a composer, a page is composed where it is written.
    if (!writers_ || !compose_ || Start(executor, ReportPageComposers(writers), &ReportPageWriter::ComposeWork) == 0)
        compose_ = nullptr;
}

ReportPageWriter::~ReportPageWriter()
{
    Discard();
    Finish();
}

int ReportPageWriter::Start(win::Executor& executor, int count, void (ReportPageWriter::*loop)())
{
    int started = 0;
    for (; started < count; ++started) {
        {
            std::lock_guard lock(mutex_);
            ++running_;
        }
        const std::error_code error = executor.Run([this, loop] {
            (this->*loop)();
            std::lock_guard lock(mutex_);
            --running_;
            changed_.notify_all();
        });
        if (error) {
            std::lock_guard lock(mutex_);
            --running_;
            break;
        }
    }
    return started;
}

void ReportPageWriter::Add(PGS_HANDLE page, std::string target, bool composedOk, Fill fill)
{
    if (!writers_) {
        Page alone{page, std::move(target), composedOk, 0, std::move(fill)};
        WritePage(alone);
        return;
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return toCompose_.size() + composing_ + queue_.size() < depth_; });
    (compose_ ? toCompose_ : queue_).push_back({page, std::move(target), composedOk, added_++, std::move(fill)});
    changed_.notify_all();
}

void ReportPageWriter::FillPage(Page& page)
{
    if (!page.fill)
        return;
    page.composedOk = page.fill(page.handle) && page.composedOk;
    page.fill = nullptr;
}

void ReportPageWriter::Discard()
{
    std::deque<Page> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(queue_);
        for (Page& page : toCompose_)
            dropped.push_back(std::move(page));
        toCompose_.clear();
        discardedBelow_ = added_;
        changed_.notify_all();
    }
    for (const Page& page : dropped)
        close_(page.handle);
}

int ReportPageWriter::Finish()
{
    std::unique_lock lock(mutex_);
    closing_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return running_ == 0; });
    return failed_;
}

void ReportPageWriter::ComposeWork()
{
    for (;;) {
        Page page;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return !toCompose_.empty() || closing_; });
            if (toCompose_.empty())
                return;
            page = std::move(toCompose_.front());
            toCompose_.pop_front();
            ++composing_;
        }
        FillPage(page);
        const PGS_HANDLE handle = page.handle;
        bool handed = false;
        bool dropped = false;
        // To the writers as soon as the composition lets it go; a page
        // discarded meanwhile is closed once composed.
        const auto hand = [&] {
            if (handed)
                return;
            handed = true;
            std::lock_guard lock(mutex_);
            --composing_;
            dropped = page.number < discardedBelow_;
            if (!dropped)
                queue_.push_back(std::move(page));
            changed_.notify_all();
        };
        compose_(handle, hand);
        hand();
        if (dropped)
            close_(handle);
    }
}

void ReportPageWriter::Work()
{
    for (;;) {
        Page page;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return !queue_.empty() || Drained(); });
            if (queue_.empty())
                return;
            page = std::move(queue_.front());
            queue_.pop_front();
            changed_.notify_all();
        }
        WritePage(page);
    }
}

void ReportPageWriter::WritePage(Page& page)
{
    FillPage(page);
    const bool ok = write_(page.handle, page.target) == PGS_S_OK && page.composedOk;
    close_(page.handle);
    {
        std::lock_guard lock(mutex_);
        if (!ok)
            ++failed_;
    }
    ++written_;
}

int ReportPageWorkers(bool document, int cores)
{
    if (document)
        return 1;
    return std::clamp(cores - 1, 1, 4);
}

int ReportPageComposers(int workers) { return std::max(1, workers); }
