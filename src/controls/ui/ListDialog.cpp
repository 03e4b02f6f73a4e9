#include "controls/ui/ListDialog.h"

#include "platform/app/MessageBox.h"
#include "platform/ui/OkCancelLayout.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CListDialog::CListDialog(QWidget* parent) : ui::DialogBase(parent), list_(new QListWidget(this))
{
    setWindowTitle(ui::StringText(uitext::ListDialog));
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* controls = new QVBoxLayout;
    controls->addWidget(list_);
    const ui::OkCancelButtons buttons =
        ui::LayOutWithOkCancel(this, controls, QStringLiteral("OK"), ui::StringText(uitext::Cancel));
    SetControlId(ui::IDOK, buttons.ok);
    SetControlId(ui::IDCANCEL, buttons.cancel);
    SetControlId(2711, list_);
    connect(buttons.ok, &QPushButton::clicked, this, &CListDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &CListDialog::reject);
    connect(list_, &QListWidget::itemSelectionChanged, this, &CListDialog::OnSelChange);
}

void CListDialog::showEvent(QShowEvent* event)
{
    if (!filled_) {
        filled_ = true;
        setWindowTitle(m_strCaption);
        for (const std::string& item : m_items)
            list_->addItem(QString::fromStdString(item));
    }
    ui::DialogBase::showEvent(event);
}

void CListDialog::OnSelChange()
{
    const int caret = list_->currentRow();
    if (!m_bMultiSelect && caret >= 0) {
        const QSignalBlocker quiet(list_);
        list_->clearSelection();
        list_->item(caret)->setSelected(true);
    }
    m_nLastSel = caret;
}

void CListDialog::accept()
{
    // Every chosen item comes back, however many there are.
    m_selected.clear();
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->isSelected())
            m_selected.push_back(list_->item(row)->text().toStdString());
    done(ui::IDOK);
}

void CListDialog::GetSelected(std::vector<std::string>& out) const
{
    out.clear();
    out.insert(out.end(), m_selected.begin(), m_selected.end());
}
