#pragma once

// The measurement's options (sections IMACTUALCONV, IMTRACK and IMANALYSIS
// of the settings store) with their defaults. The application installs its
// store; without one the options live for the session only. Read and
// written on the user-interface thread.

#include "platform/win/Types.h"

#include <string>

struct MeasurementOptions {
    // IMACTUALCONV
    int32_t selectedOnly = 0;   // SELPOINT_VISIBLE
    int32_t plusMarkOnly = 0;   // PLUSMARK_VISIBLE
    int32_t drawTracks = 1;     // TRACK_VISIBLE
    int32_t pointTypeFixed = 1; // POINTTYPE
    int32_t moveToRelFrame = 0; // MOVETO_RELFRAME
    int32_t showAnnotation = 1; // TEXT_VISIBLE
    win::COLORREF pointColor = 0xFFFF00;
    std::string unit = "mm"; // STDLEN_UNIT
    int32_t updateImage = 1; // UPDATEIMAGE
    // IMTRACK
    int32_t templateWidth = 11;
    int32_t templateHeight = 11;
    int32_t templateFixSquare = 1;
    int32_t templateUpdate = 0;
    int32_t templateUpdateFrames = 1;
    int32_t searchWidthPercent = 200;
    int32_t searchHeightPercent = 200;
    int32_t searchFixSquare = 1;
    int32_t thresholdPercent = 80;
    int32_t cancelTrackingEnabled = 0;
    // IMANALYSIS
    int32_t drawingVisible = 1;
    int32_t textVisible = 1;
    int32_t selectedVisible = 0;
    win::COLORREF dataColor = 0xFFFFFF;
    // OPTION
    std::string csvFolder; // DEFAULT_IMAGEMEASUREMENT_CSV_EXPORT_FOLDER
    int32_t saveLastFolder = 0;
};

class MeasurementSettingsPort {
public:
    virtual ~MeasurementSettingsPort() = default;
    virtual MeasurementOptions Load() const = 0;
    virtual void Store(const MeasurementOptions& options) = 0;
};

// The installed store, or the session's own.
MeasurementSettingsPort& MeasurementSettings();
void SetMeasurementSettings(MeasurementSettingsPort* settings);
