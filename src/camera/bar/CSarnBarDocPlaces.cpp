#include "camera/bar/CSarnBar.h"


using namespace camerabar;

namespace {

bool IsOfFamily(SceneCamera& camera, CameraFamily family)
{
    switch (family) {
    case kFamilyV3:
        return camera.IsKtModel();
    case kFamilyV5:
        return camera.IsBzModel();
    case kFamilyV6:
        return camera.IsPzModel();
    case kFamilyJCam:
        return camera.IsJcamModel();
    case kFamilyV7:
        return camera.IsLModel();
    default:
        return false;
    }
}

} // namespace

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

SceneCamera* CSarnBar::SceneCameraOf(const CDevCtlDoc* doc) const
{
    const DocPlace place = PlaceOf(doc);
    if (place.entry == nullptr)
        return nullptr;
    for (int i = 0; i < DownloadList.GetSceneCount(); ++i) {
        SceneCamera* camera = DownloadList.GetScene(i)->m_pDoc;
        if (camera != nullptr && camera->GetNodeNumber() == place.node && IsOfFamily(*camera, place.family))
            return camera;
    }
    return nullptr;
}

CDevCtlDoc* CSarnBar::DocOfSceneCamera(SceneCamera* camera) const
{
    if (camera == nullptr)
        return nullptr;
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7}) {
        if (IsOfFamily(*camera, family))
            return DocOf(NodeMap(family), camera->GetNodeNumber());
    }
    return nullptr;
}

