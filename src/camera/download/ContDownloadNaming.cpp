#include "camera/download/ContDownloadParam.h"

#include "camera/download/SceneNaming.h"
#include "foundation/PathHelpers.h"

#include <algorithm>

void ContDownloadParam::SetNamePrefixAll(const std::string& prefix)
{
    for (SceneParam& scene : m_vecScene)
        scene.SetNamePrefix(prefix);
}

std::string ContDownloadParam::MakePathInBase(const std::string& name) const
{
    return CombinePath(m_strBase, name);
}

void ContDownloadParam::ApplyBaseFolder()
{
    for (SceneParam& scene : m_vecScene)
        scene.SetOutputBase(MakePathInBase(scene.GetOutputName()).c_str());
}

std::string ContDownloadParam::GetFirstCheckedOutputPath() const
{
    for (const SceneParam& scene : m_vecScene) {
        if (scene.m_bCheck)
            return scene.m_strOutFolder;
    }
    return {};
}

int32_t ContDownloadParam::NextFreeNumberAll(int32_t type, const std::string& prefix, bool force,
                                             bool allTypes) const
{
    if (CountChecked() == 0)
        return -1;
    std::vector<int32_t> types{type};
    if (allTypes)
        types = {5, 1, 4, 2, 3};
    int32_t number = 0;
    for (const SceneParam& scene : m_vecScene) {
        for (int32_t t : types)
            number = std::max(number, scene.NextFreeNumber(t, prefix, force));
    }
    return number;
}

bool ContDownloadParam::ApplyOutputNames(int32_t numberingType, int32_t type, const std::string& prefix,
                                         bool keepStem, bool regenerate, std::string& error)
{
    const int32_t number = NextFreeNumberAll(numberingType, prefix, numberingType == 0, true);
    for (SceneParam& scene : m_vecScene) {
        if (!scene.ApplyOutputName(type, prefix, number, !keepStem, regenerate, error))
            return false;
    }
    return true;
}

bool ContDownloadParam::ApplyOutputNamesOwnType(const std::string& prefix, bool regenerate, std::string& error)
{
    const int32_t number = NextFreeNumberAll(-1, prefix, true, true);
    for (SceneParam& scene : m_vecScene) {
        if (!scene.ApplyOutputName(scene.m_ConvType.type, prefix, number, true, regenerate, error))
            return false;
    }
    return true;
}

void ContDownloadParam::StoreFolderName()
{
    m_strFolder = GetPathFileName(TrimTrailingBackslashes(m_strBase));
}

bool ContDownloadParam::SetBaseAndApplyNames(const std::string& base, const std::string& name,
                                             const std::string& extension, bool keepStem, bool regenerate,
                                             std::string& error)
{
    m_strBase = base;
    const std::string numbered = MakeOutputPath(GetFirstCheckedOutputPath(), name, extension);
    const bool applied = ApplyOutputNames(5, 5, numbered, keepStem, regenerate, error);
    StoreFolderName();
    return applied;
}

std::string ContDownloadParam::SetFolderAndNames(const std::string& folder, const std::string& name,
                                                 const std::string& extension, bool keepStem)
{
    m_strBase = folder;
    const std::string numbered = MakeOutputPath(folder, name, extension);
    for (SceneParam& scene : m_vecScene)
        scene.SetFolderAndResolveName(m_strBase, numbered, keepStem);
    StoreFolderName();
    return numbered;
}
