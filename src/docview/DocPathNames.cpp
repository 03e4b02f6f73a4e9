#include "docview/DocPathNames.h"

#include "foundation/SplitPath.h"

namespace {

struct PathParts {
    std::string drive;
    std::string folder;
    std::string name;
    std::string extension;
};

PathParts PartsOf(const std::string& path)
{
    PathParts p;
    SplitPath(path, p.drive, p.folder, p.name, p.extension);
    return p;
}

} // namespace

std::string ReplaceFileExtension(const std::string& path, const std::string& extension)
{
    const PathParts p = PartsOf(path);
    return p.drive + p.folder + p.name + "." + extension;
}

namespace {

std::string WithAllBeforeLastDot(const std::string& name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return name + "_all";
    return name.substr(0, dot) + "_all" + name.substr(dot);
}

} // namespace

void BuildOutputFileName(bool replace, const std::string& path, const std::string& extension,
                         std::vector<std::string>& list)
{
    const std::string base = replace ? ReplaceFileExtension(path, extension) : path + "." + extension;
    list.push_back(base);
    list.push_back(WithAllBeforeLastDot(base));
    std::string cut;
    if (CutNameAtUnderscore(base, cut)) {
        list.push_back(cut);
        list.push_back(WithAllBeforeLastDot(cut));
    }
}

void GetPathFolderNoSlash(const std::string& path, std::string& out)
{
    const PathParts p = PartsOf(path);
    std::string folder = p.folder;
    if (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    out = p.drive + folder;
}

bool CutNameAtUnderscore(const std::string& path, std::string& out)
{
    const PathParts p = PartsOf(path);
    const size_t underscore = p.name.find('_');
    if (underscore == std::string::npos || underscore == 0)
        return false;
    out = p.drive + p.folder + p.name.substr(0, underscore) + p.extension;
    return true;
}

bool GetPathExtension(const std::string& path, std::string& out)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return false;
    out = path.substr(dot + 1);
    return true;
}

bool GetNamePrefix(const std::string& name, std::string& out)
{
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos || underscore == 0)
        return false;
    out = name.substr(0, underscore);
    return true;
}

std::string NameWithoutTrailingNumber(const std::string& name)
{
    size_t end = name.size();
    while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9')
        --end;
    if (end < name.size() && end > 0 && (name[end - 1] == '+' || name[end - 1] == '-'))
        --end;
    return name.substr(0, end);
}
