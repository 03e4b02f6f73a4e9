#pragma once

// Decodes the next frames of a movie on workers while the caller shows the
// current one, so playing is paced by the decoders, not by the decoder plus
// the caller; with two workers, faster than one decoder alone. It follows the
// caller's step and direction: after a request k frames from the one before
// (forward or backward, up to kMaxStride frames), it decodes n + k, n + 2k and
// so on. A request in the run's direction within `depth` of its steps goes on
// with the run at the new step: a frame held or on a worker is served, any
// other is decoded by a worker while the caller waits, and the frames held
// off the new step are dropped. A turn, a longer jump or the first requests
// drop what was decoded ahead and leave the frame to the caller. The frame
// taken last, asked for again, is left to the caller too, and the run goes
// on untouched. A caller that knows its next request tells it (Expect), and
// the workers are on it before it asks; while it tells, nothing past what
// it told is decoded (a guess at its step would as likely be a frame it
// skips). At most `depth` frames are held or being decoded, and one
// more when the caller waits for it: that one a worker takes first. A
// player that keeps time need not wait for a frame no worker has begun
// while one near it is held (Showable): that one is shown at once.
// A run starts with one worker busy; a caller that only steps has the frame
// that worker makes and no more. A caller that tells its frames has one
// held beyond the workers' own, and each time it has to wait for a frame
// it told, one more worker joins, up to `workers`: a caller the workers
// keep up with, or one that only steps, holds no more frames than it needs.
// A caller that goes on untold past all it told only steps from then on.
// The workers start with the first run: a movie only looked at, a frame here
// and there, never starts them.
//
// A caller holding a step down tells its frames as it goes (ExpectHeld),
// and the frames it told decode side by side from the first time it told
// them; when it asks for none within the gap it gave, it let the step go: what
// was decoded ahead for it is dropped, and the caller hears of it on a
// thread of the executor (OnLetGo), to give the frames' memory back. The
// gap is a delayed task of the executor, armed again by each ExpectHeld and
// cancelled by the next request, so it passes whatever the workers do.
//
// Frames are decoded into bitmaps the caller's allocator gives (a pool's),
// and a frame taken is handed over as it is, not copied: from then on the
// read-ahead never touches it, and the bitmap goes back to its pool when
// its last holder lets go.

#include "formats/Bitmap.h"
#include "platform/win/Executor.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace outside {

class FrameReadAhead {
public:
    // Decodes frame n into every pixel of the bitmap (as the allocator gave
    // it); false when it cannot.
    using Decoder = std::function<bool(int32_t n, Bitmap& frame)>;
    // Makes the decoder of one worker, on that worker: decoders share nothing
    // with each other or with the caller's own decoding.
    using DecoderFactory = std::function<Decoder()>;
    // A bitmap of the frames' size that nobody else holds, for a worker to
    // decode into; null when there is none. Called on the workers.
    using Allocator = std::function<std::shared_ptr<Bitmap>()>;
    // Called on a thread of the executor, without the read-ahead's lock,
    // once the frames of a step let go were dropped.
    using LetGo = std::function<void()>;

    // The largest step followed; a longer jump is a seek, not a run.
    static constexpr int32_t kMaxStride = 1024;

    // Frames 0 .. end - 1 exist. A held step's gap passes on the executor's
    // clock.
    // The workers are threads of the read-ahead's own, started by `start`
    // (a thread of the system's when empty); those that cannot start leave
    // their share to the others and, with none, every frame to the caller.
    FrameReadAhead(DecoderFactory factory, Allocator allocate, int32_t end, size_t depth, size_t workers,
                   win::Executor& executor = win::Executor::Shared(), win::Executor::ThreadStarter start = {});
    ~FrameReadAhead();
    FrameReadAhead(const FrameReadAhead&) = delete;
    FrameReadAhead& operator=(const FrameReadAhead&) = delete;

    // Frame n when it was decoded ahead (waiting for it when a worker is on
    // it), handed over; null when the caller must decode it itself. Either
    // way the workers go on ahead of n at the step of this request.
    std::shared_ptr<const Bitmap> Take(int32_t n);
    // The caller's next requests, in order: the workers decode them first,
    // and go on past the last at the step between the last two. Ignored
    // unless they go one way on from the last request, each within
    // kMaxStride of the one before.
    void Expect(std::span<const int32_t> positions);
    // The same, for a step held down: unless the caller asks again within
    // `gap` of the frame it took last, the run ends there, with what was
    // decoded for it, and the LetGo callback is called. No positions: the
    // step reached an end, and only the gap is armed.
    void ExpectHeld(std::span<const int32_t> positions, std::chrono::milliseconds gap);
    // What is called when a held step's frames were dropped; set before the
    // first request.
    void OnLetGo(LetGo letGo) { letGo_ = std::move(letGo); }
    // Where a worker looks first for a bitmap to decode a frame ahead of a
    // caller that only steps: one a holder gave back (a pool's free one),
    // null while there is none. Until the caller waits for that frame, the
    // worker waits a while for one to come back (the frame the caller
    // showed before, once it shows the new one) rather than take a fresh
    // one from the allocator: so a movie stepped holds the caller's frames
    // and the one being made, not a frame more beside them. Set before the
    // first request.
    void OnGivenBack(Allocator givenBack) { givenBack_ = std::move(givenBack); }
    // The frame a player keeping time shows for its request of n, without
    // waiting for a decode to begin: n when it is held or on a worker, or
    // when no frame past the one taken last is held; else the frame held
    // nearest n past the one taken last (the one falling due first of two
    // as near). n too for a request the run does not go on with (a jump, a
    // turn, the first ones).
    int32_t Showable(int32_t n);
    // The workers that decode ahead, each its own frame at once.
    size_t Workers() const { return workerCount_; }

private:
    void Run(const DecoderFactory& factory);
    // Starts the workers when none has started yet; whether any works.
    // Under the lock.
    bool StartWorkers();
    // Drops everything decoded ahead; the workers start a new run at
    // `from` (none when outside the frames).
    void Restart(int64_t from);
    static bool Follows(int32_t step) { return step != 0 && std::abs(step) <= kMaxStride; }
    // Whether a request at `step` from the last one goes on with the run.
    bool Keeps(int32_t step) const;
    // Whether a worker decodes frame n for the current run.
    bool InRun(int32_t n) const;
    // Whether frame n lies on the run: from its origin on, at its step.
    bool OnGrid(int32_t n) const;
    bool Planned(int32_t n) const;
    // Whether the frame the caller waits for awaits a worker.
    bool WaitedFree() const;
    // Frames the run may hold or decode with the workers it keeps busy.
    size_t Depth() const;
    // Whether the run still needs frame n: planned or on it, not passed.
    bool Wanted(int32_t n) const;
    // Drops the frames held that the run does not need. Under the lock.
    void DropUnwanted();
    // The run goes on from `from` at `step`, without a plan. Under the lock.
    void Regrid(int32_t from, int32_t step);
    // The first frame from `from` on that the run needs and nobody holds or
    // decodes; -1 for none.
    int32_t NextWanted(int64_t from) const;
    // Whether frame a comes before frame b in the run's direction.
    bool Before(int32_t a, int32_t b) const { return stride_ > 0 ? a < b : a > b; }
    // The workers go on with NextWanted(from). Under the lock.
    void Aim(int64_t from);
    // A bitmap given back for frame n of run `generation`, waited for while
    // nobody waits for n, for at most kGivenBackWait; null when none came.
    // `stale`: meanwhile the run went on past n or ended, or the read-ahead
    // goes, and n is not to be decoded.
    std::shared_ptr<Bitmap> GivenBack(int32_t n, uint64_t generation, bool& stale);
    // Drops the frames decoded ahead that the run has passed by n.
    void DropBefore(int32_t n);
    // Whether the held step's gap passed with no request. Under the lock.
    bool LetGoDue() const;
    // The held step's gap passed: ends its run unless it was asked for or
    // told again meanwhile.
    void LetGoIfDue();
    // Ends the run of a step let go: nothing is held or decoded ahead until
    // the next request. Under the lock.
    void EndHeldRun();

    const DecoderFactory factory_;
    const Allocator allocate_;
    const win::Executor::ThreadStarter start_;
    LetGo letGo_;
    Allocator givenBack_;
    const size_t workerCount_;
    const int32_t end_;
    const size_t depth_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Dropping a frame gives its bitmap back to the allocator's pool.
    std::map<int32_t, std::shared_ptr<Bitmap>> ready_;
    // Frames being decoded, with the run they are for; a frame of a dropped
    // run may be decoded again for the new run meanwhile.
    std::multimap<int32_t, uint64_t> decoding_;
    int32_t next_ = -1; // the frame a worker takes next; -1 for none
    int32_t lastTaken_ = -1;
    int32_t waited_ = -1; // the frame the caller waits for; -1 for none
    bool taken_ = false;  // whether lastTaken_ holds a request
    int32_t stride_ = 0;  // the run's step; 0 for none
    int32_t origin_ = 0;  // a frame of the run: its frames lie a whole number of steps on
    // The caller's next requests, as it told them; the run goes on from the
    // last of them.
    std::vector<int32_t> plan_;
    // Whether the run's requests are told: nothing past the plan is decoded.
    bool told_ = false;
    // Workers the run keeps busy, 1 .. workerCount_.
    size_t active_ = 1;
    uint64_t generation_ = 0; // bumped when the run in order breaks
    // While a held step's frames are told: when its gap passes with no
    // request.
    std::optional<win::Clock::Time> letGoAt_;
    bool quit_ = false;
    std::vector<std::thread> workers_;
    win::Clock& clock_;
    // Last: it goes, and a let-go under way ends, before what it uses.
    win::DelayedTask letGoTimer_;
};

} // namespace outside
