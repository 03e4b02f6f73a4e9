// The outside program that writes a recording's wave file: started with an
// argument vector, polled until it ends or the wait time runs out.

#include "docview/RelatedWaveCreator.h"

#include "platform/win/Module.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A program that runs for a given number of state reads.
class FakeProcess : public ChildProcess {
public:
    FakeProcess(int runningReads, int failAtRead) : runningReads_(runningReads), failAtRead_(failAtRead) {}
    bool ReadRunning(bool& running) override
    {
        if (++reads_ == failAtRead_)
            return false;
        running = reads_ <= runningReads_;
        return true;
    }

private:
    int runningReads_;
    int failAtRead_;
    int reads_ = 0;
};

class FakeLauncher : public ProcessLauncher {
public:
    std::unique_ptr<ChildProcess> Start(const std::string& p, const std::vector<std::string>& a) override
    {
        program = p;
        arguments = a;
        ++starts;
        if (!starts_)
            return nullptr;
        return std::make_unique<FakeProcess>(runningReads, failAtRead);
    }
    bool starts_ = true;
    int runningReads = 0;
    int failAtRead = -1;
    int starts = 0;
    std::string program;
    std::vector<std::string> arguments;
};

// Time passes only in pauses.
class FakeWait : public PollWait {
public:
    uint64_t NowMilliseconds() override { return now; }
    void Pause(uint32_t ms) override
    {
        pauses.push_back(ms);
        now += ms;
    }
    void PumpMessages() override { ++pumps; }
    uint64_t now = 5000;
    std::vector<uint32_t> pauses;
    int pumps = 0;
};

TEST(WaveCreator, PollsUntilTheProgramEnds)
{
    struct Case {
        const char* name;
        bool create;
        bool starts;
        int runningReads; // reads that still find it running
        int failAtRead;
        bool result;
        std::vector<uint32_t> pauses;
        int pumps;
    };
    const Case cases[] = {
        {"creation off", false, true, 0, -1, false, {}, 0},
        {"cannot start", true, false, 0, -1, false, {}, 0},
        {"ends at once", true, true, 0, -1, true, {40, 40, 1000}, 1},
        {"ends after one more poll", true, true, 1, -1, true, {40, 40, 40, 1000}, 2},
        {"state unreadable", true, true, 5, 2, false, {40, 40}, 2},
        // 100 ms with 40 ms polls: pauses at 0, 40 and 80 ms elapsed.
        {"still running at the end", true, true, 1000, -1, false, {40, 40, 40}, 3},
    };
    for (const Case& c : cases) {
        WaveCreatorSettings settings;
        settings.create = c.create;
        settings.programPath = "/opt/tools/DUvaz.exe";
        settings.waitMilliseconds = 100;
        settings.pollMilliseconds = 40;
        FakeLauncher launcher;
        launcher.starts_ = c.starts;
        launcher.runningReads = c.runningReads;
        launcher.failAtRead = c.failAtRead;
        FakeWait wait;
        EXPECT_EQ(RunRelatedWaveCreator("/rec/run.tvr", settings, launcher, wait), c.result) << c.name;
        EXPECT_EQ(wait.pauses, c.pauses) << c.name;
        EXPECT_EQ(wait.pumps, c.pumps) << c.name;
        EXPECT_EQ(launcher.starts, c.create ? 1 : 0) << c.name;
    }
}

TEST(WaveCreator, ArgumentsAreNeverReparsed)
{
    WaveCreatorSettings settings;
    settings.create = true;
    FakeLauncher launcher;
    FakeWait wait;
    const std::string path = "/rec/a \"b\" /NX c.tvr";
    EXPECT_TRUE(RunRelatedWaveCreator(path, settings, launcher, wait));
    // The default relative program is taken beside the executable.
    EXPECT_EQ(launcher.program, (win::ProgramFolder() / "DUvaz.exe").string());
    EXPECT_EQ(launcher.arguments, (std::vector<std::string>{"/GTotal", "/NX", path}));
}

TEST(WaveCreator, SpawnedProgramReceivesItsArgumentVector)
{
    testing_support::TempDir dir;
    const std::filesystem::path out = dir / "args.txt";
    const std::filesystem::path script =
        dir.write("creator.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + out.string() +
                                    "\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    WaveCreatorSettings settings;
    settings.create = true;
    settings.programPath = script.string();
    // Far more time than the script needs; only the poll count depends on it.
    settings.waitMilliseconds = 600000;
    settings.pollMilliseconds = 1;
    SpawnLauncher launcher;
    // A real pause between polls, but no second waited after the end.
    class ShortWait : public FakeWait {
    public:
        void Pause(uint32_t ms) override
        {
            FakeWait::Pause(ms);
            if (ms < 1000)
                RealPollWait().Pause(ms);
        }
    } wait;
    const std::string path = (dir / "it's a \"run\".tvr").string();
    ASSERT_TRUE(RunRelatedWaveCreator(path, settings, launcher, wait));
    EXPECT_EQ(wait.pauses.back(), 1000u);
    EXPECT_EQ(testing_support::TempDir::read(out), "/GTotal\n/NX\n" + path + "\n");

    settings.programPath = (dir / "missing").string();
    EXPECT_FALSE(RunRelatedWaveCreator(path, settings, launcher, wait));
}

} // namespace
