#include "camera/bar/BarDownloads.h"

#include "camera/bar/ContinuousSave.h"
#include "camera/download/SceneCamera.h"

void BarDownloads::AssignSceneList(const SceneList& scenes)
{
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (i < scenes_.size())
            scenes_[i] = scenes[i];
        else
            scenes_.Add(scenes[i]);
    }
    scenes_.MakeOutputNamesUnique();
}

bool BarDownloads::TakeMirrored()
{
    const bool mirrored = mirrored_;
    mirrored_ = false;
    return mirrored;
}

void BarDownloads::ClearRunning()
{
    SingleDownload = 0;
    downloadDoc_ = nullptr;
}

void BarDownloads::Cancel()
{
    DownloadCancel = true;
    ContinuousSave::CancelScenesNotBegun(saveList_);
}

SceneParam* BarDownloads::FindDownloadingScene(const SceneCamera* camera)
{
    if (camera == nullptr)
        return nullptr;
    SceneParam* waiting = nullptr;
    for (int i = 0; i < saveList_.GetSceneCount(); ++i) {
        SceneParam* scene = saveList_.GetScene(i);
        if (scene->m_pDoc != camera || scene->m_bCheck == 0)
            continue;
        if (scene->m_iDlState == kDlSaving)
            return scene;
        if (waiting == nullptr && scene->m_iDlState == kDlUnsaved)
            waiting = scene;
    }
    return waiting;
}

int32_t BarDownloads::FindSceneIndex(const SceneCamera* camera, int32_t segment) const
{
    int32_t found = -1;
    for (int i = 0; i < saveList_.GetSceneCount(); ++i) {
        const SceneParam* scene = saveList_.GetScene(i);
        if (scene->m_pDoc == camera && scene->m_iSegNo == segment)
            found = i;
    }
    return found;
}

SceneParam* BarDownloads::FindLastScene(int32_t node, int32_t segment, bool (*familyTest)(SceneCamera&))
{
    // The last match wins, as the list is walked to its end.
    SceneParam* found = nullptr;
    for (int i = 0; i < saveList_.GetSceneCount(); ++i) {
        SceneParam* scene = saveList_.GetScene(i);
        SceneCamera* camera = scene->m_pDoc;
        if (camera != nullptr && camera->GetNodeNumber() == node && scene->m_iSegNo == segment && familyTest(*camera))
            found = scene;
    }
    return found;
}

int32_t BarDownloads::UncheckFirstSceneOf(const SceneCamera* camera)
{
    for (int i = 0; i < saveList_.GetSceneCount(); ++i) {
        SceneParam* scene = saveList_.GetScene(i);
        if (scene->m_pDoc == camera) {
            scene->SetCheck(0);
            return 1;
        }
    }
    return 0;
}
