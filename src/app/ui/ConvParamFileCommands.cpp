#include "app/ui/ConvParamFileCommands.h"

#include "app/Menu120CommandIds.h"
#include "app/ui/AppConvParamFile.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "controls/ui/FileDlg2.h"
#include "conversion/OutputTypes.h"
#include "foundation/SplitPath.h"
#include "options/AppSettingsStore.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"

std::string CDuVozeApp::FcvStartFolder()
{
    return convMemory_.fcvFolder.empty() ? OptionStore().DefaultImageInputFolder() : convMemory_.fcvFolder;
}

bool CDuVozeApp::SelectConvParamFile(std::string& path, bool load)
{
    CFileDlg2 dialog(true, "fcv", path.empty() ? std::string("*.fcv") : path, OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                     "Conversion Parameter File (*.fcv)|*.fcv||", GetMainFrame());
    std::string drive, folder, name, ext;
    SplitPath(path, drive, folder, name, ext);
    dialog.SetInitialFolder(folder.empty() ? FcvStartFolder() : drive + folder);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    const std::vector<std::string> chosen = dialog.GetPaths();
    if (chosen.empty())
        return false;
    path = chosen.front();
    return !load || LoadConvParamFile(path);
}

bool CDuVozeApp::LoadConvParamFile(const std::string& path)
{
    return LoadAppConvParamFile(convParam_, settings_, SpiCustom(), path);
}

void CDuVozeApp::FillConvParamFromSettings()
{
    std::string ext;
    conversion::GetOutputTypeExt(settings_.conversion.defConvType, ext);
    ::FillConvParamFromSettings(convParam_, settings_, ext);
}

void MapConvParamFileCommands(CDuVozeApp& app)
{
    app.MapCommand(kCmdSelectConvParamFile,
                   [&app] { app.SelectConvParamFile(app.Settings().option.defAutoConvFile, true); });
    app.MapCommand(kCmdConvParamFromSettings, [&app] { app.FillConvParamFromSettings(); });
    app.MapUpdate(kCmdConvParamFromSettings, [&app](ui::CommandUpdate& cmd) {
        const bool loaded = app.ConvParam().Loaded();
        cmd.Enable(loaded);
        cmd.SetCheck(loaded ? 1 : 0);
    });
}
