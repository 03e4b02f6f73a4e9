#pragma once

// The command line as the start-up reads it: at most one file or folder to
// open. The start-up then sets the shell command to "nothing", so a named
// file is parsed but not opened and no empty document is created.

#include "app/OpenPort.h"

#include <string>
#include <vector>

struct CommandLineInfo {
    enum class ShellCommand { FileNew, FileOpen, FileNothing };
    ShellCommand shellCommand = ShellCommand::FileNew;
    std::string fileName;
};

// args without the program's name; options ("-x", "/x") are skipped.
CommandLineInfo ParseCommandLine(const std::vector<std::string>& args);
// Carries the shell command out; false when a file should open and did not.
bool ProcessShellCommand(const CommandLineInfo& info, OpenPort& documents);
