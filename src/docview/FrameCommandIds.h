#pragma once

// Command ids of the document windows' menu and playback bar, which the
// document's child frame handles, with the keys of the main frame's
// accelerator table that reach it. An id the program's other menus show as
// well is named here once, since this is the lowest folder that needs it.

#include <cstdint>

// Playback
inline constexpr uint32_t kCmdJumpToStart = 1033, kCmdStepBackward = 1035, kCmdStopPlaying = 1036, kCmdPlay = 1037,
                          kCmdStepForward = 1038, kCmdJumpToEnd = 1039, kCmdJumpToMark = 1044, kCmdSetStart = 1111,
                          kCmdReversePlay = 1112, kCmdSetEnd = 1113;
// The long-press step buttons send these as they are pressed and released.
inline constexpr uint32_t kCmdStepForwardPress = 1393, kCmdStepBackwardPress = 1394, kCmdStepForwardRelease = 1395,
                          kCmdStepBackwardRelease = 1396;
// The playback bar's "View/ARM" and "SetT=0" buttons.
inline constexpr uint32_t kCmdViewArm = 1042, kCmdPlaybarSetT0 = 1043;
// The playback bar's hand and zoom tools, and the full-screen button.
inline constexpr uint32_t kCmdHandTool = 1045, kCmdZoomTool = 1046, kCmdFullScreen = 32973;

// File
inline constexpr uint32_t kCmdFileOpen = 57601, kCmdFileClose = 57602, kCmdRecentFile = 57616, kCmdOpenCamera = 32823,
                          kCmdDownload = 32824, kCmdFormatConversion = 32827, kCmdOpenDataCartridge = 32892,
                          kCmdProperty = 32786, kCmdSnapshot = 33008, kCmdCloseAllTests = 32871, kCmdExit = 57665;
// Items of the recorded data's and the stored files' popup menus (menu 185);
// the image-quality menu shows the conversion as well.
inline constexpr uint32_t kCmdConvertImageFormat = 32953, kCmdOutputConvSettingFile = 33188;
// Items of the document menus this program does not build; the layout window
// still takes them away.
inline constexpr uint32_t kCmdUnbuiltFileItem = 32869, kCmdUnbuiltEditItem = 57642;
// View
// The playback toolbar's measure check button sends the View menu's Measurement.
inline constexpr uint32_t kCmdMeasurement = 1088;
inline constexpr uint32_t kCmdZoomIn = 1125, kCmdZoomOut = 1127, kCmdEventMarkDisplay = 33073,
                          kCmdFrameCounterFrame = 32919, kCmdFrameCounterTime = 32920, kCmdWarningDisplay = 33049;
// "Small", "Middle", "Large" in a row, then "Extra Large" apart.
inline constexpr uint32_t kCmdFontSmall = 32968, kCmdFontMiddle = 32969, kCmdFontLarge = 32970,
                          kCmdFontExtraLarge = 33224;
// Control
inline constexpr uint32_t kCmdPlayback = 32981, kCmdLoopPlayback = 32982, kCmdLoopSwitch = 32980;
// Help
inline constexpr uint32_t kCmdManual = 40165, kCmdAbout = 57664;
// The "Graph", "Tool" and "View" buttons of the graph control bar.
inline constexpr uint32_t kCmdGraphBarGraph = 1704, kCmdGraphBarTool = 1706, kCmdGraphBarView = 1707;

// Keys of the accelerator table: each runs the command named beside it.
inline constexpr uint32_t kKeyStopOrPlay = 1965, // Ctrl+Space
    kKeyStopOrLoopPlay = 33178,                  // Ctrl+Shift+Space
    kKeyStepForward = 1966,                      // Ctrl+Right
    kKeyStepBackward = 1967,                     // Ctrl+Left
    kKeyJumpToMark = 1968,                       // Ctrl+T
    kKeyJumpToStart = 1969,                      // Ctrl+Home
    kKeyJumpToEnd = 1970,                        // Ctrl+End
    kKeyJumpToFirst = 33181,                     // Ctrl+Shift+Home
    kKeyJumpToLast = 33180;                      // Ctrl+Shift+End
// The image tools' "Actual size", reached by Ctrl+A.
inline constexpr uint32_t kCmdActualSize = 32872;
