#pragma once

// File > Auto Download... on the multi-camera bar's side: the bar's scenes
// become a download list named in the application's folder, the bar's
// download settings confirm it, and the bar keeps the confirmed scenes and
// arms its automatic download.

#include <string>

class CSarnBar;

// The bar's scene list as a download list in folder (its base name made
// free there and handed to the bar); with settingsStep the bar's download
// settings (mode 1) confirm it, the bar takes the confirmed scenes and its
// automatic download is armed. False, nothing armed, without the step,
// without a scene, or when the settings were refused.
bool SetUpAutoDownload(CSarnBar& bar, const std::string& folder, bool settingsStep);
