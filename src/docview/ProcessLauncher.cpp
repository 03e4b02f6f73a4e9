#include "docview/ProcessLauncher.h"

#include <cerrno>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

class SpawnedProcess : public ChildProcess {
public:
    explicit SpawnedProcess(pid_t pid) : pid_(pid) {}

    ~SpawnedProcess() override
    {
        if (ended_)
            return;
        // Nobody waits for it any more: reap it when it ends, so that it never
        // lingers as a zombie.
        std::thread([pid = pid_] {
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }

    bool ReadRunning(bool& running) override
    {
        if (!ended_) {
            pid_t r = 0;
            do {
                r = waitpid(pid_, nullptr, WNOHANG);
            } while (r < 0 && errno == EINTR);
            if (r < 0)
                return false;
            ended_ = r == pid_;
        }
        running = !ended_;
        return true;
    }

private:
    pid_t pid_;
    bool ended_ = false;
};

} // namespace

std::unique_ptr<ChildProcess> SpawnLauncher::Start(const std::string& program,
                                                   const std::vector<std::string>& arguments)
{
    std::vector<std::string> args;
    args.reserve(arguments.size() + 1);
    args.push_back(program);
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return nullptr;
    return std::make_unique<SpawnedProcess>(pid);
}
