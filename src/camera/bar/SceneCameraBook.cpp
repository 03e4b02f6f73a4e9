#include "camera/bar/SceneCameraBook.h"

#include "camera/bar/DocSceneCamera.h"
#include "camera/download/ContDownloadParam.h"

using namespace camerabar;

namespace {

constexpr CameraFamily kFamilies[] = {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7};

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

SceneCameraBook::SceneCameraBook(std::unique_ptr<SceneCameraBookPort> port) : port_(std::move(port)) {}

SceneCameraBook::~SceneCameraBook() = default;

SceneCamera* SceneCameraBook::CameraFor(CDevCtlDoc& doc)
{
    std::unique_ptr<SceneCamera>& camera = cameras_[&doc];
    if (!camera)
        camera = std::make_unique<DocSceneCamera>(doc);
    return camera.get();
}

void SceneCameraBook::Forget(const CDevCtlDoc* doc)
{
    const auto found = cameras_.find(doc);
    if (found == cameras_.end())
        return;
    for (SceneList* scenes : port_->SceneLists()) {
        for (SceneParam& scene : *scenes) {
            if (scene.m_pDoc == found->second.get())
                scene.m_pDoc = nullptr;
        }
    }
    cameras_.erase(found);
}

SceneCamera* SceneCameraBook::CameraOf(const CDevCtlDoc* doc) const
{
    if (doc == nullptr)
        return nullptr;
    for (CameraFamily family : kFamilies) {
        for (const auto& [node, entry] : port_->NodeMap(family)) {
            if (entry.Document != doc)
                continue;
            const ContDownloadParam& list = port_->SaveList();
            for (int i = 0; i < list.GetSceneCount(); ++i) {
                SceneCamera* camera = list.GetScene(i)->m_pDoc;
                if (camera != nullptr && camera->GetNodeNumber() == node && IsOfFamily(*camera, family))
                    return camera;
            }
            return nullptr;
        }
    }
    return nullptr;
}

CDevCtlDoc* SceneCameraBook::DocOf(SceneCamera* camera) const
{
    if (camera == nullptr)
        return nullptr;
    for (CameraFamily family : kFamilies) {
        if (!IsOfFamily(*camera, family))
            continue;
        const CameraNodeMap& map = port_->NodeMap(family);
        const auto found = map.find(camera->GetNodeNumber());
        return found == map.end() ? nullptr : found->second.Document;
    }
    return nullptr;
}
