#include "libs/tone/ToneProfile.h"

#include "libs/tone/RawGamma2.h"
#include "libs/tone/ToneSettings.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <strings.h>

namespace tone {

namespace {

constexpr const char* section = "TONIX";
constexpr win::DWORD valueChars = 64;

// A value that is not a finite number reads as the key's default.
double ReadDouble(const std::string& path, const char* key, double def)
{
    double value = def;
    return ParseFiniteNumber(win::GetProfileText(section, key, "", path, valueChars), value) ? value : def;
}

int64_t ReadInt(const std::string& path, const char* key, int64_t def)
{
    const std::string text = win::GetProfileText(section, key, "", path, valueChars);
    double ignored = 0;
    return win::ParseDoublePrefix(text, &ignored) > 0 ? win::ParseLeadingInt(text) : def;
}

bool HasProfileSection(const std::string& path)
{
    for (const std::string& name : win::GetProfileSectionNames(path)) {
        if (strcasecmp(name.c_str(), section) == 0)
            return true;
    }
    return false;
}

bool WriteKeys(const std::string& path, const ToneParams& p, const LutLevels& levels)
{
    const win::ProfileKey keys[] = {
        {"RGain", win::FormatString("%.3f", p.redGain)},
        {"GGain", win::FormatString("%.3f", p.greenGain)},
        {"BGain", win::FormatString("%.3f", p.blueGain)},
        {"B-YGain", win::FormatString("%.3f", p.byGain)},
        {"R-YGain", win::FormatString("%.3f", p.chromaGain)},
        {"Hue", win::FormatString("%.3f", p.hue)},
        {"Brightness", win::FormatString("%d", p.brightOffset)},
        {"Contrast", win::FormatString("%.3f", p.contrast)},
        {"GamMin", win::FormatString("%d", levels.lower)},
        {"GamMax", win::FormatString("%d", levels.upper)},
        {"GamCoef", win::FormatString("%.3f", static_cast<double>(levels.coefficient))},
        {"EnhSel", win::FormatString("%d", p.enhanceIndex)},
    };
    return win::WriteProfileKeys(section, keys, path) != win::FALSE;
}

} // namespace

ProfileResult ReadToneProfile(const std::string& path, ToneParams& params, LutLevels& levels)
{
    if (path.empty() || !HasProfileSection(path))
        return ProfileResult::Unreadable;
    ToneParams p = params;
    LutLevels l;
    p.redGain = ReadDouble(path, "RGain", 1.0);
    p.greenGain = ReadDouble(path, "GGain", 1.0);
    p.blueGain = ReadDouble(path, "BGain", 1.0);
    p.byGain = ReadDouble(path, "B-YGain", 1.0);
    p.chromaGain = ReadDouble(path, "R-YGain", 1.0);
    p.hue = ReadDouble(path, "Hue", 0.0);
    p.brightOffset = static_cast<int16_t>(std::clamp<int64_t>(ReadInt(path, "Brightness", 0), INT16_MIN, INT16_MAX));
    p.contrast = ReadDouble(path, "Contrast", 1.0);
    const int64_t lower = ReadInt(path, "GamMin", 0);
    // An absent upper level means the full ramp, not a step at 0 that would
    // turn the picture white.
    const int64_t upper = ReadInt(path, "GamMax", 255);
    // The coefficient is kept in single precision: a value beyond its range
    // reads as the default like any other unusable number.
    const double coefficient = ReadDouble(path, "GamCoef", 1.0);
    l.coefficient = std::fabs(coefficient) <= FLT_MAX ? static_cast<float>(coefficient) : 1.0f;
    const int64_t enhance = ReadInt(path, "EnhSel", 0);
    if (lower < 0 || lower > RawGamma2::maxLevel || upper < 0 || upper > RawGamma2::maxLevel)
        return ProfileResult::OutOfRange;
    l.lower = static_cast<uint16_t>(lower);
    l.upper = static_cast<uint16_t>(upper);
    p.enhanceIndex = static_cast<int16_t>(std::clamp<int64_t>(enhance, INT16_MIN, INT16_MAX));
    // Another index keeps the coefficients and reads back as no level.
    EnhanceColumn(p.enhanceIndex, p.enhance);
    params = p;
    levels = l;
    return ProfileResult::Ok;
}

bool WriteToneProfile(const std::string& path, const ToneParams& params, const LutLevels& levels)
{
    // The other sections and the file's mode stay as they were.
    return !path.empty() && WriteKeys(path, params, levels);
}

} // namespace tone
