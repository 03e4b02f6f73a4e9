#pragma once

// Runs an outside program from an argument vector (no shell) and collects its
// standard output, for tests that check that other tools read our files.

#include <string>
#include <vector>

namespace testing_support {

// True when `name` is an executable file in one of the PATH folders.
bool ToolAvailable(const std::string& name);

// Runs argv[0] (looked up in PATH) with the arguments; returns its exit code,
// or -1 when it could not be started or ended by a signal. Standard output goes
// to *output when given; standard error is dropped.
int RunTool(const std::vector<std::string>& argv, std::string* output = nullptr);

} // namespace testing_support
