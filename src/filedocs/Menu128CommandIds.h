#pragma once

// Command ids of menu 128, the menu bar shown with an open test's layout
// window. Ids menu 120 shows as well are named here once, since this is the
// lowest folder that needs them; those the document windows' menu shows are
// in "docview/FrameCommandIds.h".

#include <cstdint>

// File
inline constexpr uint32_t kCmdOpenLayout1 = 2529, kCmdOpenLayout2 = 2530, kCmdOpenLayout4 = 2532,
                          kCmdAppendTest = 40190, kCmdCloseTest = 40297, kCmdLayoutSnapshot = 40223,
                          kCmdExportVideo = 40224, kCmdSnapshotFolder = 40226, kCmdVideoExportFolder = 40283;
// The format conversion dialog with the open test's recordings: the layout
// takes the document windows' Format Conversion out of its menu.
inline constexpr uint32_t kCmdTestFormatConversion = 40291;
// View
inline constexpr uint32_t kCmdMainToolbar = 59394, kCmdItemToolbar = 32885, kCmdCameraInfoBar = 40171,
                          kCmdResetBars = 40169, kCmdShowTitles = 40271, kCmdCentring = 40282,
                          kCmdTopBottom = 32974, kCmdLeftRight = 32975, kCmdEnableTrimming = 40268,
                          kCmdEditTrimming = 40269;
// "0", "90", "180", "270" in a row.
inline constexpr uint32_t kCmdRotate0 = 32963, kCmdRotate90 = 32964, kCmdRotate180 = 32965, kCmdRotate270 = 32966;
// AVISettings
inline constexpr uint32_t kCmdSuperimposeNone = 32902, kCmdSuperimposeFrameNo = 32903, kCmdSuperimposeAll = 32904,
                          kCmdSuperimposeCustom = 32905, kCmdCommentDisplay = 32906;
// "Frame Number", "Relative Time(sec)", "Relative Time(msec)", "Absolute
// Time", "Relative Time(CUSTOM)" in a row.
inline constexpr uint32_t kCmdFrameNumber = 32907, kCmdFrameRelativeSec = 32908, kCmdFrameRelativeMsec = 32909,
                          kCmdFrameAbsolute = 32910, kCmdFrameCustom = 32911;
// Upper left, lower left, upper right, lower right in a row.
inline constexpr uint32_t kCmdCommentUpperLeft = 33100, kCmdCommentLowerLeft = 33101,
                          kCmdCommentUpperRight = 33102, kCmdCommentLowerRight = 33103;
inline constexpr uint32_t kCmdSpiImage = 33037, kCmdSpiImageFile = 33038;
// Small, middle, large, actual size in a row.
inline constexpr uint32_t kCmdSpiSizeSmall = 33039, kCmdSpiSizeMiddle = 33040, kCmdSpiSizeLarge = 33041,
                          kCmdSpiSizeActual = 33042;
// Upper left, lower left, upper right, lower right in a row.
inline constexpr uint32_t kCmdSpiPosUpperLeft = 33043, kCmdSpiPosLowerLeft = 33044, kCmdSpiPosUpperRight = 33045,
                          kCmdSpiPosLowerRight = 33046;
inline constexpr uint32_t kCmdIrigSettings = 33064, kCmdCutoutOff = 32913;
// Control
inline constexpr uint32_t kCmdLayoutT0Setting = 40215, kCmdLayoutT0Reset = 40216;
// Tools
inline constexpr uint32_t kCmdAnnotation = 40285, kCmdLayoutMeasurement = 40186, kCmdCreateReport = 40187,
                          kCmdImageOverlay = 40188, kCmdImageQuality = 40178;
// Settings
inline constexpr uint32_t kCmdOptions = 32776;
// The layout view's annotation popup.
inline constexpr uint32_t kCmdOverlayEdit = 40288, kCmdOverlayDelete = 40289, kCmdOverlayToBack = 40301,
                          kCmdOverlayToFront = 40303, kCmdOverlayForward = 40304, kCmdOverlayBackward = 40305;
// The camera control bar's buttons that run the layout's Tools items.
inline constexpr uint32_t kCmdMeasurementButton = 2472, kCmdImageOverlayButton = 2473, kCmdReportButton = 2481,
                          kCmdImageQualityButton = 2483;

// The layout pane's popup menu: fit and actual size at the point, maximise,
// the turns (kCmdPaneRotate0 + 1..3 for 90..270), the flips, image quality,
// the trimming pair, property, "Close this file" and annotation.
inline constexpr uint32_t kCmdPaneActualSize = 40161, kCmdPaneFullScreen = 40164, kCmdPaneMaximize = 33135,
                          kCmdPaneRotate0 = 40204, kCmdPaneTopBottom = 40208, kCmdPaneLeftRight = 40209,
                          kCmdPaneImageQuality = 40270, kCmdPaneEnableTrimming = 40266,
                          kCmdPaneEditTrimming = 40267, kCmdPaneProperty = 33136, kCmdPaneCloseFile = 40265,
                          kCmdPaneAnnotation = 40290;
