// The convert type of the SDK-v5 cameras' live images, and the restart of
// their full-resolution transfer that makes it take effect.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CSarnV5Doc.h"

// Every SDK-v5-family camera gets the convert type; with the
// full-resolution live setting its transfer is stopped and started
// again. 1, or 0 when a stop or start failed; every camera is visited.
int32_t CSarnBar::SetConvertTypeOnV5Docs(int32_t type)
{
    const bool restart = host_->Settings().sarn.fullResolutionLive != 0;
    int32_t result = 1;
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    for (CDevCtlDoc* listed : docs) {
        auto* doc = dynamic_cast<CSarnV5Doc*>(listed);
        if (doc == nullptr)
            continue;
        doc->SetConvertType(type);
        if (!restart)
            continue;
        if (doc->FullResLiveSwitch(false) == 0 || doc->FullResLiveSwitch(true) == 0)
            result = 0;
    }
    return result;
}
