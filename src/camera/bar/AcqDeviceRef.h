#pragma once

// Opening and closing the device of one camera add-in entry by name.

#include "camera/bar/CSarnBar.h"

#include <cstdint>
#include <string>

// Closes an open device: the add-in's answer, 0 with nothing open or no
// add-in. The handle is cleared.
int32_t CloseAcqDevice(CSarnBar::AddinCallbackEntry& entry);
// 0 for an empty name or no add-in; an open device is closed first. 1 when
// the add-in opened the device (the name is then kept), else 0.
int32_t OpenAcqDevice(CSarnBar::AddinCallbackEntry& entry, const std::string& name);
