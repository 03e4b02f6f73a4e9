#include "wave/WacqDevices.h"

#include "foundation/IniFile.h"
#include "platform/win/Format.h"

#include <system_error>

namespace {

constexpr const char* kFileName = "Wacq.ini";

} // namespace

std::filesystem::path MakeAddinIniPath(const std::filesystem::path& base, const std::string& deviceName)
{
    return base / "addins" / (deviceName + ".ini");
}

bool ReadWacqDevice(const std::filesystem::path& folder, WacqDeviceMap& devices)
{
    if (folder.empty())
        return false;
    const std::filesystem::path path = folder / kFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return true;
    const RIniFile ini(path.string());
    const int count = CountBackedBy(ini.GetInt("WACQ_DEVICE", "Devices", 0), ini.CountSections());
    for (int i = 0; i < count; ++i) {
        const std::string section = win::FormatString("DEVICE_%d", i);
        const std::string name = ini.GetString(section, "Name", "");
        if (name.empty())
            continue;
        devices[name] = ini.GetInt(section, "Use", 0);
    }
    return true;
}

bool WriteWacqDevice(const std::filesystem::path& folder, const WacqDeviceMap& devices)
{
    if (folder.empty())
        return false;
    const WIniFile ini((folder / kFileName).string());
    ini.WriteInt("WACQ_DEVICE", "Devices", static_cast<int>(devices.size()));
    int i = 0;
    for (const auto& [name, use] : devices) {
        const std::string section = win::FormatString("DEVICE_%d", i++);
        ini.WriteString(section, "Name", name.c_str());
        ini.WriteInt(section, "Use", use);
    }
    return true;
}
