#include "camera/bar/DocFamilyScene.h"

#include "camera/bar/CSarnBar.h"

std::optional<DownloadScene> FindFamilyScene(CSarnBar& bar, CameraDocHost::SceneFamily family, int32_t node,
                                             int32_t segment)
{
    const SceneParam* scene = nullptr;
    switch (family) {
    case CameraDocHost::SceneFamily::Bz:
        scene = bar.FindBzScene(node, segment);
        break;
    case CameraDocHost::SceneFamily::Pz:
        scene = bar.FindPzScene(node, segment);
        break;
    case CameraDocHost::SceneFamily::DAze:
        scene = bar.FindDAzeScene(node, segment);
        break;
    }
    if (scene == nullptr)
        return std::nullopt;
    DownloadScene out;
    out.state = scene->m_iDlState;
    out.outputType = scene->m_ConvType.type;
    out.outputFolder = scene->m_strOutFolder;
    return out;
}
