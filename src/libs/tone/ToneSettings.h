#pragma once

// The library-wide limits, reset values and dialog colours, read from
// "TONIX.ini" beside the library by every new handle. A missing file, key or
// unreadable value keeps that field's default.

#include "platform/win/Types.h"

#include <string>

namespace tone {

struct ToneRange {
    double min = 0.0;
    double max = 0.0;
    double base = 0.0;

    friend bool operator==(const ToneRange&, const ToneRange&) = default;
};

struct ToneSettings {
    ToneRange red{0.0, 2.0, 1.0};
    ToneRange green{0.0, 2.0, 1.0};
    ToneRange blue{0.0, 2.0, 1.0};
    ToneRange chroma{0.0, 2.0, 1.0};
    ToneRange hue{-45.0, 45.0, 0.0};
    ToneRange bright{-0.5, 0.5, 0.0};
    ToneRange contrast{0.0, 2.0, 1.0};

    win::COLORREF gamLine = 0x00FF0000;
    win::COLORREF gamMark = 0x000000FF;
    win::COLORREF backCol = 0x00000000;
    double transparency = 0.0; // 0..1
    win::COLORREF histR = 0x001443C8;
    win::COLORREF histG = 0x004BBB9E;
    win::COLORREF histB = 0x00976919;
    win::COLORREF histRG = 0x001666E2;
    win::COLORREF histRB = 0x009A8C33;
    win::COLORREF histGB = 0x008A6940;
    win::COLORREF histRGB = 0x008A7347;
    win::COLORREF histY = 0x008A7347;
    int32_t histHigh = 1;  // bar height divisor, at least 1
    int32_t histWidth = 1; // levels per bar, at least 1

    // Reads the file; a range whose maximum is not above its minimum would
    // leave the sliders without a scale and keeps its defaults.
    static ToneSettings Read(const std::string& iniPath);

    friend bool operator==(const ToneSettings&, const ToneSettings&) = default;
};

// A colour or histogram number: "0x" and hexadecimal digits, else a decimal
// number ("0X12" reads as the decimal 0); false when neither is there.
bool ParseColourText(const std::string& text, int64_t& value);
// A real number at the start of a setting's text (as strtod reads it), only
// when it is finite: "nan", "inf" and numbers beyond the double range
// ("1e999") are refused, so they never reach the tone pipeline.
bool ParseFiniteNumber(const std::string& text, double& value);

// The record shared by all handles, refilled when a handle is created.
ToneSettings CurrentToneSettings();
void SetCurrentToneSettings(const ToneSettings& settings);

} // namespace tone
