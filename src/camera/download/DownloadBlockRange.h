#pragma once

// The frames of one recording block that a download of a scene saves: the
// download range of the application's settings ([SARN] DLOADRANGEBEG and
// DLOADRANGEEND, each switched off by its INVALID_ key, which then stands
// for the recording's first or last position) cut to the block.

#include "app/AppSettings.h"
#include "camera/download/SceneParam.h"

#include <cstdint>
#include <utility>

// (first, last) of the block: from the range's start in its block, to the
// range's end in its block, the block's own selected range for the side
// that lies in another block, and (0, -1) for a block of neither end.
std::pair<int32_t, int32_t> GetDownloadBlockRange(const SceneParam& scene, const AppSettings& settings, int16_t block);
