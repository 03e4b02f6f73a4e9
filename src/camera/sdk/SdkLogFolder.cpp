#include "camera/sdk/SdkLogFolder.h"

#include "obrLib/utility/WinRegs.h"
#include "platform/win/Format.h"

namespace camsdk {

bool EndsWithBackslash(const std::string& path)
{
    return path.size() >= 3 && path.back() == '/';
}

std::string AddTrailingBackslash(const char* path)
{
    std::string text = path != nullptr ? path : "";
    if (!EndsWithBackslash(text))
        text += '/';
    return text;
}

std::string SdkLogFolder(const std::string& actLogPath, const std::tm& t)
{
    return AddTrailingBackslash(actLogPath.c_str()) +
           win::FormatString("%d%02d%02d %02d%02d%02d/", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                             t.tm_min, t.tm_sec);
}

bool ReadSdkLogFolder(SarnGeneration generation, std::string& folder)
{
    std::string path;
    try {
        CRreg key(SarnSettingsKey(generation), win::HKEY_LOCAL_MACHINE);
        if (key.GetString("ActLogPath", path) != win::ERROR_SUCCESS)
            path.clear();
    } catch (const RegError&) {
        return false;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    folder = SdkLogFolder(path, local);
    return true;
}

} // namespace camsdk
