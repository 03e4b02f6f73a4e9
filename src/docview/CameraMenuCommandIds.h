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

// ---- ids the camera child frames and views handle; each named once ----
// "Camera" menu: the previous and next camera, recording by blocks, the
// custom area of interest, the camera's parameter files and recording
// settings.
inline constexpr uint32_t kCmdPreviousCamera = 1339, kCmdNextCamera = 1340, kCmdRecMethodBlocks = 1581,
                          kCmdCustomAoi = 1799;
inline constexpr uint32_t kCmdLoadParamFile = 32882, kCmdSaveParamFile = 32883, kCmdLoadRecSetting = 32900,
                          kCmdSaveRecSetting = 32901;
// The live display's resolution: full, half, quarter in a row.
inline constexpr uint32_t kCmdLiveFull = 32888, kCmdLiveHalf = 32889, kCmdLiveQuarter = 32890;
// The eight segment choices in a row, then hiding one or all segments and
// showing all.
inline constexpr uint32_t kCmdSegmentFirst = 32928, kCmdSegmentLast = 32935;
inline constexpr uint32_t kCmdHideSegment = 32948, kCmdSegmentDisplayAll = 32955, kCmdHideSegmentAll = 32956;
inline constexpr uint32_t kCmdReticle = 32978;
// After the four AE levels: the areas (the first of them, and CUSTOM), then
// the cycle that ends the AE run.
inline constexpr uint32_t kCmdAreaFirst = 32987, kCmdAreaCustom = 32993, kCmdAeCycle = 32994;
inline constexpr uint32_t kCmdLockRuza = 33002, kCmdUnlockRuza = 33003, kCmdUnlockPc = 33004;
// The file menu's USB save, beside the camera menu's (kCmdUsbSave).
inline constexpr uint32_t kCmdUsbSaveFile = 33052;
inline constexpr uint32_t kCmdLiveTimeDisplay = 33066, kCmdZoomMagnification = 33074;
// The live marker's colours: white first, blue last.
inline constexpr uint32_t kCmdMarkWhite = 33075, kCmdMarkBlue = 33079;
// The composite picture: shown, its file, and fitting it by height or width.
inline constexpr uint32_t kCmdCompositeDisplay = 33067, kCmdCompositeFile = 33068, kCmdFitHeight = 33069,
                          kCmdFitWidth = 33070;
inline constexpr uint32_t kCmdOneShotStart = 33071;
inline constexpr uint32_t kCmdCameraConfiguration = 33093, kCmdAllCameraConfiguration = 33094;
// The camera views' "Image" items: this camera, then all cameras.
inline constexpr uint32_t kCmdOriginal = 33104, kCmdOverExposure = 33105, kCmdExposureColor = 33106,
                          kCmdOriginalAll = 33107, kCmdOverExposureAll = 33108, kCmdExposureColorAll = 33109;
inline constexpr uint32_t kCmdWarnCommentEdit = 33144, kCmdPzEvaluation = 33197, kCmdRecordingStatus = 33200,
                          kCmdResetRecordingParameters = 33230;
// The main window's sensor-gain combo and black-balance ("BB") box, enabled
// by the camera frame's updates.
inline constexpr uint32_t kCtlSensorGain = 2089, kCtlBlackBalance = 2090;
// The BZ8 views' "1st" and "2nd" live images.
inline constexpr uint32_t kCmdImage1st = 40028, kCmdImage2nd = 40029;
// "Luminance encoding": NORMAL, LINEAR, TABLE, CUSTOM, and the table's load
// and save; the recorded-data window's image-quality menu shows them too.
inline constexpr uint32_t kCmdLuminanceNormal = 33083, kCmdLuminanceLinear = 33084, kCmdLuminanceTable = 40034,
                          kCmdLuminanceCustom = 33115, kCmdLutLoad = 40035, kCmdLutSave = 40036;
// PZ cameras: the lens, the reference luminance, the storage save and the
// custom segment.
inline constexpr uint32_t kCmdLensControl = 40008, kCmdRefLumiFollow = 40045, kCmdRefLumiStart = 40047,
                          kCmdRefLumiManual = 40048, kCmdStorageSave = 40063, kCmdSegmentCustom = 40069;
// The image trigger's OFF, LOW, HIGH and CUSTOM.
inline constexpr uint32_t kCmdImageTriggerOff = 40050, kCmdImageTriggerLow = 40051, kCmdImageTriggerHigh = 40053,
                          kCmdImageTriggerCustom = 40054;
// Keys of the accelerator table the camera frames answer: VIEW and ARM.
inline constexpr uint32_t kKeyView = 33186, kKeyArm = 1971;
