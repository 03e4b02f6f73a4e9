#include "platform/ui/QtModalWaiter.h"
#include "platform/win/Executor.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing_support::SetDefaultEnvironment();
    // Widget tests never need a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Qt takes LC_NUMERIC from the environment; the program puts it back too.
    std::setlocale(LC_NUMERIC, "C");
    // Waits on this thread run the event loop, as in the program.
    ui::InstallQtModalWaiter();
    const int failed = RUN_ALL_TESTS();
    // As the program: the background threads end, their fonts with them,
    // before the application goes.
    win::Executor::Shared().Shutdown();
    return failed;
}
