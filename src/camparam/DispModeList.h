#pragma once

// The PZ1 display-mode list: "2/1 640 480 0 0/2 1280 960 0 0", the number of
// entries followed by one entry per '/'-separated piece.

#include "camparam/NumericSettingParams.h"

#include <string>
#include <vector>

// Appends the entries (the list is not emptied first); true when the list
// then holds as many entries as the first piece announces.
bool ParseDispModeList(const std::string& text, std::vector<CDispModeLstParam>& list);
std::string DispModeListText(const std::vector<CDispModeLstParam>& list);
