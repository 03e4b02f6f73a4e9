#pragma once

// Tone profiles: ini files with one section "TONIX" holding a handle's
// gains, hue, brightness, contrast, curve levels and enhancement level.

#include "libs/tone/ToneParams.h"

#include <cstdint>
#include <string>

namespace tone {

enum class ProfileResult : int32_t {
    Ok = 0,
    Unreadable = 1, // no such file, or no "TONIX" section in it
    OutOfRange = 2, // a curve level beyond the LUT; nothing was taken
};

// Missing or unreadable keys keep their defaults (gains, contrast and curve
// coefficient 1, hue, brightness and enhancement 0, levels 0 and 255).
// `params` and `levels` change only on Ok.
ProfileResult ReadToneProfile(const std::string& path, ToneParams& params, LutLevels& levels);

// Writes the keys into a copy of the file (other sections and keys kept)
// and renames the copy over it; false, leaving the file as it was, when any
// step fails.
bool WriteToneProfile(const std::string& path, const ToneParams& params, const LutLevels& levels);

} // namespace tone
