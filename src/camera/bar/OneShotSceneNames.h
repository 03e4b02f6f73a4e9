#pragma once

// The names a download in one-shot control gives its scenes without asking.

#include "app/AppSettings.h"

#include <ctime>
#include <functional>
#include <string>

class CDevCtlDoc;
class ContDownloadParam;
class SceneParam;

// Each scene of list whose camera is a document takes the default
// conversion, then goes to name with its document.
void ForEachDocumentScene(ContDownloadParam& list, const AppSettings& settings,
                          const std::function<void(SceneParam&, CDevCtlDoc&)>& name);

// Each scene of list with a camera document gets the default conversion,
// an output type (recorded data when the camera saves in one format only)
// and its output named from the time text and the camera; a name that
// something at its place or a scene of list or of previous already takes
// is numbered "-N001" on.
void NameOneShotScenes(ContDownloadParam& list, const std::string& folder, const ContDownloadParam& previous,
                       const AppSettings& settings, std::time_t now);
