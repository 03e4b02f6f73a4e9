#include "foundation/PathHelpers.h"

#include "foundation/IniFile.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

bool IsExistingFile(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec) && !fs::is_directory(path, ec);
}

bool IsExistingFolder(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool IsFileLocked(const std::string& path)
{
    if (IsExistingFolder(path))
        return true;
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd); // also drops the lock
    return locked;
}

std::string GetPathRoot(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            if (start < path.size())
                parts.push_back(path.substr(start));
            break;
        }
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    if (parts.empty())
        return path.empty() ? std::string() : "/";
    if (parts.size() == 1)
        return parts[0].empty() ? "/" : parts[0];
    if (parts[1].empty() && parts[0].empty()) {
        // "//server/share/...": the share is the root.
        std::string root = "//";
        for (size_t i = 2; i < parts.size() && i < 4; ++i)
            root += parts[i] + "/";
        return root;
    }
    return parts[0] + "/";
}

std::string GetPathFileName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string GetPathTitle(const std::string& path)
{
    const std::string name = GetPathFileName(path);
    return name.substr(0, name.find('.'));
}

std::string GetPathFolder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FindPathExtension(const std::string& path)
{
    const std::string name = GetPathFileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string TrimTrailingBackslashes(const std::string& path)
{
    const size_t last = path.find_last_not_of('/');
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string CombinePath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return TrimTrailingBackslashes(folder) + "/" + name;
}

bool IniHasSection(const std::string& iniPath, const std::string& section)
{
    if (!IsExistingFile(iniPath))
        return false;
    const std::vector<std::string> names = RIniFile(iniPath).GetSectionNames();
    return std::find(names.begin(), names.end(), section) != names.end();
}
