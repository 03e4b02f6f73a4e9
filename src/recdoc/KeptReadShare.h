#pragma once

// The readers' share of a document's last conversion, kept a while after
// the run. A run's frames are tens of megabytes that each worker faults in
// page by page, every fault waiting on the process's memory map while the
// others map theirs; a next run of the same document (another range,
// another output of a batch, a retry) reads into the frames already mapped.
// Given back once it has gone unused for the hold time, and at once when
// dropped (the files closed or opened again: the shape it learned is the
// last open's).

#include "recdoc/FrameReadShare.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

class KeptReadShare {
public:
    static constexpr std::chrono::milliseconds kHold{10000};

    explicit KeptReadShare(std::chrono::milliseconds hold = kHold);
    ~KeptReadShare();
    KeptReadShare(const KeptReadShare&) = delete;
    KeptReadShare& operator=(const KeptReadShare&) = delete;

    // The share kept, or null; the hold starts again.
    std::shared_ptr<FrameReadShare> Take();
    // Keeps `share` for the hold time after its readers let go of it.
    void Keep(std::shared_ptr<FrameReadShare> share);
    // Gives the share kept back now; its readers keep theirs.
    void Drop();

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::shared_ptr<FrameReadShare> share;
        // When the share goes back, unless a run still reads it.
        std::chrono::steady_clock::time_point releaseAt{};
        bool waiting = false; // whether a thread waits for releaseAt
        std::chrono::milliseconds hold{kHold};
    };
    // The hold starts again; a thread waits to give the share back after it
    // unless one waits already. Under the state's lock.
    void ArmRelease();
    static void WaitToRelease(const std::shared_ptr<State>& state);

    const std::shared_ptr<State> state_ = std::make_shared<State>();
};
