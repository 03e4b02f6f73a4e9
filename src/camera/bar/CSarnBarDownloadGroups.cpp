// The download groups of a scene list, and the scenes that repeat a camera.
// Two scenes of one group never transfer at the same time.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camparam/CSameDataCheck.h"

// One group per camera key in list order (a later scene of a camera
// already met takes the latest group), one of its own per X9 scene, and
// one shared by all kt-series cameras after the others.
void CSarnBar::NumberSceneCameras(SceneList& scenes)
{
    int32_t group = 0;
    CSameDataCheckStr cameras;
    for (SceneParam& scene : scenes) {
        SceneCamera* camera = scene.m_pDoc;
        if (camera == nullptr || camera->IsKtModel())
            continue;
        // An X9 scene is a group of its own; a camera met before keeps the
        // group of the camera numbered last.
        if (camera->IsJcamModel() || cameras.Add(camera->GetCameraHead(), camera->GetDevType()))
            ++group;
        scene.SetGroup(group);
    }
    // The kt-series cameras share one group after all others: their
    // transfers run one after another.
    for (SceneParam& scene : scenes) {
        if (scene.m_pDoc != nullptr && scene.m_pDoc->IsKtModel())
            scene.SetGroup(group + 1);
    }
}

// Unchecks ("Save Cancel") every scene of the download list that repeats
// doc's camera or a camera met earlier; 1 when a checked one was hit.
int32_t CSarnBar::UncheckSceneTwins(CDevCtlDoc* doc)
{
    if (doc == nullptr)
        return 0;
    CSameDataCheckStr cameras;
    cameras.Add(doc->GetCameraHead(), doc->GetDevType());
    const bool docIsKt = doc->TableEntry().IsKt();
    int32_t result = 0;
    for (int i = 0; i < downloads_.SaveList().GetSceneCount(); ++i) {
        SceneParam& scene = *downloads_.SaveList().GetScene(i);
        if (scene.m_pDoc == nullptr) {
            scene.SetCheck(0);
            scene.SetDlState(kDlSaveCancel);
            continue;
        }
        const bool repeat = (docIsKt && scene.m_pDoc->IsKtModel()) ||
                            !cameras.Add(scene.m_pDoc->GetCameraHead(), scene.m_pDoc->GetDevType());
        if (repeat && scene.m_bCheck != 0) {
            scene.SetCheck(0);
            scene.SetDlState(kDlSaveCancel);
            result = 1;
        }
    }
    return result;
}
