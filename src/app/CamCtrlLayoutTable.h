#pragma once

// The control layout table of the camera control panels: for each control
// of the two control sets and of the download buttons its place and size,
// the basic mode it belongs to (compared with OPTION/BASIC_MODE by the
// users of the table), a flag, and its group (0 first set, 1 second set,
// 2 download buttons). The camera information bar takes its height from
// the row of control 1320 of the basic mode in force.

#include "controls/GuiParam.h"

#include <vector>

// The rows in order; some rows depend on the KT compatibility mode, so the
// table holds 83 rows in either mode. Each CGuiParam carries id, x, y,
// width, height, mode, flag, group.
std::vector<CGuiParam> BuildCamCtrlLayoutTable(bool ktCompatibility);

// The first row of `id` for the basic mode; null when there is none.
const CGuiParam* FindCamCtrlLayoutRow(const std::vector<CGuiParam>& table, int id, int basicMode);
