#include "recdoc/KeptReadShare.h"

#include "common/RunDetached.h"

#include <utility>

KeptReadShare::KeptReadShare(std::chrono::milliseconds hold) : hold_(hold) {}

KeptReadShare::~KeptReadShare() { Drop(); }

std::shared_ptr<FrameReadShare> KeptReadShare::Take()
{
    uint64_t stamp = 0;
    std::shared_ptr<FrameReadShare> share;
    {
        const std::lock_guard lock(state_->mutex);
        if (!state_->share)
            return nullptr;
        share = state_->share;
        stamp = ++state_->stamp;
    }
    state_->changed.notify_all();
    ArmRelease(stamp);
    return share;
}

void KeptReadShare::Keep(std::shared_ptr<FrameReadShare> share)
{
    std::shared_ptr<FrameReadShare> older;
    uint64_t stamp = 0;
    {
        const std::lock_guard lock(state_->mutex);
        older = std::exchange(state_->share, std::move(share));
        stamp = ++state_->stamp;
    }
    state_->changed.notify_all();
    ArmRelease(stamp);
}

void KeptReadShare::Drop()
{
    std::shared_ptr<FrameReadShare> dropped;
    {
        const std::lock_guard lock(state_->mutex);
        dropped = std::move(state_->share);
        ++state_->stamp;
    }
    state_->changed.notify_all();
}

void KeptReadShare::ArmRelease(uint64_t stamp)
{
    RunDetached([weak = std::weak_ptr<State>(state_), stamp, hold = hold_] {
        const std::shared_ptr<State> state = weak.lock();
        if (!state)
            return;
        std::shared_ptr<FrameReadShare> released;
        std::unique_lock lock(state->mutex);
        for (;;) {
            if (state->changed.wait_for(lock, hold, [&] { return state->stamp != stamp; }))
                return; // taken, kept anew or dropped: a later wait holds it
            // Still read by a run: held on for the hold after it.
            if (state->share && state->share.use_count() > 1)
                continue;
            released = std::move(state->share);
            ++state->stamp;
            break;
        }
        lock.unlock();
        released.reset(); // its pool goes back on a thread of its own
    });
}
