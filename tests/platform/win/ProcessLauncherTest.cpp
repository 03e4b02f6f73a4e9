// Programs run through the launcher get exactly their argument vector, none
// of our open files and a clean environment, and report their end.

#include "platform/win/ProcessLauncher.h"

#include "support/LimitedThreads.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// Waits for the end report of one program.
class EndReport {
public:
    win::ProcessEnded Callback()
    {
        return [this](int code) {
            std::lock_guard lock(mutex_);
            code_ = code;
            ended_ = true;
            changed_.notify_all();
        };
    }
    int Wait()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ended_; });
        return code_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool ended_ = false;
    int code_ = -1;
};

int RunShell(const std::string& script, std::vector<std::string> environment = {})
{
    win::SpawnLauncher launcher;
    EndReport report;
    auto child = launcher.Start({"/bin/sh", {"-c", script}, std::move(environment), {}}, report.Callback());
    EXPECT_NE(child, nullptr);
    if (!child)
        return -1;
    const int code = report.Wait();
    EXPECT_TRUE(child->HasEnded());
    EXPECT_EQ(child->ExitCode(), code);
    return code;
}

TEST(ProcessLauncher, ReportsTheExitCodeOrTheSignal)
{
    struct Case {
        const char* name;
        const char* script;
        int code;
    };
    const Case cases[] = {
        {"success", "exit 0", 0},
        {"failure", "exit 3", 3},
        {"killed", "kill -9 $$", 128 + 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunShell(c.script), c.code) << c.name;
}

// A program whose end no thread could wait for is not started: it is
// ended and reaped at once, and never reported as running.
TEST(ProcessLauncher, AProgramWhoseWaitCannotStartIsEndedAndNotStarted)
{
    win::SpawnLauncher launcher(testing_support::LimitedStarter(0));
    EndReport report;
    EXPECT_EQ(launcher.Start({"/bin/sh", {"-c", "exec sleep 1000"}, {}, {}}, report.Callback()), nullptr);
    // No child of ours is left, running or a zombie.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// A program that would run on is ended by a kill and reaped; a kill after
// the end changes nothing.
TEST(ProcessLauncher, AKilledProgramEndsAndIsReported)
{
    win::SpawnLauncher launcher;
    EndReport report;
    auto child = launcher.Start({"/bin/sh", {"-c", "exec sleep 1000"}, {}, {}}, report.Callback());
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->HasEnded());
    child->Kill();
    EXPECT_EQ(report.Wait(), 128 + 9);
    EXPECT_TRUE(child->HasEnded());
    child->Kill();
    EXPECT_EQ(child->ExitCode(), 128 + 9);
}

TEST(ProcessLauncher, OurOpenFilesAreNotHandedDown)
{
    // Opened without close-on-exec, as a library might.
    const int fd = open("/dev/null", O_RDONLY);
    ASSERT_GE(fd, 3);
    const std::string script = "test -e /proc/$$/fd/" + std::to_string(fd) + " && exit 1; exit 0";
    EXPECT_EQ(RunShell(script), 0);
    close(fd);
}

TEST(ProcessLauncher, TheEnvironmentIsCleanWithTheGivenAdditions)
{
    setenv("VARIR_LAUNCHER_PROBE", "inherited", 1);
    setenv("LD_PRELOAD_PROBE", "x", 1);
    testing_support::TempDir dir;
    const std::string out = (dir / "env.txt").string();
    EXPECT_EQ(RunShell("env > '" + out + "'", {"VARIR_GIVEN=yes", "HOME=/given"}), 0);
    const std::string env = testing_support::TempDir::read(out);
    EXPECT_EQ(env.find("VARIR_LAUNCHER_PROBE"), std::string::npos);
    EXPECT_EQ(env.find("LD_PRELOAD_PROBE"), std::string::npos);
    EXPECT_NE(env.find("VARIR_GIVEN=yes\n"), std::string::npos);
    EXPECT_NE(env.find("HOME=/given\n"), std::string::npos);
    EXPECT_NE(env.find("PATH="), std::string::npos);
    unsetenv("VARIR_LAUNCHER_PROBE");
    unsetenv("LD_PRELOAD_PROBE");
}

TEST(ProcessLauncher, CleanEnvironmentKeepsOnlyTheUsersPlace)
{
    const char* from[] = {"HOME=/home/u", "LD_PRELOAD=/tmp/evil.so", "LC_ALL=de_DE.UTF-8", "VARIR_REGISTRY=/x.reg",
                          "LC_=odd", "=nameless", "PATH=/opt/bin", "DISPLAY=:0", nullptr};
    EXPECT_EQ(win::CleanEnvironment(from),
              (std::vector<std::string>{"HOME=/home/u", "LC_ALL=de_DE.UTF-8", "PATH=/opt/bin", "DISPLAY=:0"}));
    const char* noPath[] = {"USER=u", nullptr};
    EXPECT_EQ(win::CleanEnvironment(noPath),
              (std::vector<std::string>{"USER=u", "PATH=/usr/local/bin:/usr/bin:/bin"}));
}

TEST(ProcessLauncher, AProgramThatCannotStartGivesNothing)
{
    win::SpawnLauncher launcher;
    EXPECT_EQ(launcher.Start({"/nonexistent/program", {}, {}, {}}), nullptr);
    EXPECT_EQ(launcher.Start({"", {}, {}, {}}), nullptr);
}

} // namespace
