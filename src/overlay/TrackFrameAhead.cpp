#include "overlay/TrackFrameAhead.h"

#include "overlay/SpinWait.h"

TrackFrameAhead::TrackFrameAhead(TrackFrameSource& source) : source_(source), thread_([this] { Run(); }) {}

TrackFrameAhead::~TrackFrameAhead()
{
    {
        std::lock_guard lock(lock_);
        quit_.store(true);
    }
    wake_.notify_all();
    thread_.join();
}

void TrackFrameAhead::Request(int32_t index)
{
    requested_ = index;
    idle_.store(false);
    wake_.notify_all();
}

void TrackFrameAhead::WaitIdle(std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    SpinFor([this] { return idle_.load(); });
    lock.lock();
    wake_.wait(lock, [this] { return !requested_; });
}

QImage TrackFrameAhead::Take(int32_t index, std::optional<int32_t> next)
{
    std::unique_lock lock(lock_);
    WaitIdle(lock);
    if (readIndex_ != index) {
        Request(index);
        WaitIdle(lock);
    }
    QImage frame = std::move(frame_);
    frame_ = QImage();
    readIndex_.reset();
    if (next)
        Request(*next);
    return frame;
}

void TrackFrameAhead::Run()
{
    for (;;) {
        SpinFor([this] { return !idle_.load() || quit_.load(); });
        std::unique_lock lock(lock_);
        wake_.wait(lock, [this] { return quit_.load() || requested_; });
        if (quit_.load())
            return;
        const int32_t index = *requested_;
        lock.unlock();
        QImage frame = source_.ReadFrame(index);
        lock.lock();
        frame_ = std::move(frame);
        readIndex_ = index;
        requested_.reset();
        idle_.store(true);
        wake_.notify_all();
    }
}
