#include "camera/download/ScenePaths.h"

#include "camera/download/SceneNaming.h"
#include "camera/download/SceneParam.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

namespace {

// The folder part of a path, with its trailing "/"; empty for a bare name.
std::string FolderPartOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string RestAfterPrefix(const std::string& name)
{
    const size_t underscore = name.find('_');
    return underscore == std::string::npos ? name : name.substr(underscore + 1);
}

} // namespace

std::string AddTrailingSeparator(const std::string& folder)
{
    if (!folder.empty() && folder.back() == '/')
        return folder;
    return folder + "/";
}

std::string DriveRootPath(const std::string& path)
{
    if (path.size() != 2 || path[1] != ':')
        return path;
    const char c = path[0];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return letter ? path + "\\" : path;
}

void SceneParam::SetOutputPath(const std::string& folder)
{
    m_strOutFolder = folder;
    // The root keeps its "/": without it the folder would become the
    // current one.
    if (m_strOutFolder.size() > 1 && m_strOutFolder.back() == '/')
        m_strOutFolder.pop_back();
    const size_t slash = m_strOutFolder.rfind('/');
    m_strFolderName = slash == std::string::npos || m_strOutFolder == "/" ? m_strOutFolder
                                                                          : m_strOutFolder.substr(slash + 1);
}

int SceneParam::SetNamePrefix(const std::string& prefix)
{
    const std::string rest = RestAfterPrefix(m_strOutName);
    m_strOutName = prefix.empty() ? rest : prefix + "_" + rest;
    m_strOutBase = FolderPartOf(m_strOutBase) + m_strOutName;
    return 1;
}

int SceneParam::RemoveNamePrefix(const std::string& prefix)
{
    const std::string head = prefix + "_";
    if (m_strOutName.compare(0, head.size(), head) == 0) {
        m_strOutName.erase(0, head.size());
        m_strOutBase = FolderPartOf(m_strOutBase) + m_strOutName;
    }
    return 1;
}

std::string SceneParam::GetPrefixedStem(const std::string& prefix) const
{
    const size_t dot = m_strOutName.rfind('.');
    std::string stem = dot == std::string::npos ? m_strOutName : m_strOutName.substr(0, dot);
    stem = NormalizeOutputName(stem);
    return prefix.empty() ? stem : prefix + "_" + stem;
}

std::string GetPrefixedStem(const SceneParam& scene, const std::string& prefix)
{
    const std::string& name = scene.GetOutputName();
    const std::string stem = name.find('.') == std::string::npos ? name : NormalizeOutputName(name);
    return prefix.empty() ? stem : prefix + "_" + stem;
}

std::string SplitNamePrefix(const std::string& name, const std::string& newPrefix, std::string& oldPrefix)
{
    const size_t underscore = name.find('_');
    oldPrefix = underscore == std::string::npos ? std::string() : name.substr(0, underscore);
    const std::string rest = RestAfterPrefix(name);
    return newPrefix.empty() ? rest : newPrefix + "_" + rest;
}

void AppendTypeExtension(int32_t type, std::string& text)
{
    if (type == 1 || type == 11)
        text += ".avi";
    else if (type == 5)
        text += ".tvr";
}

int32_t IsSequenceType(int32_t type)
{
    return (type == 1 || type == 5 || type == 11) ? 0 : 1;
}

bool ReplaceFileExtension(const std::string& path, const std::string& extension, std::string& out)
{
    const std::string folder = FolderPartOf(path);
    std::string name = path.substr(folder.size());
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    out += folder + name + "." + extension;
    return true;
}

void MakeFilePath(std::string& out, const std::string& folder, const std::string& name,
                  const std::string& extension)
{
    out = folder + "/" + name + "." + extension;
}

void AppendSizeListText(unsigned stringId, const OutputSizeMap& sizes, std::string& out)
{
    out += "\n" + win::LoadStringText(stringId) + "\n";
    for (const auto& [path, bytes] : sizes)
        out += win::FormatString("\t%s\t%.3lf GB\n", path.c_str(), static_cast<double>(bytes) / 1000000000.0);
}
