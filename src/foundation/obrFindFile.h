#pragma once

// The path and file-finding helpers as the operations of one object, for
// code that constructs a finder first and asks it. The finder holds nothing:
// each operation is the free function of the same name.

#include "foundation/FileSearch.h"
#include "foundation/PathHelpers.h"
#include "foundation/SplitPath.h"

#include <string>
#include <vector>

class obrFindFile {
public:
    obrFindFile() = default;
    virtual ~obrFindFile() = default;

    void SplitPath(const std::string& path, std::string& drive, std::string& folder, std::string& name,
                   std::string& extension) const
    {
        ::SplitPath(path, drive, folder, name, extension);
    }

    bool IsExistingFile(const std::string& path) const { return ::IsExistingFile(path); }
    bool IsExistingFolder(const std::string& path) const { return ::IsExistingFolder(path); }
    bool IsFileLocked(const std::string& path) const { return ::IsFileLocked(path); }
    bool IniHasSection(const std::string& iniPath, const std::string& section) const
    {
        return ::IniHasSection(iniPath, section);
    }

    std::string GetPathRoot(const std::string& path) const { return ::GetPathRoot(path); }
    std::string GetPathFileName(const std::string& path) const { return ::GetPathFileName(path); }
    std::string GetPathTitle(const std::string& path) const { return ::GetPathTitle(path); }
    std::string GetPathFolder(const std::string& path) const { return ::GetPathFolder(path); }
    std::string FindPathExtension(const std::string& path) const { return ::FindPathExtension(path); }
    std::string TrimTrailingBackslashes(const std::string& path) const { return ::TrimTrailingBackslashes(path); }
    std::string CombinePath(const std::string& folder, const std::string& name) const
    {
        return ::CombinePath(folder, name);
    }

    int EnumFiles(const std::string& pattern, std::vector<std::string>& names) const
    {
        return ::EnumFiles(pattern, names);
    }
    bool FileExists(const std::string& pattern) const { return ::FileExists(pattern); }
    int EnumSubFolders(const std::string& pattern, std::vector<std::string>& names) const
    {
        return ::EnumSubFolders(pattern, names);
    }
    int FindFilesInFolder(const std::string& folder, const std::string& pattern,
                          std::vector<std::string>& paths) const
    {
        return ::FindFilesInFolder(folder, pattern, paths);
    }
    int FindFoldersInFolder(const std::string& folder, const std::string& pattern,
                            std::vector<std::string>& paths) const
    {
        return ::FindFoldersInFolder(folder, pattern, paths);
    }
};
