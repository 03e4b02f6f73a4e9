#include "camera/sdk/WaitEntryList.h"

#include <algorithm>
#include <cstddef>

namespace camsdk {

namespace {

CWaitEventParam MakeEntry(const WaitKey& key, int32_t limitMs, uint32_t now)
{
    CWaitEventParam entry(key.node, key.code, key.value, limitMs, now, 0);
    entry.Key1 = key.key1;
    entry.Key2 = key.key2;
    entry.Armed = 1;
    return entry;
}

// How often a counted wait looks at its clock when nothing is reported.
constexpr uint32_t kWakeEveryMs = 500;

} // namespace

WaitEntryList::WaitEntryList() : state_(std::make_shared<State>()) {}

bool WaitEntryList::Arm(const WaitKey& key, int32_t limitMs, uint32_t now)
{
    const CWaitEventParam entry = MakeEntry(key, limitMs, now);
    std::lock_guard guard(state_->lock);
    for (CWaitEventParam& e : state_->entries) {
        if (!e.IsSame(entry))
            continue;
        if (e.Armed != 0) {
            e.StartTick = now;
            e.TimeLimitMs = limitMs;
            return false;
        }
        e = entry;
        return true;
    }
    state_->entries.push_back(entry);
    return true;
}

void WaitEntryList::Restart(const WaitKey& key, int32_t limitMs, uint32_t now)
{
    const CWaitEventParam entry = MakeEntry(key, limitMs, now);
    std::lock_guard guard(state_->lock);
    for (CWaitEventParam& e : state_->entries) {
        if (e.IsSame(entry)) {
            e.StartTick = now;
            e.TimeLimitMs = limitMs;
            return;
        }
    }
    state_->entries.push_back(entry);
}

bool WaitEntryList::Signal(const WaitKey& key)
{
    const CWaitEventParam probe = MakeEntry(key, 0, 0);
    std::lock_guard guard(state_->lock);
    for (CWaitEventParam& e : state_->entries) {
        if (!e.IsSame(probe))
            continue;
        if (e.Done == 0) {
            e.Done = 1;
            e.Armed = 0;
        }
        return true;
    }
    return false;
}

bool WaitEntryList::WaitCount(const WaitKey& key, int32_t count, const WaitContext& ownersContext,
                              const std::weak_ptr<const void>& ownersToken)
{
    // From here on only copies are used: the owner (and this list, and the
    // context it holds) may be destroyed by a message handled during the wait.
    const std::shared_ptr<State> state = state_;
    const WaitContext context = ownersContext;
    const std::weak_ptr<const void> owner = ownersToken;
    const CWaitEventParam probe = MakeEntry(key, 0, 0);
    int32_t hits = 0;
    for (size_t i = 0;; ++i) {
        std::unique_lock guard(state->lock);
        while (i < state->entries.size() && !state->entries[i].IsSame(probe))
            ++i;
        if (i >= state->entries.size())
            break;
        const int32_t limit = state->entries[i].TimeLimitMs;
        guard.unlock();

        const uint32_t start = context.now();
        bool result = false;
        for (;;) {
            guard.lock();
            // The list may have been cleared by a handler during the wait.
            if (i >= state->entries.size())
                return false;
            CWaitEventParam& entry = state->entries[i];
            if (entry.Done != 0) {
                ++hits;
                if (hits >= count) {
                    result = true;
                    break;
                }
                entry.Done = 0;
            } else if (static_cast<int64_t>(context.now() - start) >= limit) {
                break;
            }
            guard.unlock();
            const int64_t left = static_cast<int64_t>(limit) - (context.now() - start);
            const uint32_t passMs = left <= 0 ? 0 : static_cast<uint32_t>(std::min<int64_t>(left, kWakeEveryMs));
            context.wait(
                [&] {
                    std::lock_guard look(state->lock);
                    return i >= state->entries.size() || state->entries[i].Done != 0 || owner.expired();
                },
                passMs);
            if (owner.expired())
                return false;
        }
        state->entries[i].Armed = 0;
        guard.unlock();
        if (key.node != 0)
            return result;
    }
    // No equal entry; or node 0, which names no camera of its own: after
    // waiting on each entry of node 0 the answer is false, whatever they gave.
    return false;
}

void WaitEntryList::Clear()
{
    std::lock_guard guard(state_->lock);
    state_->entries.clear();
}

std::vector<CWaitEventParam> WaitEntryList::Entries() const
{
    std::lock_guard guard(state_->lock);
    return state_->entries;
}

} // namespace camsdk
