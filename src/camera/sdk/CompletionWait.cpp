#include "camera/sdk/CompletionWait.h"

namespace camsdk {

Wake WaitForReport(const WaitContext& context, CompletionSlots& slots, uint32_t blockMs, uint32_t wakeEveryMs,
                   const std::weak_ptr<const void>& owner)
{
    const bool cut = wakeEveryMs != 0 && wakeEveryMs < blockMs;
    const uint32_t passMs = cut ? wakeEveryMs : blockMs;
    context.wait([&] { return slots.AnySignalled() || !slots.Exists() || owner.expired(); }, passMs);
    if (owner.expired())
        return {WakeKind::Gone, 0};
    if (const auto slot = slots.TakeSignalled())
        return {WakeKind::Signalled, *slot};
    if (!slots.Exists())
        return {WakeKind::Gone, 0};
    return {cut ? WakeKind::Woken : WakeKind::TimedOut, 0};
}

} // namespace camsdk
