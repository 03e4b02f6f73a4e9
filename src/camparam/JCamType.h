#pragma once

// Whether a camera-table type text names a "jcam" camera: each such camera
// is handled on its own even when it shares a head with another.

#include <string>

// True when the text contains "jcam" anywhere.
bool IsJCamTypeText(const std::string& typeText);
