#include "outside/FrameReadAhead.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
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

bool FrameReadAhead::Keeps(int32_t step) const
{
    // A player that keeps time steps one frame more or less now and then:
    // a step in the run's direction within the frames it reaches goes on
    // with the run at the new step instead of starting again.
    return Follows(step) && stride_ != 0 && (step > 0) == (stride_ > 0) &&
           static_cast<size_t>(std::abs(step)) <= depth_ * static_cast<size_t>(std::abs(stride_));
}

bool FrameReadAhead::InRun(int32_t n) const
{
    for (auto [at, last] = decoding_.equal_range(n); at != last; ++at) {
        if (at->second == generation_)
            return true;
    }
    return false;
}

bool FrameReadAhead::OnGrid(int32_t n) const
{
    return stride_ != 0 && !Before(n, origin_) && (int64_t{n} - origin_) % stride_ == 0;
}

void FrameReadAhead::Regrid(int32_t from, int32_t step)
{
    stride_ = step;
    origin_ = from;
    // Frames held on the new run's way are served from it; the others only
    // take room from the frames it needs.
    for (auto it = ready_.begin(); it != ready_.end();)
        it = OnGrid(it->first) ? std::next(it) : ready_.erase(it);
    Aim(from);
    wake_.notify_all();
}

void FrameReadAhead::Expect(int32_t from, int32_t step)
{
    std::lock_guard lock(mutex_);
    if (!taken_ || quit_ || !Follows(step) || from < 0 || from >= end_)
        return;
    if (Keeps(step) && !Before(from, lastTaken_)) {
        Regrid(from, step);
        return;
    }
    stride_ = step;
    origin_ = from;
    Restart(from);
}

std::shared_ptr<const Bitmap> FrameReadAhead::Take(int32_t n)
{
    std::unique_lock lock(mutex_);
    const int32_t step = taken_ ? n - lastTaken_ : 0;
    lastTaken_ = n;
    taken_ = true;
    if (!Keeps(step)) {
        // A new run: the next request is guessed at the same step.
        stride_ = Follows(step) ? step : 0;
        origin_ = n;
        Restart(stride_ != 0 ? int64_t{n} + stride_ : -1);
        return nullptr;
    }
    // Frames the run passed were skipped; dropping them makes room for the
    // workers, which then reach n.
    DropBefore(n);
    if (step != stride_)
        Regrid(n, step);
    else if (next_ < 0 && ready_.empty() && !InRun(n))
        Aim(n);
    wake_.notify_all();
    wake_.wait(lock, [&] { return quit_ || (decoding_.count(n) == 0 && !(next_ >= 0 && !Before(n, next_))); });
    DropBefore(n);
    const auto found = ready_.find(n);
    if (found == ready_.end()) {
        // No worker could decode it: start again behind this frame.
        origin_ = n;
        Restart(int64_t{n} + stride_);
        return nullptr;
    }
    // Handed over: no worker writes it again, and its place in the depth is
    // free for the next frame.
    std::shared_ptr<const Bitmap> frame = std::move(found->second);
    ready_.erase(found);
    wake_.notify_all();
    return frame;
}

void FrameReadAhead::Aim(int64_t from)
{
    // Frames held or on a worker already are not decoded twice.
    while (from >= 0 && from < end_ && (ready_.count(static_cast<int32_t>(from)) != 0 ||
                                        InRun(static_cast<int32_t>(from))))
        from += stride_;
    next_ = from >= 0 && from < end_ ? static_cast<int32_t>(from) : -1;
}

void FrameReadAhead::Run(const DecoderFactory& factory)
{
    const Decoder decode = factory();
    std::unique_lock lock(mutex_);
    while (true) {
        // The frame the caller waits for is decoded whatever the run holds:
        // frames held further on cannot keep it waiting.
        wake_.wait(lock, [&] {
            return quit_ || (next_ >= 0 && (ready_.size() + decoding_.size() < depth_ || (taken_ && next_ == lastTaken_)));
        });
        if (quit_)
            return;
        const int32_t n = next_;
        const uint64_t generation = generation_;
        decoding_.emplace(n, generation);
        Aim(int64_t{n} + stride_);
        lock.unlock();
        // A bitmap nobody else holds; one given back by a holder before
        // touches no fresh memory.
        std::shared_ptr<Bitmap> frame = allocate_();
        const bool decoded = frame != nullptr && decode(n, *frame);
        lock.lock();
        for (auto [at, last] = decoding_.equal_range(n); at != last; ++at) {
            if (at->second == generation) {
                decoding_.erase(at);
                break;
            }
        }
        if (decoded && generation == generation_ && !Before(n, lastTaken_) && OnGrid(n))
            ready_.emplace(n, std::move(frame));
        wake_.notify_all();
    }
}

} // namespace outside
