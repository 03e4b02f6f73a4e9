#include "app/RegistryOptions.h"

#include "app/RegistryKeyProbe.h"
#include "obrLib/utility/WinRegs.h"
#include "platform/win/Format.h"

namespace {

constexpr const char* kDuVozeKey = "SOFTWARE\\zev\\DuVoze";
constexpr const char* kVarirKey = "SOFTWARE\\zev\\VARIR";
constexpr const char* kDownloadKey = "SOFTWARE\\zev\\AVI_DOWNLOAD";
constexpr const char* kDAzeServerKey = "CLSID\\{34BAE52A-5306-4939-A751-0768CD0102E4}\\InprocServer32";

// The value's four bytes, 0 when the value is missing; nullopt-like false
// when the key is missing. RegError passes to the caller.
bool ReadDword(const char* subKey, const char* name, win::DWORD& value)
{
    if (!KeyExists(win::HKEY_LOCAL_MACHINE, subKey))
        return false;
    CRreg reg(subKey, win::HKEY_LOCAL_MACHINE);
    value = 0;
    reg.GetDword(name, &value);
    return true;
}

int NonzeroFlag(const char* name, int current)
{
    try {
        win::DWORD value = 0;
        if (ReadDword(kDuVozeKey, name, value))
            return value != 0 ? 1 : 0;
        return current;
    } catch (const RegError&) {
        return 0;
    }
}

} // namespace

void RegistryOptions::ReadHumanErrorEnable()
{
    humanErrorEnable = NonzeroFlag("HumanErrorEnable", humanErrorEnable);
}

void RegistryOptions::ReadOutputSaveTime()
{
    outputSaveTime = NonzeroFlag("OutputSaveTime", outputSaveTime);
}

std::string RegistryOptions::ReadTvrSaveMode()
{
    try {
        win::DWORD value = 0;
        if (ReadDword(kDownloadKey, "TvrSaveMode", value))
            tvrSaveMode = value == 1 ? 1 : 0;
    } catch (const RegError& e) {
        return win::FormatString("CDuVozeApp::InitInstance ReadRegTvrSaveMod() RegError msg=%s, Err=%d, osErr=%d, %s(%d)",
                                 e.msg_.c_str(), e.nErr_, e.osErr_, e.pFname_, e.nLine_);
    } catch (...) {
        return "CDuVozeApp::InitInstance } catch (...) {";
    }
    return {};
}

int RegistryOptions::ReadGuiCompati()
{
    try {
        win::DWORD value = 0;
        return ReadDword(kVarirKey, "ktGUICompati", value) && value == 1 ? 1 : 0;
    } catch (const RegError&) {
        return 0;
    }
}

std::string RegistryOptions::GetDAzeParamPath()
{
    try {
        if (!KeyExists(win::HKEY_CLASSES_ROOT, kDAzeServerKey))
            return {};
        CRreg reg(kDAzeServerKey, win::HKEY_CLASSES_ROOT);
        // The wrapper refuses texts above the 4096 bytes the program allows.
        std::string server;
        if (reg.GetString("", server) != win::ERROR_SUCCESS)
            return {};
        return DAzeParamPathFor(server);
    } catch (...) {
        return {};
    }
}

std::string RegistryOptions::DAzeParamPathFor(const std::string& serverPath)
{
    if (serverPath.empty())
        return {};
    const size_t cut = serverPath.find_last_of("/\\");
    return serverPath.substr(0, cut) + "/DAzeParam.ini";
}
