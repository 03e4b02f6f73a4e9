#pragma once

// TONIX, the tone and colour converter library: per-handle correction of
// 24-bit pictures (gains, white balance, gamma and LUT, brightness,
// contrast, chroma, hue, edge enhancement), its adjustment dialogs and its
// profile files.
//
// Results: 0 success, 1 unknown handle or failure, 2 argument out of range,
// 3 source bitmap unreadable, 4 destination bitmap not written, -1 a dialog
// was cancelled. Bitmaps must be 24-bit and of the handle's size; raw pixel
// buffers are bottom-up DIB rows (B, G, R, rows padded to 4 bytes). Bitmaps
// handed to TONIX_Convert or TONIX_ShowAllGUI stay the caller's and must
// stay valid while the adjustment dialog is open.
//
// Any thread may convert and set values; the dialogs run on the thread of
// the caller's QApplication, and their news reaches the caller only as
// messages posted to the window's message target. The dialogs speak the
// language of the host's string tables (the platform library's, which the
// host and this library share).

#include <cstdint>
#include <functional>
#include <memory>

class Bitmap;
class QWidget;
namespace ui {
class MessageTarget;
}

struct TONIX_Context;
using TONIX_HANDLE = TONIX_Context*;

// A window of the caller: the widget the dialogs belong to and the target
// their notifications are posted to. Either may be null.
struct TONIX_WINDOW {
    QWidget* widget = nullptr;
    std::shared_ptr<ui::MessageTarget> target;
};

// Show commands for TONIX_SetAllGUIShowStyle.
inline constexpr int32_t TONIX_SW_HIDE = 0;
inline constexpr int32_t TONIX_SW_SHOWNORMAL = 1;
inline constexpr int32_t TONIX_SW_SHOWMINIMIZED = 2;
inline constexpr int32_t TONIX_SW_SHOWMAXIMIZED = 3;
inline constexpr int32_t TONIX_SW_SHOWNOACTIVATE = 4;
inline constexpr int32_t TONIX_SW_SHOW = 5;
inline constexpr int32_t TONIX_SW_MINIMIZE = 6;
inline constexpr int32_t TONIX_SW_SHOWMINNOACTIVE = 7;
inline constexpr int32_t TONIX_SW_SHOWNA = 8;
inline constexpr int32_t TONIX_SW_RESTORE = 9;

#define TONIX_API extern "C" __attribute__((visibility("default")))

TONIX_API TONIX_HANDLE TONIX_Init(int16_t width, int16_t height, int16_t bitsPerPixel);
TONIX_API int32_t TONIX_SetBitmapSize(TONIX_HANDLE handle, int16_t width, int16_t height);
TONIX_API int32_t TONIX_Term(TONIX_HANDLE handle);
TONIX_API int32_t TONIX_Convert(TONIX_HANDLE handle, Bitmap* source, Bitmap* destination);
// TONIX_Convert with its work cut into bands of rows that the caller's
// runner spreads over threads (and may combine with its own work on the same
// rows): run(count, convert, independent) calls convert(i) once for each i
// below count. Band i holds the rows height * i / count up to
// height * (i + 1) / count, top down; count is `bands` or fewer. When
// `independent` is false a band reads rows outside its own, so the whole
// source must be ready before the first band is converted.
using TONIX_BAND_RUNNER =
    std::function<void(int32_t count, const std::function<void(int32_t)>& convert, bool independent)>;
TONIX_API int32_t TONIX_ConvertBands(TONIX_HANDLE handle, Bitmap* source, Bitmap* destination, int32_t bands,
                                     const TONIX_BAND_RUNNER& run);
// A strip of rows of a picture converted on its own, for a caller that
// makes the picture strip by strip: source and destination 24-bit, of the
// handle's width and the same height (at most the handle's), may be the same
// bitmap. 2 while edge enhancement is on (a pixel then reads its
// neighbours' rows), 1 once the handle has an adjustment dialog (it is
// handed whole pictures): the whole picture goes through TONIX_Convert then.
TONIX_API int32_t TONIX_ConvertStrip(TONIX_HANDLE handle, Bitmap* source, Bitmap* destination);
TONIX_API int32_t TONIX_ConvertPtr(TONIX_HANDLE handle, const void* source, void* destination);
TONIX_API int32_t TONIX_SetGain(TONIX_HANDLE handle, int16_t gain);
TONIX_API int32_t TONIX_SetRGBGain(TONIX_HANDLE handle, double red, double green, double blue);
TONIX_API int32_t TONIX_SetEnhance(TONIX_HANDLE handle, int16_t level);
TONIX_API int32_t TONIX_SetGamma(TONIX_HANDLE handle, int16_t gamma, uint8_t option);
TONIX_API int32_t TONIX_SetGammaGUI(TONIX_HANDLE handle, const TONIX_WINDOW* window, uint32_t message,
                                    int16_t* lowerLevel, int16_t* upperLevel, double* coefficient);
TONIX_API int32_t TONIX_SetBrightCont(TONIX_HANDLE handle, double brightness, double contrast);
TONIX_API int32_t TONIX_SetChroma(TONIX_HANDLE handle, double chroma, double hue);
TONIX_API int32_t TONIX_SetFrameWB(TONIX_HANDLE handle, Bitmap* source);
TONIX_API int32_t TONIX_SetAreaWB(TONIX_HANDLE handle, Bitmap* source, int16_t left, int16_t bottomRow,
                                  int16_t width, int16_t height);
TONIX_API int32_t TONIX_SetBrightContGUI(TONIX_HANDLE handle, const TONIX_WINDOW* window, uint32_t message,
                                         double* brightness, double* contrast);
TONIX_API int32_t TONIX_SetChromaGUI(TONIX_HANDLE handle, const TONIX_WINDOW* window, uint32_t message,
                                     double* chroma, double* hue);
TONIX_API int32_t TONIX_SetLUT(TONIX_HANDLE handle, int16_t kind, int16_t lowerLevel, int16_t upperLevel,
                               double coefficient);
TONIX_API int32_t TONIX_SetRGBGainGUI(TONIX_HANDLE handle, const TONIX_WINDOW* window, uint32_t message,
                                      double* red, double* green, double* blue);
TONIX_API int32_t TONIX_Reset(TONIX_HANDLE handle);
TONIX_API int32_t TONIX_GetEnhance(TONIX_HANDLE handle, int16_t* level);
TONIX_API int32_t TONIX_GetLUT(TONIX_HANDLE handle, int16_t* kind, int16_t* lowerLevel, int16_t* upperLevel,
                               double* coefficient);
TONIX_API int32_t TONIX_GetBrightCont(TONIX_HANDLE handle, double* brightness, double* contrast);
TONIX_API int32_t TONIX_GetChroma(TONIX_HANDLE handle, double* chroma, double* hue);
TONIX_API int32_t TONIX_GetRGBGain(TONIX_HANDLE handle, double* red, double* green, double* blue);
TONIX_API int32_t TONIX_ShowAllGUI(TONIX_HANDLE handle, Bitmap* source, Bitmap* destination,
                                   const TONIX_WINDOW* parent, uint32_t convertedMessage, uint32_t okMessage,
                                   uint32_t cancelMessage, int32_t show);
TONIX_API int32_t TONIX_SetGUINotify(TONIX_HANDLE handle, int32_t flag);
TONIX_API int32_t TONIX_ReadProfile(TONIX_HANDLE handle, const char* path);
TONIX_API int32_t TONIX_WriteProfile(TONIX_HANDLE handle, const char* path);
TONIX_API int32_t TONIX_FilterDllMsg(void* message);
TONIX_API int32_t TONIX_SetAllGUIShowStyle(TONIX_HANDLE handle, int32_t showCommand);
TONIX_API QWidget* TONIX_GetAllGUIHandle(TONIX_HANDLE handle);
TONIX_API int32_t TONIX_IsInitParam(TONIX_HANDLE handle);

// The library's export numbers. Shared objects export by name only; the
// numbers are kept so that the table of exports stays as published
// (1, 7 to 10 and 25 are not assigned). TONIX_ConvertBands and
// TONIX_ConvertStrip came later and have no number.
struct TONIX_Ordinal {
    int ordinal;
    const char* name;
};

inline constexpr TONIX_Ordinal TONIX_ORDINALS[] = {
    {2, "TONIX_Init"},
    {3, "TONIX_SetBitmapSize"},
    {4, "TONIX_Term"},
    {5, "TONIX_Convert"},
    {6, "TONIX_ConvertPtr"},
    {11, "TONIX_SetGain"},
    {12, "TONIX_SetRGBGain"},
    {13, "TONIX_SetEnhance"},
    {14, "TONIX_SetGamma"},
    {15, "TONIX_SetGammaGUI"},
    {16, "TONIX_SetBrightCont"},
    {17, "TONIX_SetChroma"},
    {18, "TONIX_SetFrameWB"},
    {19, "TONIX_SetAreaWB"},
    {20, "TONIX_SetBrightContGUI"},
    {21, "TONIX_SetChromaGUI"},
    {22, "TONIX_SetLUT"},
    {23, "TONIX_SetRGBGainGUI"},
    {24, "TONIX_Reset"},
    {26, "TONIX_GetEnhance"},
    {27, "TONIX_GetLUT"},
    {28, "TONIX_GetBrightCont"},
    {29, "TONIX_GetChroma"},
    {30, "TONIX_GetRGBGain"},
    {31, "TONIX_ShowAllGUI"},
    {32, "TONIX_SetGUINotify"},
    {33, "TONIX_ReadProfile"},
    {34, "TONIX_WriteProfile"},
    {35, "TONIX_FilterDllMsg"},
    {36, "TONIX_SetAllGUIShowStyle"},
    {37, "TONIX_GetAllGUIHandle"},
    {38, "TONIX_IsInitParam"},
};
