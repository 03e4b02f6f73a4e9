#pragma once

// The chips of a multi-head SDK-v5 camera: chips 1 to 4 belong to head 1,
// chips 5 to 8 to head 5, and of a "G1R4" head only the first chip records.
// Rules over the camera's records only, so they can be tried without a
// camera.

#include "camparam/CChpSelParam.h"
#include "camparam/CamInfoParams.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sarnv5chips {

// A selection of the kind and chips, its mask set for chips 1 to 8.
CChpSelParam SelectionOf(int32_t kind, const std::vector<int32_t>& chips);
// The first ports of the valid heads whose type the test takes.
std::vector<int32_t> HeadsWhere(const CBZ5CamParamList& heads, const std::function<bool(const std::string&)>& type);
// The selection without the chips a "G1R4" head of the list does not
// record; unchanged when that would leave no chip.
CChpSelParam RecordedChips(const CChpSelParam& selection, const CBZ5CamParamList& heads);
// The first selected chip, else the one the document's title numbers.
int32_t SelectedChip(const CChpSelParam& selection, const std::string& title);

} // namespace sarnv5chips
