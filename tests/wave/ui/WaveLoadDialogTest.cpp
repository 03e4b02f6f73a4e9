// The documents' wave loads on a worker on the offscreen platform: a short
// load shows no window, a long one shows its progress window, whose Cancel
// stops the load and is told apart from a failure; a load no thread can
// start has failed. The second a load may take unseen goes by a manual
// clock: a loaded machine that starts the worker late shows no window for a
// short load.

#include "wave/ui/WaveLoadDialog.h"

#include "platform/win/Clock.h"
#include "platform/win/Executor.h"
#include "support/LimitedThreads.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <system_error>
#include <thread>

namespace {

using Outcome = WaveLoadRunner::Outcome;

QProgressDialog* ShownProgressWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

TEST(WaveLoadDialog, AShortLoadShowsNoWindowAndGivesItsResult)
{
    QWidget parent;
    win::ManualClock clock;
    testing_support::LimitedExecutor refusing(0, clock);
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { shown = shown || ShownProgressWindow(); });
    watch.start(5);
    const struct {
        const char* name;
        bool result;
        bool starts; // a thread can start the load
        Outcome outcome;
    } cases[] = {
        {"a load that succeeds", true, true, Outcome::Loaded},
        {"a load that fails", false, true, Outcome::Failed},
        {"a load no thread can start has failed, never run", true, false, Outcome::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wave::WaveLoadDialog runner([&] { return &parent; }, clock, c.starts ? win::Executor::Shared() : refusing);
        const std::thread::id ui = std::this_thread::get_id();
        std::optional<std::thread::id> ranOn;
        const Outcome outcome = runner.Run("/data/run.zwf", [&](const JobProgress& progress) {
            ranOn = std::this_thread::get_id();
            return progress(1.0) && c.result;
        });
        EXPECT_EQ(outcome, c.outcome);
        ASSERT_EQ(ranOn.has_value(), c.starts);
        if (ranOn) {
            EXPECT_NE(*ranOn, ui);
        }
    }
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

// A load that tells its share shows it; one that tells nothing until it
// ends (a single add-in call) shows a busy bar. Either stops on Cancel.
TEST(WaveLoadDialog, CancelInTheProgressWindowStopsALongLoad)
{
    for (const bool tellsShares : {true, false}) {
        QWidget parent;
        win::ManualClock clock;
        wave::WaveLoadDialog runner([&] { return &parent; }, clock);
        QString label;
        int maximum = -1;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QProgressDialog* dialog = ShownProgressWindow();
            // A share shows once the window has polled the work.
            if (!dialog || !label.isEmpty() || (tellsShares && dialog->maximum() == 0))
                return;
            label = dialog->labelText();
            maximum = dialog->maximum();
            if (auto* cancel = dialog->findChild<QPushButton*>())
                QTest::mouseClick(cancel, Qt::LeftButton);
        });
        watch.start(20);
        bool stopped = false;
        const Outcome outcome = runner.Run("/data/long.zwf", [&](const JobProgress& progress) {
            // The second a load may take unseen has passed.
            clock.Advance(std::chrono::seconds(1));
            // Until Cancel stops it, however long the window takes to come:
            // a broken Cancel keeps the test here until its timeout fails it.
            while (progress(tellsShares ? 0.5 : 0.0))
                std::this_thread::yield();
            stopped = true;
            return false;
        });
        EXPECT_EQ(outcome, Outcome::Cancelled) << tellsShares;
        EXPECT_TRUE(stopped) << tellsShares;
        EXPECT_EQ(label, "/data/long.zwf") << tellsShares;
        EXPECT_EQ(maximum, tellsShares ? 1000 : 0) << "a busy bar is 0 to 0";
    }
}

} // namespace
