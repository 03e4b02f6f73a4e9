#include "wave/ui/AddinPage.h"

#include "platform/ui/StringText.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "wave/AddinAbi.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kListId = 1700;
constexpr int kButtonId = 1695;

QString Text(uint32_t id) { return QString::fromStdString(win::LoadStringText(id)); }

} // namespace

CAddinPage::CAddinPage(Ports ports, QWidget* parent)
    : QWidget(parent), ports_(std::move(ports)), list_(new QTreeWidget(this)), button_(new QPushButton(this))
{
    setWindowTitle(ui::StringText(uitext::AddinSettings));
    setProperty("dialogId", 441);
    list_->setProperty("controlId", kListId);
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setColumnCount(1);
    list_->setHeaderLabels({Text(wave::IDS_ADDIN_COLUMN)});
    list_->header()->resizeSection(0, 250);
    auto* row = new QTreeWidgetItem(list_, {Text(wave::IDS_WAVEFORM_INPUT)});
    row->setData(0, Qt::UserRole, addin::kKindAcquisition);
    button_->setProperty("controlId", kButtonId);
    button_->setText(ui::StringText(uitext::Settings));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(button_, 0, Qt::AlignRight);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &CAddinPage::OnSelectionChanged);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &CAddinPage::OnSettings);
    connect(button_, &QPushButton::clicked, this, &CAddinPage::OnSettings);
}

void CAddinPage::OnSelectionChanged()
{
    const QTreeWidgetItem* item = list_->currentItem();
    if (item && item->data(0, Qt::UserRole).toInt() == addin::kKindAcquisition)
        button_->setEnabled(!ports_.camerasReady || ports_.camerasReady());
}

void CAddinPage::OnSettings()
{
    const QTreeWidgetItem* item = list_->currentItem();
    if (item && ports_.addinSettings)
        ports_.addinSettings(item->data(0, Qt::UserRole).toInt());
}
