#pragma once

// Command ids of the camera documents' popup menus (the camera sub-menus of
// menu 185, see "docview/DocContextMenu.h"). Menu 120 shows Attach/Detach
// and Control as well; they are named here once, since this is the lowest
// folder that needs them.

#include <cstdint>

inline constexpr uint32_t kCmdAttachDetach = 32826, kCmdControl = 32946, kCmdSegmentDisplay = 32947,
                          kCmdDetailSettings = 1582, kCmdCameraDownload = 32957, kCmdUsbSave = 33053,
                          kCmdIiProperty = 32962;
// "AE": OFF, LOW, NORMAL, HIGH in a row.
inline constexpr uint32_t kCmdAeOff = 32983, kCmdAeLow = 32984, kCmdAeNormal = 32985, kCmdAeHigh = 32986;
// "Split Display": OFF, 1 to 4, 5 to 8, ALL in a row.
inline constexpr uint32_t kCmdSplitDisplayOff = 33139, kCmdSplitDisplay1To4 = 33140, kCmdSplitDisplay5To8 = 33141,
                          kCmdSplitDisplayAll = 33142;
// DAZE cameras: the time sources and sync inputs, then the outputs.
inline constexpr uint32_t kCmdCameraInternalTime = 40121, kCmdBzHubSyncTime = 40123, kCmdIrigTHubTime = 40124,
                          kCmdEstSync = 40125, kCmd1kHzSyncInput = 40126, kCmdPeriodicSyncInput = 40127;
inline constexpr uint32_t kCmdIrigOutput = 40128, kCmd1kHzSyncOutput = 40129, kCmdEpoOutput = 40130,
                          kCmdThroughOutput = 40131, kCmdArmStatusOutput = 40135;
// PZ cameras: "Recording Media" (RAM, SB-Kor, SB-Kor(High) in a row), then
// the segments and the SB-Kor save.
inline constexpr uint32_t kCmdMediaRam = 40095, kCmdMediaSbKor = 40096, kCmdMediaSbKorHigh = 40097;
inline constexpr uint32_t kCmdSegmentAllLock = 40084, kCmdSegmentAllUnlock = 40085, kCmdSegmentAllErase = 40086,
                          kCmdSbKorSave = 40065;
// The segment list's menu.
inline constexpr uint32_t kCmdSegmentLockUnlock = 40083;
