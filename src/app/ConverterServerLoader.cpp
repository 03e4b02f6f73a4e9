#include "app/ConverterServerLoader.h"

#include "app/ComponentVersions.h"
#include "foundation/VersionInfo.h"
#include "platform/com/HResult.h"
#include "platform/win/Module.h"

#include <cstdint>
#include <mutex>

namespace {

VersionBlock BlockOf(const std::string& version, const std::string& description)
{
    VersionBlock block;
    block.translation = 1033u | (1200u << 16);
    auto& strings = block.tables["040904b0"];
    strings["FileVersion"] = version;
    strings["ProductVersion"] = version;
    strings["FileDescription"] = description;
    return block;
}

} // namespace

bool LoadConverterServer(const std::string& serverPath)
{
    if (serverPath.empty())
        return false;
    static std::mutex mutex;
    // Never unloaded: the class table's entry for the server's class holds
    // code of the library, and the table goes among the static objects at
    // exit, after any static library object would have unloaded it.
    static win::Library& library = *new win::Library;
    static std::string loadedPath;
    std::scoped_lock lock(mutex);
    // One server per process: its class is registered once.
    if (library.IsLoaded())
        return loadedPath == serverPath;
    win::Library candidate{std::filesystem::path(serverPath)};
    using Register = int32_t (*)();
    using Version = const char* (*)(const char*);
    const auto registerServer = candidate.Function<Register>("DllRegisterServer");
    const auto version = candidate.Function<Version>("ServerFileVersion");
    if (!registerServer || !version)
        return false;
    const int32_t result = registerServer();
    if (result != com::S_OK && result != com::CO_E_OBJISREG)
        return false;
    if (const char* text = version("server"))
        RegisterFileVersionInfo(serverPath, BlockOf(text, "KT_TVRS_FC"));
    if (const char* text = version("conversion"))
        RegisterFileVersionInfo(GetConverterLibPath(serverPath), BlockOf(text, "ZADavi"));
    // The server's objects live as long as the process: the library stays.
    library = std::move(candidate);
    loadedPath = serverPath;
    return true;
}
