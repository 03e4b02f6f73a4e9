#include "camera/download/ContDownloadParam.h"

#include <algorithm>

namespace {

using FamilyTest = bool (*)(SceneCamera&);

bool IsL(SceneCamera& c) { return c.IsLModel(); }
bool IsKt(SceneCamera& c) { return c.IsKtModel(); }
bool IsBz5(SceneCamera& c) { return c.IsBz5Model(); }
bool IsPlainBz(SceneCamera& c) { return c.IsBzModel() && !c.IsBz5Model(); }
bool IsPz(SceneCamera& c) { return c.IsPzModel(); }
bool IsJcam(SceneCamera& c) { return c.IsJcamModel(); }

// Appends the lowest checked scene of the family for every group not yet
// in the order; whether it appended any.
bool OrderFamily(const SceneList& scenes, FamilyTest family, std::vector<int>& order)
{
    bool appended = false;
    for (size_t i = 0; i < scenes.size(); ++i) {
        const SceneParam& scene = scenes[i];
        if (!scene.m_bCheck || !scene.m_pDoc || !family(*scene.m_pDoc))
            continue;
        const bool groupPlaced = std::any_of(order.begin(), order.end(), [&](int k) {
            return scenes[static_cast<size_t>(k)].m_iGroup == scene.m_iGroup;
        });
        if (groupPlaced)
            continue;
        order.push_back(static_cast<int>(i));
        appended = true;
    }
    return appended;
}

bool IsUnfinished(const SceneParam& scene)
{
    return scene.m_iDlState == kDlUnsaved || scene.m_iDlState == kDlSaving;
}

} // namespace

void ContDownloadParam::GetSortDloadOrder(std::vector<int>& order) const
{
    order.clear();
    // L cameras transfer alone: when one is ordered, no other family is.
    if (OrderFamily(m_vecScene, IsL, order))
        return;
    for (FamilyTest family : {IsKt, IsBz5, IsPlainBz, IsPz, IsJcam})
        OrderFamily(m_vecScene, family, order);
}

void ContDownloadParam::GetSortUnDloadOrder(std::vector<int>& order) const
{
    std::vector<int> all;
    GetSortDloadOrder(all);
    order.clear();
    for (int k : all) {
        if (!m_vecScene[static_cast<size_t>(k)].m_bDL)
            order.push_back(k);
    }
}

void ContDownloadParam::GetSortDloadOrder2(std::vector<int>& order) const
{
    std::vector<int> all;
    GetSortDloadOrder(all);
    order.clear();
    for (int k : all) {
        const SceneParam& scene = m_vecScene[static_cast<size_t>(k)];
        if (scene.m_bCheck && scene.m_bDL && IsUnfinished(scene))
            order.push_back(k);
    }
}

int ContDownloadParam::CollectDlGroupDocs(std::vector<SceneCamera*>& cameras) const
{
    cameras.clear();
    for (const SceneParam& scene : m_vecScene) {
        if (scene.m_bDL && IsUnfinished(scene))
            cameras.push_back(scene.m_pDoc);
    }
    return static_cast<int>(cameras.size());
}

void ContDownloadParam::MarkGroupDL(SceneCamera* camera)
{
    const int32_t group = GetGroupOfDoc(camera);
    for (SceneParam& scene : m_vecScene) {
        if (scene.m_iGroup == group)
            scene.m_bDL = 1;
    }
}

void ContDownloadParam::ClearDL()
{
    for (SceneParam& scene : m_vecScene)
        scene.m_bDL = 0;
}

int32_t ContDownloadParam::StartSaving()
{
    const int32_t checked = CountChecked();
    if (checked > 0)
        SetSaving(1);
    return checked;
}

int32_t ContDownloadParam::NextSavePrmSub(SceneParam*& next, SceneCamera* camera)
{
    next = nullptr;
    if (!m_bSaving || m_vecScene.empty())
        return 0;
    int32_t exists = 0;
    const int32_t group = GetGroupOfDoc(camera);
    for (SceneParam& scene : m_vecScene) {
        if (!scene.m_bCheck)
            continue;
        exists = 1;
        if (scene.m_iGroup != group || scene.IsSaveStarted())
            continue;
        next = &scene;
        break;
    }
    return exists;
}

int32_t ContDownloadParam::GetSavingIdx(SceneCamera* camera) const
{
    if (!m_bSaving || !camera)
        return -1;
    const int32_t group = GetGroupOfDoc(camera);
    const int32_t segment = camera->GetSceneSegment();
    const int32_t number = CameraNumberOf(camera->GetCameraNoText());
    for (size_t i = 0; i < m_vecScene.size(); ++i) {
        const SceneParam& scene = m_vecScene[i];
        if (scene.m_pDoc == camera && scene.m_iSegNo == segment && scene.m_iCamNo == number &&
            scene.m_iGroup == group)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t ContDownloadParam::GetSavingNo(SceneCamera* camera) const
{
    const int32_t index = GetSavingIdx(camera);
    return index >= 0 ? index + 1 : index;
}

int32_t ContDownloadParam::GetOtherSegmentValue(SceneCamera* camera) const
{
    if (!m_bSaving || !camera)
        return 0;
    const int32_t segment = camera->GetSceneSegment();
    int32_t value = 0;
    for (const SceneParam& scene : m_vecScene) {
        if (scene.m_pDoc == camera && scene.m_iSegNo != segment)
            value = scene.m_bOverwrite;
    }
    return value;
}
