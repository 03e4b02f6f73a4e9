#pragma once

// The curve object of a tone handle. Besides the gamma curves of CGamma it
// builds the LUT ramp: a power ramp between a lower and an upper input level
// onto the output values 1..254, inverted when the lower level is the higher
// one. Whichever builder ran last defines the table.

#include "libs/tone/Gamma.h"

namespace tone {

class RawGamma2 : public CGamma {
public:
    static constexpr int lutSize = 1024;
    static constexpr uint16_t maxLevel = lutSize - 1;

    RawGamma2(float coefficient, uint16_t lowerLevel, uint16_t upperLevel);

    // The LUT ramp; always 1024 entries. Levels above 1023 are taken as 1023
    // so the ramp can never reach past its table.
    bool Build() override;

    // Gamma kind 1, 2 or 3 (exponent 1.0, 0.7, 0.45) over 0..255, or -1 for
    // the coefficient over the lower..upper levels; then the gamma builder.
    void SelectCurve(int32_t kind);

    float Coefficient() const { return coefficient_; }
    uint16_t LowerLevel() const { return lowerLevel_; }
    uint16_t UpperLevel() const { return upperLevel_; }
    void SetLevels(float coefficient, uint16_t lowerLevel, uint16_t upperLevel);

private:
    float coefficient_;
    uint16_t lowerLevel_;
    uint16_t upperLevel_;
};

} // namespace tone
