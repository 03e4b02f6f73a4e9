#include "controls/ui/FileDlg2.h"

#include "controls/FolderChecks.h"
#include "controls/ui/FrameNoEdit.h"
#include "controls/ui/SpinButtons.h"
#include "foundation/FileSearch.h"
#include "foundation/PathHelpers.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStandardPaths>

namespace {

// The property a panel control's id is kept in.
constexpr const char* kIdProperty = "controlId";

constexpr const char* kImageFilter = "BMP JPEG TIF(*.bmp;*.jpg;*.tif)|*.bmp;*.jpg;*.tif||";
constexpr uint32_t kImageFlags = OFN_ENABLESIZING | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;

QStringList ToQt(const std::vector<std::string>& texts)
{
    QStringList out;
    for (const std::string& t : texts)
        out << QString::fromStdString(t);
    return out;
}

bool PathExists(const std::string& path) { return FileExists(path); }

// The common set-up: Qt's own dialog, the mode from open-or-save and flags.
void SetUp(QFileDialog& dialog, bool openFile, uint32_t flags, const std::vector<FileFilter>& filters,
           const std::string& fileName)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (openFile) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode((flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(flags & OFN_OVERWRITEPROMPT));
    }
    if (!filters.empty())
        dialog.setNameFilters(ToQt(QtNameFilters(filters)));
    if (!fileName.empty())
        dialog.selectFile(QString::fromStdString(fileName));
}

} // namespace

// ---- CFileDlg2 ------------------------------------------------------------------

CFileDlg2::CFileDlg2(bool openFile, const std::string& defaultExt, const std::string& fileName, uint32_t flags,
                     const std::string& filter, QWidget* parent)
    : QFileDialog(parent), filters_(SplitFileFilter(filter))
{
    SetUp(*this, openFile, flags | OFN_ENABLESIZING | OFN_ENABLEHOOK, filters_, fileName);
    // A default extension given by the caller is added by Qt to names typed
    // without one (CFileDlg2Ex adds the filter's own instead).
    if (!defaultExt.empty())
        setDefaultSuffix(QString::fromStdString(defaultExt));
}

int CFileDlg2::DoModal()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty())
        m_strFallbackFolder = desktop.toStdString();
    while (!IsValidFolder(initialFolder_)) {
        const std::string text = win::FormatString(win::LoadStringText(IDS_NO_SETUP_FOLDER).c_str(), initialFolder_.c_str());
        if (ui::MessageBox(text, ui::MB_RETRYCANCEL | ui::MB_ICONERROR) == ui::IDCANCEL) {
            initialFolder_ = m_strFallbackFolder;
            break;
        }
    }
    setDirectory(QString::fromStdString(initialFolder_));
    return exec() == QDialog::Accepted ? ui::IDOK : ui::IDCANCEL;
}

void CFileDlg2::TagControl(QWidget* widget, int id)
{
    widget->setProperty(kIdProperty, id);
}

QWidget* CFileDlg2::ControlById(int id) const
{
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->property(kIdProperty).toInt() == id)
            return widget;
    return nullptr;
}

CFileDlg2::RangeRow CFileDlg2::AddRangeRow(QGridLayout& grid, int row, const QString& label, int blockId, int editId,
                                           int spinId)
{
    QWidget* panel = grid.parentWidget();
    grid.addWidget(new QLabel(label, panel), row, 0);
    RangeRow range;
    range.block = Tagged(new QComboBox(panel), blockId);
    range.edit = Tagged(new CFrameNoEdit(panel), editId);
    range.spin = Tagged(new CSpinButtons(panel), spinId);
    auto* box = new QHBoxLayout;
    box->setSpacing(0);
    box->addWidget(range.edit);
    box->addWidget(range.spin);
    grid.addWidget(range.block, row, 1);
    grid.addLayout(box, row, 2);
    return range;
}

QCheckBox* CFileDlg2::AddCheckBox(const QString& text, bool checked)
{
    auto* box = new QCheckBox(text, this);
    box->setChecked(checked);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

std::vector<std::string> CFileDlg2::GetPaths() const
{
    std::vector<std::string> paths;
    for (const QString& file : selectedFiles())
        if (!file.isEmpty())
            paths.push_back(file.toStdString());
    return paths;
}

int CFileDlg2::FilterIndex() const { return static_cast<int>(nameFilters().indexOf(selectedNameFilter())) + 1; }

void CFileDlg2::SetFilterIndex(int index)
{
    if (index >= 1 && index <= nameFilters().size())
        selectNameFilter(nameFilters().at(index - 1));
}

// ---- CFileDlg2Ex -------------------------------------------------------------------

void CFileDlg2Ex::accept()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    const TypedName name = ResolveTypedName(files.front().toStdString(), Filters(), FilterIndex(), &PathExists);
    switch (name.action) {
    case TypedName::Action::NoExtension:
        ui::MessageBox(IDS_NO_EXTENSION, ui::MB_OK);
        return;
    case TypedName::Action::AskOverwrite:
        if (ui::MessageBox(win::FormatString(win::LoadStringText(IDS_FILE_OVERWRITE).c_str(), name.path.c_str()),
                           ui::MB_YESNO) == ui::IDNO)
            return;
        break;
    case TypedName::Action::Accept:
        break;
    }
    m_strPath = name.path;
    m_strExt = name.extension;
    QDialog::accept(); // the name is settled here: no second question
}

// ---- CCompositeFileDlg -------------------------------------------------------------

CCompositeFileDlg::CCompositeFileDlg(bool openFile, const std::string& fileName, QWidget* parent)
    : QFileDialog(parent)
{
    Build(openFile, fileName, true);
}

CCompositeFileDlg::CCompositeFileDlg(bool openFile, const std::string& fileName, bool fitHeight,
                                     const std::string& settingsName, QWidget* parent)
    : QFileDialog(parent), m_bFitHeight(fitHeight), m_strFileName(settingsName)
{
    Build(openFile, fileName, true);
}

CCompositeFileDlg::CCompositeFileDlg(bool openFile, const std::string& fileName, bool withFitDirection,
                                     QWidget* parent)
    : QFileDialog(parent)
{
    Build(openFile, fileName, withFitDirection);
}

void CCompositeFileDlg::Build(bool openFile, const std::string& fileName, bool withFitDirection)
{
    SetUp(*this, openFile, kImageFlags, SplitFileFilter(kImageFilter), fileName);
    setDefaultSuffix("bmp");
    if (!withFitDirection)
        return;
    auto* group = new QGroupBox(ui::StringText(uitext::SelectFitDirection), this);
    height_ = new QRadioButton(ui::StringText(uitext::Height), group);
    width_ = new QRadioButton(ui::StringText(uitext::Width), group);
    auto* row = new QHBoxLayout(group);
    row->addWidget(height_);
    row->addWidget(width_);
    (m_bFitHeight ? height_ : width_)->setChecked(true);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(group, grid->rowCount(), 0, 1, grid->columnCount());
    // Folder changes repaint the whole dialog with its added group.
    connect(this, &QFileDialog::directoryEntered, this, [this] { update(); });
}

void CCompositeFileDlg::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    if (m_bViewModeApplied)
        return;
    switch (FileListModeFor(m_nViewMode)) {
    case FileListMode::List:
        setViewMode(QFileDialog::List);
        break;
    case FileListMode::Detail:
        setViewMode(QFileDialog::Detail);
        break;
    case FileListMode::Unchanged:
        break;
    }
    m_bViewModeApplied = true;
}

void CCompositeFileDlg::accept()
{
    if (height_)
        m_bFitHeight = height_->isChecked();
    const QStringList files = selectedFiles();
    if (!files.isEmpty())
        m_strFileName = GetPathFileName(files.front().toStdString());
    QFileDialog::accept();
}
