#pragma once

// Which controls a guarded OK or Cancel disables while its body runs. Each
// call takes its own snapshot of the lock ids that are enabled when it
// begins and re-enables exactly those, so a control the dialog disabled on
// purpose between two calls stays disabled after the second.

#include <functional>
#include <set>

namespace controls {

class ButtonLockIds {
public:
    void AddLockId(int id) { lockIds_.insert(id); }
    const std::set<int>& LockIds() const { return lockIds_; }
    // The lock ids whose control exists and is enabled now.
    std::set<int> EnabledNow(const std::function<bool(int id)>& isEnabled) const;

private:
    std::set<int> lockIds_;
};

} // namespace controls
