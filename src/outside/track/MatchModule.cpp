#include "outside/track/MatchModule.h"

#include "platform/win/Module.h"

#include <filesystem>
#include <mutex>

namespace track {

MatchScores MatchModuleEntry()
{
    static std::once_flag once;
    static MatchScores entry = nullptr;
    std::call_once(once, [] {
        // Beside the platform library, which is in the program folder.
        const std::filesystem::path folder =
            win::ModulePath(reinterpret_cast<const void*>(&win::ProgramFolder)).parent_path();
        if (const win::HMODULE module = win::LoadLibrary(folder / kMatchModuleFile))
            entry = reinterpret_cast<MatchScores>(win::GetProcAddress(module, kMatchModuleEntry));
    });
    return entry;
}

} // namespace track
