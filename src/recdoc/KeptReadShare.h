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
        uint64_t stamp = 0; // counts every Take, Keep and Drop
    };
    // Starts the wait that gives the share back after the hold; one waits
    // at a time, the older one ends at the next stamp.
    void ArmRelease(uint64_t stamp);

    const std::shared_ptr<State> state_ = std::make_shared<State>();
    const std::chrono::milliseconds hold_;
};
