#include "app/CameraSdkRegistry.h"

#include "app/RegistryKeyProbe.h"
#include "obrLib/utility/WinRegs.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/Registry.h"
#include "strings/StringIds.h"

#include <string>

namespace {

bool HasSdkKey(const char* subKey)
{
    if (!KeyExists(win::HKEY_LOCAL_MACHINE, subKey))
        return false;
    try {
        CRreg key(subKey, win::HKEY_LOCAL_MACHINE);
        for (const char* name : {"ActLogPath", "TtCmdDb", "TtPrmDb"}) {
            std::string value;
            if (key.GetString(name, value) != 0 || value.empty())
                return false;
        }
        return true;
    } catch (const RegError&) {
        return false;
    }
}

bool RequireSdkKey(const char* subKey, const char* shortName)
{
    if (HasSdkKey(subKey))
        return true;
    ui::MessageBox(win::FormatString(win::LoadStringText(IDS_REGISTRY_KEY_MISSING).c_str(), shortName));
    return false;
}

} // namespace

bool ReadSdkV5Registry()
{
    return RequireSdkKey("SOFTWARE\\zev\\SARN_V5", "SARN_V5");
}

bool ReadSdkV3Registry()
{
    return RequireSdkKey("SOFTWARE\\zev\\SARN_V3", "SARN_V3");
}
