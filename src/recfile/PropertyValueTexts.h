#pragma once

// Value forms the recording texts share.

#include <cstdint>
#include <string>

// Below 1000 as it is; else thousands with one decimal unless it is 0:
// 500 -> "500", 1000 -> "1k", 1500 -> "1.5k", 12345 -> "12.3k".
std::string FormatMillisRate(int32_t value);

// The EST mode's name: 0, 4, 5 "OFF", 1 "ON", 2 "EST1", 3 "EST2", else "---".
std::string EstModeName(int32_t code);

// The camera head type of the "N-CAM" heads told apart by serial number:
// 10000 and above "j-Cam", 6000 to 9999 "E-CAM", else as reported.
std::string CameraHeadTypeText(const std::string& reported, long serial);
