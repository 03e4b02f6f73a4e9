#pragma once

// Points the process's debug log at a temp folder for one test, so that error
// reports of the date and time values can be checked and never land beside
// the test program.

#include "common/SdbgLog.h"
#include "support/TempDir.h"

#include <string>

class DebugLogCapture {
public:
    DebugLogCapture() { DebugLog().SetFile(dir_.path().string(), "usrmisc.log", 1 << 20, 5); }
    std::string Text() const { return testing_support::TempDir::read(dir_ / "usrmisc.log"); }

private:
    testing_support::TempDir dir_;
};
