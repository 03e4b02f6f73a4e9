#include "platform/win/Event.h"
#include "platform/win/LocalPipe.h"
#include "platform/win/Thread.h"
#include "platform/win/Wait.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

using namespace win;
using testing_support::TempDir;

namespace {

constexpr DWORD generous = 10000;

// Puts the sockets of a test into a folder of its own.
class LocalPipeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        saved_ = old != nullptr ? old : "";
        hadOld_ = old != nullptr;
        ::setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);
    }
    void TearDown() override
    {
        if (hadOld_)
            ::setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }

    // Reads until `expected` bytes arrived or nothing comes for a while.
    static std::string readAll(LocalPipeClient& client, size_t expected)
    {
        std::string got;
        while (got.size() < expected) {
            const std::string part = client.Read(expected - got.size(), generous);
            if (part.empty())
                break;
            got += part;
        }
        return got;
    }

    TempDir dir_;
    std::string saved_;
    bool hadOld_ = false;
};

} // namespace

TEST_F(LocalPipeTest, NamesBecomeFilesInTheRuntimeFolder)
{
    EXPECT_EQ(LocalPipePath("\\\\.\\pipe\\logoutALOG0"), dir_.path() / "logoutALOG0");
    EXPECT_EQ(LocalPipePath("a/../b c"), dir_.path() / "a_.._b_c");
    EXPECT_EQ(LocalPipePath(".."), dir_.path() / "_..");
}

TEST_F(LocalPipeTest, ReaderReceivesWhatIsWrittenWhileConnected)
{
    LocalPipeServer server;
    ASSERT_TRUE(server.Create("\\\\.\\pipe\\logoutT0"));
    struct stat st {};
    ASSERT_EQ(::stat(server.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(server.Write("dropped: nobody listens\n"));

    LocalPipeServer second;
    EXPECT_FALSE(second.Create("\\\\.\\pipe\\logoutT0")); // the name is in use

    LocalPipeClient client;
    ASSERT_TRUE(client.Connect("logoutT0"));
    ASSERT_EQ(server.Accept(nullptr, generous), LocalPipeServer::AcceptResult::Connected);
    EXPECT_TRUE(server.Write("one\n"));
    EXPECT_TRUE(server.Write("two\n"));
    EXPECT_EQ(readAll(client, 8), "one\ntwo\n");

    // The reader goes; the next write fails, and a new reader is served.
    client.Close();
    Event stop(true);
    LocalPipeClient again;
    ASSERT_TRUE(again.Connect("logoutT0"));
    EXPECT_EQ(server.Accept(&stop, generous), LocalPipeServer::AcceptResult::Connected);
    EXPECT_TRUE(server.Write("four\n"));
    EXPECT_EQ(readAll(again, 5), "four\n");

    server.Close();
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "logoutT0"));
}

TEST_F(LocalPipeTest, AcceptEndsOnCancelAndTimeOut)
{
    LocalPipeServer server;
    ASSERT_TRUE(server.Create("cancel"));
    EXPECT_EQ(server.Accept(nullptr, 30), LocalPipeServer::AcceptResult::TimedOut);
    Event stop(true);
    Thread t;
    ASSERT_TRUE(t.Start([&] { return static_cast<DWORD>(server.Accept(&stop, INFINITE)); }));
    stop.Set();
    ASSERT_TRUE(t.Wait(generous));
    EXPECT_EQ(t.ExitCode(), static_cast<DWORD>(LocalPipeServer::AcceptResult::Cancelled));
}

TEST_F(LocalPipeTest, AReaderThatNeverReadsNeverBlocksTheWriter)
{
    LocalPipeServer server;
    ASSERT_TRUE(server.Create("stuck"));
    LocalPipeClient client;
    ASSERT_TRUE(client.Connect("stuck"));
    client.SetReceiveBufferSize(4096);
    ASSERT_EQ(server.Accept(nullptr, generous), LocalPipeServer::AcceptResult::Connected);

    // Far more than any socket buffer holds: a blocking writer would hang here.
    const std::string line(1000, 'x');
    int dropped = 0;
    for (int i = 0; i < 20000; ++i)
        if (!server.Write(line + "\n"))
            ++dropped;
    EXPECT_GT(dropped, 0);
    EXPECT_TRUE(server.IsConnected());

    // Once the reader reads again, a line gets through, and the stream holds
    // whole lines only: a line that went out in part is finished first.
    std::string got;
    while (!server.Write("end\n"))
        got += client.Read(65536, generous);
    while (got.size() < 4 || got.compare(got.size() - 4, 4, "end\n") != 0) {
        const std::string part = client.Read(65536, generous);
        ASSERT_FALSE(part.empty());
        got += part;
    }
    size_t pos = 0;
    int lines = 0;
    while (pos < got.size()) {
        const size_t nl = got.find('\n', pos);
        ASSERT_NE(nl, std::string::npos);
        const std::string one = got.substr(pos, nl - pos);
        EXPECT_TRUE(one == line || one == "end") << "line " << lines << " has " << one.size() << " bytes";
        pos = nl + 1;
        ++lines;
    }
}

TEST_F(LocalPipeTest, StaleSocketFileIsReplacedOtherFilesAreNot)
{
    {
        LocalPipeServer gone;
        ASSERT_TRUE(gone.Create("stale"));
        // A crashed server leaves its socket file: simulate by keeping a copy.
        std::filesystem::create_hard_link(gone.Path(), dir_.path() / "keep");
    }
    std::filesystem::rename(dir_.path() / "keep", dir_.path() / "stale");
    LocalPipeServer server;
    EXPECT_TRUE(server.Create("stale"));

    dir_.write("plainfile", "data");
    LocalPipeServer refused;
    EXPECT_FALSE(refused.Create("plainfile"));
    EXPECT_EQ(TempDir::read(dir_.path() / "plainfile"), "data");
}
