#include "libs/tone/RawGamma2.h"

#include <algorithm>
#include <cmath>

namespace tone {

namespace {

// ((i - from) / span)^coefficient scaled onto the ramp's 253 steps.
int RampStep(int i, int from, int span, double coefficient)
{
    double p = std::pow(static_cast<double>(i - from) / span, coefficient);
    // A negative coefficient would make the first step infinite.
    if (!(p >= 0.0))
        p = 0.0;
    p = std::min(p, 1.0);
    return static_cast<int>(p * 253 + 0.5);
}

} // namespace

RawGamma2::RawGamma2(float coefficient, uint16_t lowerLevel, uint16_t upperLevel)
    : coefficient_(coefficient), lowerLevel_(lowerLevel), upperLevel_(upperLevel)
{
}

void RawGamma2::SetLevels(float coefficient, uint16_t lowerLevel, uint16_t upperLevel)
{
    coefficient_ = coefficient;
    lowerLevel_ = lowerLevel;
    upperLevel_ = upperLevel;
}

bool RawGamma2::Build()
{
    int lo = std::min(lowerLevel_, maxLevel);
    int hi = std::min(upperLevel_, maxLevel);
    if (lo == hi) {
        if (lo < maxLevel)
            hi = lo + 1;
        else
            lo = hi - 1;
    }
    table_.resize(lutSize);
    const double c = coefficient_;
    if (lo < hi) {
        std::fill(table_.begin(), table_.begin() + lo, int16_t{1});
        for (int i = lo; i < hi; ++i)
            table_[i] = static_cast<int16_t>(RampStep(i, lo, hi - lo, c) + 1);
        std::fill(table_.begin() + hi, table_.end(), int16_t{254});
    } else {
        std::fill(table_.begin(), table_.begin() + hi, int16_t{254});
        for (int i = hi; i < lo; ++i)
            table_[i] = static_cast<int16_t>(254 - RampStep(i, hi, lo - hi, c));
        std::fill(table_.begin() + lo, table_.end(), int16_t{1});
    }
    return true;
}

void RawGamma2::SelectCurve(int32_t kind)
{
    SetCurveType(kind);
    float exponent = 1.0f;
    if (kind == 2)
        exponent = 0.7f;
    else if (kind == 3)
        exponent = 0.45f;
    else if (kind == -1)
        exponent = coefficient_;
    if (kind != -1 || coefficient_ != 0.0f) {
        if (kind == -1)
            SetRanges(lowerLevel_, upperLevel_, 0, 255);
        else
            SetRanges(0, 255, 0, 255);
        SetExponent(exponent);
    }
    SetExtension(0.0f, maxLevel, 255);
    BuildGammaCurve();
}

} // namespace tone
