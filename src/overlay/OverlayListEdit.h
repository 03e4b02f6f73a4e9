#pragma once

// An overlay list open for changes. A list that other threads draw (a
// layout pane's, drawn by the layout's workers) is changed only through one
// of these: it holds the drawer's lock (the layout's picture lock) for as
// long as it lives, so no worker draws an overlay that is being changed or
// freed. Readers get a const list instead.
//
// Keep one for the length of one change on the user-interface thread: no
// redraw, frame load, modal wait or message box under it (a synchronisation
// takes the layout's frame lock before the picture lock). An empty edit has
// no list (a pane without one). The list is reached only through the edit,
// so no change outlives the lock: the edit hands out no pointer to keep,
// and there is no edit without the lock.

#include "platform/win/HeldLocks.h"

#include <mutex>
#include <utility>

class OverlayList;

class OverlayListEdit {
public:
    OverlayListEdit() = default;
    // A list drawn under `drawerLock`, which the edit takes and holds.
    OverlayListEdit(OverlayList* list, win::WaitBarringMutex& drawerLock)
        : lock_(list ? std::unique_lock(drawerLock) : std::unique_lock<win::WaitBarringMutex>()), list_(list)
    {
    }

    OverlayListEdit(OverlayListEdit&& other) noexcept
        : lock_(std::move(other.lock_)), list_(std::exchange(other.list_, nullptr))
    {
    }
    OverlayListEdit& operator=(OverlayListEdit&& other) noexcept
    {
        lock_ = std::move(other.lock_);
        list_ = std::exchange(other.list_, nullptr);
        return *this;
    }

    explicit operator bool() const { return list_ != nullptr; }
    OverlayList* operator->() const { return list_; }
    OverlayList& operator*() const { return *list_; }

private:
    std::unique_lock<win::WaitBarringMutex> lock_;
    OverlayList* list_ = nullptr;
};
