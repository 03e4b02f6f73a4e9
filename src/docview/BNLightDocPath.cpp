// The document's file path in parts, and the names derived from it.

#include "docview/BNLightDoc.h"

#include "docview/DocPathNames.h"
#include "foundation/SplitPath.h"

bool CBNLightDoc::SetPathParts(const std::string& path, bool dropNumber)
{
    filePath = path;
    SplitPath(path, drive, folder, fileTitle, dotExtension);
    if (fileTitle.empty())
        return false;
    displayName = dropNumber ? NameWithoutTrailingNumber(fileTitle) : fileTitle;
    const size_t firstNonDot = dotExtension.find_first_not_of('.');
    extension = firstNonDot == std::string::npos ? std::string() : dotExtension.substr(firstNonDot);
    return true;
}

void CBNLightDoc::GetRelatedFileNames(const std::string& ext, std::vector<std::string>& list) const
{
    BuildOutputFileName(true, filePath, ext, list);
}
