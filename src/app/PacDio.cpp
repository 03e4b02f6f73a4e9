#include "app/PacDio.h"

#include "foundation/DebugTrace.h"
#include "foundation/FileHelpers.h"
#include "foundation/IniFile.h"
#include "platform/win/Format.h"

CPacDio::CPacDio(std::unique_ptr<DioDriver> driver)
{
    if (!driver) {
        Init("Apidio.dll", "cdio.dll");
        return;
    }
    driver_ = std::move(driver);
    interfaceKind_ = driver_->InterfaceKind();
}

CPacDio::~CPacDio()
{
    Close();
    Term();
}

void CPacDio::Init(const std::string& firstLibrary, const std::string& secondLibrary)
{
    interfaceKind_ = 1;
    Term();
    Trace(win::FormatString("INFORMATION: Init ( %s : %s )\n", firstLibrary.c_str(), secondLibrary.c_str()));
    library_ = win::Library(firstLibrary.c_str());
    BindApiDio98(firstLibrary, library_.IsLoaded() ? 0 : win::LastLibraryErrorCode());
    if (library_.IsLoaded())
        return;
    library_ = win::Library(secondLibrary.c_str());
    BindApiDioWdm(secondLibrary, library_.IsLoaded() ? 0 : win::LastLibraryErrorCode());
}

bool CPacDio::BindApiDio98(const std::string& name, long loadError)
{
    return BindApi(1, name, loadError);
}

bool CPacDio::BindApiDioWdm(const std::string& name, long loadError)
{
    return BindApi(2, name, loadError);
}

bool CPacDio::BindApi(int generation, const std::string& name, long loadError)
{
    if (!library_.IsLoaded()) {
        Term();
        Trace(win::FormatString("WARNING: Init%d LoadLibrary ( %s = %ld )\n", generation, name.c_str(), loadError));
        return false;
    }
    Trace(win::FormatString("INFORMATION: Init%d ( %s = %08x )\n", generation, name.c_str(),
                            static_cast<unsigned>(reinterpret_cast<uintptr_t>(library_.Handle()))));
    driver_ = generation == 1 ? BindDio98Entries(library_.Handle()) : BindDioWdmEntries(library_.Handle());
    if (!driver_) {
        Term();
        return false;
    }
    interfaceKind_ = driver_->InterfaceKind();
    Trace(generation == 1 ? "INFORMATION: API-DIO(98/PC) Get function address success !!\n"
                          : "INFORMATION: API-DIO(WDM) Get function address success !!\n");
    return true;
}

void CPacDio::Term()
{
    Trace(win::FormatString("INFORMATION: Term ( %08x )\n",
                            static_cast<unsigned>(reinterpret_cast<uintptr_t>(library_.Handle()))));
    // The driver calls into the library: it goes first.
    driver_.reset();
    library_.Free();
}

void CPacDio::Trace(const std::string& text)
{
    trace_ = text;
    DebugTrace(text.c_str(), 0);
}

bool CPacDio::Open(const std::string& deviceName)
{
    Trace(win::FormatString("INFORMATION: Open [%d][%d] ( %s )\n", interfaceKind_, open_ ? 1 : 0, deviceName.c_str()));
    if (!driver_ || open_)
        return false;
    if (interfaceKind_ == 0 && handle_ != -1)
        return false;
    intptr_t handle = interfaceKind_ == 0 ? -1 : 0;
    const long result = driver_->Open(deviceName, handle);
    open_ = result == 0;
    if (open_) {
        handle_ = handle;
        EchoBack();
    } else {
        Trace(win::FormatString("ERROR: Open [%d] ( %ld )\n", interfaceKind_, result));
    }
    return open_;
}

bool CPacDio::Close()
{
    Trace(win::FormatString("INFORMATION: Close [%d][%d]\n", interfaceKind_, open_ ? 1 : 0));
    if (!driver_ || !open_)
        return false;
    if (interfaceKind_ == 0 && handle_ == -1)
        return false;
    const long result = driver_->Close(handle_);
    handle_ = interfaceKind_ == 0 ? -1 : 0;
    open_ = false;
    if (result != 0)
        Trace(win::FormatString("ERROR: Close [%d] ( %ld )\n", interfaceKind_, result));
    return result == 0;
}

bool CPacDio::WriteOutputs()
{
    if (!driver_ || !open_)
        return false;
    const long result = driver_->WriteOutputs(handle_, outputs_);
    if (result != 0)
        Trace(win::FormatString("ERROR: Out [%d] ( %ld )\n", interfaceKind_, result));
    return result == 0;
}

bool CPacDio::EchoBack()
{
    if (!driver_ || !open_)
        return false;
    const long result = driver_->EchoBack(handle_, outputs_);
    if (result != 0)
        Trace(win::FormatString("ERROR: EchoBack [%d] ( %ld )\n", interfaceKind_, result));
    return result == 0;
}

bool CPacDio::SetPoint(int point, bool on)
{
    if (!driver_ || !open_ || !IsOutputPoint(point))
        return false;
    uint8_t& byte = outputs_[point >= 30 ? 1 : 0];
    const uint8_t bit = static_cast<uint8_t>(1u << (point % 10));
    byte = on ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
    return true;
}

int CPacDio::GetPoint(int point) const
{
    if (!driver_ || !open_)
        return 0;
    if (point >= 0 && point <= 7)
        return (inputs_ >> point) & 1;
    if (point >= 10 && point <= 17)
        return (inputs_ >> (point - 2)) & 1;
    if (IsOutputPoint(point))
        return (outputs_[point >= 30 ? 1 : 0] >> (point % 10)) & 1;
    return 0;
}

bool CVoDuvePacDio::ReadSettings(const std::string& iniPath)
{
    const RIniFile ini(iniPath);
    deviceName = ini.GetString("DIO", "DEVNAME", "");
    if (deviceName.empty())
        return false;
    const auto point = [&](const char* key) {
        const int value = ini.GetInt("DIO", key, -1);
        return IsOutputPoint(value) ? value : -1;
    };
    armPoint = point("ARM_PORT");
    validPoint = point("VALID_PORT");
    armOnLevel = (armPoint != -1 && ini.GetInt("DIO", "ARM_PORT_ON", -1) == 0) ? 0 : 1;
    validOnLevel = (validPoint != -1 && ini.GetInt("DIO", "VALID_PORT_ON", -1) == 0) ? 0 : 1;
    return true;
}

bool CVoDuvePacDio::WriteSignalsOff()
{
    if (!IsOpen())
        return false;
    if (validPoint != -1)
        SetPoint(validPoint, validOnLevel == 0);
    if (armPoint != -1)
        SetPoint(armPoint, armOnLevel == 0);
    return WriteOutputs();
}

std::string GetDioSettingPath(const std::string& exeFolder)
{
    if (exeFolder.empty())
        return {};
    return exeFolder.back() == '/' ? exeFolder + "DioSetting.ini" : exeFolder + "/DioSetting.ini";
}

std::string GetDioSettingPath()
{
    return GetDioSettingPath(GetExeFolder());
}

