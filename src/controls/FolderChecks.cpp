#include "controls/FolderChecks.h"

#include "foundation/PathHelpers.h"
#include "foundation/SplitPath.h"

#include <sys/stat.h>

namespace {

bool HoldsAny(const std::string& text, const char* characters)
{
    return text.find_first_of(characters) != std::string::npos;
}

} // namespace

bool IsValidFolder(const std::string& path)
{
    if (path.empty() || HoldsAny(path, "?*<>|\""))
        return false;
    return IsExistingFolder(path.back() == '/' ? path : path + "/");
}

bool IsValidFolderPath(const std::string& path)
{
    // The root stands where a drive's root stood, which the length rule
    // below let pass.
    if (!path.empty() && TrimTrailingBackslashes(path).empty())
        return true;
    if (path.size() <= 2)
        return false;
    std::string drive;
    std::string folder;
    std::string name;
    std::string extension;
    SplitPath(path, drive, folder, name, extension);
    if (HoldsAny(folder, "?*:<>|\"") || HoldsAny(name, "?*:<>\\/|.\""))
        return false;
    const std::string trimmed = TrimTrailingBackslashes(path);
    struct stat info {};
    return ::stat(trimmed.c_str(), &info) == 0;
}

std::string GetDriveFolder(const std::string& path)
{
    std::string drive;
    std::string folder;
    std::string name;
    std::string extension;
    SplitPath(path, drive, folder, name, extension);
    return drive + folder;
}

std::string FolderOfChosenFile(const std::string& path) { return GetPathFolder(path); }
