#include "foundation/LogWFile.h"
#include "foundation/LogWFilePipe.h"

#include "platform/win/LocalPipe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <unistd.h>

namespace {

using testing_support::TempDir;

constexpr win::DWORD kGenerous = 10000;

// Pipe names are per process and test, so parallel test runs never meet.
std::string UniqueTag()
{
    static int counter = 0;
    return "T" + std::to_string(::getpid()) + "x" + std::to_string(counter++) + "_";
}

std::string ReadLine(win::LocalPipeClient& client)
{
    std::string text;
    while (text.empty() || text.back() != '\n') {
        const std::string piece = client.Read(1, kGenerous);
        if (piece.empty())
            break;
        text += piece;
    }
    return text;
}

TEST(LogWFile, FileNames)
{
    struct Case {
        const char* folder;
        uint16_t index;
        const char* path;
    };
    const Case cases[] = {
        {"/run", obrLogWFile::kNoIndex, "/run/demo.log"},
        {"/run/", obrLogWFile::kNoIndex, "/run/demo.log"},
        {"/run", 3, "/run/demo3.log"},
        {"/run", 0, "/run/demo0.log"},
        {"", obrLogWFile::kNoIndex, "demo.log"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(obrLogWFile("demo", c.index, "log").LogFilePath(c.folder), c.path) << c.folder << " " << c.index;
}

TEST(LogWFile, StampedLines)
{
    TempDir dir;
    obrLogWFile log("demo", obrLogWFile::kNoIndex, "log");
    EXPECT_FALSE(log.WriteStampedLine("before open"));
    ASSERT_TRUE(log.OpenLogFile(dir.path().string(), std::ios::trunc));
    EXPECT_EQ(log.CurrentPath(), (dir / "demo.log").string());
    EXPECT_TRUE(log.WriteStampedLine("abc"));
    EXPECT_TRUE(log.WriteStampedLine("def\n"));
    EXPECT_TRUE(log.WriteStampedLine(""));
    EXPECT_TRUE(log.WriteStamped("ghi"));
    const std::regex expected(R"(\d+ : abc\n\d+ : def\n\d+ : \n\d+ : ghi)");
    const std::string text = TempDir::read(dir / "demo.log");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST(LogWFile, OpenReportsFailure)
{
    TempDir dir;
    dir.write("file", "");
    obrLogWFile log("demo", 1, "log");
    // A folder below a regular file cannot exist, whoever runs the test.
    EXPECT_FALSE(log.OpenLogFile((dir / "file" / "sub").string(), std::ios::app));
    EXPECT_FALSE(log.WriteStampedLine("lost"));
    EXPECT_TRUE(log.OpenLogFile(dir.path().string(), std::ios::app));
    EXPECT_TRUE(log.WriteStampedLine("kept"));
}

TEST(LogWFilePipe, PipeNameAndLineLayout)
{
    TempDir dir;
    const std::string tag = UniqueTag();
    CLogWFilePipe log("demo", tag.c_str(), 12345, obrLogWFile::kNoIndex, "log");
    EXPECT_EQ(log.PipeStream().PipeName(), "\\\\.\\pipe\\logout" + tag + "12345");

    win::LocalPipeClient client;
    ASSERT_TRUE(client.Connect(log.PipeStream().PipeName()));
    ASSERT_TRUE(log.PipeStream().Server().WaitForReaders(1, kGenerous));

    // No file is open: the file write fails, the pipe copy still goes out.
    EXPECT_FALSE(log.WriteStampedLine("abc"));
    EXPECT_TRUE(std::regex_match(ReadLine(client), std::regex(R"(12345 : \d+ : abc\n)")));
    ASSERT_TRUE(log.OpenLogFile(dir.path().string(), std::ios::app));
    EXPECT_TRUE(log.WriteStamped("ends\n"));
    EXPECT_TRUE(std::regex_match(ReadLine(client), std::regex(R"(12345 : \d+ : ends\n)")));
    EXPECT_EQ(ReadLine(client), "\n"); // the pipe line always adds one
    EXPECT_TRUE(std::regex_match(TempDir::read(dir / "demo.log"), std::regex(R"(\d+ : ends\n)")));
}

TEST(LogWFilePipe, NumberIsRightAlignedInFourCharacters)
{
    const std::string tag = UniqueTag();
    CLogWFilePipe log("demo", tag.c_str(), 0, obrLogWFile::kNoIndex, "log");
    win::LocalPipeClient client;
    ASSERT_TRUE(client.Connect(log.PipeStream().PipeName()));
    ASSERT_TRUE(log.PipeStream().Server().WaitForReaders(1, kGenerous));
    log.WriteStampedLine("abc");
    EXPECT_TRUE(std::regex_match(ReadLine(client), std::regex(R"(   0 : \d+ : abc\n)")));
}

TEST(LogWFilePipe, ReaderGetsOnlyWhatIsWrittenWhileConnected)
{
    TempDir dir;
    const std::string tag = UniqueTag();
    CLogWFilePipe log("demo", tag.c_str(), 1, obrLogWFile::kNoIndex, "log");
    ASSERT_TRUE(log.OpenLogFile(dir.path().string(), std::ios::app));
    log.WriteStampedLine("nobody listens");

    {
        win::LocalPipeClient first;
        ASSERT_TRUE(first.Connect(log.PipeStream().PipeName()));
        ASSERT_TRUE(log.PipeStream().Server().WaitForReaders(1, kGenerous));
        log.WriteStampedLine("one");
        log.WriteStampedLine("two");
        EXPECT_NE(ReadLine(first).find(" : one\n"), std::string::npos);
        EXPECT_NE(ReadLine(first).find(" : two\n"), std::string::npos);
    }
    log.WriteStampedLine("three"); // the reader has gone: lost, and the writer goes on

    win::LocalPipeClient second;
    ASSERT_TRUE(second.Connect(log.PipeStream().PipeName()));
    ASSERT_TRUE(log.PipeStream().Server().WaitForReaders(2, kGenerous));
    log.WriteStampedLine("four");
    EXPECT_NE(ReadLine(second).find(" : four\n"), std::string::npos);

    // The file has every line.
    const std::string file = TempDir::read(dir / "demo.log");
    for (const char* line : {"nobody listens", "one", "two", "three", "four"})
        EXPECT_NE(file.find(std::string(" : ") + line + "\n"), std::string::npos) << line;
}

TEST(LogWFilePipe, AReaderThatNeverReadsDoesNotBlockTheWriter)
{
    const std::string tag = UniqueTag();
    CLogWFilePipe log("demo", tag.c_str(), 2, obrLogWFile::kNoIndex, "log");
    win::LocalPipeClient client;
    ASSERT_TRUE(client.Connect(log.PipeStream().PipeName()));
    client.SetReceiveBufferSize(4096);
    ASSERT_TRUE(log.PipeStream().Server().WaitForReaders(1, kGenerous));

    // Far more than any socket buffer holds; the loop ending is the test.
    const std::string payload(200, 'x');
    for (int i = 0; i < 20000; ++i)
        log.WriteStampedLine(payload + std::to_string(i));

    // What did arrive is whole lines, never a cut one.
    std::string received;
    for (std::string piece; !(piece = client.Read(65536, 500)).empty();)
        received += piece;
    ASSERT_FALSE(received.empty());
    // Line by line: one pattern over the whole text recurses once per
    // character in std::regex and overflows the stack on a long text.
    ASSERT_EQ(received.back(), '\n');
    const std::regex line(R"(   2 : \d+ : x{200}\d+)");
    for (size_t start = 0, end; start < received.size(); start = end + 1) {
        end = received.find('\n', start);
        ASSERT_TRUE(std::regex_match(received.substr(start, end - start), line)) << received.substr(start, end - start);
    }
}

TEST(LogWFilePipe, ServerStopsWithTheLog)
{
    std::string name;
    {
        const std::string tag = UniqueTag();
        CLogWFilePipe log("demo", tag.c_str(), 3, obrLogWFile::kNoIndex, "log");
        name = log.PipeStream().PipeName();
        win::LocalPipeClient client;
        EXPECT_TRUE(client.Connect(name));
    }
    win::LocalPipeClient late;
    EXPECT_FALSE(late.Connect(name));
}

} // namespace
