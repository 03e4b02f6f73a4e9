#include "controls/ui/MsgHook.h"

#include <QEvent>
#include <QWidget>

namespace {

// The event the chain of the window is dispatching now (nested dispatches
// save and restore it).
QEvent* currentEvent = nullptr;

} // namespace

CMsgHook::~CMsgHook()
{
    if (hookedWnd)
        CMsgHookMap::GetHookMap().Remove(this);
}

win::BOOL CMsgHook::HookWindow(QWidget* window)
{
    if (window) {
        CMsgHookMap::GetHookMap().Add(window, this);
        hookedWnd = window;
    } else if (hookedWnd) {
        CMsgHookMap::GetHookMap().Remove(this);
        hookedWnd = nullptr;
    }
    return win::TRUE;
}

bool CMsgHook::WindowProc(QEvent* event)
{
    return next ? next->WindowProc(event) : false;
}

bool CMsgHook::Default()
{
    return currentEvent ? CMsgHook::WindowProc(currentEvent) : false;
}

CMsgHookMap& CMsgHookMap::GetHookMap()
{
    static CMsgHookMap map;
    return map;
}

CMsgHook* CMsgHookMap::Lookup(QWidget* window) const
{
    const auto it = hooks_.find(window);
    return it == hooks_.end() ? nullptr : it->second;
}

void CMsgHookMap::Add(QWidget* window, CMsgHook* hook)
{
    const auto it = hooks_.find(window);
    if (it != hooks_.end()) {
        hook->next = it->second;
        it->second = hook;
        return;
    }
    hook->next = nullptr;
    hooks_[window] = hook;
    window->installEventFilter(this);
    watches_[window] = connect(window, &QObject::destroyed, this, &CMsgHookMap::WindowGone);
}

void CMsgHookMap::Remove(CMsgHook* hook)
{
    QWidget* window = hook->hookedWnd;
    const auto it = hooks_.find(window);
    if (it == hooks_.end())
        return;
    if (it->second == hook) {
        if (hook->next) {
            it->second = hook->next;
        } else {
            hooks_.erase(it);
            window->removeEventFilter(this);
            disconnect(watches_[window]);
            watches_.erase(window);
        }
    } else {
        for (CMsgHook* h = it->second; h; h = h->next)
            if (h->next == hook) {
                h->next = hook->next;
                break;
            }
    }
    hook->next = nullptr;
}

void CMsgHookMap::RemoveAll(QWidget* window)
{
    while (CMsgHook* hook = Lookup(window))
        hook->HookWindow(nullptr);
}

void CMsgHookMap::WindowGone(QObject* window)
{
    // The window is past its widget part: only its address is left, so the
    // hooks are unhooked without touching it.
    auto* key = static_cast<QWidget*>(window);
    const auto it = hooks_.find(key);
    if (it == hooks_.end())
        return;
    for (CMsgHook* h = it->second; h;) {
        CMsgHook* older = h->next;
        h->hookedWnd = nullptr;
        h->next = nullptr;
        h = older;
    }
    hooks_.erase(it);
    watches_.erase(key);
}

bool CMsgHookMap::eventFilter(QObject* watched, QEvent* event)
{
    CMsgHook* newest = Lookup(static_cast<QWidget*>(watched));
    if (!newest || !watched->isWidgetType())
        return false;
    QEvent* saved = currentEvent;
    currentEvent = event;
    const bool swallowed = newest->WindowProc(event);
    currentEvent = saved;
    return swallowed;
}

void CPalMsgHandler::Install(QWidget* window, const QList<QRgb>* colours)
{
    palette = colours;
    HookWindow(window);
}
