#pragma once

// The name an output that was left short takes, so that nobody takes it for
// the whole thing: "run.avi" becomes "run-incomplete.avi", a folder "run"
// becomes "run-incomplete"; a name taken already gets a number after it
// ("run-incomplete2.avi").

#include <string>

// The first such name beside `path` that nothing holds; empty when all are
// taken. `folder` says whether the output is a folder (it has no extension).
std::string FreeIncompletePath(const std::string& path, bool folder);
