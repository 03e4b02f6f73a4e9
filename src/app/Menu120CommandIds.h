#pragma once

// Command ids of menu 120, the menu bar shown while no document window is
// open, and of the main frame's bars. Ids the layout's menu 128, the
// document windows' menu or the camera documents' popup menus show as well
// are named in their headers, which this one brings in.

#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "filedocs/Menu128CommandIds.h"

#include <cstdint>

// File
inline constexpr uint32_t kCmdOpenOther = 33027, kCmdAutoDownload = 32825;
// View
inline constexpr uint32_t kCmdIrigView = 33065;
// Control
inline constexpr uint32_t kCmdSyncing = 32945, kCmdAllVideoOn = 1421, kCmdFullResolution = 40004;
// Settings: the three connections in a row.
inline constexpr uint32_t kCmdConnectTcp = 32873, kCmdConnectFcal = 32874, kCmdConnectGbit = 32875,
                          kCmdCameraRegistration = 32828, kCmdConnectSettings = 33122;
// The conversion parameter file's commands, not on a menu; kept disabled.
inline constexpr uint32_t kCmdSelectConvParamFile = 32891, kCmdConvParamFromSettings = 32896;

// Buttons of the main frame's bars that run commands.
inline constexpr uint32_t kCmdInfoSuperimposed = 1320, kCmdT0Setting = 32971, kCmdT0Reset = 32972,
                          kCmdFrameNumberSetting = 33097, kCmdParamDetail = 1090;
