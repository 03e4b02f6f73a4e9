#include "camera/docs/ui/CameraParamFiles.h"

#include "controls/FileDialogRules.h"
#include "controls/FolderChecks.h"
#include "controls/ui/FileDlg2.h"
#include "foundation/SplitPath.h"
#include "platform/app/MessageBox.h"

#include <QDir>

#include <filesystem>

namespace {

constexpr uint32_t kOpenFlags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

// The chosen path; empty when cancelled. A dialog without a folder to start
// in would refuse to open, so a missing one starts in the user's own.
std::string ChoosePath(const char* ext, const std::string& lastPath, const char* filter,
                       const std::string& startFolder, QWidget* owner)
{
    const std::string offered =
        lastPath.empty() ? std::string("*.") + ext : std::filesystem::path(lastPath).filename().string();
    CFileDlg2 dialog(true, ext, offered, kOpenFlags, filter, owner);
    dialog.SetInitialFolder(IsValidFolder(startFolder) ? startFolder : QDir::homePath().toStdString());
    if (dialog.DoModal() != ui::IDOK || dialog.GetPaths().empty())
        return {};
    return dialog.GetPaths().front();
}

} // namespace

std::string ChooseParamFile(const std::string& lastPath, const std::string& startFolder, QWidget* owner)
{
    return ChoosePath("prm", lastPath, "Camera Parameter File (*.prm)|*.prm||", startFolder, owner);
}

std::string ChooseRecParamFile(const std::string& lastPath, const std::string& startFolder, QWidget* owner)
{
    return ChoosePath("rec", lastPath, "Recording Parameter File (*.rec)|*.rec||", startFolder, owner);
}

std::string ChosenFileFolder(const std::string& path)
{
    std::string drive, folder, name, ext;
    SplitPath(path, drive, folder, name, ext);
    return drive + folder;
}

bool FrameParamFiles::OpenParamFile()
{
    const std::string path = ChooseParamFile(paramFile_.GetPath(), *paramFolder_, nullptr);
    return !path.empty() && paramFile_.Load(path);
}

bool FrameParamFiles::OpenRecParamFileCmd()
{
    const std::string path = ChooseRecParamFile(recParam_.Path(), *recFolder_, nullptr);
    if (path.empty() || !recParam_.Read(path))
        return false;
    *recFolder_ = ChosenFileFolder(path);
    return true;
}
