#pragma once

// One blocking pass of a completion wait: it returns when a node slot or the
// interrupt slot is reported, when the pass time runs out, or when the owner
// of the wait is gone. Reports are handled by whoever delivers them (a
// message dispatched inside the modal wait, or another thread), so a pass
// never pumps every message itself.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "camera/sdk/CompletionSlots.h"
#include "camera/sdk/WaitContext.h"

namespace camsdk {

enum class WakeKind {
    Signalled, // slot holds the report taken
    TimedOut,  // the whole block time passed without a report
    Woken,     // a periodic wake-up: time to look at the clock again
    Gone,      // the owner was destroyed or the slots were released
};

struct Wake {
    WakeKind kind = WakeKind::Woken;
    size_t slot = 0;
};

// blockMs bounds one blocking wait; wakeEveryMs (0: never) cuts it into
// shorter passes that end as Woken. owner expires with the waiting object.
Wake WaitForReport(const WaitContext& context, CompletionSlots& slots, uint32_t blockMs, uint32_t wakeEveryMs,
                   const std::weak_ptr<const void>& owner);

} // namespace camsdk
