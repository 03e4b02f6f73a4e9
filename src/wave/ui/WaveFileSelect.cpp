#include "wave/ui/WaveFileSelect.h"

#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CWaveFileSelect::CWaveFileSelect(std::vector<std::string> paths, QWidget* parent)
    : QDialog(parent), paths_(std::move(paths)), list_(new QListWidget(this))
{
    setWindowTitle(ui::StringText(uitext::SelectFile));
    setProperty("dialogId", 442);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(ui::StringText(uitext::TheFollowingFilesWereFoundPleaseSelectTh), this));
    list_->setProperty("controlId", 1010);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setTextElideMode(Qt::ElideMiddle);
    list_->setUniformItemSizes(true);
    for (size_t i = 0; i < paths_.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(paths_[i]), list_);
        item->setToolTip(item->text());
        item->setData(Qt::UserRole, static_cast<qulonglong>(i));
    }
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<size_t>(row) < paths_.size())
            chosen_ = paths_[static_cast<size_t>(row)];
    });
    if (!paths_.empty())
        list_->setCurrentRow(0);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CWaveFileSelect::accept);
    layout->addWidget(list_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CWaveFileSelect::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CWaveFileSelect::reject);
    layout->addWidget(buttons);
    resize(520, 300);
}

namespace wave {

bool SelectWaveFile(QWidget* parent, const std::vector<std::string>& paths, std::string& chosen)
{
    CWaveFileSelect dialog(paths, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    std::string path;
    dialog.GetSelectedFile(path);
    if (path.empty())
        return false;
    chosen = path;
    return true;
}

} // namespace wave
