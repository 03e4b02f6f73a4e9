#include "camera/download/ContDownloadParam.h"

#include "foundation/DebugTrace.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kSourceName = "ContDownloadOrder";
constexpr const char* kSortOrder = "ContDownloadParam::GetSortDloadOrder";

// A camera as its trace lines show it: device type, head, camera number
// and segment; empty texts without a camera.
struct CameraTexts {
    std::string devType, head, number, segment;
};

CameraTexts TextsOf(SceneCamera* camera)
{
    if (!camera)
        return {};
    return {camera->GetDevType(), camera->GetCameraHead(), camera->GetCameraNoText(),
            std::to_string(camera->GetCurrentSegment())};
}

unsigned long long Address(const void* p) { return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)); }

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
        const CameraTexts camera = TextsOf(scene.m_pDoc);
        NullTrace("%s  iCam=%d, Grp=%d, Cam[%s:%s]   %s(%d)\n", kSortOrder, static_cast<int>(i), scene.m_iGroup,
                  camera.devType.c_str(), camera.head.c_str(), kSourceName, __LINE__);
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
    NullTrace("%s() Enter   %s(%d)\n", kSortOrder, kSourceName, __LINE__);
    for (size_t i = 0; i < m_vecScene.size(); ++i) {
        const SceneParam& scene = m_vecScene[i];
        const CameraTexts camera = TextsOf(scene.m_pDoc);
        NullTrace("%s  Check=%d  iCam=%d, Grp=%d, Cam[%s:%s]   %s(%d)\n", kSortOrder, scene.m_bCheck,
                  static_cast<int>(i), scene.m_iGroup, camera.devType.c_str(), camera.head.c_str(), kSourceName,
                  __LINE__);
    }
    // L cameras transfer alone: when one is ordered, no other family is.
    if (!OrderFamily(m_vecScene, IsL, order)) {
        for (FamilyTest family : {IsKt, IsBz5, IsPlainBz, IsPz, IsJcam})
            OrderFamily(m_vecScene, family, order);
    }
    NullTrace("%s() Exit    %s(%d)\n", kSortOrder, kSourceName, __LINE__);
}

void ContDownloadParam::GetSortUnDloadOrder(std::vector<int>& order) const
{
    std::vector<int> all;
    GetSortDloadOrder(all);
    order.clear();
    const int count = static_cast<int>(m_vecScene.size());
    for (size_t position = 0; position < all.size(); ++position) {
        const int k = all[position];
        const SceneParam& scene = m_vecScene[static_cast<size_t>(k)];
        const CameraTexts camera = TextsOf(scene.m_pDoc);
        NullTrace("%s  IsDL=%d, iCam=%d/%d, Grp=%d, Cam[%s:%s]   %s(%d)\n", "ContDownloadParam::GetSortUnDloadOrder",
                  scene.m_bDL, static_cast<int>(position), count, scene.m_iGroup, camera.devType.c_str(),
                  camera.head.c_str(), kSourceName, __LINE__);
        if (!scene.m_bDL)
            order.push_back(k);
    }
}

void ContDownloadParam::GetSortDloadOrder2(std::vector<int>& order) const
{
    std::vector<int> all;
    GetSortDloadOrder(all);
    order.clear();
    const int count = static_cast<int>(m_vecScene.size());
    for (size_t position = 0; position < all.size(); ++position) {
        const int k = all[position];
        const SceneParam& scene = m_vecScene[static_cast<size_t>(k)];
        const bool selected = scene.m_bCheck && scene.m_bDL && IsUnfinished(scene);
        const CameraTexts camera = TextsOf(scene.m_pDoc);
        NullTrace("%s  IsReg=%d, IsChk=%d, IsDL=%d, DlState=%d, iCam=%d/%d, Grp=%d, Cam[%s:%s]   %s(%d)\n",
                  "ContDownloadParam::GetSortDloadOrder2", selected ? 1 : 0, scene.m_bCheck, scene.m_bDL,
                  scene.m_iDlState, static_cast<int>(position), count, scene.m_iGroup, camera.devType.c_str(),
                  camera.head.c_str(), kSourceName, __LINE__);
        if (selected)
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
    constexpr const char* kName = "ContDownloadParam::NextSavePrmSub";
    const CameraTexts texts = TextsOf(camera);
    NullTrace("%s( pSceneParam=%08llx(%08llx), pDoc=%08llx => [%s:%s:%s:%s]) Enter   %s(%d)\n", kName, Address(&next),
              Address(next), Address(camera), texts.devType.c_str(), texts.head.c_str(), texts.number.c_str(),
              texts.segment.c_str(), kSourceName, __LINE__);
    next = nullptr;
    int32_t exists = 0;
    if (m_bSaving && !m_vecScene.empty()) {
        const int32_t group = GetGroupOfDoc(camera);
        for (size_t i = 0; i < m_vecScene.size(); ++i) {
            SceneParam& scene = m_vecScene[i];
            if (!scene.m_bCheck)
                continue;
            exists = 1;
            if (scene.m_iGroup != group)
                continue;
            const bool started = scene.IsSaveStarted();
            NullTrace("%s() [1] ScenePrm==%08llx SaveStarted=%d, pDoc=%08llx => %d:[%s:%s:%s:%s]   %s(%d)\n", kName,
                      Address(&scene), started ? 1 : 0, Address(scene.m_pDoc), static_cast<int>(i),
                      texts.devType.c_str(), texts.head.c_str(), texts.number.c_str(), texts.segment.c_str(),
                      kSourceName, __LINE__);
            if (started)
                continue;
            NullTrace("%s() [2] ScenePrm==%08llx, pDoc=%08llx => %d:[%s:%s:%s:%s]   %s(%d)\n", kName, Address(&scene),
                      Address(scene.m_pDoc), static_cast<int>(i), texts.devType.c_str(), texts.head.c_str(),
                      texts.number.c_str(), texts.segment.c_str(), kSourceName, __LINE__);
            next = &scene;
            break;
        }
    }
    NullTrace("%s( pSceneParam==%08llx(%08llx), pDoc=%08llx => [%s:%s:%s:%s])=%d(BOOL bSaveItemExist) Exit   %s(%d)\n",
              kName, Address(&next), Address(next), Address(camera), texts.devType.c_str(), texts.head.c_str(),
              texts.number.c_str(), texts.segment.c_str(), exists, kSourceName, __LINE__);
    return exists;
}

namespace {

// The end tests' and the driver's question differ only in their trace line.
int32_t TracedNextSaveParam(ContDownloadParam& list, const char* name, SceneParam*& scene, SceneCamera* camera)
{
    const int32_t exists = list.NextSavePrmSub(scene, camera);
    const CameraTexts texts = TextsOf(camera);
    NullTrace("%s( pSceneParam==%08llx(%08llx), pDoc=%08llx => [%s:%s:%s:%s])=%d(BOOL bSaveItemExist)   %s(%d)\n", name,
              Address(&scene), Address(scene), Address(camera), texts.devType.c_str(), texts.head.c_str(),
              texts.number.c_str(), texts.segment.c_str(), exists, kSourceName, __LINE__);
    return exists;
}

} // namespace

int32_t ContDownloadParam::ChkNextSaveParam(SceneParam*& scene, SceneCamera* camera)
{
    return TracedNextSaveParam(*this, "ContDownloadParam::ChkNextSaveParam", scene, camera);
}

int32_t ContDownloadParam::GetNextSaveParam(SceneParam*& scene, SceneCamera* camera)
{
    return TracedNextSaveParam(*this, "ContDownloadParam::GetNextSaveParam", scene, camera);
}

int32_t ContDownloadParam::GetSavingIdx(SceneCamera* camera) const
{
    constexpr const char* kName = "ContDownloadParam::GetSavingIdx";
    NullTrace("%s( pDoc=%08llx) Enter   %s(%d)\n", kName, Address(camera), kSourceName, __LINE__);
    const int32_t index = [&]() -> int32_t {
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
    }();
    NullTrace("%s( pDoc=%08llx)=%d(idx) Exit   %s(%d)\n", kName, Address(camera), index, kSourceName, __LINE__);
    return index;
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
