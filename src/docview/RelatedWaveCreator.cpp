#include "docview/RelatedWaveCreator.h"

#include "docview/BNLightDoc.h"
#include "platform/win/Module.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

uint64_t RealPollWait::NowMilliseconds()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

void RealPollWait::Pause(uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void RealPollWait::PumpMessages()
{
    if (MainFramePort* frame = CBNLightDoc::GetMainFrame())
        frame->PumpMessages();
}

std::vector<std::string> WaveCreatorArguments(const std::string& recordingPath)
{
    return {"/GTotal", "/NX", recordingPath};
}

bool RunRelatedWaveCreator(const std::string& recordingPath, const WaveCreatorSettings& settings,
                           ProcessLauncher& launcher, PollWait& wait)
{
    if (!settings.create || settings.programPath.empty())
        return false;
    std::filesystem::path program(settings.programPath);
    if (program.is_relative())
        program = win::ProgramFolder() / program;
    const std::unique_ptr<ChildProcess> process =
        launcher.Start(program.string(), WaveCreatorArguments(recordingPath));
    if (!process)
        return false;

    const uint64_t start = wait.NowMilliseconds();
    bool running = true;
    while (wait.NowMilliseconds() - start <= settings.waitMilliseconds) {
        wait.Pause(settings.pollMilliseconds);
        if (!running) {
            // The program's file is complete; give the file system a moment
            // before the caller opens it.
            std::fflush(nullptr);
            wait.Pause(1000);
            return true;
        }
        wait.PumpMessages();
        if (!process->ReadRunning(running))
            return false;
    }
    return false;
}

bool RunRelatedWaveCreator(const std::string& recordingPath)
{
    SpawnLauncher launcher;
    RealPollWait wait;
    return RunRelatedWaveCreator(recordingPath, CBNLightDoc::AppSettings().GetWaveCreatorSettings(), launcher, wait);
}
