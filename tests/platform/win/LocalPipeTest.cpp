#include "platform/win/Event.h"
#include "platform/win/LocalPipe.h"
#include "platform/win/Thread.h"
#include "platform/win/Wait.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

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

// Without a runtime folder the endpoints go into a folder of the user's own
// in the shared temporary folder, never into the shared folder itself, and
// only while that folder is really private.
TEST(PrivateRuntimeFolder, IsTheUsersOwnOrNone)
{
    const std::string own = "varir-" + std::to_string(::geteuid());
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& base)> prepare;
        const char* runtime; // relative to the base; nullptr for unset
        bool usesRuntime;
        bool usable;
    };
    const Case cases[] = {
        {"RuntimeFolderSet", [](const auto& base) { std::filesystem::create_directory(base / "run"); }, "run", true,
         true},
        {"RuntimeFolderMissing", [](const auto&) {}, "run", false, true},
        {"Unset", [](const auto&) {}, nullptr, false, true},
        {"OwnFolderLeftOpen",
         [&](const auto& base) {
             std::filesystem::create_directory(base / own);
             ::chmod((base / own).c_str(), 0777);
         },
         nullptr, false, true},
        {"LinkInItsPlace",
         [&](const auto& base) {
             std::filesystem::create_directory(base / "elsewhere");
             ::chmod((base / "elsewhere").c_str(), 0700);
             std::filesystem::create_directory_symlink(base / "elsewhere", base / own);
         },
         nullptr, false, false},
        {"FileInItsPlace", [&](const auto& base) { std::ofstream(base / own) << "x"; }, nullptr, false, false},
    };
    for (const Case& c : cases) {
        TempDir base;
        c.prepare(base.path());
        const std::string runtime = c.runtime ? (base.path() / c.runtime).string() : "";
        const std::filesystem::path folder = PrivateRuntimeFolder(c.runtime ? runtime.c_str() : nullptr, base.path());
        if (!c.usable) {
            EXPECT_TRUE(folder.empty()) << c.name;
            continue;
        }
        if (c.usesRuntime) {
            EXPECT_EQ(folder, runtime) << c.name;
            continue;
        }
        ASSERT_EQ(folder, base.path() / own) << c.name;
        struct stat st {};
        ASSERT_EQ(::lstat(folder.c_str(), &st), 0) << c.name;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << c.name;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << c.name;
        EXPECT_EQ(st.st_uid, ::geteuid()) << c.name;
    }
    // A relative runtime folder is not a place for sockets.
    TempDir base;
    EXPECT_EQ(PrivateRuntimeFolder("run", base.path()), base.path() / own);
}

namespace {

// Runs `body` in a child process as the unprivileged user 65534 and returns
// its process id; the child ends with _exit. Only root can do this.
pid_t AsAnotherUser(const std::function<void()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        body();
        ::_exit(0);
    }
    return child;
}

int Reap(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Each end of a log pipe talks only to its own user: a reader of another
// user is turned away by the server, and a server another user set up under
// the pipe's name is not read from.
TEST_F(LocalPipeTest, EachEndTalksOnlyToItsOwnUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ::chmod(dir_.path().c_str(), 0777);

    // A server of another user under our pipe's name.
    const std::filesystem::path path = LocalPipePath("foreign");
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t server = AsAnotherUser([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0)
            ::_exit(3);
        ::chmod(addr.sun_path, 0777);
        const char one = 1;
        (void)!::write(ready[1], &one, 1);
        const int c = ::accept(fd, nullptr, nullptr);
        char byte = 0;
        (void)!::read(c, &byte, 1); // until the reader closes
        ::_exit(0);
    });
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    LocalPipeClient client;
    EXPECT_FALSE(client.Connect("foreign"));
    EXPECT_EQ(Reap(server), 0);

    // A reader of another user at our server.
    LocalPipeServer ours;
    ASSERT_TRUE(ours.Create("ours"));
    ::chmod(ours.Path().c_str(), 0777);
    sockaddr_un oursAddr{};
    oursAddr.sun_family = AF_UNIX;
    std::strncpy(oursAddr.sun_path, ours.Path().c_str(), sizeof oursAddr.sun_path - 1);
    const pid_t reader = AsAnotherUser([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&oursAddr), sizeof oursAddr) != 0)
            ::_exit(3);
        char byte = 0;
        (void)!::read(fd, &byte, 1); // until the server closes
        ::_exit(0);
    });
    EXPECT_EQ(ours.Accept(nullptr, 1000), LocalPipeServer::AcceptResult::TimedOut);
    ours.Close();
    EXPECT_EQ(Reap(reader), 0);

    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(PeerIsThisUser(pair[0]));
    ::close(pair[0]);
    ::close(pair[1]);
    ::close(ready[0]);
    ::close(ready[1]);
}
