#pragma once

// The names a download in one-shot control gives its scenes without asking.

#include "app/AppSettings.h"

#include <ctime>
#include <string>

class ContDownloadParam;

// Each scene of list with a camera document gets the default conversion,
// an output type (recorded data when the camera saves in one format only)
// and its output named from the time text and the camera; a name that
// something at its place or a scene of list or of previous already takes
// is numbered "-N001" on.
void NameOneShotScenes(ContDownloadParam& list, const std::string& folder, const ContDownloadParam& previous,
                       const AppSettings& settings, std::time_t now);
