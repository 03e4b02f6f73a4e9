#include "docview/ZoomViewSettings.h"

#include "platform/win/Profile.h"

ZoomViewSettings LoadZoomViewSettings(const std::string& iniPath)
{
    const ZoomViewSettings defaults;
    ZoomViewSettings s;
    s.rectModeX = win::GetPrivateProfileInt("ZOOM", "RECTMODE_X", defaults.rectModeX, iniPath.c_str());
    s.rectModeY = win::GetPrivateProfileInt("ZOOM", "RECTMODE_Y", defaults.rectModeY, iniPath.c_str());
    s.interval = win::GetPrivateProfileInt("ZOOM", "INTERVAL", defaults.interval, iniPath.c_str());
    return s;
}
