#include "libs/tone/SliderPositions.h"

#include "common/Truncate.h"

#include <cmath>

namespace tone {

namespace {

double Fraction(double value, const ToneRange& r)
{
    return (value - r.min) / (r.max - r.min);
}

int Position(double value, const ToneRange& r)
{
    return TruncTo<int>(Fraction(value, r) * 100);
}

double ValueAt(int position, const ToneRange& r)
{
    return r.min + (r.max - r.min) * position / 100;
}

// Offsets from the base, so that the base's position gives 0.
double OffsetAt(int position, const ToneRange& r)
{
    return (r.max - r.min) * (position - Position(r.base, r)) / 100;
}

} // namespace

int HuePosition(double hue, const ToneSettings& s)
{
    return TruncTo<int>(std::round(Fraction(hue, s.hue) * 100));
}

SliderPositions PositionsOf(const ToneParams& p, const ToneSettings& s)
{
    SliderPositions pos;
    pos.red = Position(p.redGain, s.red);
    pos.green = Position(p.greenGain, s.green);
    pos.blue = Position(p.blueGain, s.blue);
    pos.contrast = Position(p.contrast, s.contrast);
    pos.chroma = Position(p.chromaGain, s.chroma);
    pos.brightness = Position(p.brightOffset / 255.0, s.bright);
    pos.hue = HuePosition(p.hue, s);
    pos.enhance = p.enhanceIndex;
    return pos;
}

SliderPositions BasePositions(const ToneSettings& s)
{
    SliderPositions pos;
    pos.red = Position(s.red.base, s.red);
    pos.green = Position(s.green.base, s.green);
    pos.blue = Position(s.blue.base, s.blue);
    pos.contrast = Position(s.contrast.base, s.contrast);
    pos.brightness = Position(s.bright.base, s.bright);
    pos.chroma = Position(s.chroma.base, s.chroma);
    pos.hue = Position(s.hue.base, s.hue);
    pos.enhance = 0;
    return pos;
}

SliderValues ValuesOf(const SliderPositions& pos, const ToneSettings& s)
{
    SliderValues v;
    v.red = ValueAt(pos.red, s.red);
    v.green = ValueAt(pos.green, s.green);
    v.blue = ValueAt(pos.blue, s.blue);
    v.contrast = ValueAt(pos.contrast, s.contrast);
    v.chroma = ValueAt(pos.chroma, s.chroma);
    v.brightness = OffsetAt(pos.brightness, s.bright);
    v.hue = OffsetAt(pos.hue, s.hue);
    v.enhanceLevel = pos.enhance >= 1 && pos.enhance <= 3 ? pos.enhance * 2 : 0;
    return v;
}

} // namespace tone
