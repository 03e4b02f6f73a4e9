#include "camera/bar/AutoDownloadSetup.h"

#include "camera/bar/CSarnBar.h"

bool SetUpAutoDownload(CSarnBar& bar, const std::string& folder, bool settingsStep)
{
    ContDownloadParam list(std::string(), 1);
    list.CopyScenesWithDocument(bar.Downloads().Scenes());
    bar.GetSaveBaseName() = list.SetFolderAndNames(folder, bar.GetSaveBaseName(), bar.GetSaveExtension(), true);
    if (!settingsStep || list.GetSceneCount() == 0 || bar.PrepareDownload(list, 1) == 0)
        return false;
    bar.AssignSceneList(list.m_vecScene);
    bar.Downloads().SetAutoArmed(true);
    return true;
}
