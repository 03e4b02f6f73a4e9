// The documents' wave loads on a worker on the offscreen platform: a short
// load shows no window, a long one shows its progress window, whose Cancel
// stops the load and is told apart from a failure.

#include "wave/ui/WaveLoadDialog.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <chrono>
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
    wave::WaveLoadDialog runner([&] { return &parent; });
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { shown = shown || ShownProgressWindow(); });
    watch.start(5);
    for (const bool result : {true, false}) {
        const std::thread::id ui = std::this_thread::get_id();
        std::thread::id ranOn;
        const Outcome outcome = runner.Run("/data/run.zwf", [&](const JobProgress& progress) {
            ranOn = std::this_thread::get_id();
            return progress(1.0) && result;
        });
        EXPECT_EQ(outcome, result ? Outcome::Loaded : Outcome::Failed);
        EXPECT_NE(ranOn, ui);
    }
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

TEST(WaveLoadDialog, CancelInTheProgressWindowStopsALongLoad)
{
    QWidget parent;
    wave::WaveLoadDialog runner([&] { return &parent; });
    QString label;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QProgressDialog* dialog = ShownProgressWindow(); dialog && label.isEmpty()) {
            label = dialog->labelText();
            if (auto* cancel = dialog->findChild<QPushButton*>())
                QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    watch.start(20);
    bool stopped = false;
    const Outcome outcome = runner.Run("/data/long.zwf", [&](const JobProgress& progress) {
        // Long enough for the window; bounded so a broken Cancel fails the
        // test rather than hanging it.
        for (int step = 0; step < 3000; ++step) {
            if (!progress(step / 3000.0)) {
                stopped = true;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    });
    EXPECT_EQ(outcome, Outcome::Cancelled);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(label, "/data/long.zwf");
}

} // namespace
