#pragma once

// The tone parameters of one handle: what the exports set, the dialogs edit
// and snapshot, and the profiles store. The curve levels live in the handle's
// curve object (RawGamma2) and travel beside this record as LutLevels.

#include <cstdint>

namespace tone {

struct EnhanceCoefficients {
    double verticalNeighbour = 0;
    double verticalCentre = 0;
    double verticalStrength = 0;
    int16_t verticalCoring = 0;
    // Horizontal weights at distances 1..5 (index 0 is distance 1).
    double horizontal[5] = {0, 0, 0, 0, 0};
    double horizontalCentre = 0;
    double horizontalStrength = 0;
    int16_t horizontalCoring = 0;

    friend bool operator==(const EnhanceCoefficients&, const EnhanceCoefficients&) = default;
};

struct ToneParams {
    double redGain = 1.0;
    double greenGain = 1.0;
    double blueGain = 1.0;
    EnhanceCoefficients enhance;
    int16_t enhanceIndex = 0;    // 0..3 for levels 0, 2, 4, 6
    int16_t brightOffset = 0;    // in 1/255 of full scale
    double contrast = 1.0;
    int16_t contrastPivot = 128;
    double byGain = 1.0;         // stored and saved, not applied
    double chromaGain = 1.0;     // applied to both colour differences
    int16_t cbCoring = 0;
    int16_t crCoring = 0;
    double hue = 0.0;            // degrees

    friend bool operator==(const ToneParams&, const ToneParams&) = default;
};

struct LutLevels {
    uint16_t lower = 0;
    uint16_t upper = 255;
    float coefficient = 1.0f;

    friend bool operator==(const LutLevels&, const LutLevels&) = default;
};

// The enhancement table's column for index 0..3; false for another index.
bool EnhanceColumn(int index, EnhanceCoefficients& out);

// True when the parameters and the levels leave a picture as the neutral
// LUT ramp does (the curve kind of the gamma builder is not part of it).
bool IsNeutral(const ToneParams& params, const LutLevels& levels);

} // namespace tone
