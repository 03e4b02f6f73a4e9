#pragma once

// The counted waits of a camera control: a document arms an entry for a
// camera notification (node, code, value and two keys), the notification
// handler marks it done, and the document waits until it has been done a
// number of times or its time limit passes. Entries are reused by equality
// and stay in the list for the life of the control.
//
// Notifications may be marked from any thread; the list is locked, and a
// wait holds the list's state so that an owner destroyed during the wait is
// noticed without touching it.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "camera/sdk/WaitContext.h"
#include "camparam/CWaitEventParam.h"

namespace camsdk {

struct WaitKey {
    int16_t node = 0;
    int32_t code = 0;
    int32_t value = 0;
    int16_t key1 = -1;
    int32_t key2 = 0;
};

class WaitEntryList {
public:
    WaitEntryList();

    // Arms the entry with a new start and limit. An equal entry that is
    // still armed only restarts its clock (false); one that is not armed is
    // replaced; a new one is appended (true).
    bool Arm(const WaitKey& key, int32_t limitMs, uint32_t now);
    // Restarts an equal entry's clock and limit, keeping its flags, or
    // appends a new armed entry.
    void Restart(const WaitKey& key, int32_t limitMs, uint32_t now);
    // Marks the first equal entry done and no longer armed; false when there
    // is none (an entry already done stays as it is, true).
    bool Signal(const WaitKey& key);
    // Waits on each equal entry in turn until it has been done count times
    // across them, or the entry's limit passes. For node 0 every equal entry
    // is waited on and the result is false.
    bool WaitCount(const WaitKey& key, int32_t count, const WaitContext& context,
                   const std::weak_ptr<const void>& owner);
    void Clear();
    std::vector<CWaitEventParam> Entries() const;

private:
    struct State {
        mutable std::mutex lock;
        std::vector<CWaitEventParam> entries;
    };
    std::shared_ptr<State> state_;
};

} // namespace camsdk
