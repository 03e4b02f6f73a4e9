#include "libs/tone/ToneParams.h"

namespace tone {

bool EnhanceColumn(int index, EnhanceCoefficients& out)
{
    struct Column {
        double vCentre, vNeighbour, vStrength;
        double hCentre, h1, h2, h3, h4, h5, hStrength;
    };
    // Each kernel sums to zero, so flat areas are left alone.
    static constexpr Column table[4] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, -0.5, 1, 0.375, -0.25, 0.0625, 0, 0, 0, 1},
        {1, -0.5, 2, 0.375, -0.125, -0.125, 0.0625, 0, 0, 2},
        {1, -0.5, 4, 0.28125, 0.0625, -0.21875, -0.03125, 0.046875, 0, 4},
    };
    if (index < 0 || index > 3)
        return false;
    const Column& c = table[index];
    out.verticalCentre = c.vCentre;
    out.verticalNeighbour = c.vNeighbour;
    out.verticalStrength = c.vStrength;
    out.horizontalCentre = c.hCentre;
    out.horizontal[0] = c.h1;
    out.horizontal[1] = c.h2;
    out.horizontal[2] = c.h3;
    out.horizontal[3] = c.h4;
    out.horizontal[4] = c.h5;
    out.horizontalStrength = c.hStrength;
    return true;
}

bool IsNeutral(const ToneParams& p, const LutLevels& levels)
{
    const EnhanceCoefficients& e = p.enhance;
    bool enhanceOff = e.verticalNeighbour == 0 && e.verticalCentre == 0 && e.verticalStrength == 0 &&
                      e.horizontalCentre == 0 && e.horizontalStrength == 0 && e.verticalCoring == 0 &&
                      e.horizontalCoring == 0;
    for (double w : e.horizontal)
        enhanceOff = enhanceOff && w == 0;
    return p.redGain == 1.0 && p.greenGain == 1.0 && p.blueGain == 1.0 && enhanceOff && p.brightOffset == 0 &&
           p.contrast == 1.0 && p.contrastPivot == 128 && p.byGain == 1.0 && p.chromaGain == 1.0 &&
           p.cbCoring == 0 && p.crCoring == 0 && p.hue == 0.0 && levels.lower == 0 && levels.upper == 255 &&
           levels.coefficient == 1.0f;
}

} // namespace tone
