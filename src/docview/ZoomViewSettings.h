#pragma once

// The image views' zoom settings from the program's ini file, section ZOOM:
// how far the pointer may move before a zoom-tool press becomes a rectangle
// (RECTMODE_X, RECTMODE_Y) and the grace period after a press (INTERVAL, ms).

#include <cstdint>
#include <string>

struct ZoomViewSettings {
    int32_t rectModeX = 8;
    int32_t rectModeY = 8;
    int32_t interval = 200;
    friend bool operator==(const ZoomViewSettings&, const ZoomViewSettings&) = default;
};

// Missing keys keep their defaults.
ZoomViewSettings LoadZoomViewSettings(const std::string& iniPath);
