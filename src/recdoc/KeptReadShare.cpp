#include "recdoc/KeptReadShare.h"

#include <system_error>
#include <thread>
#include <utility>

KeptReadShare::KeptReadShare(std::chrono::milliseconds hold) { state_->hold = hold; }

KeptReadShare::~KeptReadShare() { Drop(); }

std::shared_ptr<FrameReadShare> KeptReadShare::Take()
{
    const std::lock_guard lock(state_->mutex);
    if (!state_->share)
        return nullptr;
    ArmRelease();
    return state_->share;
}

void KeptReadShare::Keep(std::shared_ptr<FrameReadShare> share)
{
    std::shared_ptr<FrameReadShare> older; // its pool goes after the lock
    const std::lock_guard lock(state_->mutex);
    older = std::exchange(state_->share, std::move(share));
    ArmRelease();
}

void KeptReadShare::Drop()
{
    std::shared_ptr<FrameReadShare> dropped;
    {
        const std::lock_guard lock(state_->mutex);
        dropped = std::move(state_->share);
    }
    // The waiting thread ends with nothing kept.
    state_->changed.notify_all();
}

void KeptReadShare::ArmRelease()
{
    state_->releaseAt = std::chrono::steady_clock::now() + state_->hold;
    if (state_->waiting || !state_->share)
        return;
    try {
        std::thread([state = state_] { WaitToRelease(state); }).detach();
        state_->waiting = true;
    } catch (const std::system_error&) {
        // No thread to give it back: it goes when dropped or replaced.
    }
}

void KeptReadShare::WaitToRelease(const std::shared_ptr<State>& state)
{
    std::shared_ptr<FrameReadShare> released;
    {
        std::unique_lock lock(state->mutex);
        while (state->share) {
            const auto now = std::chrono::steady_clock::now();
            if (now < state->releaseAt) {
                // A later Take or Keep moves the time on; a Drop wakes it.
                state->changed.wait_until(lock, state->releaseAt);
                continue;
            }
            // Still read by a run: held on for the hold after it.
            if (state->share.use_count() > 1) {
                state->releaseAt = now + state->hold;
                continue;
            }
            released = std::move(state->share);
        }
        state->waiting = false;
    }
    released.reset(); // its pool goes back on this thread, without the lock
}
