// The tone library's settings file and its profiles are text anyone can
// edit. Whatever they hold, every number that reaches the handle is finite,
// and converting a picture with it stays defined.

#include "FuzzFile.h"

#include "libs/tone/ToneContext.h"
#include "libs/tone/ToneProfile.h"
#include "libs/tone/ToneSettings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void RequireFinite(double v)
{
    if (!std::isfinite(v))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzing::InputFile file(".ini");
    const std::string& path = file.Hold(data, size);

    const tone::ToneSettings settings = tone::ToneSettings::Read(path);
    for (const tone::ToneRange* r : {&settings.red, &settings.green, &settings.blue, &settings.chroma, &settings.hue,
                                     &settings.bright, &settings.contrast}) {
        RequireFinite(r->min);
        RequireFinite(r->max);
        RequireFinite(r->base);
    }
    RequireFinite(settings.transparency);

    tone::ToneParams params;
    tone::LutLevels levels;
    if (tone::ReadToneProfile(path, params, levels) == tone::ProfileResult::Ok) {
        for (double v : {params.redGain, params.greenGain, params.blueGain, params.byGain, params.chromaGain,
                         params.hue, params.contrast, static_cast<double>(levels.coefficient)})
            RequireFinite(v);
    }

    // The handle as a profile leaves it converts a small picture.
    constexpr int side = 4;
    tone::ToneContext handle(side, side);
    handle.Reset(settings);
    handle.ReadProfile(path);
    std::vector<uint8_t> picture(side * side * 3);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<uint8_t>(i * 37);
    std::vector<uint8_t> out(picture.size());
    handle.ConvertPtr(picture.data(), out.data());
    return 0;
}
