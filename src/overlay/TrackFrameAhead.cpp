#include "overlay/TrackFrameAhead.h"

#include <algorithm>
#include <utility>

TrackFrameAhead::TrackFrameAhead(TrackFrameSource& source, After after, size_t depth, size_t batch)
    : source_(source), after_(std::move(after)), depth_(depth > 0 ? depth : 1),
      batch_(std::clamp<size_t>(batch, 1, depth_)), thread_([this] { Run(); })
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
    if (ready_.empty()) {
        // The frame asked for next in the order, or else the one the
        // thread starts over at, which alone is waited for.
        wanted_ = batch_;
        if (reading_ != index) {
            ++restarts_;
            next_ = index;
            wanted_ = 1;
            lock.unlock();
            readerWake_.notify_one();
            lock.lock();
        }
        taken_.wait(lock, [this] { return !ready_.empty(); });
        wanted_ = 0;
    }
    QImage frame = std::move(ready_.front().frame);
    ready_.pop_front();
    lock.unlock();
    // Room for one more.
    readerWake_.notify_one();
    return frame;
}

void TrackFrameAhead::GiveBack(QImage frame)
{
    if (frame.isNull())
        return;
    std::lock_guard lock(lock_);
    spent_.push_back(std::move(frame));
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
        QImage old;
        if (!spent_.empty()) {
            old = std::move(spent_.back());
            spent_.pop_back();
        }
        lock.unlock();
        old = QImage();
        QImage frame = source_.ReadFrame(index);
        lock.lock();
        reading_.reset();
        // Take started over elsewhere meanwhile and set where to go on.
        if (restarts != restarts_)
            continue;
        const bool unreadable = frame.isNull();
        ready_.push_back({index, std::move(frame)});
        if (wanted_ > 0 && (ready_.size() >= wanted_ || !next_ || unreadable || ready_.size() >= depth_)) {
            wanted_ = 0;
            lock.unlock();
            taken_.notify_one();
            lock.lock();
        }
    }
}
