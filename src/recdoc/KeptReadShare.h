#pragma once

// The readers' share of a document's last conversion, kept a while after
// the run. A run's frames are tens of megabytes that each worker faults in
// page by page, every fault waiting on the process's memory map while the
// others map theirs; a next run of the same document (another range,
// another output of a batch, a retry) reads into the frames already mapped.
// Given back once it has gone unused for the hold time (a delayed task of
// the executor), and at once when dropped (the files closed or opened
// again: the shape it learned is the last open's).

#include "platform/win/Executor.h"
#include "recdoc/FrameReadShare.h"

#include <chrono>
#include <memory>
#include <mutex>

class KeptReadShare {
public:
    static constexpr std::chrono::milliseconds kHold{10000};

    explicit KeptReadShare(std::chrono::milliseconds hold = kHold,
                           win::Executor& executor = win::Executor::Shared());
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
    // The hold starts again. Under the lock.
    void ArmRelease();
    // The hold passed: gives the share back unless a run still reads it.
    void Release();

    const std::chrono::milliseconds hold_;
    std::mutex mutex_;
    std::shared_ptr<FrameReadShare> share_;
    // Last: it goes, and its run ends, before what it gives back.
    win::DelayedTask release_;
};
