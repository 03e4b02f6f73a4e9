// Where a document is registered: the family, node and entry of the
// first node map that files it.

#include "camera/bar/CSarnBar.h"

using namespace camerabar;

CSarnBar::DocPlace CSarnBar::PlaceOf(const CDevCtlDoc* doc) const
{
    if (doc == nullptr)
        return {};
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7}) {
        for (const auto& [node, entry] : NodeMap(family)) {
            if (entry.Document == doc)
                return {family, node, &entry};
        }
    }
    return {};
}
