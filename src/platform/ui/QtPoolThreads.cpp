#include "platform/ui/QtPoolThreads.h"

#include <QString>
#include <QThreadPool>
#include <QtGlobal>

#include <condition_variable>
#include <mutex>

namespace ui {

namespace {

// Qt tells a thread it could not start only in its log, on the thread that
// asked for it, while the start is asked for.
thread_local bool refused = false;
QtMessageHandler passOn = nullptr;

void NoteRefusedStart(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("QThread::start: Thread creation error")))
        refused = true;
    passOn(type, context, text);
}

// Each waits until all have come, so that each takes a thread of its own.
// Reached through nothing the pool hands over: the pool's own locks are not
// seen by the thread sanitizer, ours are.
struct Arrivals {
    std::mutex lock;
    std::condition_variable changed;
    int arrived = 0;
    bool all = false;
};
Arrivals arrivals;

std::error_code KeepThreads()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // Never expired, so never started again.
    pool->setExpiryTimeout(-1);
    const int wanted = pool->maxThreadCount();
    int started = 0;
    passOn = qInstallMessageHandler(NoteRefusedStart);
    for (; started < wanted; ++started) {
        refused = false;
        pool->start([] {
            std::unique_lock lock(arrivals.lock);
            ++arrivals.arrived;
            arrivals.changed.notify_all();
            arrivals.changed.wait(lock, [] { return arrivals.all; });
        });
        if (refused)
            break;
    }
    qInstallMessageHandler(passOn);
    {
        std::unique_lock lock(arrivals.lock);
        arrivals.changed.wait(lock, [&] { return arrivals.arrived == started; });
        arrivals.all = true;
    }
    arrivals.changed.notify_all();
    return started == wanted ? std::error_code() : std::make_error_code(std::errc::resource_unavailable_try_again);
}

} // namespace

std::error_code KeepQtPoolThreads()
{
    static const std::error_code kept = KeepThreads();
    return kept;
}

} // namespace ui
