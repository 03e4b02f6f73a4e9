// The command line: at most one file, and what carrying out the shell
// command asks of the documents.

#include "app/CommandLineInfo.h"

#include <gtest/gtest.h>

namespace {

class RecordingDocuments : public OpenPort {
public:
    std::vector<std::string> opened;
    bool OpenDocumentFile(const std::string& path) override
    {
        opened.push_back(path);
        return false;
    }
};

TEST(CommandLine, ParsesOneFileAndSkipsOptions)
{
    const CommandLineInfo none = ParseCommandLine({});
    EXPECT_EQ(none.shellCommand, CommandLineInfo::ShellCommand::FileNew);
    const CommandLineInfo file = ParseCommandLine({"-platform", "/data/a.bmp", "/data/b.jpg"});
    EXPECT_EQ(file.shellCommand, CommandLineInfo::ShellCommand::FileOpen);
    EXPECT_EQ(file.fileName, "/data/a.bmp");
}

TEST(CommandLine, NothingOpensNothing)
{
    RecordingDocuments documents;
    CommandLineInfo info = ParseCommandLine({"/data/a.bmp"});
    info.shellCommand = CommandLineInfo::ShellCommand::FileNothing;
    EXPECT_TRUE(ProcessShellCommand(info, documents));
    EXPECT_TRUE(documents.opened.empty());

    info.shellCommand = CommandLineInfo::ShellCommand::FileOpen;
    EXPECT_FALSE(ProcessShellCommand(info, documents)) << "a file that did not open fails the command";
    EXPECT_EQ(documents.opened, std::vector<std::string>{"/data/a.bmp"});
}

} // namespace
