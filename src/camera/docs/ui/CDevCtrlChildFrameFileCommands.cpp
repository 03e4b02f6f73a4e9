// The camera frame's File commands: a camera-parameter file loaded into the
// camera (the application's choice) or saved from it, and the start of the
// one-shot control.

#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camparam/SarnParamFile.h"
#include "controls/FileDialogRules.h"
#include "controls/FolderChecks.h"
#include "controls/ui/FileDlg2.h"
#include "docview/CameraMenuCommandIds.h"
#include "foundation/PathHelpers.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QDir>

namespace {

constexpr const char* kParamFilter = "Camera Parameter File (*.prm)|*.prm||";
constexpr uint32_t kParamDialogFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;

} // namespace

void CDevCtrlChildFrame::StartInFolder(CFileDlg2& dialog, const std::string& folder)
{
    dialog.SetInitialFolder(IsValidFolder(folder) ? folder : QDir::homePath().toStdString());
}

void CDevCtrlChildFrame::MapFileCommands()
{
    ui::CommandTarget& t = cameraCommands_;
    t.MapCommand(kCmdLoadParamFile, [this] { OnFileLoadRecSetting(); });
    t.MapCommand(kCmdSaveParamFile, [this] { OnFileSaveRecSetting(); });
    t.MapCommand(kCmdOneShotStart, [this] { OnStartOneShot(); });
}

void CDevCtrlChildFrame::OnFileLoadRecSetting()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    LockControl(true, nullptr, true);
    const bool loaded = services_.paramFiles->OpenParamFile();
    if (!loaded || !doc->IsConnected() || !(doc->IsReady() || doc->IsView())) {
        LockControl(false, nullptr, true);
        return;
    }
    MainFrame().ShowMessage(win::FormatString(win::LoadStringText(IDS_SETTING_PARAMETERS_TO).c_str(),
                                              doc->GetCameraDisplayName().c_str()));
    // The document takes the file's record of its camera and tells the user
    // what the camera refused.
    doc->ApplyParamFileRecord(services_.paramFiles->ParamFilePath());
    RefreshAll();
    LockControl(false, nullptr, true);
    MainFrame().CloseMessage();
}

void CDevCtrlChildFrame::OnFileSaveRecSetting()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    LockControl(true, nullptr, true);
    CFileDlg2 dialog(false, "prm", "*.prm", kParamDialogFlags, kParamFilter, this);
    StartInFolder(dialog, *services_.paramFolder);
    if (dialog.DoModal() == ui::IDOK && !dialog.GetPaths().empty()) {
        const std::string path = dialog.GetPaths().front();
        CSarnParam record;
        doc->GetParamFileRecord(record);
        CSarnParamFile file;
        file.push_back(record);
        if (file.Save(path))
            *services_.paramFolder = GetPathFolder(path);
        else
            ui::MessageBox(
                win::FormatString(win::LoadStringText(camera::IDS_PARAM_FILE_NOT_WRITTEN).c_str(), path.c_str()),
                ui::MB_OK | ui::MB_ICONERROR);
    }
    LockControl(false, nullptr, true);
}

void CDevCtrlChildFrame::OnStartOneShot()
{
    if (IsValidFolder(services_.oneShotFolder)) {
        Bar().StartOneShotControl();
        return;
    }
    ui::MessageBox(
        win::FormatString(win::LoadStringText(IDS_OPTION_FOLDER_MISSING).c_str(), services_.oneShotFolder.c_str()),
        ui::MB_OK | ui::MB_ICONWARNING, "");
}
