#include "recdoc/KeptReadShare.h"

#include <utility>

KeptReadShare::KeptReadShare(std::chrono::milliseconds hold, win::Executor& executor)
    : hold_(hold), release_(executor, [this] { Release(); })
{
}

KeptReadShare::~KeptReadShare() = default;

std::shared_ptr<FrameReadShare> KeptReadShare::Take()
{
    const std::lock_guard lock(mutex_);
    if (!share_)
        return nullptr;
    ArmRelease();
    return share_;
}

void KeptReadShare::Keep(std::shared_ptr<FrameReadShare> share)
{
    std::shared_ptr<FrameReadShare> older; // its pool goes after the lock
    const std::lock_guard lock(mutex_);
    older = std::exchange(share_, std::move(share));
    ArmRelease();
}

void KeptReadShare::Drop()
{
    std::shared_ptr<FrameReadShare> dropped;
    const std::lock_guard lock(mutex_);
    dropped = std::move(share_);
    release_.Cancel();
}

void KeptReadShare::ArmRelease()
{
    // Without a thread to give it back, it goes when dropped or replaced.
    if (share_)
        (void)release_.Arm(hold_);
}

void KeptReadShare::Release()
{
    std::shared_ptr<FrameReadShare> released; // its pool goes back without the lock
    const std::lock_guard lock(mutex_);
    if (!share_)
        return;
    // Still read by a run: held on for the hold after it.
    if (share_.use_count() > 1) {
        ArmRelease();
        return;
    }
    released = std::move(share_);
}
