#pragma once

// Runs the configured outside program that writes the wave file belonging to
// a recording, and waits (keeping the user interface alive) until it ends.

#include "docview/DocSettings.h"
#include "docview/ProcessLauncher.h"

#include <cstdint>
#include <string>

// What the wait needs of its surroundings: a clock, a pause, and the
// user-interface thread's pending events.
class PollWait {
public:
    virtual ~PollWait() = default;
    virtual uint64_t NowMilliseconds() = 0;
    virtual void Pause(uint32_t milliseconds) = 0;
    virtual void PumpMessages() = 0;
};

// The steady clock, real pauses and the main frame's message pump.
class RealPollWait : public PollWait {
public:
    uint64_t NowMilliseconds() override;
    void Pause(uint32_t milliseconds) override;
    void PumpMessages() override;
};

// The program's argument vector for a recording: "/GTotal", "/NX", the path.
std::vector<std::string> WaveCreatorArguments(const std::string& recordingPath);

// True once the program ended within the wait time. False when creation is
// off, the program cannot start, its state cannot be read or it still runs
// when the wait time is over (it is left running then). A relative program
// path is taken in the program folder.
bool RunRelatedWaveCreator(const std::string& recordingPath, const WaveCreatorSettings& settings,
                           ProcessLauncher& launcher, PollWait& wait);
// The same with the application's settings, posix_spawn and real waiting.
bool RunRelatedWaveCreator(const std::string& recordingPath);
