#pragma once

// The Qt application a benchmark of the program's widgets needs: made once,
// on first use, on the offscreen platform unless QT_QPA_PLATFORM names
// another. Its program links Qt6::Widgets.

#include <QApplication>

#include <cstdlib>

inline void EnsureWidgetApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Never destroyed: torn down among the other statics at exit, after
        // parts of Qt it needs, it crashed the program once the results
        // were written.
        new QApplication(argc, argv);
    }
}
