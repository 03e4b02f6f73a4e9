#include "camera/download/ContDownloadParam.h"

#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

ContDownloadParam::ContDownloadParam(const std::string& base, int32_t option)
    : m_strBase(base)
    , m_iOption(option)
{
}

ContDownloadParam::ContDownloadParam(const ContDownloadParam& other)
    : m_dRangeStart(other.m_dRangeStart)
    , m_dRangeEnd(other.m_dRangeEnd)
    , m_strBase(other.m_strBase)
    , m_iOption(other.m_iOption)
    , m_strFolder(other.m_strFolder)
    , m_bRangeSet(other.m_bRangeSet)
    , m_vecScene(other.m_vecScene)
    , m_bSaving(other.m_bSaving)
    , m_iMode(other.m_iMode)
{
}

ContDownloadParam& ContDownloadParam::operator=(const ContDownloadParam& other)
{
    if (this == &other)
        return *this;
    m_dRangeStart = other.m_dRangeStart;
    m_dRangeEnd = other.m_dRangeEnd;
    m_strBase = other.m_strBase;
    m_iOption = other.m_iOption;
    m_vecScene = other.m_vecScene;
    m_strFolder = other.m_strFolder;
    m_bSaving = other.m_bSaving;
    m_iMode = other.m_iMode;
    return *this;
}

ContDownloadParam::~ContDownloadParam()
{
    Clear();
}

void ContDownloadParam::Clear()
{
    SetSaving(0);
    m_vecScene.clear();
}

void ContDownloadParam::SetSaving(int32_t saving)
{
    win::OutputDebugString(win::FormatString("SetSaving(%d)", saving));
    m_bSaving = saving;
}

void ContDownloadParam::CopyScenesWithDocument(const SceneList& other)
{
    m_vecScene.clear();
    for (const SceneParam& scene : other) {
        if (scene.m_pDoc)
            m_vecScene.push_back(scene);
    }
}

int ContDownloadParam::CountChecked() const
{
    int count = 0;
    for (const SceneParam& scene : m_vecScene)
        count += scene.m_bCheck ? 1 : 0;
    return count;
}

int ContDownloadParam::CountInDlState(int32_t state) const
{
    int count = 0;
    for (const SceneParam& scene : m_vecScene)
        count += scene.m_iDlState == state ? 1 : 0;
    return count;
}

int32_t ContDownloadParam::GetGroupOfDoc(SceneCamera* camera) const
{
    if (!camera)
        return -1;
    for (const SceneParam& scene : m_vecScene) {
        if (scene.m_pDoc == camera)
            return scene.m_iGroup;
    }
    return -1;
}

SceneParam* ContDownloadParam::FindSceneOfDoc(SceneCamera* camera)
{
    for (SceneParam& scene : m_vecScene) {
        if (scene.m_pDoc == camera && camera && scene.m_iSegNo == camera->GetSceneSegment())
            return &scene;
    }
    return nullptr;
}

const SceneParam* ContDownloadParam::FindSceneOfDoc(SceneCamera* camera) const
{
    return const_cast<ContDownloadParam*>(this)->FindSceneOfDoc(camera);
}

int ContDownloadParam::GetSceneNumber(SceneCamera* camera, int32_t segment) const
{
    for (size_t i = 0; i < m_vecScene.size(); ++i) {
        if (m_vecScene[i].m_pDoc == camera && m_vecScene[i].m_iSegNo == segment)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

bool ContDownloadParam::HasCheckedSceneOfDoc(SceneCamera* camera) const
{
    for (const SceneParam& scene : m_vecScene) {
        if (scene.m_pDoc == camera && scene.m_bCheck)
            return true;
    }
    return false;
}

bool ContDownloadParam::IsNoSceneSaving() const
{
    return CountInDlState(kDlSaving) == 0;
}

bool ContDownloadParam::KeepSceneOfDocument(SceneCamera* camera)
{
    if (!camera)
        return false;
    const int32_t segment = camera->GetCurrentSegment();
    const SceneParam* kept = nullptr;
    for (const SceneParam& scene : m_vecScene) {
        if (scene.m_pDoc == camera && scene.m_iSegNo == segment)
            kept = &scene;
    }
    if (!kept)
        return false;
    SceneParam only = *kept;
    only.m_iGroup = 1;
    m_vecScene.assign(1, only);
    return true;
}
