#pragma once

// What the bar answers a camera document that asks which scene of the
// download list its current segment writes: the lookup of the document's
// family (BZ, PZ or DAze) over the bar's second download list.

#include "camera/docs/CameraDocHost.h"

#include <cstdint>
#include <optional>

class CSarnBar;

std::optional<DownloadScene> FindFamilyScene(CSarnBar& bar, CameraDocHost::SceneFamily family, int32_t node,
                                             int32_t segment);
