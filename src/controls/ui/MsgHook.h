#pragma once

// Hooks that let an object which is not a window see, change or swallow the
// events of an existing window. Any number of hooks may sit on one window:
// the newest sees an event first, and a hook that passes it on (the base
// WindowProc) hands it to the next older hook and finally to the window.
// CMsgHookMap is the registry from window to its newest hook; the window
// gets one event filter that runs the chain, removed with its last hook. A
// window that is destroyed loses all its hooks. User-interface thread only.

#include "platform/win/Types.h"

#include <QList>
#include <QObject>
#include <QRgb>

#include <map>

class QEvent;
class QWidget;

class CMsgHook {
public:
    virtual ~CMsgHook();
    CMsgHook() = default;
    CMsgHook(const CMsgHook&) = delete;
    CMsgHook& operator=(const CMsgHook&) = delete;

    // Non-null: becomes the window's newest hook. Null: leaves its window.
    win::BOOL HookWindow(QWidget* window);
    bool IsHooked() const { return hookedWnd != nullptr; }

    // The hook's handler: true swallows the event. The base hands it down
    // the chain (the next older hook, else the window).
    virtual bool WindowProc(QEvent* event);
    // Hands the event being dispatched now down the chain from this hook
    // (for handlers that first do their own part).
    bool Default();

private:
    friend class CMsgHookMap;
    QWidget* hookedWnd = nullptr;
    CMsgHook* next = nullptr;
};

class CMsgHookMap : public QObject {
public:
    static CMsgHookMap& GetHookMap();

    CMsgHook* Lookup(QWidget* window) const;
    void Add(QWidget* window, CMsgHook* hook);
    void Remove(CMsgHook* hook);
    void RemoveAll(QWidget* window);
    bool HasWindow(QWidget* window) const { return hooks_.count(window) > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WindowGone(QObject* window);

    std::map<QWidget*, CMsgHook*> hooks_;
    std::map<QWidget*, QMetaObject::Connection> watches_;
};

// Palettes of 8-bit pictures have no meaning on this desktop: every window
// shows true colour. The handler keeps its place and operations so that the
// views that install it need no special case, and passes every event on.
class CPalMsgHandler : public CMsgHook {
public:
    // colours: the picture's colour table (not owned).
    void Install(QWidget* window, const QList<QRgb>* colours);
    virtual void OnPaletteChanged(QWidget*) {}
    virtual win::BOOL OnQueryNewPalette() { return win::TRUE; }
    virtual void OnSetFocus(QWidget*) {}
    // Colours changed by realising: always none.
    virtual int DoRealizePalette(win::BOOL /*foreground*/) { return 0; }

private:
    const QList<QRgb>* palette = nullptr;
};
