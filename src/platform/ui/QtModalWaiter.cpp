#include "platform/ui/QtModalWaiter.h"

#include "platform/app/ModalWait.h"
#include "platform/app/UiThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace ui {

namespace {
// How often done() is asked again when no event wakes the loop.
constexpr int kRecheckMs = 5;
} // namespace

bool QtModalWait(const std::function<bool()>& done, uint32_t timeoutMs)
{
    const QDeadlineTimer deadline =
        timeoutMs == 0xFFFFFFFF ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    // Wakes the blocking event wait, so done() and the deadline are checked
    // even while nothing else happens.
    QTimer recheck;
    recheck.start(kRecheckMs);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void InstallQtModalWaiter()
{
    SetUserInterfaceThread();
    InstallModalWaiter(&QtModalWait);
}

} // namespace ui
