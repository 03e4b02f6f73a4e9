#include "overlay/TrackFrameAhead.h"

#include <utility>

TrackFrameAhead::TrackFrameAhead(TrackFrameSource& source, After after, size_t depth)
    : source_(source), after_(std::move(after)), depth_(depth > 0 ? depth : 1), thread_([this] { Run(); })
{
}

TrackFrameAhead::~TrackFrameAhead()
{
    {
        std::lock_guard lock(lock_);
        quit_ = true;
    }
    readerWake_.notify_one();
    thread_.join();
}

QImage TrackFrameAhead::Take(int32_t index)
{
    std::unique_lock lock(lock_);
    while (!ready_.empty() && ready_.front().index != index)
        ready_.pop_front();
    if (ready_.empty() && reading_ != index) {
        // Off the order the thread follows: it starts over at this frame.
        ++restarts_;
        next_ = index;
        lock.unlock();
        readerWake_.notify_one();
        lock.lock();
    }
    taken_.wait(lock, [this] { return !ready_.empty(); });
    QImage frame = std::move(ready_.front().frame);
    ready_.pop_front();
    lock.unlock();
    // Room for one more.
    readerWake_.notify_one();
    return frame;
}

void TrackFrameAhead::Run()
{
    std::unique_lock lock(lock_);
    for (;;) {
        readerWake_.wait(lock, [this] { return quit_ || (next_ && ready_.size() < depth_); });
        if (quit_)
            return;
        const int32_t index = *next_;
        const uint64_t restarts = restarts_;
        reading_ = index;
        next_ = after_(index);
        lock.unlock();
        QImage frame = source_.ReadFrame(index);
        lock.lock();
        reading_.reset();
        // Take started over elsewhere meanwhile and set where to go on.
        if (restarts != restarts_)
            continue;
        ready_.push_back({index, std::move(frame)});
        lock.unlock();
        taken_.notify_one();
        lock.lock();
    }
}
