#include "controls/ui/FolderDialogs.h"

#include "controls/FileDialogRules.h"
#include "controls/FolderChecks.h"
#include "foundation/PathHelpers.h"
#include "platform/ui/StringText.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include "platform/app/MessageBox.h"
#include "platform/ui/OkCancelLayout.h"

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

std::string g_newFolderCaption = "New Folder";

} // namespace

CNewCreateDirDlg::CNewCreateDirDlg(QWidget* parent)
    : QDialog(parent), current_(new QLabel(this)), name_(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("New Folder"));
    current_->setObjectName(QStringLiteral("231"));
    name_->setObjectName(QStringLiteral("232"));
    auto* controls = new QFormLayout;
    controls->addRow(QStringLiteral("Current Folder"), current_);
    controls->addRow(QStringLiteral("Name"), name_);
    const ui::OkCancelButtons buttons =
        ui::LayOutWithOkCancel(this, controls, QStringLiteral("OK"), ui::StringText(uitext::Cancel));
    buttons.ok->setDefault(true);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CNewCreateDirDlg::DoModal()
{
    current_->setText(QString::fromStdString(m_strCurrent));
    name_->setText(QString::fromStdString(m_strName));
    const int result = exec();
    if (result == QDialog::Accepted)
        m_strName = name_->text().toStdString();
    return result;
}

CSHBFolder::CSHBFolder() { g_newFolderCaption = "New Folder"; }

CSHBFolder::CSHBFolder(const std::string& startFolder) : m_strFolder(startFolder)
{
    g_newFolderCaption = "New Folder";
}

void CSHBFolder::SetNewFolderCaption(const char* caption) { g_newFolderCaption = caption ? caption : ""; }

std::string BrowseStartFolder(const std::string& folder)
{
    if (folder.size() > 1 && folder.back() == '/')
        return folder.substr(0, folder.size() - 1);
    return folder;
}

bool CSHBFolder::Browse(const std::string& title, std::string& result, QWidget* owner)
{
    result.clear();
    QFileDialog dialog(owner, QString::fromStdString(title), QString::fromStdString(BrowseStartFolder(m_strFolder)));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Without the button the box offers no way to make or change folders.
    dialog.setOption(QFileDialog::ReadOnly, !m_bNewFolderButton);
    std::string created;
    if (auto* button = dialog.findChild<QToolButton*>("newFolderButton")) {
        button->setToolTip(QString::fromStdString(g_newFolderCaption));
        if (m_bNewFolderButton) {
            // The name is asked for here, and the box ends with the new
            // folder chosen, instead of the box's own naming in its list.
            QObject::disconnect(button, &QToolButton::clicked, nullptr, nullptr);
            QObject::connect(button, &QToolButton::clicked, &dialog, [&dialog, &created] {
                CNewCreateDirDlg ask(&dialog);
                ask.m_strCurrent = dialog.directory().absolutePath().toStdString();
                if (ask.DoModal() != QDialog::Accepted || ask.m_strName.empty())
                    return;
                const std::string folder = CombinePath(ask.m_strCurrent, ask.m_strName);
                if (!QDir().mkdir(QString::fromStdString(folder))) {
                    ui::MessageBox("Could not Create the directory", ui::MB_OK | ui::MB_ICONINFORMATION, "Error");
                    return;
                }
                created = folder;
                dialog.QDialog::done(QDialog::Accepted);
            });
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    std::string chosen = created;
    if (chosen.empty() && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().front().toStdString();
    if (chosen.empty())
        return false;
    m_strFolder = chosen;
    result = chosen;
    return true;
}

CFolderDialog::CFolderDialog(bool openFile, const std::string& defaultExt, const std::string& fileName,
                             uint32_t flags, const std::string& filter, QWidget* parent)
    : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(openFile ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
    if (!(flags & OFN_OVERWRITEPROMPT))
        setOption(QFileDialog::DontConfirmOverwrite);
    if (!filter.empty())
        setNameFilters(QStringList{QString::fromStdString(QtNameFilters(SplitFileFilter(filter)).front())});
    if (!defaultExt.empty())
        setDefaultSuffix(QString::fromStdString(defaultExt));
    if (!fileName.empty())
        selectFile(QString::fromStdString(fileName));
    if (parent) {
        // No file types in a folder chooser; the name label names a folder.
        if (auto* types = findChild<QWidget*>("fileTypeCombo"))
            types->hide();
        if (auto* typesLabel = findChild<QWidget*>("fileTypeLabel"))
            typesLabel->hide();
        setLabelText(QFileDialog::FileName, QString::fromStdString(win::LoadStringText(IDS_FOLDER_LABEL)));
    }
}

bool ShowOpenFolderDialog(uint32_t titleId, std::string& path, int nMode, QWidget* owner)
{
    return ShowOpenFolderDialog(titleId ? win::LoadStringText(titleId) : std::string(), path, nMode, owner);
}

bool ShowOpenFolderDialog(const std::string& title, std::string& path, int nMode, QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A folder being chosen opens inside the folder the caller names, not
    // in its parent.
    const std::string folder = GetPathFolder(path);
    if (nMode == 0 && !path.empty() && IsExistingFolder(path)) {
        dialog.setDirectory(QString::fromStdString(path));
    } else if (!folder.empty() && IsExistingFolder(folder)) {
        dialog.setDirectory(QString::fromStdString(folder));
        dialog.selectFile(QString::fromStdString(GetPathFileName(path)));
    }
    if (nMode == 0) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        const std::vector<std::string> filter = QtNameFilters({{"all files", OpenableKindsPattern()}});
        dialog.setNameFilters(QStringList{QString::fromStdString(filter.front())});
        dialog.setLabelText(QFileDialog::Accept, ui::StringText(uitext::OpenFolder));
    }
    if (!title.empty())
        dialog.setWindowTitle(QString::fromStdString(title));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const std::string chosen = dialog.selectedFiles().front().toStdString();
    if (chosen.empty())
        return false; // nothing came back: the caller's text stays
    path = nMode == 0 ? chosen : FolderOfChosenFile(chosen);
    return true;
}
