#include "outside/FrameReadAhead.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace outside {

FrameReadAhead::FrameReadAhead(DecoderFactory factory, int32_t end, size_t depth, size_t workers)
    : factory_(std::move(factory)), workerCount_(std::max<size_t>(1, workers)), end_(end),
      depth_(std::max<size_t>(1, depth))
{
}

void FrameReadAhead::StartWorkers()
{
    if (!workers_.empty())
        return;
    for (size_t i = 0; i < workerCount_; ++i)
        workers_.emplace_back([this] { Run(factory_); });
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

void FrameReadAhead::Recycle(std::vector<std::byte>&& frame)
{
    if (spare_.size() < depth_ && frame.capacity() != 0)
        spare_.push_back(std::move(frame));
}

void FrameReadAhead::Drop(std::map<int32_t, std::vector<std::byte>>::iterator from,
                          std::map<int32_t, std::vector<std::byte>>::iterator to)
{
    for (auto it = from; it != to; ++it)
        Recycle(std::move(it->second));
    ready_.erase(from, to);
}

void FrameReadAhead::Restart(int64_t from)
{
    Drop(ready_.begin(), ready_.end());
    ++generation_;
    next_ = from >= 0 && from < end_ ? static_cast<int32_t>(from) : -1;
    if (next_ >= 0)
        StartWorkers();
    wake_.notify_all();
}

void FrameReadAhead::DropBefore(int32_t n)
{
    if (stride_ > 0)
        Drop(ready_.begin(), ready_.lower_bound(n));
    else
        Drop(ready_.upper_bound(n), ready_.end());
}

bool FrameReadAhead::Take(int32_t n, const Consumer& use)
{
    std::unique_lock lock(mutex_);
    const int32_t step = taken_ ? n - lastTaken_ : 0;
    lastTaken_ = n;
    taken_ = true;
    const bool follows = step != 0 && std::abs(step) <= kMaxStride;
    // A player that keeps time skips one frame more or less now and then:
    // a larger step in the same direction onto frames the run decodes
    // anyway is served from the run, which then goes on at the new step.
    const bool onRun = follows && stride_ != 0 && (step > 0) == (stride_ > 0) && step % stride_ == 0 &&
                       static_cast<size_t>(step / stride_) <= depth_;
    if (!onRun) {
        // A new run: the next request is guessed at the same step.
        stride_ = follows ? step : 0;
        Restart(stride_ != 0 ? int64_t{n} + stride_ : -1);
        return false;
    }
    if (next_ < 0 && ready_.empty() && decoding_.count(n) == 0) {
        stride_ = step;
        Restart(int64_t{n} + stride_);
        return false;
    }
    // Frames the run passed were skipped; dropping them makes room for the
    // workers, which then reach n.
    DropBefore(n);
    wake_.notify_all();
    wake_.wait(lock, [&] { return quit_ || (decoding_.count(n) == 0 && !(next_ >= 0 && !Before(n, next_))); });
    DropBefore(n);
    const auto found = ready_.find(n);
    if (found == ready_.end()) {
        // No worker could decode it: start again behind this frame.
        stride_ = step;
        Restart(int64_t{n} + stride_);
        return false;
    }
    // Used while the lock is held: the buffer counts against the depth
    // until it is back, so no more than `depth` frames ever exist.
    const bool used = use(found->second);
    Drop(found, std::next(found));
    if (step != stride_) {
        stride_ = step;
        Aim(int64_t{n} + stride_);
    }
    wake_.notify_all();
    return used;
}

void FrameReadAhead::Aim(int64_t from)
{
    // Frames held or on a worker already are not decoded twice.
    while (from >= 0 && from < end_ && (ready_.count(static_cast<int32_t>(from)) != 0 ||
                                        decoding_.count(static_cast<int32_t>(from)) != 0))
        from += stride_;
    next_ = from >= 0 && from < end_ ? static_cast<int32_t>(from) : -1;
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
        const int64_t after = static_cast<int64_t>(n) + stride_;
        next_ = after >= 0 && after < end_ ? static_cast<int32_t>(after) : -1;
        const uint64_t generation = generation_;
        decoding_.insert(n);
        // A buffer of a frame taken before: decoding into it touches no
        // fresh memory.
        std::vector<std::byte> frame;
        if (!spare_.empty()) {
            frame = std::move(spare_.back());
            spare_.pop_back();
        }
        lock.unlock();
        const bool decoded = decode(n, frame);
        lock.lock();
        decoding_.erase(decoding_.find(n));
        if (decoded && generation == generation_ && !Before(n, lastTaken_))
            ready_.emplace(n, std::move(frame));
        else
            Recycle(std::move(frame));
        wake_.notify_all();
    }
}

} // namespace outside
