#pragma once

// The correlation of large templates comes from OpenCV, in a module of its
// own (libvarir_match.so in the program folder) that the program loads when
// a track first needs it: OpenCV and the libraries it brings are not loaded
// at start.

namespace track {

// Zero-mean normalised cross-correlation (TM_CCOEFF_NORMED) of a template of
// grey values over a search area of grey values (rows top first, packed):
// the best score and its top-left position in the area. Returns 0 when it
// worked, else non-zero. The area is at least as large as the template.
using MatchScores = int (*)(const float* area, int areaWidth, int areaHeight, const float* templ, int templWidth,
                            int templHeight, double* best, int* x, int* y);
inline constexpr const char* kMatchModuleFile = "libvarir_match.so";
inline constexpr const char* kMatchModuleEntry = "VarirMatchScores";

// The module's entry, loaded once, on the first call; null when the module
// cannot be loaded.
MatchScores MatchModuleEntry();

} // namespace track
