#pragma once

// A worker thread running a handler object; the handler's Run result is the
// thread's exit code. Destroying a MyThread releases the thread: the owner
// makes Run end first (a thread never outlives its MyThread; one that was
// never resumed ends without running its handler).

#include "obrLib/utility/handle.h"
#include "platform/win/Types.h"

// Creation flag: the handler runs only after MyThread::Resume.
inline constexpr win::DWORD CREATE_SUSPENDED = 0x00000004;

class MyThreadHandler {
public:
    virtual ~MyThreadHandler() = default;
    virtual unsigned Run() = 0;
};

class MyThread : public Handle {
public:
    // The name and the handler are the caller's and must outlive the thread.
    // A stack size of 0 gives the system's default stack. Throws
    // obrException{"MyThread.cpp", 17} when no thread can be started (for
    // instance with a stack too small to run on).
    MyThread(MyThreadHandler* handler, const char* name, win::DWORD creationFlags = 0,
             const void* security = nullptr, unsigned stackSize = 0);
    ~MyThread() override;

    // The previous suspend count: 1 when this call let the handler run, else 0.
    win::DWORD Resume();
    // STILL_ACTIVE while the handler runs (or has not run yet), then Run's result.
    win::DWORD ExitCode() const;
    const char* Name() const { return name_; }
    MyThreadHandler* Handler() const { return handler_; }

private:
    class ThreadObject;
    ThreadObject& Thread() const;

    const char* name_;
    MyThreadHandler* handler_;
};
