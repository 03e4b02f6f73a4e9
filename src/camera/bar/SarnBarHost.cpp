#include "camera/bar/SarnBarHost.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camparam/BzIOSignalParam.h"
#include "foundation/FileHelpers.h"

const AppSettings& SarnBarHost::Settings() const
{
    static const AppSettings defaults;
    return defaults;
}

std::string SarnBarHost::ProgramFolder() const
{
    return GetExeFolder();
}

int SarnBarHost::RunSegmentBusyDialog(int mode, CDevCtlDoc& doc, uint32_t segment, CameraRelayPort& relay)
{
    const int which = mode == kBusyDocCommand ? 331 : mode == kBusySegmentChange ? 332 : 333;
    return relay.RetryDocCall(which, static_cast<int>(segment), &doc.Port());
}

int SarnBarHost::RunSegmentScanDialog(conversion::SegmentSwitcher& switcher, const std::string& /*cameraTitle*/)
{
    conversion::SegmentScan scan(switcher, {});
    return scan.Run();
}

OsdParam SarnBarHost::OsdSettings() const
{
    OsdParam record;
    record.Load(Settings().SettingsPath());
    return record;
}

CIoParamVer3 SarnBarHost::CurrentIoSignals() const
{
    CBzIOSignalParam io;
    io.Load(Settings().SettingsPath());
    return io.GetCurrentParam();
}
