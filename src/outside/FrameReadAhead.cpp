#include "outside/FrameReadAhead.h"

#include <algorithm>
#include <cstring>

namespace outside {

FrameReadAhead::FrameReadAhead(Decoder decoder, int32_t end, size_t depth)
    : decoder_(std::move(decoder)), end_(end), depth_(std::max<size_t>(1, depth)), worker_([this] { Run(); })
{
}

FrameReadAhead::~FrameReadAhead()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

bool FrameReadAhead::Take(int32_t n, std::span<std::byte> out)
{
    std::unique_lock lock(mutex_);
    const bool inOrder = n == lastTaken_ + 1;
    lastTaken_ = n;
    if (!inOrder) {
        ready_.clear();
        ++generation_;
        next_ = -1;
        // Reading ahead starts with the second frame asked for in order.
        return false;
    }
    if (next_ < 0 && ready_.empty() && busy_ != n) {
        next_ = n + 1 < end_ ? n + 1 : -1;
        wake_.notify_all();
        return false;
    }
    auto dropPassed = [&] {
        while (!ready_.empty() && ready_.front().n < n)
            ready_.pop_front();
    };
    // Frames before n were skipped; dropping them makes room for the worker,
    // which then reaches n.
    dropPassed();
    wake_.notify_all();
    wake_.wait(lock, [&] { return quit_ || (busy_ != n && next_ != n); });
    dropPassed();
    bool taken = false;
    if (!ready_.empty() && ready_.front().n == n && ready_.front().bytes.size() <= out.size()) {
        std::memcpy(out.data(), ready_.front().bytes.data(), ready_.front().bytes.size());
        ready_.pop_front();
        taken = true;
    }
    if (!taken) {
        // The worker could not decode it: start again behind this frame.
        ready_.clear();
        ++generation_;
        next_ = n + 1 < end_ ? n + 1 : -1;
    }
    wake_.notify_all();
    return taken;
}

void FrameReadAhead::Run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return quit_ || (next_ >= 0 && ready_.size() < depth_); });
        if (quit_)
            return;
        const int32_t n = next_;
        const uint64_t generation = generation_;
        busy_ = n;
        lock.unlock();
        Frame frame{n, {}};
        const bool decoded = decoder_(n, frame.bytes);
        lock.lock();
        busy_ = -1;
        if (generation == generation_) {
            if (decoded)
                ready_.push_back(std::move(frame));
            next_ = decoded && n + 1 < end_ ? n + 1 : -1;
        }
        wake_.notify_all();
    }
}

} // namespace outside
