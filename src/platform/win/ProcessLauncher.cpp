#include "platform/win/ProcessLauncher.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <spawn.h>
#include <string_view>
#include <system_error>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace win {

namespace {

constexpr std::array<std::string_view, 14> kKeptVariables = {
    "HOME", "USER", "LOGNAME", "LANG", "LANGUAGE", "TZ", "TMPDIR", "XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY",
    "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "SHELL", "TERM"};
constexpr std::string_view kDefaultPath = "PATH=/usr/local/bin:/usr/bin:/bin";

bool Kept(std::string_view name)
{
    return std::find(kKeptVariables.begin(), kKeptVariables.end(), name) != kKeptVariables.end() ||
           (name.starts_with("LC_") && name.size() > 3);
}

// What the child and the thread that reaps it share.
struct ChildState {
    pid_t pid = 0;
    // Held while the child is reaped, so a kill under it never reaches a
    // reused process id.
    std::mutex mutex;
    bool ended = false;
    int exitCode = -1;
    // Held while the end is reported, so the owner can withdraw the report.
    std::mutex reportMutex;
    ProcessEnded report;
};

int ExitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

class SpawnedProcess : public ChildProcess {
public:
    explicit SpawnedProcess(std::shared_ptr<ChildState> state) : state_(std::move(state)) {}

    ~SpawnedProcess() override
    {
        std::lock_guard lock(state_->reportMutex);
        state_->report = nullptr;
    }

    bool HasEnded() const override
    {
        std::lock_guard lock(state_->mutex);
        return state_->ended;
    }

    int ExitCode() const override
    {
        std::lock_guard lock(state_->mutex);
        return state_->exitCode;
    }

    void Kill() override
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->ended)
            ::kill(state_->pid, SIGKILL);
    }

private:
    std::shared_ptr<ChildState> state_;
};

void Reap(const std::shared_ptr<ChildState>& state)
{
    const pid_t pid = state->pid;
    // Waits for the end without reaping: the id stays the child's until it
    // is reaped under the lock below.
    siginfo_t info {};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    {
        std::lock_guard lock(state->mutex);
        int status = 0;
        pid_t r = 0;
        do {
            r = waitpid(pid, &status, 0);
        } while (r < 0 && errno == EINTR);
        state->ended = true;
        state->exitCode = r == pid ? ExitCodeOf(status) : -1;
    }
    std::lock_guard lock(state->reportMutex);
    if (state->report)
        state->report(state->exitCode);
}

// posix_spawn's file actions and attributes, freed on every path.
class SpawnSetup {
public:
    SpawnSetup()
    {
        ok_ = posix_spawn_file_actions_init(&actions_) == 0;
        ok_ = posix_spawnattr_init(&attributes_) == 0 && ok_;
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    bool Prepare(const std::filesystem::path& workingFolder)
    {
        // Only standard input, output and error reach the program.
        ok_ = ok_ && posix_spawn_file_actions_addclosefrom_np(&actions_, 3) == 0;
        if (!workingFolder.empty())
            ok_ = ok_ && posix_spawn_file_actions_addchdir_np(&actions_, workingFolder.c_str()) == 0;
        // Signals as a freshly started program has them, whatever threads of
        // ours block or ignore.
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        ok_ = ok_ && posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
              posix_spawnattr_setsigdefault(&attributes_, &all) == 0 &&
              posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
        return ok_;
    }

    const posix_spawn_file_actions_t* Actions() const { return &actions_; }
    const posix_spawnattr_t* Attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
    bool ok_ = false;
};

std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> out;
    out.reserve(texts.size() + 1);
    for (std::string& t : texts)
        out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

std::vector<std::string> CleanEnvironment(const char* const* from)
{
    std::vector<std::string> out;
    bool hasPath = false;
    for (; from && *from; ++from) {
        const std::string_view entry(*from);
        const size_t eq = entry.find('=');
        if (eq == std::string_view::npos || eq == 0)
            continue;
        const std::string_view name = entry.substr(0, eq);
        if (name == "PATH") {
            hasPath = true;
            out.emplace_back(entry);
        } else if (Kept(name)) {
            out.emplace_back(entry);
        }
    }
    if (!hasPath)
        out.emplace_back(kDefaultPath);
    return out;
}

std::unique_ptr<ChildProcess> SpawnLauncher::Start(const ProcessStart& start, ProcessEnded ended)
{
    if (start.program.empty())
        return nullptr;
    std::vector<std::string> args;
    args.reserve(start.arguments.size() + 1);
    args.push_back(start.program.string());
    args.insert(args.end(), start.arguments.begin(), start.arguments.end());
    std::vector<std::string> env = CleanEnvironment(environ);
    for (const std::string& extra : start.environment) {
        const std::string name = extra.substr(0, extra.find('='));
        std::erase_if(env, [&](const std::string& e) { return e.compare(0, name.size() + 1, name + "=") == 0; });
        env.push_back(extra);
    }
    std::vector<char*> argv = PointersTo(args);
    std::vector<char*> envp = PointersTo(env);

    SpawnSetup setup;
    if (!setup.Prepare(start.workingFolder))
        return nullptr;
    pid_t pid = 0;
    if (posix_spawn(&pid, start.program.c_str(), setup.Actions(), setup.Attributes(), argv.data(), envp.data()) != 0)
        return nullptr;

    auto state = std::make_shared<ChildState>();
    state->pid = pid;
    state->report = std::move(ended);
    // The reaper owns its share of the state, so it outlives the child
    // object and never leaves a zombie behind.
    std::function<void()> reap = [state] { Reap(state); };
    try {
        (startThread_ ? startThread_(std::move(reap)) : std::thread(std::move(reap))).detach();
    } catch (const std::system_error&) {
        // Nobody would hear it end: it is not left running.
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        return nullptr;
    }
    return std::make_unique<SpawnedProcess>(state);
}

ProcessLauncher& DefaultProcessLauncher()
{
    static SpawnLauncher launcher;
    return launcher;
}

} // namespace win
