#pragma once

// The converter's image-quality settings of a recording, kept while its
// files are closed and opened again (a re-open makes new converter objects,
// which start from their defaults), so that the user's picture stays as it
// was.

#include "recfile/LutTableFile.h"

#include <cstdint>
#include <optional>

class RecordFileSet;

struct ImageQualitySnapshot {
    int16_t gain = 0, gamma = 0, enhance = 0, chroma = 0, knee = 0;
    int16_t chromaGainNum = 0, chromaGainDenom = 0;
    int16_t contrast = 0, brightness = 0, blackLevel = 0;
    int32_t rgbMatrix = 0;
    int16_t wbMode = 0;
    double wbR = 0, wbB = 0, wbYR = 0, wbYG = 0, wbYB = 0;
    uint16_t luminanceEncoding = 0;
    // The table last sent to the converter, when one was: the converter
    // answers only the table it renders with (its curves folded in).
    std::optional<LutTable> table;

    // Read from the file at the current position (all but the table).
    static ImageQualitySnapshot Capture(RecordFileSet& files);
    // Sent to every file: the gains before the white-balance mode, the
    // table before the encoding, so that neither undoes the other.
    void Restore(RecordFileSet& files);
};
