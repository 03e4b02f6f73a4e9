#pragma once

// Runs the configured outside program that writes the wave file belonging to
// a recording, and waits (keeping the windows painted, taking no user input)
// until it ends.

#include "docview/DocSettings.h"
#include "platform/win/ProcessLauncher.h"

#include <string>
#include <vector>

// The program's argument vector for a recording: "/GTotal", "/NX", the path.
std::vector<std::string> WaveCreatorArguments(const std::string& recordingPath);

// True once the program ended within the wait time. False when creation is
// off, the program cannot start or it still runs when the wait time is over
// (it is left running then). A relative program path is taken in the
// program folder.
bool RunRelatedWaveCreator(const std::string& recordingPath, const WaveCreatorSettings& settings,
                           win::ProcessLauncher& launcher);
// The same with the application's settings and the platform's launcher.
bool RunRelatedWaveCreator(const std::string& recordingPath);
