#include "foundation/MyThread.h"

#include "obrLib/utility/obrException.h"
#include "platform/win/Event.h"
#include "platform/win/Format.h"
#include "platform/win/Thread.h"
#include "platform/win/Wait.h"

#include <atomic>
#include <memory>

class MyThread::ThreadObject : public HandleObject {
public:
    explicit ThreadObject(bool suspended) : gate_(true, !suspended), waiting_(suspended) {}

    // A thread that was never resumed is let go without running its handler,
    // so destruction never waits for a Resume that will not come.
    ~ThreadObject() override
    {
        if (waiting_.exchange(false)) {
            cancelled_ = true;
            gate_.Set();
        }
    }

    bool Start(MyThreadHandler* handler, size_t stackSize)
    {
        return thread_.Start(
            [this, handler]() -> win::DWORD {
                gate_.Wait(win::INFINITE);
                if (cancelled_)
                    return 0;
                return handler ? handler->Run() : 0;
            },
            stackSize);
    }

    int StartError() const { return thread_.StartError(); }

    win::DWORD Resume()
    {
        if (!waiting_.exchange(false))
            return 0;
        gate_.Set();
        return 1;
    }

    win::DWORD Wait(win::DWORD timeoutMs) override
    {
        return thread_.Wait(timeoutMs) ? win::WAIT_OBJECT_0 : win::WAIT_TIMEOUT;
    }

    win::DWORD ExitCode() const { return thread_.ExitCode(); }
    unsigned Id() const { return thread_.Id(); }

private:
    win::Event gate_;
    std::atomic<bool> waiting_;
    std::atomic<bool> cancelled_{false};
    // Last: destroyed (and joined) first, while the gate still exists.
    win::Thread thread_;
};

MyThread::MyThread(MyThreadHandler* handler, const char* name, win::DWORD creationFlags, const void*,
                   unsigned stackSize)
    : name_(name), handler_(handler)
{
    auto object = std::make_unique<ThreadObject>((creationFlags & CREATE_SUSPENDED) != 0);
    if (!object->Start(handler, stackSize)) {
        const int err = object->StartError();
        throw obrException("MyThread.cpp", 17, err, err,
                           win::FormatString("MyThread : Failed begin _beginthreadex. errno %d, _doserrno %d, ss %lu",
                                             err, err, static_cast<unsigned long>(stackSize)));
    }
    Attach(std::move(object));
}

MyThread::~MyThread() = default;

MyThread::ThreadObject& MyThread::Thread() const
{
    return static_cast<ThreadObject&>(*Object());
}

win::DWORD MyThread::Resume()
{
    return Thread().Resume();
}

win::DWORD MyThread::ExitCode() const
{
    return Thread().ExitCode();
}
