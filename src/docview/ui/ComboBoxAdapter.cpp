#include "docview/ui/ComboBoxAdapter.h"

#include <QComboBox>

void ComboBoxAdapter::ResetContent()
{
    if (combo_)
        combo_->clear();
}

void ComboBoxAdapter::AddString(const std::string& text)
{
    if (combo_)
        combo_->addItem(QString::fromStdString(text));
}

int ComboBoxAdapter::GetCount() const { return combo_ ? combo_->count() : 0; }

std::string ComboBoxAdapter::GetItemText(int index) const
{
    return combo_ ? combo_->itemText(index).toStdString() : std::string();
}

int ComboBoxAdapter::GetCurSel() const { return combo_ ? combo_->currentIndex() : -1; }

void ComboBoxAdapter::SetCurSel(int index)
{
    if (combo_)
        combo_->setCurrentIndex(index);
}

void ComboBoxAdapter::Enable(bool enable)
{
    if (combo_)
        combo_->setEnabled(enable);
}
