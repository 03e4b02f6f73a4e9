#include "wave/ui/WAcqConfigDlg.h"

#include "platform/ui/StringText.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "wave/WacqDevices.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kEntryRole = Qt::UserRole + 1;

} // namespace

CWAcqConfigDlg::CWAcqConfigDlg(QWidget* parent, const std::filesystem::path& programFolder,
                               std::vector<AcqDeviceEntry>* devices)
    : QDialog(parent), programFolder_(programFolder), devices_(devices), list_(new QTreeWidget(this)),
      selectAll_(new QPushButton(ui::StringText(uitext::SelectAll), this)), clear_(new QPushButton(ui::StringText(uitext::ClearSelect), this)),
      setting_(new QPushButton(ui::StringText(uitext::Setting), this))
{
    setWindowTitle(ui::StringText(uitext::ADDeviceSettings));
    setProperty("dialogId", 431);
    list_->setProperty("controlId", 1703);
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels({QString::fromStdString(win::LoadStringText(wave::IDS_DEVICE_NAME_COLUMN))});
    list_->header()->resizeSection(0, 98);
    selectAll_->setProperty("controlId", 1697);
    clear_->setProperty("controlId", 1701);
    setting_->setProperty("controlId", 1702);
    auto* close = new QPushButton(ui::StringText(uitext::Close), this);
    close->setDefault(true);
    for (QPushButton* b : {selectAll_, clear_, setting_})
        b->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &CWAcqConfigDlg::accept);
    connect(selectAll_, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(clear_, &QPushButton::clicked, this, [this] { CheckAll(false); });
    connect(setting_, &QPushButton::clicked, this, &CWAcqConfigDlg::OnSetting);

    bool selected = false;
    if (devices_) {
        for (size_t i = 0; i < devices_->size(); ++i) {
            AcqDeviceEntry& entry = (*devices_)[i];
            auto* item = new QTreeWidgetItem(list_, {QString::fromStdString(entry.name)});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, entry.use == 1 ? Qt::Checked : Qt::Unchecked);
            item->setData(0, kEntryRole, static_cast<qulonglong>(i));
            // Only the first device in use starts selected.
            if (entry.use == 1 && !selected) {
                list_->setCurrentItem(item);
                selected = true;
            }
        }
    }
    if (list_->topLevelItemCount() == 0) {
        for (QPushButton* b : {selectAll_, clear_, setting_})
            b->setEnabled(false);
    } else {
        list_->setFocus();
    }
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(close);
    buttons->addWidget(selectAll_);
    buttons->addWidget(clear_);
    buttons->addWidget(setting_);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
}

void CWAcqConfigDlg::CheckAll(bool on)
{
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        list_->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void CWAcqConfigDlg::OnSetting()
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty() || !devices_)
        return;
    const auto index = static_cast<size_t>(selected.front()->data(0, kEntryRole).toULongLong());
    if (index >= devices_->size())
        return;
    const AcqDeviceEntry& entry = (*devices_)[index];
    if (!entry.hasSettings || !entry.hasSettings(entry.handle) || !entry.showSettings)
        return;
    entry.showSettings(entry.handle, MakeAddinIniPath(programFolder_, entry.name).string());
}

void CWAcqConfigDlg::done(int result)
{
    WacqDeviceMap use;
    if (devices_) {
        for (int i = 0; i < list_->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list_->topLevelItem(i);
            const auto index = static_cast<size_t>(item->data(0, kEntryRole).toULongLong());
            if (index < devices_->size())
                use[(*devices_)[index].name] = item->checkState(0) == Qt::Checked ? 1 : 0;
        }
    }
    stored_ = WriteWacqDevice(programFolder_ / "addins", use);
    QDialog::done(result);
}
