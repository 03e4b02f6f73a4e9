// Listing the tests runs this program without the test environment, and the
// test main creates a QApplication even for that; without a display it needs
// the offscreen platform chosen before main runs.

#include <cstdlib>

namespace {
const bool offscreenChosen = [] { return ::setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0; }();
}
