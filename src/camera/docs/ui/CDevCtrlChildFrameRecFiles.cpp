// The choice of the recording-parameter files the camera frames save a
// camera's settings to.

#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include "controls/FileDialogRules.h"
#include "controls/ui/FileDlg2.h"
#include "platform/app/MessageBox.h"

#include <filesystem>

namespace {

constexpr const char* kRecFilter = "Recording Parameter File (*.rec)|*.rec||";
constexpr uint32_t kRecDialogFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

} // namespace

std::string CDevCtrlChildFrame::AskRecSavePath()
{
    CFileDlg2 dialog(false, "rec", "*.rec", kRecDialogFlags, kRecFilter, this);
    if (!Services().recFolder->empty())
        dialog.SetInitialFolder(*Services().recFolder);
    if (dialog.DoModal() != ui::IDOK || dialog.GetPaths().empty())
        return {};
    return dialog.GetPaths().front();
}

void CDevCtrlChildFrame::RememberRecFolder(const std::string& path)
{
    *Services().recFolder = std::filesystem::path(path).parent_path().string();
}
