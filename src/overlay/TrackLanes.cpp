#include "overlay/TrackLanes.h"

#include "platform/win/ExecutorJob.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace track_lanes {

namespace {

// How long a lane sleeps between looks at the stop request, and how long it
// spins for its turn before it sleeps. A step takes some 20 microseconds and
// waking a sleeping thread costs as much again or more, so a lane spins
// through the steps of two lanes ahead of it; on a machine short of
// processors spinning longer only keeps the lane in turn from running.
constexpr std::chrono::milliseconds kStopLook{5};
constexpr std::chrono::microseconds kSpin{50};

struct Shared {
    const std::vector<int32_t>& order;
    const Step& step;
    const std::atomic<bool>& stop;
    std::mutex lock;
    std::condition_variable turnTaken;
    // The next position no lane has claimed (under the lock), the position
    // whose step runs next, whether the run is over, and the lanes asleep.
    size_t claim = 0;
    std::atomic<size_t> turn{0};
    std::atomic<bool> over{false};
    std::atomic<int> sleepers{0};
};

void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

// Waits until position p's turn has come or gone, or the run is over.
void WaitForTurn(Shared& s, size_t p)
{
    const auto spinEnd = std::chrono::steady_clock::now() + kSpin;
    while (s.turn.load(std::memory_order_acquire) < p && !s.over.load(std::memory_order_acquire)) {
        if (s.stop.load()) {
            s.over.store(true);
            return;
        }
        if (std::chrono::steady_clock::now() < spinEnd) {
            for (int k = 0; k < 32; ++k)
                Pause();
            continue;
        }
        std::unique_lock lock(s.lock);
        s.sleepers.fetch_add(1);
        s.turnTaken.wait_for(lock, kStopLook, [&] {
            return s.turn.load(std::memory_order_acquire) >= p || s.over.load(std::memory_order_acquire);
        });
        s.sleepers.fetch_sub(1);
    }
}

void Wake(Shared& s)
{
    if (s.sleepers.load() > 0) {
        // Taking the lock orders this change before a sleeper's last look.
        { std::lock_guard lock(s.lock); }
        s.turnTaken.notify_all();
    }
}

void Lane(Shared& s, TrackFrameSource& source)
{
    for (;;) {
        size_t p = 0;
        {
            std::lock_guard lock(s.lock);
            if (s.over.load() || s.claim >= s.order.size())
                break;
            p = s.claim++;
        }
        QImage frame = s.stop.load() ? QImage() : source.ReadFrame(s.order[p]);
        WaitForTurn(s, p);
        if (s.over.load(std::memory_order_acquire))
            break;
        if (s.turn.load(std::memory_order_acquire) > p)
            continue; // skipped by an earlier step
        const size_t next = s.stop.load() ? kEnd : s.step(p, frame);
        // Let go of here, so the lane's next read gets this memory back.
        frame = QImage();
        if (next == kEnd || next >= s.order.size() || s.stop.load()) {
            s.over.store(true, std::memory_order_release);
        } else {
            const size_t turn = std::max(next, p + 1);
            {
                std::lock_guard lock(s.lock);
                s.claim = std::max(s.claim, turn);
            }
            s.turn.store(turn, std::memory_order_release);
        }
        Wake(s);
    }
    Wake(s);
}

} // namespace

void Run(const std::vector<std::shared_ptr<TrackFrameSource>>& sources, const std::vector<int32_t>& order,
         const Step& step, const std::atomic<bool>& stop, win::Executor& executor)
{
    if (sources.empty() || order.empty())
        return;
    Shared shared{order, step, stop};
    // After what the lanes use: they are waited for before it goes.
    std::vector<win::ExecutorJob> others(sources.size() - 1);
    for (size_t k = 1; k < sources.size(); ++k) {
        // A lane that cannot start claims no frame: the lanes that run read
        // and step its frames as well.
        static_cast<void>(others[k - 1].Start([&shared, source = sources[k].get()] { Lane(shared, *source); },
                                              executor));
    }
    try {
        Lane(shared, *sources.front());
    } catch (...) {
        // The other lanes stop waiting for a turn that never comes.
        shared.over.store(true, std::memory_order_release);
        Wake(shared);
        throw;
    }
    for (win::ExecutorJob& lane : others)
        lane.Wait();
}

std::vector<std::shared_ptr<TrackFrameSource>> OpenLanes(std::shared_ptr<TrackFrameSource> first, size_t lanes)
{
    std::vector<std::shared_ptr<TrackFrameSource>> sources;
    if (!first)
        return sources;
    sources.push_back(first);
    while (sources.size() < lanes) {
        std::shared_ptr<TrackFrameSource> another = first->OpenAnother();
        if (!another)
            break;
        sources.push_back(std::move(another));
    }
    return sources;
}

} // namespace track_lanes
