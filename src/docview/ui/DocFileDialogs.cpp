#include "docview/ui/DocFileDialogs.h"

#include "controls/FolderChecks.h"
#include "controls/ui/FileDlg2.h"
#include "docview/BNLightDoc.h"
#include "docview/SnapshotExport.h"
#include "foundation/PathHelpers.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"

bool AskOpenFiles(const std::string& title, const std::string& filter, int filterIndex, std::string& folder,
                  std::vector<std::string>& paths, QWidget* parent)
{
    CFileDlg2 dialog(true, "", "", OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                     filter, parent ? parent->window() : nullptr);
    if (!title.empty())
        dialog.setWindowTitle(QString::fromStdString(title));
    dialog.SetFilterIndex(filterIndex);
    dialog.SetInitialFolder(folder);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    for (const std::string& path : dialog.GetPaths()) {
        paths.push_back(path);
        folder = GetPathFolder(path);
    }
    return true;
}

bool RunSnapshotDialog(CBNLightDoc& doc, QWidget* parent)
{
    const std::string folder = CBNLightDoc::AppSettings().GetSnapshotFolder();
    const std::string name = SnapshotInitialName(folder, IsValidFolder(folder), doc.GetDisplayName());
    // A name typed without extension takes the selected kind's.
    CFileDlg2Ex dialog(false, "", name, OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                       win::LoadStringText(kSnapshotFilterText), parent);
    if (!name.empty())
        dialog.setDirectory(QString::fromStdString(folder));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return doc.SaveSnapshot(dialog.GetPath());
}
