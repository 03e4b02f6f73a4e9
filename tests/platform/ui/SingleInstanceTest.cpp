#include "platform/ui/SingleInstance.h"

#include "support/TempDir.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

namespace {

// This test program also plays the later start: run with this variable set,
// SingleInstanceChild.Run acts out the mode it names and exits with a code.
constexpr const char* kChildModeVariable = "VARIR_SINGLE_INSTANCE_CHILD";
constexpr const char* kChildNameVariable = "VARIR_SINGLE_INSTANCE_NAME";
constexpr int kAskedFirstToRaise = 3;
constexpr int kUnexpected = 20;

TEST(SingleInstanceChild, Run)
{
    const char* mode = std::getenv(kChildModeVariable);
    if (!mode)
        GTEST_SKIP() << "runs only as the child of the single-instance tests";
    ui::SingleInstance instance(std::getenv(kChildNameVariable));
    const ui::SingleInstance::Start start = instance.Acquire();
    if (std::string(mode) == "second") {
        // A later start: must find the first and ask it, then quit.
        if (start != ui::SingleInstance::Start::Second)
            std::_Exit(kUnexpected);
        std::_Exit(instance.AskFirstToRaise(20000) ? kAskedFirstToRaise : kUnexpected + 1);
    }
    // "hold": a first start that then hangs until it is killed.
    if (start != ui::SingleInstance::Start::First || !instance.Listen())
        std::_Exit(kUnexpected + 2);
    std::puts("locked");
    std::fflush(stdout);
    std::getchar();
    std::_Exit(0);
}

class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest()
        : name("VARIRtest" + std::to_string(QCoreApplication::applicationPid()))
    {
        // Keep the lock and socket in a folder of the test's own; the child
        // processes inherit it.
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir.path().string()));
    }
    ~SingleInstanceTest() override { qputenv("XDG_RUNTIME_DIR", oldRuntime); }

    void StartChild(QProcess& child, const char* mode)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildModeVariable, mode);
        env.insert(kChildNameVariable, QString::fromStdString(name));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SingleInstanceChild.Run"});
        ASSERT_TRUE(child.waitForStarted(10000));
    }

    std::set<std::string> FolderContents() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    testing_support::TempDir dir;
    std::string name;
    QByteArray oldRuntime;
};

TEST_F(SingleInstanceTest, SecondStartAsksTheFirstToRaiseAndTouchesNothing)
{
    ui::SingleInstance first(name);
    ASSERT_EQ(first.Acquire(), ui::SingleInstance::Start::First);
    EXPECT_EQ(first.LockPath(), dir.path() / name);
    ASSERT_TRUE(first.Listen());

    QWidget window;
    window.showMinimized();
    int raised = 0;
    QObject::connect(&first, &ui::SingleInstance::RaiseRequested, [&] {
        ++raised;
        ui::RaiseWindow(&window);
    });
    const std::string lockBefore = testing_support::TempDir::read(first.LockPath());
    const std::set<std::string> filesBefore = FolderContents();

    QProcess second;
    StartChild(second, "second");
    // The event loop must turn meanwhile: the first copy answers through it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, testing_support::kNoDeadline));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), kAskedFirstToRaise) << second.readAllStandardOutput().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return raised == 1; }, testing_support::kNoDeadline));
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);

    EXPECT_EQ(testing_support::TempDir::read(first.LockPath()), lockBefore);
    EXPECT_EQ(FolderContents(), filesBefore);
}

TEST_F(SingleInstanceTest, LockOfACrashedCopyIsTakenOver)
{
    QProcess holder;
    const auto stopHolder = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished(10000);
    });
    StartChild(holder, "hold");
    QByteArray output;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            output += holder.readAllStandardOutput();
            return output.contains("\nlocked\n") || holder.state() == QProcess::NotRunning;
        },
        testing_support::kNoDeadline));
    ASSERT_TRUE(output.contains("\nlocked\n")) << output.toStdString();

    {
        ui::SingleInstance later(name);
        EXPECT_EQ(later.Acquire(), ui::SingleInstance::Start::Second);
        EXPECT_FALSE(later.Listen()); // only the lock holder may take the socket
    }

    // Killed without any clean-up: its lock file and socket file stay.
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    ui::SingleInstance next(name);
    ASSERT_TRUE(std::filesystem::exists(next.LockPath()));
    ASSERT_TRUE(std::filesystem::exists(next.SocketPath()));
    EXPECT_EQ(next.Acquire(), ui::SingleInstance::Start::First);
    EXPECT_TRUE(next.Listen());
}

// A socket of the copy's name set up by another user is not talked to: the
// later start gives up rather than hand its request to a stranger.
TEST_F(SingleInstanceTest, ASocketOfAnotherUserIsNotAsked)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ::chmod(dir.path().c_str(), 0777);
    ui::SingleInstance later(name);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, later.SocketPath().c_str(), sizeof addr.sun_path - 1);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t stranger = ::fork();
    if (stranger == 0) {
        // Answers every request as the first copy would.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0)
            ::_exit(3);
        ::chmod(addr.sun_path, 0777);
        const char one = 1;
        (void)!::write(ready[1], &one, 1);
        const int c = ::accept(fd, nullptr, nullptr);
        char request[16];
        const ssize_t n = ::read(c, request, sizeof request);
        (void)!::send(c, "ok\n", 3, MSG_NOSIGNAL); // the asker may be gone
        ::_exit(n > 0 ? 4 : 0); // 4: the request reached the stranger
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    EXPECT_FALSE(later.AskFirstToRaise(2000));
    int status = 0;
    ::waitpid(stranger, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace
