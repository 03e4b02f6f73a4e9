#pragma once

// What a camera control's waits run on: a millisecond clock and the one
// modal-wait helper. Both are injected so that tests drive time and the
// arrival of camera reports step by step.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace camsdk {

struct WaitContext {
    // Milliseconds, wrapping at 2^32; elapsed times are taken by unsigned
    // subtraction so a wrap during a wait does not end it.
    std::function<uint32_t()> now;
    // Waits until ready() or timeoutMs pass and returns ready()'s answer
    // (the ui::ModalWait contract).
    std::function<bool(const std::function<bool()>& ready, uint32_t timeoutMs)> wait;
};

// The system tick count and ui::ModalWait.
WaitContext DefaultWaitContext();

// The text of string 4305 for a completion wait that ran out.
std::string CommandEndTimeoutText(uint32_t ms, int32_t code);
// The text of string 4306 for an attention wait that ran out.
std::string AttentionTimeoutText(uint32_t ms, int32_t eventId);

// The longest single blocking wait of a completion wait over n slots:
// (n - 1) x the per-node limit, kept below the modal wait's "no limit".
uint32_t BlockTime(uint32_t limitMs, size_t slots);

// True when every node slot (1 to n-1) is in bits, or the interrupt slot 0 is.
bool AllNodesDone(const std::vector<bool>& bits);

} // namespace camsdk
