#pragma once

// How the adjustment dialog's sliders (0..100, enhancement 0..3) map onto
// tone parameters within the limits of the settings. The bases sit where the
// parameters are neutral, so a brightness or hue position is measured from
// its base's position.

#include "libs/tone/ToneParams.h"
#include "libs/tone/ToneSettings.h"

namespace tone {

struct SliderPositions {
    int red = 0;
    int green = 0;
    int blue = 0;
    int chroma = 0;
    int hue = 0;
    int brightness = 0;
    int contrast = 0;
    int enhance = 0;

    friend bool operator==(const SliderPositions&, const SliderPositions&) = default;
};

struct SliderValues {
    double red = 1;
    double green = 1;
    double blue = 1;
    double chroma = 1;
    double hue = 0;
    double brightness = 0; // fraction of full scale
    double contrast = 1;
    int enhanceLevel = 0;  // 0, 2, 4 or 6
};

// Positions that show the parameters.
SliderPositions PositionsOf(const ToneParams& params, const ToneSettings& settings);
// Positions of the bases ("Original Image").
SliderPositions BasePositions(const ToneSettings& settings);
// The parameters that the positions stand for.
SliderValues ValuesOf(const SliderPositions& positions, const ToneSettings& settings);
// The hue position, rounded half away from zero.
int HuePosition(double hue, const ToneSettings& settings);

} // namespace tone
