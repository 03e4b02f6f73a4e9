#include "outside/FrameReadAhead.h"

#include <algorithm>
#include <cstring>

namespace outside {

FrameReadAhead::FrameReadAhead(DecoderFactory factory, int32_t end, size_t depth, size_t workers)
    : end_(end), depth_(std::max<size_t>(1, depth))
{
    for (size_t i = 0; i < std::max<size_t>(1, workers); ++i)
        workers_.emplace_back([this, factory] { Run(factory); });
}

FrameReadAhead::~FrameReadAhead()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void FrameReadAhead::Restart(int32_t from)
{
    ready_.clear();
    ++generation_;
    next_ = from >= 0 && from < end_ ? from : -1;
    wake_.notify_all();
}

bool FrameReadAhead::Take(int32_t n, std::span<std::byte> out)
{
    std::unique_lock lock(mutex_);
    const bool inOrder = n == lastTaken_ + 1;
    lastTaken_ = n;
    if (!inOrder) {
        // Reading ahead starts with the second frame asked for in order.
        Restart(-1);
        return false;
    }
    if (next_ < 0 && ready_.empty() && decoding_.count(n) == 0) {
        Restart(n + 1);
        return false;
    }
    // Frames before n were skipped; dropping them makes room for the
    // workers, which then reach n.
    ready_.erase(ready_.begin(), ready_.lower_bound(n));
    wake_.notify_all();
    wake_.wait(lock, [&] { return quit_ || (decoding_.count(n) == 0 && !(next_ >= 0 && next_ <= n)); });
    ready_.erase(ready_.begin(), ready_.lower_bound(n));
    const auto found = ready_.find(n);
    if (found == ready_.end() || found->second.size() > out.size()) {
        // No worker could decode it: start again behind this frame.
        Restart(n + 1);
        return false;
    }
    std::memcpy(out.data(), found->second.data(), found->second.size());
    ready_.erase(found);
    wake_.notify_all();
    return true;
}

void FrameReadAhead::Run(const DecoderFactory& factory)
{
    const Decoder decode = factory();
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return quit_ || (next_ >= 0 && ready_.size() + decoding_.size() < depth_); });
        if (quit_)
            return;
        const int32_t n = next_;
        next_ = n + 1 < end_ ? n + 1 : -1;
        const uint64_t generation = generation_;
        decoding_.insert(n);
        lock.unlock();
        std::vector<std::byte> frame;
        const bool decoded = decode(n, frame);
        lock.lock();
        decoding_.erase(decoding_.find(n));
        if (decoded && generation == generation_ && n >= lastTaken_)
            ready_.emplace(n, std::move(frame));
        wake_.notify_all();
    }
}

} // namespace outside
