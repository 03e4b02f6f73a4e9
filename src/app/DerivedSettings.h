#pragma once

// Values and texts the rest of the program derives from the settings: the
// download ranges as numbers, the superimposed frame-text format, the
// low-light mark colour, the time-text layouts and the synchronisation
// texts of the multi-camera bar's status display. Each reads the settings
// as they are now and changes nothing.

#include "app/AppSettings.h"

#include "camparam/BzIOSignalParam.h"

#include <string>
#include <vector>

// The no-value marks of a download range's start and end.
inline constexpr double kDloadRangeNoBegin = -1073.741824;
inline constexpr double kDloadRangeNoEnd = 1073.7418235;

// A range text as a number: the mark for an empty text (and, with
// `dashIsMark`, for "---"); any other value but the mark moves away from
// zero by the single-precision 1e-11, so a time exactly on a frame boundary
// selects that frame.
double DloadRangeValue(const std::string& text, double mark, bool dashIsMark);
double GetDloadRangeBegin(const AppSettings& settings);
double GetDloadRangeEnd(const AppSettings& settings);
double GetAutoDloadRangeBegin(const AppSettings& settings);
double GetAutoDloadRangeEnd(const AppSettings& settings);

// Digits x 16 + the frame type; the custom relative time takes its low
// four bits from SPI_FTIME_UNIT.
int GetSpiFrameTextFormat(const AppSettings& settings);
// LOWLIGHT_DISP_MARK_CLR 0 white, 1 black, 2 red, 3 green, 4 blue; red for
// any other value (the setting's default).
win::COLORREF GetLowlightMarkColor(const AppSettings& settings);
// Time-stamp layout 2 with 100-ns display, else 3; block information mode 8, else 7.
int GetTimeTextFormat(const AppSettings& settings);
int GetBlockInfoMode(const AppSettings& settings);
bool UseConnectParamSet(const AppSettings& settings, bool barSuppresses);
bool UseConnectParamLensSet(const AppSettings& settings, bool barSuppresses);

std::string GetSyncOnText(const AppSettings& settings);
std::string GetSyncIntText(const AppSettings& settings);
std::string GetSyncEstViewText(const AppSettings& settings);
std::string GetKtSyncSignalText(const AppSettings& settings);

// The current record of the I/O signal settings as the multi-camera bar's
// status shows it, parts joined by one blank: the EPO polarity; the trigger
// input with the polarities of its J1 and J3 inputs; the polarities of the
// ARM status, fault status and ARM command inputs.
std::string GetEpoText(const CBzIOSignalParam& ioSignals);
std::string GetTriggerText(const CBzIOSignalParam& ioSignals);
std::string GetArmText(const CBzIOSignalParam& ioSignals);

// The application's own trace gate: the text goes to the debug trace
// (category 0) when `bit` is below 32 and set in [DEBUG] OUTPUT.
bool DebugTraceIf(const AppSettings& settings, unsigned bit, const std::string& text);

// How sure the recorded-data kind is that it opens `path`: 5 when one of its
// open documents has that path (without regard to letter case; `open` then
// names it), 4 when the path's extension is one of the kind's filter
// extensions (";"-separated, "*" ignored, letter case ignored), else 3.
int RateRecordedDataPath(const std::string& path, const std::vector<std::string>& openPaths,
                         const std::string& filterExtensions, int& open);

// Element (index mod length) of the channel colour list; 0 while it is empty.
int GetChannelColor(const AppSettings& settings, int index);
