// The outside program that writes a recording's wave file: started with an
// argument vector, waited for until it reports its end or the wait time runs
// out.

#include "docview/RelatedWaveCreator.h"

#include "platform/win/Module.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

class FakeProcess : public win::ChildProcess {
public:
    bool HasEnded() const override { return false; }
    int ExitCode() const override { return -1; }
    void Kill() override {}
};

// Ends the program at once, from a worker, or never.
class FakeLauncher : public win::ProcessLauncher {
public:
    enum class Ending { AtOnce, OnAWorker, Never };

    std::unique_ptr<win::ChildProcess> Start(const win::ProcessStart& start, win::ProcessEnded ended) override
    {
        program = start.program;
        arguments = start.arguments;
        ++starts;
        if (!startsOk)
            return nullptr;
        if (ending == Ending::AtOnce)
            ended(0);
        else if (ending == Ending::OnAWorker)
            worker = std::thread([ended] { ended(0); });
        return std::make_unique<FakeProcess>();
    }
    ~FakeLauncher() override
    {
        if (worker.joinable())
            worker.join();
    }

    bool startsOk = true;
    Ending ending = Ending::AtOnce;
    int starts = 0;
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::thread worker;
};

TEST(WaveCreator, WaitsForTheProgramsEnd)
{
    using Ending = FakeLauncher::Ending;
    struct Case {
        const char* name;
        bool create;
        bool starts;
        Ending ending;
        uint32_t waitMs;
        bool result;
    };
    const Case cases[] = {
        {"creation off", false, true, Ending::AtOnce, 100, false},
        {"cannot start", true, false, Ending::AtOnce, 100, false},
        {"ends at once", true, true, Ending::AtOnce, 0, true},
        {"ends on another thread", true, true, Ending::OnAWorker, 0xFFFFFFFF, true},
        // No wait time left: the program is left running.
        {"still running at the end", true, true, Ending::Never, 0, false},
    };
    for (const Case& c : cases) {
        WaveCreatorSettings settings;
        settings.create = c.create;
        settings.programPath = "/opt/tools/DUvaz.exe";
        settings.waitMilliseconds = c.waitMs;
        FakeLauncher launcher;
        launcher.startsOk = c.starts;
        launcher.ending = c.ending;
        EXPECT_EQ(RunRelatedWaveCreator("/rec/run.tvr", settings, launcher), c.result) << c.name;
        EXPECT_EQ(launcher.starts, c.create ? 1 : 0) << c.name;
    }
}

TEST(WaveCreator, ArgumentsAreNeverReparsed)
{
    WaveCreatorSettings settings;
    settings.create = true;
    FakeLauncher launcher;
    const std::string path = "/rec/a \"b\" /NX c.tvr";
    EXPECT_TRUE(RunRelatedWaveCreator(path, settings, launcher));
    // The default relative program is taken beside the executable.
    EXPECT_EQ(launcher.program, win::ProgramFolder() / "DUvaz.exe");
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
    settings.waitMilliseconds = 600000; // far more than the script needs
    win::SpawnLauncher launcher;
    const std::string path = (dir / "it's a \"run\".tvr").string();
    ASSERT_TRUE(RunRelatedWaveCreator(path, settings, launcher));
    EXPECT_EQ(testing_support::TempDir::read(out), "/GTotal\n/NX\n" + path + "\n");

    settings.programPath = (dir / "missing").string();
    EXPECT_FALSE(RunRelatedWaveCreator(path, settings, launcher));
}

} // namespace
