#include "app/CommandLineInfo.h"

CommandLineInfo ParseCommandLine(const std::vector<std::string>& args)
{
    CommandLineInfo info;
    for (const std::string& arg : args) {
        if (arg.empty() || arg[0] == '-')
            continue;
        if (info.fileName.empty()) {
            info.fileName = arg;
            info.shellCommand = CommandLineInfo::ShellCommand::FileOpen;
        }
    }
    return info;
}

bool ProcessShellCommand(const CommandLineInfo& info, OpenPort& documents)
{
    switch (info.shellCommand) {
    case CommandLineInfo::ShellCommand::FileOpen:
        return documents.OpenDocumentFile(info.fileName);
    case CommandLineInfo::ShellCommand::FileNew:
    case CommandLineInfo::ShellCommand::FileNothing:
        break;
    }
    return true;
}
