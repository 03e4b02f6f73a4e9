#include "libs/tone/Gamma.h"

#include <algorithm>
#include <cmath>

namespace tone {

namespace {

constexpr int rawTableSize = 2048;
constexpr int rawLastComputed = 1007;
constexpr int rawKneeStart = 345;

// The gamma part of a raw curve maps sensor levels 0..345 onto 12..174.
double RawGammaPart(int kind, int i)
{
    const double x = i / 345.0;
    switch (kind) {
    case 1:
        return x * 162 + 12;
    case 2:
        return i < 24 ? x * 2 * 162 + 12 : (std::pow(x, 0.65) * 1.05 - 0.05) * 162 + 12;
    default:
        return i < 10 ? x * 4.5 * 162 + 12 : (std::pow(x, 0.45) * 1.099 - 0.099) * 162 + 12;
    }
}

// The knee maps 345..1007 onto 174..254 in two segments; the second one is
// compressed by the knee's factor.
double RawKneePart(int kind, int i)
{
    struct Knee {
        int point;
        int factor;
        int offset;
        double scale;
    };
    static constexpr Knee knees[] = {
        {512, 3, 167, 0.048426150121065374},
        {409, 6, 64, 0.02190580503833516},
        {372, 12, 27, 0.010461618935530274},
    };
    const Knee& k = knees[kind - 1];
    if (i < k.point)
        return (i - rawKneeStart) * k.scale + 174;
    return ((i - k.point) * k.factor + k.offset) * k.scale + 174;
}

} // namespace

void CGamma::SetExponent(float exponent)
{
    if (exponent != 0.0f)
        exponent_ = exponent;
}

void CGamma::SetRanges(uint16_t inMin, uint16_t inMax, uint16_t outMin, uint16_t outMax)
{
    inMin_ = inMin;
    inMax_ = inMax;
    outMin_ = outMin;
    outMax_ = outMax;
}

void CGamma::SetExtension(float slope, uint16_t lastIndex, uint16_t clampMax)
{
    slope_ = slope;
    lastIndex_ = lastIndex;
    clampMax_ = clampMax;
}

bool CGamma::Build()
{
    return BuildGammaCurve();
}

bool CGamma::BuildGammaCurve()
{
    if (exponent_ == 0.0f || inMax_ == 0)
        return false;
    if (lastIndex_ == 0)
        lastIndex_ = inMax_;
    if (clampMax_ == 0)
        clampMax_ = outMax_;
    if (inMax_ > lastIndex_ || outMax_ > clampMax_)
        return false;
    if (rawKnee_ != 0) {
        // Only the three knees and the three raw gamma kinds are defined.
        if (rawKnee_ > 3 || curveKind_ < 1 || curveKind_ > 3)
            return false;
        BuildRawKnee();
        return true;
    }
    BuildPowerCurve();
    return true;
}

void CGamma::BuildPowerCurve()
{
    std::vector<int16_t> table(static_cast<size_t>(lastIndex_) + 1);
    const int m = inMin_;
    const int M = inMax_;
    const int o = outMin_;
    const int O = outMax_;
    const double g = exponent_;
    const int k = M / 10;
    const int D = M - m;

    for (int i = 0; i < std::min(m, M); ++i)
        table[i] = static_cast<int16_t>(o);
    if (k > m) {
        // The linear toe meets the power curve at k; its slope is rounded to
        // single precision as the curve values are.
        const float s = static_cast<float>(std::pow(static_cast<double>(k - m) / D, g) * (O - o) / (k - m));
        for (int i = m; i < k; ++i)
            table[i] = static_cast<int16_t>(static_cast<float>(o + s * static_cast<float>(i - m)) + 0.555);
    }
    for (int i = std::max(k, m); i < M; ++i) {
        const float p = static_cast<float>(std::pow(static_cast<double>(i - m) / D, g));
        table[i] = static_cast<int16_t>(static_cast<float>(p * static_cast<float>(O - o) + static_cast<float>(o)) + 0.555);
    }
    for (int i = M; i <= lastIndex_; ++i) {
        const float v = static_cast<float>(static_cast<float>(i - M) * slope_ + static_cast<float>(O) + 0.555);
        table[i] = static_cast<int16_t>(std::min(v, static_cast<float>(clampMax_)));
    }
    table_ = std::move(table);
}

void CGamma::BuildRawKnee()
{
    std::vector<int16_t> table(rawTableSize);
    for (int i = 0; i <= rawLastComputed; ++i) {
        const double f = i < rawKneeStart ? RawGammaPart(curveKind_, i) : RawKneePart(rawKnee_, i);
        table[i] = static_cast<int16_t>(static_cast<float>(f) * 4.06 + 0.555);
    }
    std::fill(table.begin() + rawLastComputed + 1, table.end(), table[rawLastComputed]);
    table_ = std::move(table);
}

} // namespace tone
