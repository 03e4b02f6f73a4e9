#include "outside/FrameReadAhead.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace outside {

FrameReadAhead::FrameReadAhead(DecoderFactory factory, Allocator allocate, int32_t end, size_t depth,
                               size_t workers)
    : factory_(std::move(factory)), allocate_(std::move(allocate)), workerCount_(std::max<size_t>(1, workers)), end_(end),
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

void FrameReadAhead::Restart(int64_t from)
{
    ready_.clear();
    ++generation_;
    next_ = from >= 0 && from < end_ ? static_cast<int32_t>(from) : -1;
    if (next_ >= 0)
        StartWorkers();
    wake_.notify_all();
}

void FrameReadAhead::DropBefore(int32_t n)
{
    if (stride_ > 0)
        ready_.erase(ready_.begin(), ready_.lower_bound(n));
    else
        ready_.erase(ready_.upper_bound(n), ready_.end());
}

std::shared_ptr<const Bitmap> FrameReadAhead::Take(int32_t n)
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
        return nullptr;
    }
    if (next_ < 0 && ready_.empty() && decoding_.count(n) == 0) {
        stride_ = step;
        Restart(int64_t{n} + stride_);
        return nullptr;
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
        return nullptr;
    }
    // Handed over: no worker writes it again, and its place in the depth is
    // free for the next frame.
    std::shared_ptr<const Bitmap> frame = std::move(found->second);
    ready_.erase(found);
    if (step != stride_) {
        stride_ = step;
        Aim(int64_t{n} + stride_);
    }
    wake_.notify_all();
    return frame;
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
        lock.unlock();
        // A bitmap nobody else holds; one given back by a holder before
        // touches no fresh memory.
        std::shared_ptr<Bitmap> frame = allocate_();
        const bool decoded = frame != nullptr && decode(n, *frame);
        lock.lock();
        decoding_.erase(decoding_.find(n));
        if (decoded && generation == generation_ && !Before(n, lastTaken_))
            ready_.emplace(n, std::move(frame));
        wake_.notify_all();
    }
}

} // namespace outside
