#pragma once

// The per-node completion state of one synchronous camera command: the
// awaited code, one slot per addressed node and slot 0 for an interruption.
// A slot holds the value its node reported and whether the report is still
// unseen (it is taken once, as an auto-reset event is). No OS handle is
// involved, so an all-nodes wait has no limit on its number of nodes.
//
// Camera reports may come from any thread while the user-interface thread
// waits, so every operation takes the object's lock. Waits hold the object
// by shared_ptr: it outlives a control destroyed during a wait.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace camsdk {

class CompletionSlots {
public:
    // Stores code as the awaited one unless another is awaited (false).
    bool Arm(int32_t code);
    int32_t ArmedCode() const;
    void Disarm();

    // Builds n slots (values: slot 0 firstValue, the others otherValue) and
    // the node-to-slot map of an all-nodes wait; the armed code stays.
    void Prepare(size_t n, int32_t firstValue, int32_t otherValue, std::map<int16_t, size_t> nodeSlots = {});
    // Drops the slots and, with resetCode, the awaited code. The slot count
    // keeps its value.
    void Release(bool resetCode);
    bool Exists() const;
    size_t Count() const;

    // A completion report: ignored unless slots exist and code is the
    // awaited one. A single-node wait (n <= 2) takes it in slot 1 whatever
    // the node; otherwise the node's mapped slot, or the node number itself.
    // A slot outside the set is ignored. Returns true when a slot was set.
    bool Report(int16_t node, int32_t code, int32_t value);
    // Sets the interrupt slot; false (nothing done) without slots.
    bool Interrupt();

    // True when a slot holds an unseen report.
    bool AnySignalled() const;
    // The lowest slot with an unseen report, now seen.
    std::optional<size_t> TakeSignalled();
    // What the messages handled since the last look left for the waiting
    // loop: false after an interruption, true otherwise; both flags cleared
    // as they are read.
    bool TakePassOutcome();
    // The reported values; none when the slots do not exist.
    std::optional<std::vector<int32_t>> Values() const;

private:
    mutable std::mutex lock_;
    int32_t armedCode_ = 0;
    bool exists_ = false;
    size_t count_ = 0;
    std::vector<int32_t> values_;
    std::vector<bool> signalled_;
    std::map<int16_t, size_t> nodeSlots_;
    bool interrupted_ = false;
    bool completionArrived_ = false;
};

} // namespace camsdk
