#pragma once

// The Qt application a painting benchmark needs: made once, on first use, on
// the offscreen platform unless QT_QPA_PLATFORM names another.

#include <QGuiApplication>

#include <cstdlib>

inline void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static QGuiApplication app(argc, argv);
    }
}
