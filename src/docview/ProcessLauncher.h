#pragma once

// Starting an outside program with an argument vector (never a command line
// through a shell) and polling whether it still runs.

#include <memory>
#include <string>
#include <vector>

class ChildProcess {
public:
    virtual ~ChildProcess() = default;
    // Whether the program still runs; false when its state cannot be read.
    virtual bool ReadRunning(bool& running) = 0;
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program at `program` with `arguments` (argv[1] onwards);
    // null when it cannot be started.
    virtual std::unique_ptr<ChildProcess> Start(const std::string& program,
                                                const std::vector<std::string>& arguments) = 0;
};

// Starts programs with posix_spawn. A program still running when its
// ChildProcess goes away is left running and reaped when it ends.
class SpawnLauncher : public ProcessLauncher {
public:
    std::unique_ptr<ChildProcess> Start(const std::string& program,
                                        const std::vector<std::string>& arguments) override;
};
