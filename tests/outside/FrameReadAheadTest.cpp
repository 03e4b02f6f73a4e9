#include "outside/FrameReadAhead.h"

#include "formats/FramePool.h"
#include "platform/win/Executor.h"
#include "support/CaseName.h"
#include "support/LimitedThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

namespace {

constexpr int32_t kFrameWidth = 2;
constexpr int32_t kFrameHeight = 3;

// The number a frame's pixels all hold; -2 when they differ.
int32_t FrameNumber(const Bitmap& frame)
{
    const uint8_t first = frame.row(0)[0];
    for (int32_t y = 0; y < frame.height(); ++y) {
        for (int32_t x = 0; x < frame.width() * 3; ++x) {
            if (frame.row(y)[x] != first)
                return -2;
        }
    }
    return first;
}

// Decoders whose frames hold their own number in every pixel, in bitmaps
// of a pool; they count their work.
struct CountingDecoders {
    std::mutex mutex;
    std::condition_variable changed;
    std::multiset<int32_t> decoded;
    std::set<int32_t> failing;
    FramePool pool{16};
    // While closed, a decode that began waits before it writes its frame.
    bool closed = false;
    int busy = 0;

    void Open()
    {
        std::lock_guard lock(mutex);
        closed = false;
        changed.notify_all();
    }

    // Returns once `count` decodes are under way at once.
    void WaitBusy(int count)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return busy >= count; });
    }

    // Returns once a decode of frame n has begun; a read-ahead that never
    // begins one keeps the test here until its timeout fails it.
    void WaitDecoded(int32_t n)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return decoded.count(n) != 0; });
    }

    outside::FrameReadAhead::DecoderFactory Factory()
    {
        return [this] {
            return [this](int32_t n, Bitmap& frame) {
                {
                    std::unique_lock lock(mutex);
                    decoded.insert(n);
                    ++busy;
                    changed.notify_all();
                    changed.wait(lock, [&] { return !closed; });
                    --busy;
                    if (failing.count(n) != 0)
                        return false;
                }
                for (int32_t y = 0; y < frame.height(); ++y)
                    std::fill_n(frame.row(y), frame.width() * 3, static_cast<uint8_t>(n));
                return true;
            };
        };
    }

    outside::FrameReadAhead::Allocator Allocator()
    {
        return [this] { return pool.AcquireOrAllocate(kFrameWidth, kFrameHeight, 24); };
    }
};

int32_t Taken(outside::FrameReadAhead& ahead, int32_t n)
{
    const std::shared_ptr<const Bitmap> frame = ahead.Take(n);
    return frame != nullptr ? FrameNumber(*frame) : -1;
}

class FrameReadAheadTest : public testing::TestWithParam<size_t> {};

TEST_P(FrameReadAheadTest, FramesInOrderComeFromTheWorkersInOrder)
{
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 50, 3, GetParam());
    EXPECT_EQ(Taken(ahead, 0), -1); // the caller decodes the first frames itself
    EXPECT_EQ(Taken(ahead, 1), -1);
    for (int32_t n = 2; n < 50; ++n)
        EXPECT_EQ(Taken(ahead, n), n);
    std::lock_guard lock(decoders.mutex);
    EXPECT_EQ(decoders.decoded.count(49), 1u);
    EXPECT_EQ(decoders.decoded.count(50), 0u); // never past the end
}

TEST_P(FrameReadAheadTest, AJumpDropsWhatWasReadAheadAndNeverGivesAStaleFrame)
{
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 4, GetParam());
    for (int32_t n = 0; n < 6; ++n)
        Taken(ahead, n);
    EXPECT_EQ(Taken(ahead, 40), -1);
    EXPECT_EQ(Taken(ahead, 3), -1);
    EXPECT_EQ(Taken(ahead, 4), -1);
    EXPECT_EQ(Taken(ahead, 5), 5);
    EXPECT_EQ(Taken(ahead, 6), 6);
}

// A display made anew asks for the frame it shows once more: the caller
// reads that one itself, and the frames read ahead are neither dropped nor
// decoded again.
TEST_P(FrameReadAheadTest, TheFrameTakenLastAskedForAgainLeavesTheRunAsItWas)
{
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 50, 3, GetParam());
    for (int32_t n = 0; n < 6; ++n)
        Taken(ahead, n);
    EXPECT_EQ(Taken(ahead, 5), -1);
    for (int32_t n = 6; n < 12; ++n)
        EXPECT_EQ(Taken(ahead, n), n);
    std::lock_guard lock(decoders.mutex);
    for (int32_t n = 6; n < 12; ++n)
        EXPECT_EQ(decoders.decoded.count(n), 1u) << n;
}

TEST_P(FrameReadAheadTest, AFrameNoWorkerCanDecodeFallsBackToTheCaller)
{
    CountingDecoders decoders;
    decoders.failing = {7};
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 20, 2, GetParam());
    for (int32_t n = 0; n < 7; ++n)
        Taken(ahead, n);
    EXPECT_EQ(Taken(ahead, 7), -1);
    // The workers went on behind the frame they could not decode.
    EXPECT_EQ(Taken(ahead, 8), 8);
    EXPECT_EQ(Taken(ahead, 9), 9);
}

// Runs at a step other than one frame forward: backward, every third frame
// forward and backward, every tenth. After the first two requests set the
// step, every frame comes from the workers, and nothing between the steps
// is decoded.
struct StrideRun {
    const char* name;
    int32_t first;
    int32_t step;
};

class FrameReadAheadStrideTest : public testing::TestWithParam<std::tuple<StrideRun, size_t>> {};

TEST_P(FrameReadAheadStrideTest, FollowsTheCallersStepAndDirection)
{
    const auto [run, workers] = GetParam();
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 3, workers);
    EXPECT_EQ(Taken(ahead, run.first), -1);
    EXPECT_EQ(Taken(ahead, run.first + run.step), -1);
    for (int32_t n = run.first + 2 * run.step; n >= 0 && n < 100; n += run.step)
        EXPECT_EQ(Taken(ahead, n), n);
    std::lock_guard lock(decoders.mutex);
    for (int32_t n : decoders.decoded) {
        EXPECT_EQ((n - run.first) % run.step, 0) << n << " lies between the steps";
        EXPECT_TRUE(n >= 0 && n < 100) << n << " lies past an end";
    }
}

constexpr StrideRun kStrideRuns[] = {
    {"backward", 99, -1},
    {"every third forward", 1, 3},
    {"every third backward", 98, -3},
    {"every tenth", 0, 10},
};

INSTANTIATE_TEST_SUITE_P(Runs, FrameReadAheadStrideTest,
                         testing::Combine(testing::ValuesIn(kStrideRuns), testing::Values(size_t{1}, size_t{2})),
                         [](const auto& info) {
                             return testing_support::CaseName(std::string(std::get<0>(info.param).name) + " " +
                                                              std::to_string(std::get<1>(info.param)) + " workers");
                         });

TEST(FrameReadAhead, NoWorkerStartsBeforeARun)
{
    std::atomic<int> made{0};
    {
        outside::FrameReadAhead ahead(
            [&made] {
                ++made;
                return outside::FrameReadAhead::Decoder([](int32_t, Bitmap&) { return false; });
            },
            [] { return std::make_shared<Bitmap>(kFrameWidth, kFrameHeight, 24); }, 100, 2, 2);
        // One frame looked at, then one beyond any run's step: no run.
        EXPECT_EQ(Taken(ahead, 7), -1);
        EXPECT_EQ(Taken(ahead, 7 + outside::FrameReadAhead::kMaxStride + 1), -1);
    }
    EXPECT_EQ(made, 0); // the workers are joined by now: none was started
}

// Workers the system cannot start: with none, every frame is the caller's,
// told or not, and nothing waits for a worker; with one of two, that one
// serves the run.
TEST(FrameReadAhead, WorkersThatCannotStartLeaveTheirFramesToTheOthersOrTheCaller)
{
    for (const int allowed : {0, 1}) {
        CountingDecoders decoders;
        outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 50, 3, 2, win::Executor::Shared(),
                                      testing_support::LimitedStarter(allowed));
        EXPECT_EQ(Taken(ahead, 0), -1);
        EXPECT_EQ(Taken(ahead, 1), -1);
        for (int32_t n = 2; n < 10; ++n)
            EXPECT_EQ(Taken(ahead, n), allowed == 0 ? -1 : n) << allowed << ", frame " << n;
        const std::array<int32_t, 3> told{12, 14, 16};
        ahead.Expect(told);
        for (const int32_t n : told)
            EXPECT_EQ(Taken(ahead, n), allowed == 0 ? -1 : n) << allowed << ", told frame " << n;
    }
}

TEST(FrameReadAheadStride, TurningBackDropsTheFramesAheadAndFollowsTheNewDirection)
{
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 4, 2);
    for (int32_t n = 10; n < 20; ++n)
        Taken(ahead, n);
    EXPECT_EQ(Taken(ahead, 18), -1); // the step changed: a new run
    EXPECT_EQ(Taken(ahead, 17), 17);
    EXPECT_EQ(Taken(ahead, 16), 16);
    EXPECT_EQ(Taken(ahead, 15), 15);
}

// A player that keeps time steps one frame, then two, then one again: a
// step onto frames the run decodes anyway is served from it, a step between
// them is decoded by a worker, and either way the run goes on at the new
// step; a turn or a jump past the run's reach starts a new one.
TEST_P(FrameReadAheadTest, AStepThatChangesWithinTheRunIsServedFromIt)
{
    struct Request {
        int32_t frame;
        int32_t expected; // -1: the caller decodes it itself
        const char* why;
    };
    const Request requests[] = {
        {0, -1, "first frame"},
        {1, -1, "a run at step 1 starts"},
        {3, 3, "step 2 lands on the run"},
        {5, 5, "the run goes on at step 2"},
        {6, 6, "step 1 lies between the run's frames: a worker decodes it"},
        {7, 7, "the run goes on at step 1"},
        {10, 10, "step 3 lands on the run, as deep as it reaches"},
        {14, 14, "step 4 from a run at step 3, within its reach"},
        {18, 18, "the run goes on at step 4"},
        {31, -1, "step 13, past the reach of three steps of 4: a new run"},
        {14, -1, "turning back: a new run"},
    };
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 3, GetParam());
    for (const Request& r : requests)
        EXPECT_EQ(Taken(ahead, r.frame), r.expected) << r.frame << ": " << r.why;
}

// A run whose first guess lies past the last frame has started no worker;
// a step within its reach still gets one to decode the frame.
TEST_P(FrameReadAheadTest, AStepNearTheEndIsDecodedByAWorkerStartedForIt)
{
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 8, 2, GetParam());
    EXPECT_EQ(Taken(ahead, 0), -1);
    EXPECT_EQ(Taken(ahead, 4), -1); // its run would go on at 8, past the end
    EXPECT_EQ(Taken(ahead, 7), 7);
}

// A caller that tells its next request before it asks finds the frame
// decoded, whatever step it takes next, and nothing off its steps is kept.
TEST_P(FrameReadAheadTest, AnExpectedRequestIsDecodedBeforeItIsAsked)
{
    struct Request {
        int32_t frame;
        int32_t expected; // -1: the caller decodes it itself
        const char* why;
    };
    const Request requests[] = {
        {0, -1, "first frame"},
        {1, -1, "not told: a run at step 1 starts"},
        {3, 3, "told: step 2"},
        {4, 4, "told: step 1"},
        {7, 7, "told: step 3"},
        {5, 5, "told: turning back"},
        {3, 3, "told: backward at step 2"},
    };
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 2, GetParam());
    for (size_t i = 0; i < std::size(requests); ++i) {
        const Request& r = requests[i];
        if (i >= 2)
            ahead.Expect(std::array{r.frame});
        EXPECT_EQ(Taken(ahead, r.frame), r.expected) << r.frame << ": " << r.why;
    }
    // Told early enough, a worker has it in hand before the request.
    ahead.Expect(std::array{9});
    decoders.WaitDecoded(9);
    EXPECT_EQ(Taken(ahead, 9), 9);
}

// A player that keeps time at a rate its decoders cannot match skips a frame
// now and then in a pattern it knows ahead: told the frames of its next
// steps, uneven as they are, it finds each one decoded, and no frame it
// skips is decoded for it, nor one past what it told (a guess at its last
// step would as likely be a frame it skips).
TEST_P(FrameReadAheadTest, TheFramesOfAPlanAreDecodedAndNothingBetweenThem)
{
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 2, GetParam());
    EXPECT_EQ(Taken(ahead, 10), -1);
    // Steps of 1, 2, 1, 1, 2, ... from frame 10.
    std::vector<int32_t> shown;
    for (int32_t n = 11, i = 0; n < 60; n += 1 + (i++ % 3 == 1 ? 1 : 0))
        shown.push_back(n);
    for (size_t i = 0; i < shown.size(); ++i) {
        const size_t ahead_ = std::min<size_t>(3, shown.size() - i);
        ahead.Expect(std::span(shown).subspan(i, ahead_));
        EXPECT_EQ(Taken(ahead, shown[i]), shown[i]);
    }
    std::lock_guard lock(decoders.mutex);
    for (int32_t n : decoders.decoded) {
        const bool planned = n == 10 || std::find(shown.begin(), shown.end(), n) != shown.end();
        EXPECT_TRUE(planned) << n << " was decoded, never asked for";
    }
}

// Frames taken are handed over, not copied: a holder keeps the very frame
// it took, however far the workers go on, and the workers only ever hold
// `depth` frames besides the ones taken.
TEST_P(FrameReadAheadTest, AFrameTakenIsNeverWrittenAgainWhileHeld)
{
    constexpr size_t kDepth = 3;
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 60, kDepth, GetParam());
    std::vector<std::shared_ptr<const Bitmap>> held;
    for (int32_t n = 0; n < 40; ++n) {
        if (std::shared_ptr<const Bitmap> frame = ahead.Take(n)) {
            EXPECT_EQ(FrameNumber(*frame), n);
            if (n % 5 == 0)
                held.push_back(std::move(frame)); // kept while the run goes on
        }
        EXPECT_LE(decoders.pool.InUse(), held.size() + kDepth) << "at frame " << n;
    }
    ASSERT_FALSE(held.empty());
    for (const std::shared_ptr<const Bitmap>& frame : held)
        EXPECT_EQ(FrameNumber(*frame) % 5, 0) << "a held frame was written";
}

// A caller that steps without telling its next frames (a user stepping) has
// one worker busy and the frame that worker makes, however many workers and
// however deep the read-ahead may go for a player: it never holds more.
TEST(FrameReadAhead, ACallerThatOnlyStepsKeepsOneWorkersFrames)
{
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 200, 5, 4);
    for (int32_t n = 0; n < 120; ++n) {
        Taken(ahead, n);
        // The one being decoded (or made and waiting); none is held by the
        // caller.
        EXPECT_LE(decoders.pool.InUse(), 1u) << "at frame " << n;
    }
}

// A caller that only steps holds the frame it shows until it shows the next
// one (and a caller that keeps a few frames, as many more). The frame after
// that decodes into the one it gives back: a pool with room for only the
// caller's frames and one more serves every frame from the workers, where a
// worker that took a bitmap of its own as soon as a frame was handed over
// would find none and leave the frame to the caller.
TEST(FrameReadAhead, ACallerThatOnlyStepsHasItsNextFrameDecodedIntoTheOneItGivesBack)
{
    for (const size_t kept : {size_t{1}, size_t{2}}) {
        SCOPED_TRACE(std::to_string(kept) + " frames kept by the caller");
        FramePool pool(kept + 1);
        CountingDecoders decoders;
        outside::FrameReadAhead ahead(
            decoders.Factory(), [&] { return pool.Acquire(kFrameWidth, kFrameHeight, 24); }, 200, 3, 2);
        ahead.OnGivenBack([&] { return pool.AcquireGivenBack(kFrameWidth, kFrameHeight, 24); });
        std::vector<std::shared_ptr<const Bitmap>> shown;
        for (int32_t n = 0; n < 100; ++n) {
            std::shared_ptr<const Bitmap> frame = ahead.Take(n);
            if (n >= 2) {
                ASSERT_NE(frame, nullptr) << "frame " << n << " was left to the caller";
                EXPECT_EQ(FrameNumber(*frame), n);
            }
            shown.push_back(std::move(frame));
            if (shown.size() > kept)
                shown.erase(shown.begin());
        }
    }
}

// A step held down has the frames it told decoded side by side from the
// first time it told them, not one more worker each time it had to wait:
// its first frames come at the pace of the rest. Never more than it told,
// however many workers there are.
TEST(FrameReadAhead, AHeldStepsToldFramesDecodeSideBySideFromTheStart)
{
    CountingDecoders decoders;
    decoders.closed = true;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 5, 4);
    Taken(ahead, 10);
    Taken(ahead, 11); // a step: one worker begins frame 12
    ahead.ExpectHeld(std::vector<int32_t>{12, 13, 14}, std::chrono::seconds(60));
    decoders.WaitBusy(3);
    decoders.Open();
    for (int32_t n = 12; n <= 14; ++n)
        EXPECT_EQ(Taken(ahead, n), n);
    std::lock_guard lock(decoders.mutex);
    EXPECT_EQ(decoders.decoded, (std::multiset<int32_t>{12, 13, 14})) << "only the frames told";
}

// A caller that told its next frames (a step held down) and then asks on
// untold past them (let go, stepping one by one) has its next frame made
// ahead again, by the one worker such a caller keeps: a step after a held
// one waits no longer than any single step.
TEST(FrameReadAhead, ACallerPastAllItToldHasItsNextFrameMadeAhead)
{
    CountingDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 3, 2);
    Taken(ahead, 0);
    Taken(ahead, 1);
    ahead.Expect(std::vector<int32_t>{2, 3});
    EXPECT_EQ(Taken(ahead, 2), 2);
    EXPECT_EQ(Taken(ahead, 3), 3);
    EXPECT_EQ(Taken(ahead, 4), 4);
    // The frame after the untold one is made ahead, before it is asked for.
    decoders.WaitDecoded(5);
    EXPECT_EQ(Taken(ahead, 5), 5);
    EXPECT_LE(decoders.pool.InUse(), 1u) << "one worker's frame";
}

// A step held down and let go in the middle of a movie: once no request
// came within the gap it told, the frames made ahead for it are dropped and
// the caller hears of it, so it can give their memory back; a step asked
// for again within the gap keeps them. Either way the steps after it get
// their own frames.
struct LetGoCase {
    const char* name;
    std::chrono::milliseconds gap;
    bool letGo;
    // Whether the workers made every frame told and wait idle as the gap
    // passes.
    bool idle;
};

class FrameReadAheadLetGoTest : public testing::TestWithParam<LetGoCase> {};

TEST_P(FrameReadAheadLetGoTest, AHeldStepLetGoGivesItsFramesBack)
{
    const LetGoCase& c = GetParam();
    CountingDecoders decoders;
    win::ManualClock clock;
    win::Executor executor(clock);
    std::atomic<int> letGo{0};
    // One worker: the frames told are made in order, so the last one held
    // means the worker is idle.
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 4, c.idle ? 1 : 2, executor);
    ahead.OnLetGo([&] { ++letGo; });
    const auto expectAsked = [&](int32_t n) {
        const std::shared_ptr<const Bitmap> frame = ahead.Take(n);
        EXPECT_TRUE(frame == nullptr || FrameNumber(*frame) == n) << "frame " << n;
    };
    // Held with a gap no step here reaches, then told with the case's.
    for (int32_t n = 10; n <= 20; ++n) {
        expectAsked(n);
        if (n > 10)
            ahead.ExpectHeld(std::vector<int32_t>{n + 1, n + 2, n + 3}, std::chrono::seconds(60));
        clock.Advance(std::chrono::seconds(1));
    }
    EXPECT_EQ(Taken(ahead, 21), 21) << "made ahead for the held step";
    ahead.ExpectHeld(std::vector<int32_t>{22, 23, 24}, c.gap);
    if (c.idle) {
        // The frame nearest one past the plan is the plan's last once it
        // is held.
        while (ahead.Showable(25) != 24)
            std::this_thread::yield();
        EXPECT_EQ(decoders.pool.InUse(), 3u) << "the told frames made ahead";
    }
    clock.Advance(c.gap - std::chrono::milliseconds(1));
    executor.Settle();
    EXPECT_EQ(letGo, 0) << "not within the gap";
    if (c.letGo) {
        clock.Advance(std::chrono::milliseconds(1));
        executor.Settle();
        EXPECT_EQ(letGo, 1) << "heard of once";
        // A frame on a worker as the step was let go is dropped as it ends.
        while (decoders.pool.InUse() != 0)
            std::this_thread::yield();
        clock.Advance(c.gap);
        executor.Settle();
        EXPECT_EQ(letGo, 1) << "and not again";
        EXPECT_EQ(decoders.pool.InUse(), 0u) << "and nothing made ahead afterwards";
    }
    // Stepping on, a jump, and held again: the frames asked for.
    for (const int32_t n : {22, 23, 24, 60, 59})
        expectAsked(n);
    for (int32_t n = 30; n < 36; ++n) {
        expectAsked(n);
        ahead.ExpectHeld(std::vector<int32_t>{n + 1, n + 2}, c.gap);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, FrameReadAheadLetGoTest,
    testing::Values(LetGoCase{"let go", std::chrono::milliseconds(20), true, false},
                    LetGoCase{"let go with the workers idle", std::chrono::milliseconds(20), true, true},
                    LetGoCase{"held on", std::chrono::seconds(60), false, false}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

// A step held into the movie's end tells nothing more there: what was made
// ahead for it stays while the step is held on from there (back again, or a
// new run), and goes back once it was let go there.
TEST(FrameReadAhead, AHeldStepAtTheEndGivesItsFramesBackOnlyOnceLetGoThere)
{
    CountingDecoders decoders;
    win::ManualClock clock;
    win::Executor executor(clock);
    std::atomic<int> letGo{0};
    constexpr int32_t kEnd = 30;
    constexpr auto kGap = std::chrono::milliseconds(20);
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), kEnd, 4, 2, executor);
    ahead.OnLetGo([&] { ++letGo; });
    const auto holdToTheEnd = [&](int32_t from) {
        for (int32_t n = from; n < kEnd; ++n) {
            const std::shared_ptr<const Bitmap> frame = ahead.Take(n);
            EXPECT_TRUE(frame == nullptr || FrameNumber(*frame) == n) << "frame " << n;
            std::vector<int32_t> next;
            for (int32_t m = n + 1; m < std::min(n + 3, kEnd); ++m)
                next.push_back(m);
            ahead.ExpectHeld(next, kGap);
        }
    };
    holdToTheEnd(20);
    clock.Advance(kGap - std::chrono::milliseconds(1));
    executor.Settle();
    EXPECT_EQ(letGo, 0) << "held on within the gap";
    // Held on from the start again: asked for within the gap.
    holdToTheEnd(0);
    clock.Advance(kGap - std::chrono::milliseconds(1));
    executor.Settle();
    EXPECT_EQ(letGo, 0) << "held on from the start";
    clock.Advance(std::chrono::milliseconds(1));
    executor.Settle();
    EXPECT_EQ(letGo, 1) << "let go at the end";
    while (decoders.pool.InUse() != 0)
        std::this_thread::yield();
}

// The frames a run dropped (a jump, the end of the read-ahead) go back to
// their pool instead of staying with the read-ahead.
TEST_P(FrameReadAheadTest, DroppedFramesGoBackToThePool)
{
    CountingDecoders decoders;
    {
        outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 3, GetParam());
        for (int32_t n = 0; n < 10; ++n)
            Taken(ahead, n);
        EXPECT_EQ(Taken(ahead, 50), -1); // a jump: what was read ahead is dropped
        EXPECT_LE(decoders.pool.InUse(), 3u);
    }
    EXPECT_EQ(decoders.pool.InUse(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Workers, FrameReadAheadTest, testing::Values(size_t{1}, size_t{2}, size_t{3}),
                         [](const auto& info) { return testing_support::CaseName(std::to_string(info.param) + " workers"); });

// Decoders that finish a frame only once the test lets them: which frames
// are made, and in what order, is the test's own.
struct GatedDecoders {
    std::mutex mutex;
    std::condition_variable changed;
    std::set<int32_t> open;
    std::set<int32_t> begun;
    std::set<int32_t> made;
    bool allOpen = false;
    FramePool pool{16};

    void Open(int32_t n)
    {
        {
            std::lock_guard lock(mutex);
            open.insert(n);
        }
        changed.notify_all();
    }
    void OpenAll()
    {
        {
            std::lock_guard lock(mutex);
            allOpen = true;
        }
        changed.notify_all();
    }
    void WaitMade(int32_t n)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return made.count(n) != 0; });
    }
    // Once a decode has begun, the read-ahead counts its frame as on a worker.
    void WaitBegun(int32_t n)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return begun.count(n) != 0; });
    }

    outside::FrameReadAhead::DecoderFactory Factory()
    {
        return [this] {
            return [this](int32_t n, Bitmap& frame) {
                std::unique_lock lock(mutex);
                begun.insert(n);
                changed.notify_all();
                changed.wait(lock, [&] { return allOpen || open.count(n) != 0; });
                for (int32_t y = 0; y < frame.height(); ++y)
                    std::fill_n(frame.row(y), frame.width() * 3, static_cast<uint8_t>(n));
                made.insert(n);
                changed.notify_all();
                return true;
            };
        };
    }
    outside::FrameReadAhead::Allocator Allocator()
    {
        return [this] { return pool.AcquireOrAllocate(kFrameWidth, kFrameHeight, 24); };
    }
};

// Lets every gated decode finish before the read-ahead joins its workers.
struct OpenAllOnExit {
    GatedDecoders& decoders;
    ~OpenAllOnExit() { decoders.OpenAll(); }
};

// What Showable answers once a worker's frame, made, is held: the worker
// holds it under the read-ahead's lock just after its decoder returns, with
// nothing to signal it by. A read-ahead that never offers it keeps the test
// here until its timeout fails it.
int32_t ShowableOnceHeld(outside::FrameReadAhead& ahead, int32_t asked, int32_t held)
{
    int32_t showable = ahead.Showable(asked);
    while (showable != held) {
        std::this_thread::yield();
        showable = ahead.Showable(asked);
    }
    return showable;
}

// A player that keeps time, told its next frames, whose frame no worker has
// begun while one near it is made: that one is shown rather than waited
// for, a later one as well as one before the frame due; the frame asked
// for itself, when it is held or on a worker (or taken as a step, not a
// play), is the one given; and nothing at or before the frame shown last
// is ever offered.
TEST(FrameReadAheadShowable, AMadeFrameNearTheOneDueIsShownInsteadOfWaiting)
{
    GatedDecoders decoders;
    outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 3, 1);
    OpenAllOnExit openAll{decoders};
    EXPECT_EQ(ahead.Showable(0), 0) << "nothing taken yet";
    EXPECT_EQ(Taken(ahead, 0), -1);
    EXPECT_EQ(Taken(ahead, 1), -1); // a run at step 1 starts: its worker makes 2
    decoders.Open(2);
    decoders.WaitMade(2);
    ahead.Expect(std::array{2, 3, 4});
    decoders.WaitBegun(3);
    // 2 is made, 3 on the worker, 4 begun by none.
    EXPECT_EQ(ShowableOnceHeld(ahead, 4, 2), 2) << "the nearest made frame, though before the one due";
    EXPECT_EQ(ahead.Showable(3), 3) << "on the worker: showing another would throw its decode away";
    EXPECT_EQ(ahead.Showable(1), 1) << "the frame shown last, asked again, stays itself";
    EXPECT_EQ(ahead.Showable(0), 0) << "a turn is no run";
    EXPECT_EQ(ahead.Showable(90), 90) << "a jump is no run";
    EXPECT_EQ(Taken(ahead, 2), 2);
    EXPECT_EQ(ahead.Showable(4), 4) << "nothing made past the frame shown last";
    // A step (not a play) gets the very frame it asks for, waiting for it.
    std::thread opener([&] { decoders.Open(3); });
    EXPECT_EQ(Taken(ahead, 3), 3);
    opener.join();
    decoders.WaitBegun(4);
    // The plan moves past 4 while it is decoded: 5 is made, and 4, no longer
    // on a worker nor held, gives way to it.
    ahead.Expect(std::array{5, 6});
    decoders.Open(4);
    decoders.Open(5);
    decoders.WaitMade(5);
    EXPECT_EQ(ShowableOnceHeld(ahead, 4, 5), 5) << "a later made frame";
    EXPECT_EQ(Taken(ahead, 5), 5);
    decoders.WaitBegun(6);
    EXPECT_EQ(ahead.Showable(6), 6) << "on the worker";
    EXPECT_EQ(ahead.Showable(7), 7) << "nothing made past the frame shown last";
}

// Of two made frames as near to the one due, the one falling due first is
// shown, in either direction of play; and a frame due that is made itself
// is shown though another lies nearer the one shown last.
TEST(FrameReadAheadShowable, OfTwoAsNearTheOneFallingDueFirstIsShown)
{
    struct Case {
        int32_t step; // of the play: its sign is its direction
        const char* name;
    };
    for (const Case c : {Case{1, "forward"}, Case{-1, "backward"}}) {
        SCOPED_TRACE(c.name);
        GatedDecoders decoders;
        outside::FrameReadAhead ahead(decoders.Factory(), decoders.Allocator(), 100, 4, 1);
        OpenAllOnExit openAll{decoders};
        const int32_t from = 50;
        const auto at = [&](int32_t steps) { return from + steps * c.step; };
        EXPECT_EQ(Taken(ahead, at(0)), -1);
        EXPECT_EQ(Taken(ahead, at(1)), -1);
        decoders.Open(at(2)); // made by the run's worker before it is told
        decoders.WaitMade(at(2));
        ahead.Expect(std::array{at(2), at(4)});
        decoders.Open(at(4));
        decoders.WaitMade(at(4));
        EXPECT_EQ(ShowableOnceHeld(ahead, at(6), at(4)), at(4));
        // Due 3: 2 and 4 as near, and 2 falls due first.
        EXPECT_EQ(ahead.Showable(at(3)), at(2));
        EXPECT_EQ(ahead.Showable(at(4)), at(4)) << "made itself";
    }
}


} // namespace
