#pragma once

// The choices that the report export and the video export remember between
// runs, each kept as one flat JSON text in the settings file. Absent keys
// keep the record's values; no value is range-checked here (the users of a
// value decide what an unknown code means).

#include "formats/CompVars.h"

#include <cstdint>
#include <string>

struct ReportExportSettings {
    int32_t ExportFormat = 2; // 0 BMP, 1 JPEG, 2 Word, 3 PowerPoint
    int32_t ColorMode = 0;    // 0 colour, 1 monochrome
    int32_t GridVisible = 1;
    uint32_t GridColor = 0x808080; // 0x00BBGGRR
    int32_t GridIntervalType = 0;  // 0 pixels, 1 number of cells
    int32_t GridInterval = 50;
    int32_t LayoutVerticalCount = 1;
    int32_t LayoutHorizontalCount = 1;
    int32_t LayoutWrapDirection = 1; // 0 Z order, 1 N order
    int32_t LayoutLockAspectRatio = 1;
    int32_t LayoutPrintImageFileNamesToReport = 1;
    int32_t ScaleType = 0; // 0 own size, 1 half, 2 quarter, 3 custom
    int32_t ScaleCustomWidth = 640;
    int32_t ScaleCustomHeight = 480;
    int32_t ScaleCustomLockAspectRatio = 1;

    void SetDefault() { *this = ReportExportSettings(); }
    std::string ToString() const;
    void FromString(const std::string& text);
};

struct ReportFrameSettings {
    int32_t TestNameVisible = 1;
    int32_t TestDateVisible = 1;
    int32_t TestNumberVisible = 1;
    int32_t TestTypeVisible = 1;
    int32_t TestProjectVisible = 1;
    int32_t TestCommentVisible = 1;
    int32_t BatchStartType = 1; // 0 frames, 1 seconds
    double BatchStartValue = 0.0;
    int32_t BatchIntervalType = 0;
    double BatchIntervalValue = 1.0;
    int32_t BatchOutputCountType = 0; // 0 a number of outputs, 1 a span in seconds
    double BatchOutputCountValue = 1.0;
    int32_t BatchFollowPlayRange = 0;

    void SetDefault() { *this = ReportFrameSettings(); }
    std::string ToString() const;
    void FromString(const std::string& text);
};

struct VideoExportSettings {
    std::string SaveFilePath;
    int32_t FrameWidth = 640;
    int32_t FrameHeight = 480;
    int32_t PlaybackRate = 30;
    CompVars CompressSettings = InitCompVars();
    int32_t IsIncludeGraph = 0;
    int32_t IsExportPlayRangeOnly = 1;
    int32_t IsKeepAspectRatio = 1;
    int32_t IsExportImageAreaOnly = 0;

    void SetDefault() { *this = VideoExportSettings(); }
    std::string ToString() const;
    void FromString(const std::string& text);
};
