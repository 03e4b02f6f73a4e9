#include "outside/FrameReadAhead.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <new>
#include <system_error>
#include <utility>

namespace outside {

namespace {

// How often a worker waiting for a bitmap to come back looks for one: a
// frame given back is in use again within this, far less than a decode.
constexpr std::chrono::microseconds kGivenBackPoll{50};
// How long it waits at most before it takes a fresh bitmap: for a caller
// that holds its frames longer (more than one, or on a thread late to let
// go) the pool makes one more, which is free again by the next frame.
constexpr std::chrono::milliseconds kGivenBackWait{50};

} // namespace

FrameReadAhead::FrameReadAhead(DecoderFactory factory, Allocator allocate, int32_t end, size_t depth,
                               size_t workers, win::Executor& executor, win::Executor::ThreadStarter start)
    : factory_(std::move(factory)), allocate_(std::move(allocate)), start_(std::move(start)), workerCount_(std::max<size_t>(1, workers)), end_(end),
      depth_(std::max<size_t>(1, depth)), clock_(executor.GetClock()), letGoTimer_(executor, [this] { LetGoIfDue(); })
{
}

bool FrameReadAhead::StartWorkers()
{
    if (!workers_.empty())
        return true;
    // A thread the system cannot start leaves its frames to the others; a
    // run without any tries again at its next frame.
    try {
        // Room for them all first: a thread started is never dropped unjoined.
        workers_.reserve(workerCount_);
        for (size_t i = 0; i < workerCount_; ++i) {
            std::function<void()> body = [this] { Run(factory_); };
            workers_.push_back(start_ ? start_(std::move(body)) : std::thread(std::move(body)));
        }
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    return !workers_.empty();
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
    active_ = 1;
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

bool FrameReadAhead::WaitedFree() const
{
    return waited_ >= 0 && ready_.count(waited_) == 0 && !InRun(waited_);
}

size_t FrameReadAhead::Depth() const
{
    // A caller that only steps takes the frame its worker made and the
    // worker goes on with the next meanwhile: a frame held beside the one
    // being made would only take memory, as its view still holds the frame
    // it showed before.
    if (!told_)
        return std::min(depth_, active_);
    // The frames beyond the workers' own (the one a player waits to show)
    // stay with however many workers are busy.
    const size_t beyond = depth_ - std::min(depth_, workerCount_);
    return std::min(depth_, active_ + beyond);
}

bool FrameReadAhead::Planned(int32_t n) const
{
    return std::find(plan_.begin(), plan_.end(), n) != plan_.end();
}

bool FrameReadAhead::Wanted(int32_t n) const
{
    // The frame asked for last may be the one its caller waits for.
    return n == lastTaken_ || (!Before(n, lastTaken_) && (Planned(n) || OnGrid(n)));
}

void FrameReadAhead::DropUnwanted()
{
    // Frames held on the run's way are served from it; the others only take
    // room from the frames it needs.
    for (auto it = ready_.begin(); it != ready_.end();)
        it = Wanted(it->first) ? std::next(it) : ready_.erase(it);
}

void FrameReadAhead::Regrid(int32_t from, int32_t step)
{
    plan_.clear();
    told_ = false;
    stride_ = step;
    origin_ = from;
    DropUnwanted();
    Aim(from);
    wake_.notify_all();
}

void FrameReadAhead::Expect(std::span<const int32_t> positions)
{
    std::lock_guard lock(mutex_);
    if (!taken_ || quit_ || positions.empty())
        return;
    // One direction, every frame on from the one before, all of them frames.
    int32_t before = lastTaken_;
    for (const int32_t n : positions) {
        const int32_t step = n - before;
        if (!Follows(step) || (step > 0) != (positions.front() > lastTaken_) || n < 0 || n >= end_)
            return;
        before = n;
    }
    const int32_t stride = positions.size() > 1 ? positions.back() - positions[positions.size() - 2]
                                                : positions.front() - lastTaken_;
    const bool sameWay = stride_ != 0 && (stride > 0) == (stride_ > 0);
    plan_.assign(positions.begin(), positions.end());
    told_ = true;
    stride_ = stride;
    origin_ = positions.back();
    if (!sameWay) {
        Restart(positions.front());
        return;
    }
    DropUnwanted();
    Aim(positions.front());
    wake_.notify_all();
}

void FrameReadAhead::ExpectHeld(std::span<const int32_t> positions, std::chrono::milliseconds gap)
{
    Expect(positions);
    std::lock_guard lock(mutex_);
    // None left to tell (the step reached the movie's end): what it holds
    // goes back all the same once the step was let go there.
    if (quit_ || (!told_ && !positions.empty()))
        return;
    // A step held down asks at its repeat's pace from its first told frame
    // on: the frames it told decode side by side at once, as they would once
    // it had waited for each, and never more than it told.
    active_ = std::max(active_, std::min(plan_.size(), workerCount_));
    wake_.notify_all();
    letGoAt_ = clock_.Now() + gap;
    // Without a thread to wait for the gap, the frames stay until the next
    // request.
    (void)letGoTimer_.Arm(gap);
}

bool FrameReadAhead::LetGoDue() const { return letGoAt_.has_value() && clock_.Now() >= *letGoAt_; }

void FrameReadAhead::LetGoIfDue()
{
    std::unique_lock lock(mutex_);
    // Asked for meanwhile (the gap moved on or ended), or going.
    if (quit_ || !LetGoDue())
        return;
    EndHeldRun();
    const LetGo letGo = letGo_;
    lock.unlock();
    if (letGo)
        letGo();
}

void FrameReadAhead::EndHeldRun()
{
    letGoAt_.reset();
    plan_.clear();
    told_ = false;
    stride_ = 0;
    origin_ = lastTaken_;
    // A frame still on a worker is of the run that ended and is not kept.
    Restart(-1);
}

std::shared_ptr<const Bitmap> FrameReadAhead::Take(int32_t n)
{
    std::unique_lock lock(mutex_);
    // A request holds the step on, or ends it: either way its frames are no
    // longer let go on their own.
    letGoAt_.reset();
    letGoTimer_.Cancel();
    // The frame handed over last, asked for again (a display made anew):
    // the caller reads it, and the run goes on as it was.
    if (taken_ && n == lastTaken_)
        return nullptr;
    const int32_t step = taken_ ? n - lastTaken_ : 0;
    lastTaken_ = n;
    taken_ = true;
    const bool planned = Planned(n);
    if (!planned && !Keeps(step)) {
        // A new run: the next request is guessed at the same step.
        plan_.clear();
        told_ = false;
        stride_ = Follows(step) ? step : 0;
        origin_ = n;
        Restart(stride_ != 0 ? int64_t{n} + stride_ : -1);
        return nullptr;
    }
    // The plan up to n is served or passed.
    std::erase_if(plan_, [&](int32_t p) { return !Before(n, p); });
    // Frames the run passed were skipped; dropping them makes room for the
    // workers, which then reach n.
    DropBefore(n);
    // Past all it told, a caller that asks on untold (a step let go after
    // it was held) only steps: the run guesses its next frame again, with
    // the one worker such a caller needs.
    const bool toldAll = told_ && plan_.empty();
    if (!planned && (step != stride_ || toldAll)) {
        if (toldAll)
            active_ = 1;
        Regrid(n, step);
    }
    // Held, on a worker, or the next a worker takes, whatever the run holds.
    // Waiting for a frame it told: the workers busy so far do not keep up
    // with the caller's rate. A caller that only steps needs one.
    if (told_ && ready_.count(n) == 0)
        active_ = std::min(active_ + 1, workerCount_);
    // Without a worker, the caller reads the frame itself.
    if (!StartWorkers())
        return nullptr;
    waited_ = n;
    wake_.notify_all();
    wake_.wait(lock, [&] { return quit_ || ready_.count(n) != 0 || waited_ != n; });
    waited_ = -1;
    DropBefore(n);
    const auto found = ready_.find(n);
    if (found == ready_.end()) {
        // No worker could decode it: start again behind this frame.
        plan_.clear();
        told_ = false;
        stride_ = step;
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

int32_t FrameReadAhead::Showable(int32_t n)
{
    std::lock_guard lock(mutex_);
    // A frame on a worker is waited for: another shown instead would throw
    // its decode away, and the decoders are what the player waits for.
    if (!taken_ || n == lastTaken_ || ready_.count(n) != 0 || InRun(n) || (!Planned(n) && !Keeps(n - lastTaken_)))
        return n;
    int32_t best = n;
    int64_t nearest = INT64_MAX;
    for (const auto& [held, frame] : ready_) {
        if (!Before(lastTaken_, held))
            continue;
        const int64_t distance = std::abs(int64_t{held} - n);
        if (distance < nearest || (distance == nearest && Before(held, best))) {
            best = held;
            nearest = distance;
        }
    }
    return best;
}

void FrameReadAhead::Aim(int64_t from)
{
    next_ = NextWanted(from);
    if (next_ >= 0)
        StartWorkers();
}

int32_t FrameReadAhead::NextWanted(int64_t from) const
{
    const auto free = [&](int64_t n) { return ready_.count(static_cast<int32_t>(n)) == 0 && !InRun(static_cast<int32_t>(n)); };
    const auto before = [&](int64_t a, int64_t b) { return stride_ > 0 ? a < b : a > b; };
    // Nothing before the last request is needed any more.
    if (taken_ && !before(lastTaken_, from))
        from = int64_t{lastTaken_} + (stride_ < 0 ? -1 : 1);
    for (const int32_t p : plan_) {
        if (!before(p, from) && free(p))
            return p;
    }
    // A caller that tells its requests tells the next ones before it gets
    // there: a frame guessed past them is as likely one it skips.
    if (stride_ == 0 || told_)
        return -1;
    // The run's first frame from `from` on, past those held or on a worker.
    int64_t n = origin_;
    if (before(n, from)) {
        const int64_t steps = (std::abs(from - origin_) + std::abs(stride_) - 1) / std::abs(stride_);
        n = origin_ + steps * stride_;
    }
    while (n >= 0 && n < end_ && !free(n))
        n += stride_;
    return n >= 0 && n < end_ ? static_cast<int32_t>(n) : -1;
}

void FrameReadAhead::Run(const DecoderFactory& factory)
{
    const Decoder decode = factory();
    std::unique_lock lock(mutex_);
    // The frame the caller waits for is decoded first, whatever the run
    // holds: frames held further on cannot keep it waiting.
    const auto work = [&] {
        return quit_ || WaitedFree() ||
               (next_ >= 0 && decoding_.size() < active_ && ready_.size() + decoding_.size() < Depth());
    };
    while (true) {
        wake_.wait(lock, work);
        if (quit_)
            return;
        const int32_t n = WaitedFree() ? waited_ : next_;
        const uint64_t generation = generation_;
        decoding_.emplace(n, generation);
        if (n == next_)
            Aim(int64_t{n} + (stride_ < 0 ? -1 : 1));
        // Ahead of a caller that only steps, the bitmap the caller gives back
        // next is the one to decode into, unless the caller already waits.
        const bool givenBackFirst = givenBack_ && !told_ && n != waited_;
        lock.unlock();
        // A bitmap nobody else holds; one given back by a holder before
        // touches no fresh memory.
        bool stale = false;
        std::shared_ptr<Bitmap> frame = givenBackFirst ? GivenBack(n, generation, stale) : nullptr;
        if (frame == nullptr && !stale)
            frame = allocate_();
        const bool decoded = frame != nullptr && decode(n, *frame);
        lock.lock();
        for (auto [at, last] = decoding_.equal_range(n); at != last; ++at) {
            if (at->second == generation) {
                decoding_.erase(at);
                break;
            }
        }
        if (decoded && generation == generation_ && Wanted(n))
            ready_.emplace(n, std::move(frame));
        else if (!decoded && !stale && n == waited_)
            waited_ = -1; // the caller decodes it itself

        wake_.notify_all();
    }
}

std::shared_ptr<Bitmap> FrameReadAhead::GivenBack(int32_t n, uint64_t generation, bool& stale)
{
    const auto until = std::chrono::steady_clock::now() + kGivenBackWait;
    while (true) {
        // Under the pool's own lock alone: the caller's requests go on
        // meanwhile.
        if (std::shared_ptr<Bitmap> frame = givenBack_())
            return frame;
        std::unique_lock lock(mutex_);
        const auto gone = [&] { return quit_ || generation_ != generation || !Wanted(n); };
        const auto now = std::chrono::steady_clock::now();
        if (gone() || now >= until ||
            wake_.wait_until(lock, std::min(until, now + kGivenBackPoll), [&] { return gone() || waited_ == n; })) {
            stale = gone();
            return nullptr;
        }
    }
}

} // namespace outside
