#include "wave/ui/WorkerProgress.h"

#include "platform/ui/StringText.h"
#include "platform/win/ExecutorJob.h"
#include "strings/StringIds.h"

#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace wave {

bool RunWithProgress(QWidget* parent, const QString& label, const std::function<bool(const Progress&)>& work,
                     bool* cancelledOut, win::Clock& clock, win::Executor& executor)
{
    std::atomic<int> permille{0};
    std::atomic<bool> cancelled{false};
    const Progress progress = [&](double part) {
        permille = static_cast<int>(part * 1000);
        return !cancelled.load();
    };
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    bool result = false;
    // Counted from before the work starts.
    const win::Clock::Time noticed = clock.Now() + std::chrono::seconds(1);
    win::ExecutorJob worker;
    const std::error_code error = worker.Start(
        [&] {
            const bool worked = work(progress);
            const std::lock_guard lock(mutex);
            result = worked;
            finished = true;
            ended.notify_all();
        },
        executor);
    if (error) {
        if (cancelledOut)
            *cancelledOut = false;
        return false;
    }
    const auto hasEnded = [&] {
        const std::lock_guard lock(mutex);
        return finished;
    };
    // Short work ends before anyone would notice a dialog.
    bool shortWork = false;
    {
        std::unique_lock lock(mutex);
        while (!finished && clock.Now() < noticed)
            clock.WaitUntil(lock, ended, noticed);
        shortWork = finished;
    }
    if (!shortWork) {
        // A busy bar until the work tells a share: a step that tells
        // nothing until it returns (one add-in call) shows no false 0 %.
        QProgressDialog dialog(label, ui::StringText(uitext::Cancel), 0, 0, parent);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setMinimumDuration(0);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
            if (const int done = std::min(permille.load(), 999); done > 0) {
                dialog.setMaximum(1000);
                dialog.setValue(done);
            }
            if (hasEnded())
                dialog.accept();
        });
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { cancelled = true; });
        poll.start(50);
        dialog.exec();
        if (dialog.wasCanceled())
            cancelled = true;
    }
    worker.Wait();
    if (cancelledOut)
        *cancelledOut = cancelled;
    return result && !cancelled;
}

} // namespace wave
