#pragma once

// A tone curve: a table of 16-bit output levels indexed by input level. The
// gamma builder makes a power curve with a linear toe below a tenth of the
// input range and a flat extension above it; in raw mode it makes a
// 2048-entry knee curve for raw sensor levels instead.

#include <cstdint>
#include <vector>

namespace tone {

class CGamma {
public:
    virtual ~CGamma() = default;

    // Rebuilds the table; false (table unchanged) when the exponent or the
    // input maximum is 0 or the ranges do not fit the last index and clamp.
    virtual bool Build();

    void SetExponent(float exponent); // 0 keeps the previous exponent
    void SetRawMode(uint8_t kneeKind) { rawKnee_ = kneeKind; }
    void SetCurveType(int32_t kind) { curveKind_ = kind; }
    void SetGainStep(int32_t step) { gainStep_ = step; }

    const std::vector<int16_t>& Table() const { return table_; }
    float Exponent() const { return exponent_; }
    uint16_t InputMin() const { return inMin_; }
    uint16_t LastIndex() const { return lastIndex_; }
    int32_t CurveType() const { return curveKind_; }
    int32_t GainStep() const { return gainStep_; }

    void SetRanges(uint16_t inMin, uint16_t inMax, uint16_t outMin, uint16_t outMax);
    void SetExtension(float slope, uint16_t lastIndex, uint16_t clampMax);

protected:
    // The gamma builder itself, so that a derived class whose Build() makes
    // another kind of table can still ask for the gamma curve.
    bool BuildGammaCurve();

    std::vector<int16_t> table_;

private:
    void BuildPowerCurve();
    void BuildRawKnee();

    float exponent_ = 0.0f;
    uint16_t inMin_ = 0;
    uint16_t inMax_ = 0;
    uint16_t outMin_ = 0;
    uint16_t outMax_ = 0;
    float slope_ = 0.0f;
    uint16_t lastIndex_ = 0;
    uint16_t clampMax_ = 0;
    uint8_t rawKnee_ = 0;
    int32_t curveKind_ = 0;
    int32_t gainStep_ = 2;
};

} // namespace tone
