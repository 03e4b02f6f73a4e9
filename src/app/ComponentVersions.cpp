#include "app/ComponentVersions.h"

#include "app/RegistryKeyProbe.h"
#include "foundation/StringSplit.h"
#include "foundation/VersionInfo.h"
#include "obrLib/utility/WinRegs.h"
#include "platform/win/Registry.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr const char* kConverterClassKey = "CLSID\\{2038FB37-B369-46F8-99B5-21E1C0B1FE3E}\\InprocServer32";

} // namespace

std::string InstalledComponentVersions::ConverterServerPath() const
{
    if (!KeyExists(win::HKEY_CLASSES_ROOT, kConverterClassKey))
        return {};
    try {
        CRreg key(kConverterClassKey, win::HKEY_CLASSES_ROOT);
        std::string path;
        return key.GetString("", path) == 0 ? path : std::string();
    } catch (const RegError&) {
        return {};
    }
}

bool InstalledComponentVersions::FileVersion(const std::string& path, std::array<uint16_t, 4>& version) const
{
    uint32_t translation = 0;
    const std::unique_ptr<VersionBlock> block = LoadFileVersionInfo(path, &translation);
    std::string text;
    if (!block || !QueryFileVersionString(text, *block, translation, "FileVersion"))
        return false;
    std::vector<std::string> parts;
    SplitCString(text, '.', parts, true);
    if (parts.size() != 4)
        return false;
    for (size_t i = 0; i < 4; ++i)
        version[i] = static_cast<uint16_t>(std::strtoul(parts[i].c_str(), nullptr, 10));
    return true;
}

std::string GetConverterLibPath(const std::string& serverPath)
{
    const size_t slash = serverPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : serverPath.substr(0, slash + 1);
    return folder + "ZADavi.dll";
}
