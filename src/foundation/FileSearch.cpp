#include "foundation/FileSearch.h"

#include "foundation/PathHelpers.h"
#include "platform/win/FindFile.h"

namespace {

int EnumEntries(const std::string& pattern, bool folders, std::vector<std::string>& names)
{
    const std::vector<win::FoundFile> found = win::FindFiles(pattern);
    if (found.empty())
        return -1;
    int count = 0;
    for (const win::FoundFile& f : found) {
        if (f.isDirectory != folders || (!folders && f.isHidden))
            continue;
        names.push_back(f.name);
        ++count;
    }
    return count;
}

int FindInFolder(const std::string& folder, const std::string& pattern, bool folders,
                 std::vector<std::string>& paths)
{
    if (!IsExistingFolder(folder))
        return 0;
    int count = 0;
    for (const win::FoundFile& f : win::FindFiles(CombinePath(folder, pattern))) {
        if (f.isDirectory != folders)
            continue;
        paths.push_back(CombinePath(folder, f.name));
        ++count;
    }
    return count;
}

} // namespace

int EnumFiles(const std::string& pattern, std::vector<std::string>& names)
{
    return EnumEntries(pattern, false, names);
}

bool FileExists(const std::string& pattern)
{
    std::vector<std::string> names;
    return EnumFiles(pattern, names) > 0;
}

int EnumSubFolders(const std::string& pattern, std::vector<std::string>& names)
{
    return EnumEntries(pattern, true, names);
}

int FindFilesInFolder(const std::string& folder, const std::string& pattern, std::vector<std::string>& paths)
{
    return FindInFolder(folder, pattern, false, paths);
}

int FindFoldersInFolder(const std::string& folder, const std::string& pattern, std::vector<std::string>& paths)
{
    return FindInFolder(folder, pattern, true, paths);
}
