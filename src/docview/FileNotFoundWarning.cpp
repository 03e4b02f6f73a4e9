#include "docview/FileNotFoundWarning.h"

#include "docview/BNLightDoc.h"
#include "strings/StringIds.h"

void WarnFileNotFound(const std::string& path)
{
    CBNLightDoc::ShowOpenError(IDS_FILE_NOT_FOUND, path);
}
