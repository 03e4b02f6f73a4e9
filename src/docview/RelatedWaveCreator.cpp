#include "docview/RelatedWaveCreator.h"

#include "docview/BNLightDoc.h"
#include "platform/app/ModalWait.h"
#include "platform/win/Module.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>

std::vector<std::string> WaveCreatorArguments(const std::string& recordingPath)
{
    return {"/GTotal", "/NX", recordingPath};
}

bool RunRelatedWaveCreator(const std::string& recordingPath, const WaveCreatorSettings& settings,
                           win::ProcessLauncher& launcher)
{
    if (!settings.create || settings.programPath.empty())
        return false;
    std::filesystem::path program(settings.programPath);
    if (program.is_relative())
        program = win::ProgramFolder() / program;
    // Shared with the launcher's report, which may come after we stop waiting.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    const std::unique_ptr<win::ChildProcess> process =
        launcher.Start({program, WaveCreatorArguments(recordingPath), {}, {}}, [ended](int) { *ended = true; });
    if (!process)
        return false;
    if (!ui::ModalWait([&] { return ended->load(); }, settings.waitMilliseconds))
        return false;
    // The program has exited, so its file is complete; our own streams are
    // flushed before the caller opens it.
    std::fflush(nullptr);
    return true;
}

bool RunRelatedWaveCreator(const std::string& recordingPath)
{
    return RunRelatedWaveCreator(recordingPath, CBNLightDoc::AppSettings().GetWaveCreatorSettings(),
                                 win::DefaultProcessLauncher());
}
