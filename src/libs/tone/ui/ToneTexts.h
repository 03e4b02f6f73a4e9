#pragma once

// String-table ids of the tone dialogs' texts (res/strings, 61000-61999).

#include <cstdint>

namespace tone::text {

inline constexpr uint32_t Ok = 61000;
inline constexpr uint32_t Cancel = 61001;
inline constexpr uint32_t ImageQuality = 61002;
inline constexpr uint32_t Y = 61003;
inline constexpr uint32_t Rgb = 61004;
inline constexpr uint32_t R = 61005;
inline constexpr uint32_t G = 61006;
inline constexpr uint32_t B = 61007;
inline constexpr uint32_t Intensity = 61008;
inline constexpr uint32_t Rev = 61009;
inline constexpr uint32_t OriginalImage = 61010;
inline constexpr uint32_t Reset = 61011;
inline constexpr uint32_t Load = 61012;
inline constexpr uint32_t SaveAs = 61014;
inline constexpr uint32_t ColorBalance = 61015;
inline constexpr uint32_t BalanceR = 61016;
inline constexpr uint32_t BalanceG = 61017;
inline constexpr uint32_t BalanceB = 61018;
inline constexpr uint32_t Color = 61019;
inline constexpr uint32_t Chroma = 61020;
inline constexpr uint32_t Hue = 61021;
inline constexpr uint32_t BrightnessContrast = 61022;
inline constexpr uint32_t Brightness = 61023;
inline constexpr uint32_t Contrast = 61024;
inline constexpr uint32_t Enhance = 61025;
inline constexpr uint32_t Output = 61026;
inline constexpr uint32_t ProfileFilter = 61027;
inline constexpr uint32_t GainCaption = 61028;
inline constexpr uint32_t GainCancel = 61029;
inline constexpr uint32_t GainLevel = 61030;
inline constexpr uint32_t GainBrightness = 61031;
inline constexpr uint32_t GainContrast = 61032;
inline constexpr uint32_t Percent = 61033;
inline constexpr uint32_t WbCaption = 61034;
inline constexpr uint32_t WbR = 61035;
inline constexpr uint32_t WbG = 61036;
inline constexpr uint32_t WbB = 61037;
inline constexpr uint32_t ChromaCaption = 61038;
inline constexpr uint32_t ChromaHue = 61039;
inline constexpr uint32_t ChromaChroma = 61040;
inline constexpr uint32_t LutCaption = 61041;
inline constexpr uint32_t LutGamma = 61042;
inline constexpr uint32_t LutBrightness = 61043;
inline constexpr uint32_t LutInv = 61044;
inline constexpr uint32_t LutBadHigh = 61045;
inline constexpr uint32_t LutBadLow = 61046;
inline constexpr uint32_t LutBadGamma = 61047;

} // namespace tone::text
